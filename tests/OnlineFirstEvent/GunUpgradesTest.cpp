// The gun's six upgrade lines: their prices, the four buy amounts, MeV and quant purchases and
// the event prestige's fall-back to the levels bought with quants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Audio_Particles/SoundsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Engine/Media/AudioEvents.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGunPanel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Visual/UpGunBlockVis.h"
#include "SceneHarness.h"
#include "Scenes/GameStatics.h"

namespace {

// The geometric MeV total of the first k levels, as the max mode computes it.
double S(double p, float c, int k) {
  // Each level costs c times the one before, so S(P + n) - S(P) is the price of n levels once P
  // are paid for. With p = 5 and c = 1.004f, two levels come to 5 * (1 + 1.004), about 10.02. A
  // factor of exactly 1 would divide by zero.
  return p * (1.0 - std::pow(static_cast<double>(c), k)) / static_cast<double>(1.0f - c);
}

// One line's level, quant count, offer and buy operations, reached the same way for all six.
struct Line {
  // The constants below fill these members by position. Several share one type, so two swapped
  // entries would still compile and quietly test the wrong member.
  const char* name;
  int32_t UpgradeGun::* level;  // null for the gun line: its level is the gun's
  int32_t UpgradeGun::* byQuants;
  int32_t UpgradeGun::* quaToUp;
  double UpgradeGun::* costNow;
  int32_t UpgradeGun::* costNow_Quants;
  // Works out the offered count, the MeV cost and the quant cost together, from the level, the
  // quant count, the buy amount and, in max mode, the MeV balance.
  void (UpgradeGun::*price)();
  void (UpgradeGun::*buyMev)();
  void (UpgradeGun::*buyQuants)();
  const char* analytics;
};
// With a null level pointer this line must be read through GunScene::Level. Code that follows
// level directly, as the effect and quant tests do, has to leave the gun out.
const Line kGun{"gun level", nullptr, &UpgradeGun::gun_lvl_UPBYTOQAUNTS, &UpgradeGun::gun_lvl_quaToUp,
                &UpgradeGun::gun_lvl_costNow, &UpgradeGun::gun_lvl_costNow_Quants, &UpgradeGun::Base_Calc_Gun_LVL,
                &UpgradeGun::UpLvlGun_Mev, &UpgradeGun::UpLvlGun_Quants, "SQ_OnlineFirst_GUN_UpGun"};
const Line kCritChance{"crit chance", &UpgradeGun::crit_Chance_CurrentLVL, &UpgradeGun::crit_Chance_UPBYTOQAUNTS,
                       &UpgradeGun::crit_Chance_quaToUp, &UpgradeGun::crit_Chance_costNow,
                       &UpgradeGun::crit_Chance_costNow_Quants, &UpgradeGun::Base_Calc_Crit_Chance,
                       &UpgradeGun::UpCritChance_Mev, &UpgradeGun::UpCritChance_Quants,
                       "SQ_OnlineFirst_GUN_CritChance"};
const Line kCritPower{"crit power", &UpgradeGun::crit_Power_CurrentLVL, &UpgradeGun::crit_Power_UPBYTOQAUNTS,
                      &UpgradeGun::crit_Power_quaToUp, &UpgradeGun::crit_Power_costNow,
                      &UpgradeGun::crit_Power_costNow_Quants, &UpgradeGun::Base_Calc_Crit_Power,
                      &UpgradeGun::UpCritPower_Mev, &UpgradeGun::UpCritPower_Quants, "SQ_OnlineFirst_GUN_CritPower"};
const Line kDoubleHit{"double hit", &UpgradeGun::doubleHit_CurrentLVL, &UpgradeGun::doubleHit_UPBYTOQAUNTS,
                      &UpgradeGun::doubleHit_quaToUp, &UpgradeGun::doubleHit_costNow,
                      &UpgradeGun::doubleHit_costNow_Quants, &UpgradeGun::Base_Calc_DoubleHit,
                      &UpgradeGun::UpDoubleHit_Mev, &UpgradeGun::UpDoubleHit_Quants, "SQ_OnlineFirst_GUN_DoubleHit"};
const Line kAccuracy{"accuracy", &UpgradeGun::accuracy_CurrentLVL, &UpgradeGun::accuracy_UPBYTOQAUNTS,
                     &UpgradeGun::accuracy_quaToUp, &UpgradeGun::accuracy_costNow,
                     &UpgradeGun::accuracy_costNow_Quants, &UpgradeGun::Base_Calc_Accuracy,
                     &UpgradeGun::UpAccuracy_Mev, &UpgradeGun::UpAccuracy_Quants, "SQ_OnlineFirst_GUN_Accuracy"};
const Line kDestroy{"destroy", &UpgradeGun::destroy_CurrentLVL, &UpgradeGun::destroy_UPBYTOQAUNTS,
                    &UpgradeGun::destroy_quaToUp, &UpgradeGun::destroy_costNow, &UpgradeGun::destroy_costNow_Quants,
                    &UpgradeGun::Base_Calc_Destroy, &UpgradeGun::UpDestroy_Mev, &UpgradeGun::UpDestroy_Quants,
                    "SQ_OnlineFirst_GUN_DestoyChanse"};

// The main scene with a started event and a hand-made upgrade panel of six rows.
struct GunScene : MainSceneHarness {
  MnPr_OnlineFirst* manager = nullptr;
  EnergoGun* gun = nullptr;
  UpgradeGun* up = nullptr;
  UpgradeGunPanel* panel = nullptr;

  // Connects the upgrades and the panel before the scene begins and the event starts, because
  // tests read the level text and the offers that the upgrades write from then on.
  GunScene() {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    RecordAnalytics();
    BuildMain();
    manager = hub->mnPr_Online1;
    gun = manager->gun;
    up = gun->upgradeGun;
    Engine::GameObject* p = scene->CreateObject("GunUpgradePanel");
    panel = p->AddComponent<UpgradeGunPanel>();
    for (UpGunBlockVis* UpgradeGunPanel::* row :
         {&UpgradeGunPanel::gunLvl_BL, &UpgradeGunPanel::crit_Chance_BL, &UpgradeGunPanel::crit_Power_BL,
          &UpgradeGunPanel::doubleHit_BL, &UpgradeGunPanel::accuracy_BL, &UpgradeGunPanel::destroyChance_BL}) {
      Engine::GameObject* r = scene->CreateObject("Row", p);
      UpGunBlockVis* vis = r->AddComponent<UpGunBlockVis>();
      vis->lvlToUp_Text = r->AddComponent<Engine::Text>();
      panel->*row = vis;
    }
    panel->gunLvl_Txt = scene->CreateObject("GunLvl", p)->AddComponent<Engine::Text>();
    up->upPanel = panel;
    Begin();
    manager->StartBlock();
    // MeV changes price the lines again only while this flag is set, and the purchase tests rely
    // on that.
    DataBaseOnlineFirst::locationOpen = true;
    // Throws away the sounds queued during start-up, so Played() reports just what the test itself
    // caused.
    Engine::AudioEvents::Drain();
  }

  int32_t& Level(const Line& l) { return l.level ? up->*l.level : gun->lvl_gun; }
  // The line at a level (the gun's counted from 1), priced again.
  void Put(const Line& l, int32_t level, int32_t byQuants = 0) {
    // The level and the quant count go in before pricing, because the step on the curve comes from
    // both: crit chance at 30 with 10 for quants is priced at step 20, 35 * 1.02^20, about 52.01.
    // The gun's own chances are not touched and still match the old level.
    Level(l) = level;
    up->*l.byQuants = byQuants;
    (up->*l.price)();
  }
  // The buy amount the control sets when it shows the option before it.
  void Mode(int option) { up->ChooseLvlQuaTOUps((option + 3) % 4); }
  // Reading empties the queue, so a second call returns only newer sounds. Commands of other kinds
  // are taken out too and dropped.
  static std::vector<std::string> Played() {
    std::vector<std::string> keys;
    for (const Engine::AudioCommand& c : Engine::AudioEvents::Drain())
      if (c.kind == Engine::AudioCommand::Kind::Play) keys.push_back(c.key);
    return keys;
  }
};

TEST(GunUpgrades, PricesFollowTheCurveAtTheFirstMiddleAndLastLevels) {
  GunScene s;
  // Options 0, 1 and 2 ask for 1, 10 and 100 levels, cut to what is left below the line's top:
  // 20000 for the gun, 300 for crit power, 60 for destroy. Crit power at 250 asked for 100 gets
  // 50, and at 12 quants a level that costs 600.
  const struct {
    const Line& line;
    int32_t level;
    int32_t byQuants;
    int option;
    int32_t offered;
    double mev;
    int32_t quants;
  } cases[] = {
      {kGun, 1, 0, 0, 1, 5.0, 2},
      {kGun, 1, 0, 1, 10, 50.909727603266376, 20},
      {kGun, 1, 0, 2, 100, 613.2920069142278, 200},
      {kGun, 10000, 0, 0, 1, 1.0817867444220068e+18, 2},
      {kGun, 10000, 0, 1, 10, 1.1014693696669741e+19, 20},
      // One level below the top: the ten-level mode offers the one that is left.
      {kGun, 19999, 0, 1, 1, 2.3405249030977348e+35, 2},
      {kGun, 20000, 0, 2, 0, 0.0, 0},
      {kCritChance, 0, 0, 0, 1, 35.0, 8},
      {kCritChance, 0, 0, 1, 10, 383.24011158000144, 80},
      {kCritChance, 1000, 0, 2, 100, 4352201664811.6587, 800},
      // Levels bought with quants stay off the curve: 30 levels, 10 of them for quants.
      {kCritChance, 30, 10, 0, 1, 52.008140563964844, 8},
      {kCritPower, 250, 0, 2, 50, 2.966650130001762e+18, 600},
      {kCritPower, 300, 0, 0, 0, 0.0, 0},
      // A level past the top (an old save) offers nothing, not a negative count.
      {kCritPower, 305, 0, 1, 0, 0.0, 0},
      {kDoubleHit, 149, 0, 0, 1, 4815888384.0, 12},
      {kAccuracy, 10, 0, 0, 1, 38.04792404174805, 15},
      {kDestroy, 59, 0, 1, 1, 12298.54296875, 15},
      {kDestroy, 60, 0, 1, 0, 0.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.line.name << " at " << c.level << ", mode " << c.option);
    // The helper passes the option before the wanted one, because the call steps forward: for
    // option 0 it passes (0 + 3) % 4 = 3, and 3 steps round to 0.
    s.Mode(c.option);
    s.Put(c.line, c.level, c.byQuants);
    EXPECT_EQ(s.up->*c.line.quaToUp, c.offered);
    // The tolerance grows with the price, as prices here reach 2.3e35. For an expected 0 it is 0
    // too, so a line at its top must cost exactly nothing.
    EXPECT_NEAR(s.up->*c.line.costNow, c.mev, std::abs(c.mev) * 1e-12);
    EXPECT_EQ(s.up->*c.line.costNow_Quants, c.quants);
  }
}

TEST(GunUpgrades, TheMaxModeOffersWhatTheMevPaysFor) {
  GunScene s;
  s.Mode(3);
  // With 1000 MeV, 22 crit chance levels cost about 955.46, and the 23rd would add 35 * 1.02^22,
  // about 54.11, which passes the balance. When not even one level is affordable the offer is
  // still one at its full price, so an offer alone does not mean it can be paid.
  const struct {
    const char* what;
    const Line& line;
    int32_t level;
    int32_t byQuants;
    double mev;
    int32_t offered;
    double cost;
  } cases[] = {
      {"1000 MeV on crit chance", kCritChance, 0, 0, 1000.0, 22, 955.4642220616074},
      {"less than one level: that level", kCritChance, 0, 0, 10.0, 1, 35.0},
      {"exactly one level", kCritChance, 0, 0, 35.0, 1, 35.0},
      {"from the 21st step of the curve", kCritChance, 30, 10, 2000.0, 28, 1926.9639782252045},
      {"every level left", kAccuracy, 45, 0, 1e12, 5, S(5, 1.225f, 50) - S(5, 1.225f, 45)},
      {"the gun from level 1", kGun, 1, 0, 1000.0, 147, 997.837972204754},
      // Above the single-precision price of one level, below the curve's: still that level.
      {"between the two prices of one level", kGun, 2, 0, 5.01999962, 1, 5.0199995040893555},
      {"the gun one below the top", kGun, 19999, 0, 1e300, 1, S(5, 1.004f, 19999) - S(5, 1.004f, 19998)},
      // The gun's bought levels are one fewer than its level: at the top it still has nothing.
      {"the gun at the top", kGun, 20000, 0, 1.0, 0, 0.0},
      {"a line at the top", kDoubleHit, 150, 0, 1e300, 0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Assigning the balance raises no change event, so it has to be in place before Put, whose
    // pricing reads it.
    MnPr_OnlineFirst::score_Mev = c.mev;
    s.Put(c.line, c.level, c.byQuants);
    EXPECT_EQ(s.up->*c.line.quaToUp, c.offered);
    EXPECT_NEAR(s.up->*c.line.costNow, c.cost, c.cost * 1e-12);
  }
}

TEST(GunUpgrades, TheMaxModeFindsTheLargestAffordableCountAtAnyBalance) {
  GunScene s;
  s.Mode(3);
  for (int32_t level : {1, 37, 5000, 19990}) {
    // The whole curve sums to about 5.9e37 MeV, so the last balances exceed the price of the
    // levels left and the count must stop at the top.
    for (double mev = 1.0; mev < 1e40; mev *= 3.7) {
      SCOPED_TRACE(testing::Message() << "gun level " << level << ", MeV " << mev);
      MnPr_OnlineFirst::score_Mev = mev;
      s.Put(kGun, level, 3);
      // Steps of the curve already taken with MeV. The gun starts at level 1 without a purchase
      // and three levels are set as bought with quants, so level 37 gives 37 - 1 - 3 = 33, while
      // level 1 would give -3 and is held at 0.
      const int32_t P = std::max(0, level - 1 - 3);
      const int32_t n = s.up->gun_lvl_quaToUp;
      const int32_t left = 20000 - level;
      ASSERT_GE(n, 1);
      ASSERT_LE(n, left);
      const double price = S(5, 1.004f, P + n) - S(5, 1.004f, P);
      // A single level is left out: it carries the single-precision price, which differs slightly
      // from the sum, and it is offered even when the balance is too small.
      if (n > 1) {
        EXPECT_NEAR(s.up->gun_lvl_costNow, price, price * 1e-12);
        EXPECT_LE(s.up->gun_lvl_costNow, mev);
      }
      // One more level would not be paid for (unless none is left).
      if (n < left && s.up->gun_lvl_costNow <= mev) {
        EXPECT_LT(mev, S(5, 1.004f, P + n + 1) - S(5, 1.004f, P));
      }
      EXPECT_EQ(s.up->gun_lvl_costNow_Quants, 2 * n);
    }
  }
}

TEST(GunUpgrades, BuyingWithMevRaisesTheLinePaysAndPricesAgain) {
  const struct {
    const char* what;
    int option;
    int32_t levelsGot;
    double paid;
  } cases[] = {
      {"one", 0, 1, 5.0},
      {"ten", 1, 10, 50.909727603266376},
      {"a hundred", 2, 100, 613.2920069142278},
      {"max", 3, 147, 997.837972204754},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GunScene s;
    s.Mode(c.option);
    MnPr_OnlineFirst::score_Mev = 1000.0;
    // The mode was chosen before the balance was set, so the offers are priced again here.
    // Otherwise the max mode would still hold the offer for the old balance.
    s.up->Change_All_Blocks();
    // Taken before the purchase, when it is the speed of one level. Ten more levels must then make
    // it 11 times as large.
    const double speed = s.gun->speed_gun;
    s.up->UpLvlGun_Mev();
    EXPECT_EQ(s.gun->lvl_gun, 1 + c.levelsGot);
    EXPECT_NEAR(MnPr_OnlineFirst::score_Mev, 1000.0 - c.paid, 1e-9);
    EXPECT_DOUBLE_EQ(s.gun->speed_gun, speed * (1 + c.levelsGot));
    EXPECT_EQ(s.panel->gunLvl_Txt->text, std::to_string(1 + c.levelsGot));
    // The MeV change priced the line again from the new level.
    if (c.option == 0) {
      EXPECT_DOUBLE_EQ(s.up->gun_lvl_costNow, 5.0199995040893555);
    }
  }

  GunScene s;
  s.Mode(3);
  MnPr_OnlineFirst::score_Mev = 1000.0;
  s.Put(kCritChance, 0);
  s.up->UpCritChance_Mev();
  EXPECT_EQ(s.up->crit_Chance_CurrentLVL, 22);
  EXPECT_EQ(s.gun->crit_chance, 0.0002f + 0.0002f * 22.0f);
  EXPECT_NEAR(MnPr_OnlineFirst::score_Mev, 1000.0 - 955.4642220616074, 1e-9);
}

TEST(GunUpgrades, EachLineAppliesItsEffectToTheGun) {
  GunScene s;
  s.Mode(1);
  MnPr_OnlineFirst::score_Mev = 1e30;
  // Put moves the levels to 20 but leaves the gun's chances as they were at level 0. That gap lets
  // the checks below tell an effect that is added from one set from the level.
  for (const Line* l : {&kCritChance, &kCritPower, &kDoubleHit, &kAccuracy, &kDestroy}) s.Put(*l, 20);
  s.up->UpCritChance_Mev();
  s.up->UpCritPower_Mev();
  s.up->UpDoubleHit_Mev();
  s.up->UpAccuracy_Mev();
  s.up->UpDestroy_Mev();
  for (const Line* l : {&kCritChance, &kCritPower, &kDoubleHit, &kAccuracy, &kDestroy}) {
    SCOPED_TRACE(l->name);
    EXPECT_EQ(s.up->*l->level, 30);
  }
  // Crit chance and double hit add to what the gun had; the others are set from the level.
  EXPECT_EQ(s.gun->crit_chance, 0.0002f + 0.0002f * 10.0f);
  EXPECT_EQ(s.gun->doubleHit_chance, 0.0051f + 0.0051f * 10.0f);
  EXPECT_EQ(s.gun->crit_power, 0.2f * 30.0f + 1.0f);
  EXPECT_EQ(s.gun->accuracy_chance, 0.5f + 0.01f * 30.0f);
  // The chance of damage falls as the level rises: 0.15 - 0.0025 * 30 = 0.075.
  EXPECT_EQ(s.gun->destroy_chance, 0.15f - 0.0025f * 30.0f);
}

TEST(GunUpgrades, TooLittleMevBuysNothing) {
  GunScene s;
  MnPr_OnlineFirst::score_Mev = 4.99;
  s.up->Change_All_Blocks();
  s.up->UpLvlGun_Mev();
  EXPECT_EQ(s.gun->lvl_gun, 1);
  EXPECT_EQ(MnPr_OnlineFirst::score_Mev, 4.99);
  MnPr_OnlineFirst::score_Mev = 5.0;
  // The test asks for no new pricing between the two presses. The purchase compares the balance at
  // the press with the offered price, and a balance equal to the price is enough.
  s.up->UpLvlGun_Mev();
  EXPECT_EQ(s.gun->lvl_gun, 2);
  EXPECT_EQ(MnPr_OnlineFirst::score_Mev, 0.0);
}

TEST(GunUpgrades, QuantPurchasesPayFlatPricesAndStayOffTheMevCurve) {
  GunScene s;
  s.mn->quant = 100;
  s.Mode(1);
  // Ten levels at 2 quants each: 20 are paid, level 1 becomes 11, and ten are counted as bought
  // with quants. The next MeV price is at step 11 - 1 - 10 = 0, hence 5.0 again.
  s.up->UpLvlGun_Quants();
  EXPECT_EQ(s.mn->quant, 80);
  EXPECT_EQ(s.gun->lvl_gun, 11);
  EXPECT_EQ(s.up->gun_lvl_UPBYTOQAUNTS, 10);
  EXPECT_EQ(s.Events("SQ_OnlineFirst_GUN_UpGun_20"), 1);
  // The next MeV level costs what the first did.
  s.Mode(0);
  EXPECT_EQ(s.up->gun_lvl_costNow, 5.0);

  // Every line: its flat price, its count of quant levels and its own analytics event.
  const struct {
    const Line& line;
    int price;
  } lines[] = {{kCritChance, 8}, {kCritPower, 12}, {kDoubleHit, 12}, {kAccuracy, 15}, {kDestroy, 15}};
  for (const auto& c : lines) {
    SCOPED_TRACE(c.line.name);
    s.mn->quant = 1000;
    s.Put(c.line, 4);
    (s.up->*c.line.buyQuants)();
    EXPECT_EQ(s.mn->quant, 1000 - c.price);
    EXPECT_EQ(s.up->*c.line.level, 5);
    EXPECT_EQ(s.up->*c.line.byQuants, 1);
    EXPECT_EQ(s.Events(std::string(c.line.analytics) + "_" + std::to_string(c.price)), 1);
    // Priced again at once: four MeV levels on the curve, one off it.
    const double p1 = s.up->*c.line.costNow;
    // Level 5 with one for quants and level 4 with none both stand at step 4, so the two prices
    // must be identical.
    s.Put(c.line, 4, 0);
    EXPECT_EQ(p1, s.up->*c.line.costNow);
  }
}

TEST(GunUpgrades, TooFewQuantsOpenTheShopAndBuyNothing) {
  GunScene s;
  s.mn->quant = 1;
  s.up->UpLvlGun_Quants();
  EXPECT_EQ(s.mn->quant, 1);
  EXPECT_EQ(s.gun->lvl_gun, 1);
  EXPECT_EQ(s.up->gun_lvl_UPBYTOQAUNTS, 0);
  const std::vector<std::string> played = GunScene::Played();
  // The purchase's own sound, then the shop's opening one.
  EXPECT_EQ(std::count(played.begin(), played.end(), "menuopen"), 2);
  // Either shop panel counts, and the null checks skip one that the scene does not have.
  EXPECT_TRUE((s.ocp->shopPanel && s.ocp->shopPanel->activeSelf()) ||
              (s.ocp->shopPanel_RU && s.ocp->shopPanel_RU->activeSelf()));
  for (const auto& e : s.analytics->events) EXPECT_NE(e.name.rfind("SQ_OnlineFirst_", 0), 0u) << e.name;
}

TEST(GunUpgrades, NothingOfferedAtTheTopIsNothingBought) {
  GunScene s;
  s.mn->quant = 1000;
  // Both balances are far above the offer's price of 0, so comparing price and balance alone would
  // let the purchase through. The unchanged level and the lack of an event ending in _0 show that
  // an empty offer buys nothing.
  MnPr_OnlineFirst::score_Mev = 1e300;
  s.Mode(3);
  s.Put(kGun, 20000);
  s.up->UpLvlGun_Mev();
  s.up->UpLvlGun_Quants();
  EXPECT_EQ(s.gun->lvl_gun, 20000);
  EXPECT_EQ(s.mn->quant, 1000);
  EXPECT_EQ(MnPr_OnlineFirst::score_Mev, 1e300);
  EXPECT_EQ(s.Events("SQ_OnlineFirst_GUN_UpGun_0"), 0);
}

TEST(GunUpgrades, OffersFollowMevOnlyWhileTheEventScreenIsOpen) {
  GunScene s;
  s.Mode(3);
  DataBaseOnlineFirst::locationOpen = false;
  s.manager->Mev_Increese(1000.0);
  EXPECT_EQ(s.up->crit_Chance_quaToUp, 1);
  DataBaseOnlineFirst::locationOpen = true;
  // A change of 0 still raises the event, which is enough to price the 1000 MeV added while the
  // screen was closed.
  s.manager->Mev_Increese(0.0);
  EXPECT_EQ(s.up->crit_Chance_quaToUp, 22);
  // Opening the event screen prices them again.
  DataBaseOnlineFirst::locationOpen = false;
  s.manager->Mev_Increese(-500.0);
  EXPECT_EQ(s.up->crit_Chance_quaToUp, 22);
  OnlineEventControler::curentEventStatus = "ACTIVE";
  ASSERT_NE(s.hub->transitionTo, nullptr);
  // With 500 MeV left the offer falls to 12 levels: they cost about 469.4, and the 13th would add
  // about 44.4.
  s.hub->transitionTo->OpenOnlineFisrt();
  EXPECT_TRUE(DataBaseOnlineFirst::locationOpen);
  EXPECT_EQ(s.up->crit_Chance_quaToUp, 12);
  // One subscription for the life of the object, however often the event starts.
  s.manager->StartBlock();
  EXPECT_EQ(EventMaster::mevchange_Event.CountFor(s.up), 1);
}

TEST(GunUpgrades, ANewEventOffersOneLevelUntilTheAmountIsChosenAgain) {
  for (int option : {1, 2, 3}) {
    SCOPED_TRACE(option);
    GunScene s;
    // Set before Mode so that the max mode can offer more than one level. If it offered one from
    // the outset, the reset would prove nothing.
    MnPr_OnlineFirst::score_Mev = 1e9;
    s.Mode(option);
    ASSERT_GT(s.up->crit_Chance_quaToUp, 1);
    s.manager->EndEvent_ResetData();
    s.manager->StartBlock();
    s.up->Change_All_Blocks();
    EXPECT_EQ(UpgradeGun::qua_Lvl_Up, 1);
    for (const Line* l : {&kGun, &kCritChance, &kCritPower, &kDoubleHit, &kAccuracy, &kDestroy})
      EXPECT_EQ(s.up->*l->quaToUp, 1) << l->name;
  }
}

TEST(GunUpgrades, ThePrestigeKeepsOnlyTheLevelsBoughtWithQuants) {
  // The gun falls to its number of levels bought with quants, within two limits: 25 levels with
  // none bought end at 1, and level 5 with 9 counted as bought stays at 5, so the prestige does
  // not raise the gun.
  const struct {
    int32_t gunLvl;
    int32_t gunByQuants;
    int32_t gunAfter;
  } gunCases[] = {{25, 10, 10}, {25, 0, 1}, {5, 9, 5}};
  for (const auto& c : gunCases) {
    SCOPED_TRACE(testing::Message() << "gun " << c.gunLvl << " with " << c.gunByQuants << " for quants");
    GunScene s;
    s.Put(kGun, c.gunLvl, c.gunByQuants);
    s.Put(kCritChance, 40, 5);
    s.Put(kCritPower, 12, 2);
    s.Put(kDoubleHit, 30, 3);
    s.Put(kAccuracy, 20, 4);
    s.Put(kDestroy, 50, 6);
    s.gun->GetPrestige();
    EXPECT_EQ(s.gun->lvl_gun, c.gunAfter);
    EXPECT_EQ(s.panel->gunLvl_Txt->text, std::to_string(c.gunAfter));
    EXPECT_EQ(s.up->crit_Chance_CurrentLVL, 5);
    EXPECT_EQ(s.up->crit_Power_CurrentLVL, 2);
    EXPECT_EQ(s.up->doubleHit_CurrentLVL, 3);
    EXPECT_EQ(s.up->accuracy_CurrentLVL, 4);
    EXPECT_EQ(s.up->destroy_CurrentLVL, 6);
    // Five kept levels plus the starting share make 6 * 0.0002, with nothing left of the 40 levels
    // set before.
    EXPECT_EQ(s.gun->crit_chance, 0.0002f * 6.0f);
    EXPECT_FLOAT_EQ(s.gun->crit_chance, 0.0012f);
    EXPECT_EQ(s.gun->crit_power, 0.2f * 2.0f + 1.0f);
    EXPECT_EQ(s.gun->doubleHit_chance, 0.0051f * 4.0f);
    EXPECT_EQ(s.gun->accuracy_chance, 0.5f + 0.01f * 4.0f);
    EXPECT_EQ(s.gun->destroy_chance, 0.15f - 0.0025f * 6.0f);
    // The quant levels stay bought and off the curve: every line starts from its first price.
    EXPECT_EQ(s.up->gun_lvl_UPBYTOQAUNTS, c.gunByQuants);
    EXPECT_EQ(s.up->crit_Chance_UPBYTOQAUNTS, 5);
    EXPECT_EQ(s.up->crit_Chance_costNow, 35.0);
    EXPECT_EQ(s.up->destroy_costNow, 7.0);
    EXPECT_EQ(s.gun->progress_current, 0.0);
  }
}

TEST(GunUpgrades, AStartTakesTheGunsValuesFromTheSavedLevels) {
  GunScene s;
  s.up->crit_Chance_CurrentLVL = 9;
  s.up->crit_Power_CurrentLVL = 5;
  s.up->doubleHit_CurrentLVL = 19;
  s.up->accuracy_CurrentLVL = 50;
  s.up->destroy_CurrentLVL = 60;
  // The constructor has already started the upgrades once at level 0. The exact values below hold
  // only if this second start replaces the gun's values instead of adding to them: crit chance is
  // 0.0002 * 10, without the earlier 0.0002 on top.
  s.up->StartBlock();
  EXPECT_EQ(s.gun->crit_chance, 0.0002f * 10.0f);
  EXPECT_EQ(s.gun->crit_power, 0.2f * 5.0f + 1.0f);
  EXPECT_EQ(s.gun->doubleHit_chance, 0.0051f * 20.0f);
  EXPECT_EQ(s.gun->accuracy_chance, 1.0f);
  // The single-precision remainder, not exactly 0.
  EXPECT_EQ(s.gun->destroy_chance, 0.15f - 0.0025f * 60.0f);
  EXPECT_EQ(s.up->accuracy_quaToUp, 0);
  EXPECT_EQ(s.up->accuracy_costNow, 0.0);
}

TEST(GunUpgrades, ADamagedGunIsPricedAgainAndShowsItsLevel) {
  GunScene s;
  s.Put(kGun, 6);
  // Together with the three chances below this takes the luck out of the shot: it hits, does not
  // double, and damages the gun, which drops from level 6 to 5.
  s.gun->freeShots_Counter = EnergoGun::freeShots;
  s.gun->accuracy_chance = 1.0f;
  s.gun->destroy_chance = 1.0f;
  s.gun->doubleHit_chance = 0.0f;
  s.gun->PressFire();
  EXPECT_EQ(s.gun->lvl_gun, 5);
  EXPECT_EQ(s.panel->gunLvl_Txt->text, "5");
  // Level 5 is step 4, about 5.08 MeV. The power is rounded to single precision before the
  // multiplication and the product is rounded again, so dropping a cast could shift the last
  // digits and fail the check.
  EXPECT_DOUBLE_EQ(s.up->gun_lvl_costNow, static_cast<double>(
                                              static_cast<float>(std::pow(static_cast<double>(1.004f), 4.0)) * 5.0f));
}

}  // namespace
