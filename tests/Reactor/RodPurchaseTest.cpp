// Buying rods for neutrinos and opening closed slots for antimatter or quants.
#include <gtest/gtest.h>

#include "ReactorTestScene.h"

using ReactorTest::Scene;

namespace {

// ReactorStart sets the price and the state of the button from the values it finds, so the tests
// set neutrinos, rods and levels before calling this.
void EnterReactor(Scene& s) {
  s.Show();
  s.buy->ReactorStart();
}

}  // namespace

TEST(RodPurchase, TheButtonNeedsThePriceAndAFreeOpenSlot) {
  struct Case {
    float neutrinos;
    bool usable;
  };
  // 2499.5 is just short of the price and must not be rounded up to it.
  for (const Case c : {Case{0, false}, Case{2499.5f, false}, Case{2500, true}, Case{1e6f, true}}) {
    Scene s;
    s.Begin();
    s.mn->prestigeScore = c.neutrinos;
    EnterReactor(s);
    EXPECT_EQ(s.buy->costBy, 2500.0f);
    EXPECT_EQ(s.buy->bybttn->interactable, c.usable) << c.neutrinos;
  }
  Scene s;
  s.Begin();
  s.mn->prestigeScore = 1e6f;
  // Rods in all four open slots: the neutrinos would suffice, so only the missing place keeps the
  // button off.
  s.Place({0, 0, 0, 0});
  EnterReactor(s);
  EXPECT_FALSE(s.buy->bybttn->interactable);
  EXPECT_TRUE(s.field->isFull);
}

TEST(RodPurchase, BuyingPlacesARodOfTheProductionLevelAndCountsEverything) {
  Scene s;
  s.Begin();
  s.mn->prestigeScore = 2500;
  EnterReactor(s);
  EXPECT_EQ(s.info->costFirstExzo->text.empty(), false);
  EXPECT_EQ(s.buy->mainImageExoIn->sprite, "rod_lvl_00");

  // Pressed through the button, so its link to the purchase is covered as well.
  s.buy->bybttn->Press();

  EXPECT_EQ(s.mn->prestigeScore, 0.0f);
  EXPECT_EQ(s.Rod(0)->number, 0);
  EXPECT_EQ(s.Rod(0)->numberTxt->text, "1");
  EXPECT_EQ(s.field->fillingNow, 1);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 1);
  EXPECT_EQ(s.db->actionCount, 1);
  EXPECT_EQ(s.reactorActions, 1);
  // One rod of level 0 is worth 2 with no research, card or legendary bonus.
  EXPECT_EQ(s.mn->rodsBonus, 2.0);
  EXPECT_FALSE(s.info->rodBonusTxt->text.empty());
  // Not usable again until the delayed check, which finds the neutrinos spent.
  EXPECT_FALSE(s.buy->bybttn->interactable);
  // Enough for another rod, so in the next frame it is the delay and not the price that keeps the
  // button off. The check comes after more than 0.1 and by 0.2 seconds.
  s.mn->prestigeScore = 5000;
  s.Step(0.1);
  EXPECT_FALSE(s.buy->bybttn->interactable);
  s.Step(0.1);
  EXPECT_TRUE(s.buy->bybttn->interactable);
}

// The search starts at slot 0 and skips occupied slots: the first rod fills the gap at 0, the
// second passes the level 3 rod and lands in 2.
TEST(RodPurchase, RodsFillTheFirstFreeOpenSlotsInOrder) {
  Scene s;
  s.Begin();
  s.mn->prestigeScore = 1e6f;
  s.Place({-1, 3});
  EnterReactor(s);
  s.buy->ByUraniumRods();
  s.buy->ByUraniumRods();
  EXPECT_EQ(s.Rod(0)->number, 0);
  EXPECT_EQ(s.Rod(1)->number, 3);
  EXPECT_EQ(s.Rod(2)->number, 0);
  EXPECT_EQ(s.field->fillingNow, 3);
  // Two rods of 2 and one of 6.
  EXPECT_EQ(s.mn->rodsBonus, 10.0);
}

TEST(RodPurchase, NothingIsChargedWithoutAPlaceForTheRod) {
  Scene s;
  s.Begin();
  s.mn->prestigeScore = 1e6f;
  s.Place({1, 1, 1, 1});
  EnterReactor(s);
  s.buy->ByUraniumRods();
  EXPECT_EQ(s.mn->prestigeScore, 1e6f);
  EXPECT_EQ(s.db->actionCount, 0);

  // Counters that disagree with the field do not take neutrinos either.
  s.field->fillingNow = 0;
  s.buy->ByUraniumRods();
  EXPECT_EQ(s.mn->prestigeScore, 1e6f);
  EXPECT_EQ(s.reactorActions, 0);
}

TEST(RodPurchase, TheModuleDiscountAndTheReactorLevelSetThePrice) {
  struct Case {
    float discount;
    int reactorLvl;
    int prodLvl;
    float price;
  };
  // The discount is a percentage and each reactor level here multiplies the price by ten. At
  // production level 3 the base is 15000: two reactor levels make it 1500000, and half of that is
  // 750000.
  for (const Case c : {Case{20, 0, 0, 2000}, Case{0, 1, 0, 25000}, Case{50, 2, 3, 750000}}) {
    Scene s;
    s.Begin();
    s.cards->reactor_Dicount_20 = c.discount;
    ReactorProgress::ReactorLvl = c.reactorLvl;
    // The reactor level is a plain static, so its effect on the price has to be worked out again
    // after it is changed.
    s.progress->ReCalcCostUpUranRods();
    s.db->rodProdLvl = c.prodLvl;
    EnterReactor(s);
    EXPECT_EQ(s.buy->costBy, c.price);
  }
}

TEST(RodPurchase, ANewProductionLevelIsSoldAtItsOwnPriceBeforeItsPanelIsConfirmed) {
  Scene s;
  s.Begin();
  s.mn->prestigeScore = 1e6f;
  // One action short of the next production level, so the first purchase raises it.
  s.db->actionCount = 24;
  EnterReactor(s);
  s.buy->ByUraniumRods();
  ASSERT_EQ(s.db->rodProdLvl, 1);
  EXPECT_TRUE(s.Shown(s.newProdLevelPanel));
  // The next rod is of the new level, and so is its price.
  s.buy->ByUraniumRods();
  EXPECT_EQ(s.Rod(1)->number, 1);
  // The first rod still costs 2500, as the level rises only after it is paid for; the second costs
  // 5000.
  EXPECT_EQ(s.mn->prestigeScore, 1e6f - 2500 - 5000);
  EXPECT_EQ(s.buy->costBy, 5000.0f);
  // Confirming doesn't raise the level a second time: the price stays, and the production bar
  // moves on to levels 1 and 2.
  s.production->IncreaseRodProdsLvl();
  EXPECT_EQ(s.buy->costBy, 5000.0f);
  EXPECT_EQ(s.production->fisrtRods->number, 1);
  EXPECT_EQ(s.production->nextRods->number, 2);
}

TEST(SlotOpening, AntimatterOpensTheTappedClosedSlotAtExactlyItsPrice) {
  struct Case {
    float antimatter;
    bool opens;
  };
  for (const Case c : {Case{2499, false}, Case{2500, true}}) {
    Scene s;
    s.Begin();
    s.mn->antimatterScore = c.antimatter;
    s.panels->OpenBySlotReactorPanel();
    // Stands in for the tap on a closed slot, which leaves that slot in slot1.
    MergeRods::slot1 = s.Slot(7);
    s.buy->BySlotForAntimater();
    EXPECT_EQ(s.Slot(7)->worked_ReactorSlot, c.opens);
    EXPECT_EQ(s.Slot(7)->slotImg->enabled(), c.opens);
    EXPECT_EQ(s.field->maxUransRod, c.opens ? 5 : 4);
    EXPECT_EQ(s.mn->antimatterScore, c.opens ? 0.0f : c.antimatter);
    // The panel closes once the slot is paid for and stays open when the antimatter falls short.
    EXPECT_EQ(s.Shown(s.slotPanel), !c.opens);
  }
}

// Both ways of paying are tried with no slot chosen and then with slot 0, which is open from the
// start. The balances would cover either price, so a wrong charge would show.
TEST(SlotOpening, AnOpenOrMissingSlotIsNeverPaidFor) {
  Scene s;
  s.Begin();
  s.mn->antimatterScore = 1e6f;
  s.mn->quant = 50;
  MergeRods::slot1 = nullptr;
  s.buy->BySlotForAntimater();
  s.buy->RewardBonusQuant();
  MergeRods::slot1 = s.Slot(0);
  s.buy->BySlotForAntimater();
  s.buy->RewardBonusQuant();
  EXPECT_EQ(s.mn->antimatterScore, 1e6f);
  EXPECT_EQ(s.mn->quant, 50);
  EXPECT_EQ(s.field->maxUransRod, 4);
}

// One slot costs 3 quants. With fewer, the quants are kept, the shop opens and no event is logged.
TEST(SlotOpening, QuantsOpenOneSlotOrOpenTheShop) {
  struct Case {
    int quants;
    bool opens;
  };
  for (const Case c : {Case{2, false}, Case{3, true}}) {
    Scene s;
    s.Begin();
    s.mn->quant = c.quants;
    MergeRods::slot1 = s.Slot(10);
    s.buy->RewardBonusQuant();
    EXPECT_EQ(s.Slot(10)->worked_ReactorSlot, c.opens);
    EXPECT_EQ(s.mn->quant, c.opens ? 0 : c.quants);
    EXPECT_EQ(s.Shown(s.shop), !c.opens);
    EXPECT_EQ(s.Events("SQ_Reactor_Open_1_Cells"), c.opens ? 1 : 0);
  }
}

TEST(SlotOpening, EverySlotOpensForSeventyTwoLessTheOpenSlots) {
  struct Case {
    int open;
    int quants;
    bool opens;
  };
  for (const Case c : {Case{4, 67, false}, Case{4, 68, true}, Case{10, 62, true}}) {
    Scene s;
    s.Begin();
    // The flags are set directly, so the open slots must be recounted before the cost can follow
    // them: 72 - 4 = 68, 72 - 10 = 62.
    for (int i = 0; i < c.open; ++i) s.Slot(i)->worked_ReactorSlot = true;
    s.field->CheckMaxCountSlotForRods();
    EXPECT_EQ(ByUransRods::AllSlotsQuantCost(), 72 - c.open);
    s.mn->quant = c.quants;
    // Switched off by hand, so a successful opening can be seen to turn it on again.
    s.buy->bybttn->interactable = false;
    s.panels->OpenBySlotReactorPanel();
    s.buy->OpenAllReactorSlots();
    EXPECT_EQ(s.field->maxUransRod, c.opens ? 24 : c.open);
    EXPECT_EQ(s.mn->quant, c.opens ? 0 : c.quants);
    EXPECT_EQ(s.Shown(s.shop), !c.opens);
    EXPECT_EQ(s.buy->bybttn->interactable, c.opens);
    EXPECT_EQ(s.Events("SQ_Reactor_Open_ALL_Cells"), c.opens ? 1 : 0);
    // This panel closes in both outcomes, also when the shop opens in its place.
    EXPECT_FALSE(s.Shown(s.slotPanel));
  }
  // With every slot open there is nothing left to pay for.
  Scene s;
  s.Begin();
  s.field->OpenAllReactorSlots();
  // The formula would still ask 72 - 24 = 48 here, which 100 quants cover, so the purchase has to
  // stop because no slot is closed.
  s.mn->quant = 100;
  s.buy->OpenAllReactorSlots();
  EXPECT_EQ(s.mn->quant, 100);
}
