// The generator's start from a save record, its repairs of damaged card data, and the full reset.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CardScene.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Main_Singlton/EventMaster.h"

namespace {

// The empty bonus array at its full length of 33 kinds.
const std::vector<float> kNone(33, 0.0f);

// With an untouched record, StartBlock has to fill the record's arrays itself, and the scene's
// slots must agree with them.
TEST(CardLoad, AFreshGameHasThreeEmptyCardsAndOnlySlotZeroOpen) {
  CardScene s;
  s.cp().StartBlock();
  const SaveMain& r = s.record();
  EXPECT_EQ(r.byCardsSlots, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(r.cardLvl, (std::vector<int>{-1, -1, -1}));
  EXPECT_EQ(r.cardBonusQuanity, (std::vector<int>{0, 0, 0}));
  // The record holds these arrays through shared pointers: one dereference reaches the pointer,
  // the second the values.
  for (const auto* v : {&r.firstCardBonusValue, &r.seciondCardBonusValue, &r.thirdCardBonusValue})
    EXPECT_EQ(**v, kNone);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.slot(i).slotIsOpen, i == 0) << i;
    EXPECT_EQ(s.slotCard(i).cardLvl, -1) << i;
    EXPECT_EQ(s.slot(i).choosingCard->activeSelf(), i == 0) << i;
    EXPECT_EQ(s.slot(i).cardPaid_GO->activeSelf(), i != 0) << i;
    EXPECT_EQ(s.slot(i).cardFree_Go->activeSelf(), i == 0) << i;
  }
  // The selected slot is a static pointer, so it is compared by address; a start selects slot 0.
  EXPECT_EQ(CardProgress::slotForChange, &s.slot(0));
  // A card counts as its level plus one, so three empty slots give 3 × (-1 + 1) = 0.
  EXPECT_EQ(s.cp().allCardCells.TotalCardLvl(), 0);
  EXPECT_EQ(s.cards->allBonuses, kNone);
  // The new record's pending card (level 0, no kinds) is thrown away without progress.
  EXPECT_EQ(s.pending().cardLvl, -1);
  EXPECT_EQ(s.cp().generatrProgress, 0.0f);
  EXPECT_TRUE(s.pending().isNewCard);
  EXPECT_TRUE(s.compare().isCompareCard);
  // The price in antimatter of a start with one drawing and nothing put in before.
  EXPECT_EQ(s.cp().startGen_Antim_Cost, 37.0f);
}

TEST(CardLoad, SlotCardsWorkOnTheRecordsOwnArraysAndFillTheBonusSet) {
  CardScene s;
  SaveMain& r = s.record();
  // The record is filled before StartBlock, because the start is what reads it into the cards.
  r.byCardsSlots = {true, true, true};
  r.cardLvl = {4, 9, -1};
  r.cardBonusQuanity = {2, 3, 0};
  r.firstCardBonusValue = CardScene::Values({{8, 12.5f}, {2, 1.25f}});
  r.seciondCardBonusValue = CardScene::Values({{8, 30.25f}, {11, 4}, {9, 3}, {30, 7}});
  r.thirdCardBonusValue = CardScene::Values({});
  r.newCardLvl = 6;
  r.newCardBonusQuanity = 3;
  r.newCardBonusValue = CardScene::Values({{22, 20}, {5, 30}, {0, 12}});
  s.cp().StartBlock();

  // Addresses are compared, not contents: card and record must share one array, or later changes
  // to a card would miss the save.
  EXPECT_EQ(s.slotCard(0).bonusValue.get(), r.firstCardBonusValue.get());
  EXPECT_EQ(s.slotCard(1).bonusValue.get(), r.seciondCardBonusValue.get());
  EXPECT_EQ(s.slotCard(2).bonusValue.get(), r.thirdCardBonusValue.get());
  EXPECT_EQ(s.pending().bonusValue.get(), r.newCardBonusValue.get());
  EXPECT_EQ(s.pending().cardLvl, 6);
  EXPECT_EQ(s.slotCard(1).cardLvl, 9);
  EXPECT_EQ(s.cp().allCardCells.TotalCardLvl(), 5 + 10 + 0);

  // The same kind adds up over the slots: 12.5 + 30.25 = 42.75 for kind 8, while kind 2 comes from
  // the first card alone.
  EXPECT_EQ(s.cards->energy_multiplier_8, 42.75f);
  EXPECT_EQ(s.cards->antimater_production_2, 1.25f);
  EXPECT_EQ(s.cards->iteration_CardGenerator_9, 3.0f);
  EXPECT_EQ(s.cards->allBonuses.size(), 33u);
  // The second card carries 7 of kind 30, yet its place in the total stays zero.
  EXPECT_EQ(s.cards->allBonuses[30], 0.0f);  // past the working kinds nothing counts

  // Slot 0 is selected: the compare card mirrors it.
  EXPECT_EQ(s.compare().cardLvl, 4);
  EXPECT_EQ(s.compare().ValueOf(8), 12.5f);
  EXPECT_TRUE(s.slot(0).scannerEff_L->activeSelf());

  // A change of a slot card's values is in the record without a copy step.
  s.slotCard(2).ApointBonusValue(3, 9.5f);
  EXPECT_EQ((*r.thirdCardBonusValue)[3], 9.5f);
}

// The damage is of several sorts at once: arrays too short, levels and kind counts out of range,
// and one bonus array with no elements. Each must be handled without touching its neighbours.
TEST(CardLoad, DamagedCardDataIsRepairedWithoutLosingTheRest) {
  CardScene s;
  SaveMain& r = s.record();
  r.byCardsSlots = {false};
  r.cardLvl = {15, -7};
  r.cardBonusQuanity = {9};
  r.firstCardBonusValue = CardScene::Values({{8, 5}});
  r.seciondCardBonusValue = std::make_shared<std::vector<float>>();
  r.thirdCardBonusValue = std::make_shared<std::vector<float>>(std::vector<float>{0, 0, 2.5f});
  r.newCardLvl = 40;
  r.newCardBonusQuanity = 2;
  r.newCardBonusValue = std::make_shared<std::vector<float>>(std::vector<float>{1.5f});
  s.cp().StartBlock();

  // Short arrays are completed; damaged values are read within range and stay in the record
  // until the slot's card changes.
  EXPECT_EQ(r.byCardsSlots, (std::vector<bool>{false, false, false}));
  // Only the missing third entry is added, as -1 for no card; 15 and -7 stay as they were saved.
  EXPECT_EQ(r.cardLvl, (std::vector<int>{15, -7, -1}));
  EXPECT_EQ(r.cardBonusQuanity, (std::vector<int>{9, 0, 0}));
  // Slot 0 is open even though the record says false; the flag in the record is left alone.
  EXPECT_TRUE(s.slot(0).slotIsOpen);
  EXPECT_FALSE(s.slot(1).slotIsOpen);
  // The cards hold the values brought into range: level 15 becomes the top level 14, nine kinds
  // become five, and level -7 becomes -1, an empty slot.
  EXPECT_EQ(s.slotCard(0).cardLvl, 14);
  EXPECT_EQ(s.slotCard(0).bonusQuanity, 5);
  EXPECT_EQ(s.slotCard(1).cardLvl, -1);
  // An empty array is made anew on its own; the other cards keep their values.
  EXPECT_EQ((*r.firstCardBonusValue)[8], 5.0f);
  EXPECT_EQ(*r.seciondCardBonusValue, kNone);
  // A short array is lengthened to 33 and keeps what it had, here 2.5 at kind 2; the card must
  // point to the array the record ends up with.
  ASSERT_EQ(r.thirdCardBonusValue->size(), 33u);
  EXPECT_EQ((*r.thirdCardBonusValue)[2], 2.5f);
  EXPECT_EQ(s.slotCard(2).bonusValue.get(), r.thirdCardBonusValue.get());
  // The pending card gets the same treatment: level 40 is read as 14, and its one-value array
  // grows to 33.
  EXPECT_EQ(s.pending().cardLvl, 14);
  ASSERT_EQ(r.newCardBonusValue->size(), 33u);
  EXPECT_EQ(s.pending().ValueOf(0), 1.5f);

  // Destroying the top-level card still finds its points.
  s.cp().CalcPointForDestroyCard();
  s.slotCard(0).DestroyCard();
  // Level 14 is the last in the row 1, 2, 3, 5, 8 and so on, which reaches 987 there. Progress was
  // 0 and no research raises the points. A level left at 15 would have no entry in that row.
  EXPECT_EQ(s.cp().generatrProgress, 987.0f);
}

// A discount that is zero, negative or not a number becomes 1, and a drawing count below 1 becomes
// 1; valid values pass unchanged.
TEST(CardLoad, StartFixesDivisorsAndDrawingsPerStartThatCannotWork) {
  struct Case {
    float discount;
    int perStart;
    float discountAfter;
    int perStartAfter;
  };
  // The row with 0.85 and 35 shows that the repair leaves good settings alone. NaN needs its own
  // row because ordered comparisons with it are false, so a plain check for "zero or less" would
  // let it through.
  for (Case c : {Case{0, 0, 1, 1}, Case{-2, -3, 1, 1}, Case{0.85f, 35, 0.85f, 35}, Case{std::nanf(""), 2, 1, 2}}) {
    CardScene s;
    s.cp().discount_StartGenAntimater = c.discount;
    s.cp().startGen_Drawing_Cost = c.perStart;
    s.cp().StartBlock();
    EXPECT_EQ(s.cp().discount_StartGenAntimater, c.discountAfter) << c.discount;
    EXPECT_EQ(s.cp().startGen_Drawing_Cost, c.perStartAfter) << c.perStart;
    // Whatever the input was, the price worked out after the repair must be above zero.
    EXPECT_GT(s.cp().startGen_Antim_Cost, 0.0f);
  }
}

// Everything the reset has to clear is first given a value other than its default, so a field that
// is passed over shows up.
TEST(CardLoad, FullResetEmptiesTheGeneratorAndRebindsTheCards) {
  CardScene s;
  SaveMain& r = s.record();
  r.byCardsSlots = {true, true, false};
  r.cardLvl = {7, 2, -1};
  r.cardBonusQuanity = {3, 1, 0};
  r.firstCardBonusValue = CardScene::Values({{9, 4}});
  r.newCardLvl = 5;
  r.newCardBonusQuanity = 2;
  r.newCardBonusValue = CardScene::Values({{3, 1}, {2, 1}});
  // These values go in before the start: 200 points put the generator on level 4, which the reset
  // must undo.
  s.cp().generatrProgress = 200;
  s.cp().startGen_TotalVal = 40;
  s.cp().startGen_Drawing_Cost = 6;
  s.cp().totalCreatedCards = 12;
  s.cp().StartBlock();
  ASSERT_EQ(s.cp().generatorLvl, 4);
  // The countdown is static, so it can be set by hand; the load path then takes it up as a
  // generation in progress.
  GenerationPogressPanel::time_generation = 300;
  s.cp().generatorPanel->GeneratorStart_OnLoad();

  struct Counter {
    int calls = 0;
    void On() { ++calls; }
  } levels;
  EventMaster::generatorCardChangeLvl_Event.Add(&levels, &Counter::On);
  s.cp().RestartGame();
  // The event outlives this test, so the local listener has to be taken off before it goes out of
  // scope.
  EventMaster::generatorCardChangeLvl_Event.Remove(&levels, &Counter::On);

  // Falling from level 4 to 0 is announced once, not once for each level.
  EXPECT_EQ(levels.calls, 1);
  EXPECT_EQ(s.cp().generatorLvl, 0);
  EXPECT_EQ(s.cp().generatrProgress, 0.0f);
  EXPECT_EQ(s.cp().startGen_TotalVal, 0);
  EXPECT_EQ(s.cp().totalCreatedCards, 0);
  EXPECT_EQ(s.pending().bonusQuanity, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.slotCard(i).cardLvl, -1) << i;
    EXPECT_EQ(s.slot(i).slotIsOpen, i == 0) << i;
  }
  // The reset must leave the slot card and the record sharing one array again; two separate zeroed
  // arrays would pass the value check below but part ways at the next change.
  EXPECT_EQ(s.slotCard(0).bonusValue.get(), r.firstCardBonusValue.get());
  EXPECT_EQ(*r.firstCardBonusValue, kNone);
  EXPECT_EQ(s.cards->iteration_CardGenerator_9, 0.0f);
  EXPECT_EQ(r.newCardLvl, -1);
  // The generation ends without a card; D comes down to the new maximum of 2.
  EXPECT_EQ(GenerationPogressPanel::time_generation, 0);
  EXPECT_FALSE(s.cp().generatorPanel->GenerationRunning());
  EXPECT_EQ(s.cp().max_Drawing_Cost, 2);
  EXPECT_EQ(s.cp().startGen_Drawing_Cost, 2);
  // The destroy points are back to the table's plain 8 for level 4.
  EXPECT_EQ(s.cp().pointsForDestroyCard[4], 8.0f);
}

}  // namespace
