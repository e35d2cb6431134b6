// Energy cards and the three card slots: taps, purchases, copies and destroy points.
#include <gtest/gtest.h>

#include <vector>

#include "CardScene.h"

namespace {

TEST(CardSlots, TapsSelectOpenSlotsAndOfferClosedOnes) {
  CardScene s;
  s.record().byCardsSlots = {true, true, false};
  s.record().cardLvl = {3, -1, -1};
  s.record().cardBonusQuanity = {2, 0, 0};
  s.record().firstCardBonusValue = CardScene::Values({{0, 9}, {8, 60}});
  s.cp().StartBlock();
  ASSERT_EQ(s.compare().cardLvl, 3);
  s.slot(0).scannerEff_L->SetActive(false);

  // A closed slot only offers itself.
  s.slot(2).PressSLot();
  EXPECT_TRUE(s.slot(2).bySLotPanelGo->activeSelf());
  EXPECT_EQ(CardProgress::slotForChange, &s.slot(0));
  EXPECT_TRUE(s.slot(0).choosingCard->activeSelf());

  // An open empty slot: selected, the compare card empty, no scanner.
  s.slot(1).PressSLot();
  EXPECT_EQ(CardProgress::slotForChange, &s.slot(1));
  EXPECT_FALSE(s.slot(0).choosingCard->activeSelf());
  EXPECT_TRUE(s.slot(1).choosingCard->activeSelf());
  EXPECT_EQ(s.compare().cardLvl, -1);
  EXPECT_EQ(s.compare().ValueOf(8), 0.0f);
  EXPECT_FALSE(s.slot(1).scannerEff_L->activeSelf());

  // Back to the slot with a card: the compare card mirrors it and the scanner starts.
  s.slot(0).PressSLot();
  EXPECT_EQ(s.compare().cardLvl, 3);
  EXPECT_EQ(s.compare().ValueOf(8), 60.0f);
  EXPECT_TRUE(s.slot(0).scannerEff_L->activeSelf());
  // The compare card keeps its own array.
  EXPECT_NE(s.compare().bonusValue.get(), s.slotCard(0).bonusValue.get());
}

TEST(CardSlots, SlotsOneAndTwoAreSoldForAntimatter) {
  struct Case {
    int slot;
    float antimatter;
    bool opens;
    float left;
  };
  const Case cases[] = {
      {1, 25000, true, 0}, {1, 24999, false, 24999}, {2, 500000, true, 0}, {2, 499999, false, 499999},
      {0, 1e6f, false, 1e6f},
  };
  for (const Case& c : cases) {
    CardScene s;
    s.cp().StartBlock();
    s.mn->antimatterScore = c.antimatter;
    SlotForEnergoCard& slot = s.slot(c.slot);
    slot.bySLotPanelGo->SetActive(true);
    slot.BySlot();
    EXPECT_EQ(s.mn->antimatterScore, c.left) << c.slot << "/" << c.antimatter;
    EXPECT_FALSE(slot.bySLotPanelGo->activeSelf()) << "the panel closes in every case";
    if (c.slot != 0) {
      EXPECT_EQ(slot.slotIsOpen, c.opens) << c.slot << "/" << c.antimatter;
      EXPECT_EQ(s.record().byCardsSlots[static_cast<size_t>(c.slot)], c.opens);
      EXPECT_EQ(slot.cardFree_Go->activeSelf(), c.opens);
      EXPECT_EQ(slot.cardPaid_GO->activeSelf(), !c.opens);
    }
  }
}

TEST(CardSlots, DestroyingPaysTheLevelsPointsTimesTheResearch) {
  CardScene s;
  s.cp().StartBlock();
  s.research->more_fragments_lvl = 2;
  s.cp().CalcPointForDestroyCard();
  const float coef = 0.075f * 2.0f + 1.0f;
  EXPECT_EQ(s.cp().coefDestroyCard, coef);

  EnergoCard& card = s.pending();
  card.AppointDatas_Load(4, 2);
  card.ApointBonusValue(3, 12);
  const auto before = card.bonusValue;
  card.DestroyCard();
  EXPECT_EQ(s.cp().generatrProgress, 8.0f * coef);
  EXPECT_EQ(card.cardLvl, -1);
  EXPECT_EQ(card.bonusQuanity, 0);
  EXPECT_NE(card.bonusValue.get(), before.get()) << "a fresh array ends the sharing";
  EXPECT_EQ(card.ValueOf(3), 0.0f);

  // An empty card adds nothing.
  card.DestroyCard();
  EXPECT_EQ(s.cp().generatrProgress, 8.0f * coef);
}

TEST(CardSlots, CopiesTakeTheWorkingKindsAndTheSavedCopyWritesTheRecord) {
  CardScene s;
  s.cp().StartBlock();
  EnergoCard made;
  made.AppointDatas_Load(9, 3);
  made.ApointBonusValue(25, 8);
  made.ApointBonusValue(12, 140.5f);
  made.ApointBonusValue(31, 4);  // beyond the working kinds: not copied
  made.ApointBonusValue(40, 1);  // no such kind: refused

  s.slotCard(0).ChangeDatasWithSave(made, 0);
  EXPECT_EQ(s.slotCard(0).cardLvl, 9);
  EXPECT_EQ(s.slotCard(0).ValueOf(12), 140.5f);
  EXPECT_EQ(s.slotCard(0).ValueOf(25), 8.0f);
  EXPECT_EQ(s.slotCard(0).ValueOf(31), 0.0f);
  EXPECT_EQ(s.record().cardLvl[0], 9);
  EXPECT_EQ(s.record().cardBonusQuanity[0], 3);
  EXPECT_EQ((*s.record().firstCardBonusValue)[12], 140.5f);

  // A slot number the record does not have changes the card only.
  s.slotCard(1).ChangeDatasWithSave(made, 7);
  EXPECT_EQ(s.slotCard(1).cardLvl, 9);
  EXPECT_EQ(s.record().cardLvl, (std::vector<int>{9, -1, -1}));
}

TEST(CardSlots, TotalCardLevelCountsEmptySlotsAsZero) {
  CardScene s;
  s.record().cardLvl = {0, 5, -1};
  s.record().cardBonusQuanity = {1, 2, 0};
  s.cp().StartBlock();
  EXPECT_EQ(s.cp().allCardCells.TotalCardLvl(), 1 + 6 + 0);
}

}  // namespace
