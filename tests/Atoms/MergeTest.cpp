/*
 * Drives merging on the atom field through FieldScene and checks levels, selection, events, sounds
 * and rewards. The first two tests call MergedLevel directly; the others tap slots, where a first
 * tap selects and a second one merges, moves, swaps or cancels. Random outcomes come from a queue
 * of prepared draws, so draws must be queued in the order the code consumes them and before the
 * tap that completes a merge. Levels count from 0 and -1 marks an empty slot.
 */
#include <gtest/gtest.h>

#include "Atoms/FieldScene.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/TotalCardBonus.h"

namespace {

// Counts both events from its construction on. The events are static and hold a pointer to this
// object, so tests create it after any setup whose events must not be counted.
struct EventCounter {
  int maxAtom = 0;
  int moneySpeed = 0;
  void OnMaxAtom() { ++maxAtom; }
  void OnMoneySpeed() { ++moneySpeed; }
  EventCounter() {
    EventMaster::maxAtom_Event.Add(this, &EventCounter::OnMaxAtom);
    EventMaster::moneySpeed_event.Add(this, &EventCounter::OnMoneySpeed);
  }
  // Unsubscribing is required: the static events outlive the counter, and a later test's merge
  // would otherwise call into a dead object.
  ~EventCounter() {
    EventMaster::maxAtom_Event.Remove(this, &EventCounter::OnMaxAtom);
    EventMaster::moneySpeed_event.Remove(this, &EventCounter::OnMoneySpeed);
  }
};

TEST(MergeRaise, ThreeRollsGiveOneToFourLevelsCappedAtTheLast) {
  struct Case {
    int level;
    bool a, b, c;  // plus-one upgrade, +3 card, +4 card
    // The bonuses do not add up, the largest winning one decides: from 10, the upgrade alone gives
    // 12, the upgrade with the +3 card gives 13, and all three give 14. The last level is 2359, so
    // 2357 + 4 = 2361 ends at 2359.
    int expected;
  };
  const Case cases[] = {
      {10, false, false, false, 11},    {10, true, false, false, 12},      {10, false, true, false, 13},
      {10, true, true, false, 13},      {10, false, false, true, 14},      {10, true, true, true, 14},
      {2357, false, false, true, 2359}, {2358, false, false, false, 2359}, {2358, true, false, false, 2359},
  };
  FieldScene f;
  f.Start();
  for (const Case& c : cases) {
    // Draws left from the previous case would shift every roll of this one, so the queue starts
    // empty.
    Engine::Random::ClearQueue();
    FieldScene::Rolls({c.a, c.b, c.c});
    Engine::Random::QueueFloat(42.0f);
    EXPECT_EQ(f.fuser->MergedLevel(c.level), c.expected) << c.level << c.a << c.b << c.c;
    // All three rolls are made whatever the outcome: the marker is the next draw.
    EXPECT_EQ(Engine::Random::Range(0.0f, 100.0f), 42.0f);
  }
}

// The draw order is upgrade, +3 card, +4 card. A draw equal to its chance wins: 30.0 against 30
// gives 0 + 2 = 2 while 20.5 and 10.5 lose. In the second round 31.0 loses and 20.0 against 20
// wins, giving 0 + 3 = 3.
TEST(MergeRaise, RollsUseTheUpgradeAndCardChances) {
  FieldScene f;
  f.Start();
  f.mn->chanceMergeLvlPlus = 30.0f;
  f.cards->atom_2Plus_6 = 20.0f;
  f.cards->atom_3Plus_7 = 10.0f;
  // Draws just inside each chance win; just outside lose.
  Engine::Random::QueueFloat(30.0f);
  Engine::Random::QueueFloat(20.5f);
  Engine::Random::QueueFloat(10.5f);
  EXPECT_EQ(f.fuser->MergedLevel(0), 2);
  Engine::Random::QueueFloat(31.0f);
  Engine::Random::QueueFloat(20.0f);
  Engine::Random::QueueFloat(10.5f);
  EXPECT_EQ(f.fuser->MergedLevel(0), 3);
}

TEST(TapMerge, TwoTapsMergeIntoTheSecondSlot) {
  FieldScene f;
  f.Start();
  f.mn->antimatterForMerge = 2.5f;
  f.cards->drawing_for_Merge_10 = 50.0f;
  EventCounter events;
  // The result is dropped on purpose: this clears sounds of the setup so the counts below see only
  // the taps.
  f.Played();

  f.slot[0]->PressSlot();
  EXPECT_EQ(f.fuser->slot1, f.slot[0]);
  EXPECT_TRUE(f.atom[0]->conturImg->activeSelf());
  EXPECT_EQ(f.chosenName->text, "Hydrogen");
  EXPECT_EQ(FieldScene::Count(FieldScene::Played(), "chosencell"), 1);

  // Must come after the first tap and before the second, which is the one that rolls. The fourth
  // roll decides the card drawing, after the three level rolls.
  FieldScene::Rolls({false, false, false, true});  // no raise bonus, one drawing
  const float drawings = f.cardProgress->allCardDrawing;
  f.slot[1]->PressSlot();
  EXPECT_EQ(f.Level(0), -1);
  EXPECT_EQ(f.Level(1), 1);
  EXPECT_EQ(f.fuser->slot1, nullptr);
  EXPECT_EQ(f.fuser->slot2, nullptr);
  EXPECT_FALSE(f.atom[0]->conturImg->activeSelf());
  EXPECT_EQ(f.chosenName->text, "");
  // The two atoms of the start became one.
  EXPECT_EQ(AtomCreater::atomQua, 1);
  EXPECT_EQ(f.mn->maxAtomsLVL, 1);
  EXPECT_EQ(events.maxAtom, 1);
  // A lower bound only: one merge may raise this event more than once.
  EXPECT_GE(events.moneySpeed, 1);
  EXPECT_FLOAT_EQ(f.mn->antimatterScore, 2.5f);
  EXPECT_FLOAT_EQ(f.cardProgress->allCardDrawing, drawings + 1.0f);
  EXPECT_FLOAT_EQ(f.mn->moneySpeed.vaL, 2.15f);
  EXPECT_EQ(f.slot[1]->mergeAnim->mergeAnim->TriggerCount("Merge_it"), 1);
  EXPECT_TRUE(f.particles->isPlaying());
  const std::vector<std::string> played = FieldScene::Played();
  EXPECT_EQ(FieldScene::Count(played, "corefuse"), 1);
  EXPECT_EQ(FieldScene::Count(played, "newatom"), 1);
}

TEST(TapMerge, MoveSwapSameSlotAndLastLevel) {
  struct Case {
    // Levels of the first slots, -1 for an empty one.
    std::vector<int> layout;
    int first, second;
    std::vector<int> after;  // levels of slots 0..3
    bool selectedAfter;      // the second tap is left as a new first choice
  };
  const Case cases[] = {
      {{4, -1, -1, -1}, 0, 2, {-1, -1, 4, -1}, false},            // onto an empty slot: move
      {{4, 7, -1, -1}, 0, 1, {7, 4, -1, -1}, false},              // onto another level: swap
      {{4, 4, -1, -1}, 1, 1, {4, 4, -1, -1}, false},              // the same slot twice: info
      {{2359, 2359, -1, -1}, 0, 1, {2359, 2359, -1, -1}, false},  // the last level never merges
      {{-1, 4, -1, -1}, 0, 1, {-1, 4, -1, -1}, true},             // an empty first tap selects nothing
  };
  for (const Case& c : cases) {
    FieldScene f;
    f.Start();
    f.Layout(c.layout);
    // Read after Layout, so it is the income of this case's atoms and not of the starting ones.
    const LargeNum speed = f.mn->moneySpeed;
    const int quantity = AtomCreater::atomQua;
    EventCounter events;
    f.slot[static_cast<size_t>(c.first)]->PressSlot();
    f.slot[static_cast<size_t>(c.second)]->PressSlot();
    const std::vector<int> levels = f.Levels();
    // The field has more slots than the table lists, so only the first four are compared.
    EXPECT_EQ(std::vector<int>(levels.begin(), levels.begin() + 4), c.after) << c.first << "->" << c.second;
    EXPECT_EQ(AtomCreater::atomQua, quantity);
    EXPECT_EQ(events.maxAtom, 0);
    // This has to be checked before the recalculation below, which is called by the test itself
    // and not by a tap.
    EXPECT_EQ(events.moneySpeed, 0);
    // Moves and swaps carry the profits with the levels: the sum is unchanged.
    f.mn->ChangeMoneySpeed();
    EXPECT_EQ(f.mn->moneySpeed.vaL, speed.vaL);
    EXPECT_EQ(f.mn->moneySpeed.poW, speed.poW);
    // In the last case the tap on empty slot 0 is ignored, so the tap on slot 1 counts as a first
    // choice: slot1 points there and only that atom's outline is lit.
    EXPECT_EQ(f.fuser->slot1, c.selectedAfter ? f.slot[static_cast<size_t>(c.second)] : nullptr);
    EXPECT_EQ(f.fuser->slot2, nullptr);
    for (size_t i = 0; i < f.atom.size(); ++i)
      EXPECT_EQ(f.atom[i]->conturImg->activeSelf(), c.selectedAfter && i == static_cast<size_t>(c.second));
  }
}

TEST(TapMerge, SameSlotTwicePlaysTheInfoSound) {
  FieldScene f;
  f.Start();
  f.slot[0]->PressSlot();
  f.Played();
  f.slot[0]->PressSlot();
  EXPECT_EQ(FieldScene::Count(FieldScene::Played(), "menuopen"), 1);
  EXPECT_EQ(f.fuser->slot1, nullptr);
  EXPECT_EQ(f.Level(0), 0);
}

TEST(NewHighestLevel, OnlyAboveTheHighestAndEveryFifthLevelPaysDrawings) {
  FieldScene f;
  f.Start();
  EventCounter events;
  f.mn->maxAtomsLVL = 5;
  f.Layout({3, 3, 4, 4});
  // 3 + 1 = 4: not above 5, nothing of the new-highest road.
  f.slot[0]->PressSlot();
  f.slot[1]->PressSlot();
  EXPECT_EQ(f.mn->maxAtomsLVL, 5);
  EXPECT_EQ(events.maxAtom, 0);

  // 4 + 4 = 8 (the +4 card): a new highest level; (8 + 1) / 5 = 1 pack of drawings.
  f.cards->atom_3Plus_7 = 1.0f;
  const float drawings = f.cardProgress->allCardDrawing;
  // The pack size is read from the game object, so the expectation follows it if the size changes.
  const int perPack = f.cardProgress->box_FiveLvl;
  // The fourth roll loses, so the whole gain in drawings must come from the level pack.
  FieldScene::Rolls({false, false, true, false});
  f.slot[2]->PressSlot();
  f.slot[3]->PressSlot();
  EXPECT_EQ(f.Level(3), 8);
  EXPECT_EQ(f.mn->maxAtomsLVL, 8);
  EXPECT_EQ(events.maxAtom, 1);
  EXPECT_FLOAT_EQ(f.cardProgress->allCardDrawing, drawings + static_cast<float>(perPack));
  EXPECT_EQ(f.cardProgress->drawingGets_lvl, 1);
}

// Level 0 is Hydrogen, so level 117 is the 118th element and 118 begins a second pass through
// them. The event must depend on the level itself and not on its place in the cycle: 117 + 1 = 118
// is above 117 and counts as new.
TEST(NewHighestLevel, SecondCycleStillRaisesTheEvent) {
  FieldScene f;
  f.Start();
  EventCounter events;
  f.mn->maxAtomsLVL = 117;
  f.Layout({117, 117});
  FieldScene::Rolls({false, false, false, false});
  f.slot[0]->PressSlot();
  f.slot[1]->PressSlot();
  EXPECT_EQ(f.Level(1), 118);
  EXPECT_EQ(f.mn->maxAtomsLVL, 118);
  EXPECT_EQ(events.maxAtom, 1);
}

TEST(TapMerge, NoAntimatterWhenNoneIsPaidPerMerge) {
  FieldScene f;
  f.Start();
  f.mn->antimatterForMerge = 0.0f;
  const float before = f.mn->antimatterScore;
  f.slot[0]->PressSlot();
  f.slot[1]->PressSlot();
  // Exact equality is intended: with a payment of 0 the score must not move at all, while the
  // merge itself still happens.
  EXPECT_EQ(f.mn->antimatterScore, before);
  EXPECT_EQ(f.Level(1), 1);
}

}  // namespace
