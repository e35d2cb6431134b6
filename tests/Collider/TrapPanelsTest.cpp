/*
 * Drives the two trap panels, the one that opens a closed trap and the one that raises a trap's
 * volume, through real button presses and direct calls. A tap stores the trap in the static
 * Trap::trap_Choose and shows the panel that suits its state; the panel's methods then act on that
 * stored trap. Each test starts from a new game with one open trap. Prices are tested at the exact
 * amount and one below it, and both the purchase and the untouched balance are checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/UI/Image.h"
#include "ShopPanelsScene.h"

namespace {

constexpr int kNewGameTrap = AllTraps::openTrapOfNewGame;

struct Traps : ShopPanelsScene {
  // Taps trap i through its button.
  void Tap(int i) { trap(i).gameObject()->GetComponent<Engine::Button>()->Press(); }
  // Counts the traps' own flags, independently of allOpenTraps, so a test can notice when the two
  // disagree.
  int OpenCount() const {
    int n = 0;
    for (Trap* t : hub->allTraps->all_traps) n += t->workedTrap ? 1 : 0;
    return n;
  }
};

TEST(PressTrap, AClosedTrapOpensTheOpenPanelAnOpenOneTheVolumePanel) {
  Traps s;
  s.Tap(0);
  EXPECT_EQ(Trap::trap_Choose, &s.trap(0));
  EXPECT_TRUE(s.coll().byTrapsInfo->activeSelf());
  EXPECT_FALSE(s.coll().upTrapsInfo->activeSelf());
  // The first panel is closed by hand so that the check after the second tap shows which panel
  // that tap opened.
  s.coll().CloseByTrapsPanel();
  s.Tap(kNewGameTrap);
  EXPECT_EQ(Trap::trap_Choose, &s.trap(kNewGameTrap));
  EXPECT_TRUE(s.coll().upTrapsInfo->activeSelf());
  EXPECT_FALSE(s.coll().byTrapsInfo->activeSelf());
}

TEST(InfoByTraps, TheSecondTrapIsFreeTheThirdNeedsBothPrices) {
  struct Case {
    int openBefore;
    float neutrinos;
    float knowledge;
    bool opens;
  };
  // With one trap open the next is free. With two open it costs 200000 neutrinos and 2000000
  // knowledge together, and being one short of either blocks it.
  for (const Case& c : std::vector<Case>{{1, 0, 0, true},
                                         {2, 200000, 2000000, true},
                                         {2, 200000, 1999999, false},
                                         {2, 199999, 2000000, false}}) {
    Traps s;
    if (c.openBefore == 2) {
      // Opening the trap directly bypasses the panel, so the test sets the count itself and
      // recomputes the multiplier. The value saved below then already includes this trap, and the
      // later rise is exactly 1.
      s.trap(0).RestoreTrap();
      s.collider().allOpenTraps = 2;
      s.hub->CalcMultiplierCollider();
    }
    s.mn->prestigeScore = c.neutrinos;
    s.mn->knowledge = c.knowledge;
    const double multiplier = s.mn->colliderMultiplier;
    s.Tap(1);
    InfoByTraps& p = s.byTraps();
    EXPECT_EQ(p.restoreTrap->interactable, c.opens);
    // Opening all costs 50 quants for each trap still closed: 750 with one open, 700 with two.
    EXPECT_EQ(p.openAllCost_Quant, 50 * (16 - c.openBefore));
    EXPECT_EQ(p.openAllCostText->text, std::to_string(50 * (16 - c.openBefore)));
    // Called directly, so the price check inside the method is tested even when the button is
    // disabled.
    p.RestoreTrap();
    Trap& t = s.trap(1);
    EXPECT_EQ(t.workedTrap, c.opens) << c.openBefore << " " << c.neutrinos << " " << c.knowledge;
    EXPECT_EQ(s.collider().allOpenTraps, c.openBefore + (c.opens ? 1 : 0));
    EXPECT_EQ(s.coll().byTrapsInfo->activeSelf(), !c.opens);
    if (c.opens) {
      EXPECT_EQ(s.mn->prestigeScore, 0.0f);
      EXPECT_EQ(s.mn->knowledge, 0.0f);
      EXPECT_EQ(t.profit, 1.0);
      EXPECT_EQ(t.levelVolume, 0);
      EXPECT_EQ(t.volumeTrap, 30.0);
      EXPECT_FALSE(t.splash->activeSelf());
      EXPECT_EQ(s.mn->colliderMultiplier, multiplier + 1);
    } else {
      EXPECT_EQ(s.mn->prestigeScore, c.neutrinos);
      EXPECT_EQ(s.mn->knowledge, c.knowledge);
      EXPECT_EQ(t.profit, 0.0);
    }
  }
}

TEST(InfoByTraps, AnOpenTrapIsNeverOpenedAgain) {
  Traps s;
  // The trap is chosen by hand because tapping an open one would lead to the volume panel.
  Trap::trap_Choose = &s.trap(kNewGameTrap);
  s.byTraps().RestoreTrap();
  EXPECT_EQ(s.collider().allOpenTraps, 1);
}

TEST(InfoByTraps, QuantsOpenEveryClosedTrapOrOpenTheShop) {
  // Fifteen closed traps cost 15 x 50 = 750. Each starts with a profit of 1, so the multiplier
  // rises by 15. With 749 nothing is taken, the shop appears and the panel stays open.
  for (int quants : {750, 749}) {
    Traps s;
    s.mn->quant = quants;
    const double multiplier = s.mn->colliderMultiplier;
    s.Tap(0);
    s.byTraps().openAllBttn->Press();
    const bool paid = quants >= 750;
    EXPECT_EQ(s.OpenCount(), paid ? 16 : 1) << quants;
    EXPECT_EQ(s.collider().allOpenTraps, paid ? 16 : 1);
    EXPECT_EQ(s.mn->quant, paid ? 0 : quants);
    EXPECT_EQ(s.mn->colliderMultiplier, multiplier + (paid ? 15 : 0));
    EXPECT_EQ(s.shop->activeSelf(), !paid);
    EXPECT_EQ(s.coll().byTrapsInfo->activeSelf(), !paid);
    EXPECT_EQ(s.Events("SQ_Collider_OpenAllCells"), paid ? 1 : 0);
    if (paid) {
      for (Trap* t : s.hub->allTraps->all_traps) EXPECT_EQ(t->profit, 1.0);
    }
  }
}

TEST(UpTrapInfo, OneLevelCostsItsAntimatterPrice) {
  // The first raise costs 2100 antimatter and takes the volume from 30 to 60. The quant button
  // stays enabled in both cases, as it does not depend on antimatter.
  for (float antimatter : {2100.0f, 2099.0f}) {
    Traps s;
    s.mn->antimatterScore = antimatter;
    s.Tap(kNewGameTrap);
    UpTrapInfo& p = s.upTrap();
    const bool affordable = antimatter >= 2100.0f;
    EXPECT_EQ(p.upVolumeTrap->interactable, affordable);
    EXPECT_TRUE(p.upVolumeTrapMax_Quants->interactable);
    EXPECT_EQ(p.costUpVolumeTxt->text, ShopPanelsScene::Shown(2100));
    // The panel counts levels from 1, so level 0 of 0 to 27 reads 1/28.
    EXPECT_EQ(p.lvlValueTxt->text, "1/28");
    p.UpVolume();
    Trap& t = s.trap(kNewGameTrap);
    EXPECT_EQ(t.levelVolume, affordable ? 1 : 0);
    EXPECT_EQ(t.volumeTrap, affordable ? 60.0 : 30.0);
    EXPECT_EQ(s.mn->antimatterScore, affordable ? 0.0f : antimatter);
    EXPECT_EQ(p.volumeNowTrap->text, ShopPanelsScene::Shown(t.volumeTrap));
    if (affordable) {
      EXPECT_EQ(p.lvlValueTxt->text, "2/28");
      EXPECT_FALSE(p.upVolumeTrap->interactable);  // the next level costs 2500
    }
  }
}

TEST(UpTrapInfo, QuantsRaiseToTheLastLevelOnce) {
  // The jump from level 0 to 27 has one flat price of 100 quants; with 99 the shop opens and the
  // level stays.
  for (int quants : {100, 99}) {
    Traps s;
    s.mn->quant = quants;
    s.Tap(kNewGameTrap);
    UpTrapInfo& p = s.upTrap();
    p.upVolumeTrapMax_Quants->Press();
    Trap& t = s.trap(kNewGameTrap);
    const bool paid = quants >= 100;
    EXPECT_EQ(t.levelVolume, paid ? 27 : 0) << quants;
    EXPECT_EQ(s.mn->quant, paid ? 0 : quants);
    EXPECT_EQ(s.shop->activeSelf(), !paid);
    EXPECT_EQ(s.Events("SQ_Collider_Cell_MaxUp"), paid ? 1 : 0);
    if (!paid) continue;
    EXPECT_EQ(p.costUpVolumeTxt->text, "Max");
    EXPECT_EQ(p.costUpVolumeMAx_QuantText->text, "Max");
    EXPECT_FALSE(p.upVolumeTrap->interactable);
    EXPECT_FALSE(p.upVolumeTrapMax_Quants->interactable);
    EXPECT_EQ(t.trapMainImg->color, t.maxLvlClr);
    // Nothing is left to buy: more quants are not taken.
    s.mn->quant = 100;
    // Both methods are called directly with plenty to spend, which shows that they refuse at the
    // last level themselves and do not rely on the disabled buttons.
    p.UpVolume_MAXQuants();
    s.mn->antimatterScore = 1e9f;
    p.UpVolume();
    EXPECT_EQ(s.mn->quant, 100);
    EXPECT_EQ(t.levelVolume, 27);
  }
}

TEST(UpTrapInfo, AFullTrapTakesHitsAgainAfterARaise) {
  Traps s;
  Trap& t = s.trap(kNewGameTrap);
  // A profit of 30 exactly fills the level 0 volume. Raising the volume keeps the profit but must
  // clear the full flag, otherwise the trap would go on refusing hits.
  t.Profit(30);
  ASSERT_TRUE(t.filledVolume);
  s.mn->antimatterScore = 2100;
  s.Tap(kNewGameTrap);
  EXPECT_EQ(s.upTrap().multiplierNowTxt->text, "30/30");
  s.upTrap().UpVolume();
  EXPECT_FALSE(t.filledVolume);
  EXPECT_EQ(s.upTrap().multiplierNowTxt->text, "30/60");
}

TEST(UpTrapInfo, ItsButtonsFollowTheAntimatterOnlyWhileShown) {
  Traps s;
  s.Tap(kNewGameTrap);
  UpTrapInfo& p = s.upTrap();
  EXPECT_FALSE(p.upVolumeTrap->interactable);
  s.hub->Antimater_Inc(2100);
  EXPECT_TRUE(p.upVolumeTrap->interactable);
  s.coll().CloseUpTrapsPanel();
  // The antimatter is gone again, but the closed panel no longer reacts, so the button keeps the
  // state it had when last shown.
  s.hub->Antimater_Inc(-2100);
  EXPECT_TRUE(p.upVolumeTrap->interactable);
}

}  // namespace
