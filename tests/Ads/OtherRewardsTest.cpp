/*
 * Checks the rewards that are handed over at once instead of running on a timer: auto-merge
 * charges and a ready-made atom. Table cases set the player's balances on a fresh RewardScene,
 * take the reward one way and compare balances, labels and analytics events. The offered atom's
 * level is tested first as a plain function, then through the offer object that shows it and the
 * reward that creates it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Ads/RewardScene.h"
#include "Atoms/AtomNames.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

// Formats the count with the game's own formatter, so the label check does not depend on how
// numbers are written.
std::string Charges(int n) {
  std::string t;
  TXTForm::FormStr(t, static_cast<double>(n));
  return t;
}

}  // namespace

TEST(AutoMergeBonus, ChargesComeForAFreeRewardAQuantOrFiftyAntimatter) {
  struct Case {
    const char* name;
    void (*take)(AutoMergeBonus&);
    int quants;
    float antimatter;
    int charges;  // added
    int quantsAfter;
    float antimatterAfter;
    const char* event;
  };
  const Case cases[] = {
      {"free", [](AutoMergeBonus& b) { b.ShowRewardAds(); }, 0, 0, 250, 0, 0, nullptr},
      {"quant", [](AutoMergeBonus& b) { b.RewardBonusQuant(); }, 3, 0, 250, 2, 0, "SQ_AutoMegre_250"},
      {"antimatter", [](AutoMergeBonus& b) { b.AutoMerge_Antimater(); }, 0, 50.0f, 150, 0, 0.0f, nullptr},
      {"more antimatter", [](AutoMergeBonus& b) { b.AutoMerge_Antimater(); }, 0, 80.5f, 150, 0, 30.5f, nullptr},
      {"too little antimatter", [](AutoMergeBonus& b) { b.AutoMerge_Antimater(); }, 0, 49.9f, 0, 0, 49.9f, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardScene s;
    s.mn->quant = c.quants;
    s.Start();
    s.mn->antimatterScore = c.antimatter;
    // Starting from 7 shows that charges are added and not set: 250 more gives 257, 150 more gives
    // 157.
    s.mn->autoMerging = 7;
    EXPECT_EQ(s.autoMerge->quantCost, 1);

    c.take(*s.autoMerge);
    EXPECT_EQ(s.mn->autoMerging, 7 + c.charges);
    if (c.charges > 0) {
      EXPECT_EQ(s.info->autoMergingTxt->text, Charges(7 + c.charges));
    }
    EXPECT_EQ(s.mn->quant, c.quantsAfter);
    EXPECT_FLOAT_EQ(s.mn->antimatterScore, c.antimatterAfter);
    EXPECT_EQ(s.Events().size(), c.event ? 1u : 0u);
    if (c.event) {
      EXPECT_EQ(s.Events()[0], c.event);
    }
    // Holds for the refused case as well: 49.9 antimatter buys nothing, stays as it was, and does
    // not open the shop.
    EXPECT_FALSE(s.shop->activeSelf());
  }
}

TEST(AutoMergeBonus, ASavedCountNearTheTopStaysAtTheTop) {
  RewardScene s;
  s.Start();
  // Adding the free reward's 250 here would pass INT_MAX, and signed overflow is undefined in C++,
  // so the sum has to stop at the limit.
  s.mn->autoMerging = INT_MAX - 10;
  s.autoMerge->RewardBonus();
  EXPECT_EQ(s.mn->autoMerging, INT_MAX);
}

TEST(SlotAtomRew, OfferLiesBelowTheRunsHighestButNotBelowItsCycle) {
  struct Case {
    int maxNow;
    int offered;
  };
  // The distance below the highest grows with it: 2 gives 1, 240 gives 237 and 600 gives 592. At
  // 118, 236 and 590, all multiples of 118, the offer is the highest itself. Zero and negative
  // input give 0.
  const Case cases[] = {
      {0, 0},       {-3, 0},      {1, 0},       {2, 1},       {117, 116},   {118, 118},   {119, 118},
      {120, 118},   {235, 233},   {236, 236},   {240, 237},   {351, 348},   {352, 348},   {410, 406},
      {411, 406},   {469, 464},   {470, 464},   {539, 533},   {540, 533},   {589, 582},   {590, 590},
      {600, 592},   {719, 711},   {720, 711},   {999, 990},   {1000, 990},  {1249, 1239}, {1250, 1239},
      {1499, 1488}, {1500, 1488}, {2359, 2347}, {2499, 2487}, {2500, 2499},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxNow);
    EXPECT_EQ(SlotAtomRew::OfferedLevel(c.maxNow), c.offered);
  }
}

TEST(GetAtomReward, ShownOfferIsTheAtomMadeForAFreeRewardOrThreeQuants) {
  struct Case {
    const char* name;
    bool quant;
  };
  for (const Case c : {Case{"free", false}, Case{"quant", true}}) {
    SCOPED_TRACE(c.name);
    RewardScene s;
    s.mn->quant = 4;
    Engine::GameObject* offer = s.Panel("Offer");
    SlotAtomRew* slot = offer->AddComponent<SlotAtomRew>();
    slot->image = s.Child<Engine::Image>(offer, "Image");
    slot->atomTxt = s.Child<Engine::Text>(offer, "Symbol");
    offer->SetActive(false);
    s.Start();
    ASSERT_EQ(s.atom[2]->number, -1);

    // Set while the offer is still inactive, because switching it on is what works out the level:
    // 300 gives 297.
    s.mn->maxAtomsLVL_Now = 300;
    offer->SetActive(true);
    EXPECT_EQ(GetAtomReward::atomNum_Ads, 297);
    EXPECT_EQ(slot->atomTxt->text, AtomNames::Symbol(297));
    EXPECT_EQ(slot->image->sprite, s.db->atomsColorSprt[2]);

    if (c.quant) {
      s.atomReward->RewardBonusQuant();
      EXPECT_EQ(s.mn->quant, 1);
      ASSERT_EQ(s.Events().size(), 1u);
      EXPECT_EQ(s.Events()[0], "SQ_Get_Atom");
    } else {
      s.atomReward->ShowRewardAds();
      EXPECT_EQ(s.ads->timerReward, 60);
      EXPECT_EQ(s.mn->quant, 4);
    }
    // Slot 2 was empty (-1) before and takes the offered atom; slot 3 staying at -1 shows that no
    // second atom was made there.
    EXPECT_EQ(s.atom[2]->number, 297);
    EXPECT_EQ(s.atom[3]->number, -1);
  }
}
