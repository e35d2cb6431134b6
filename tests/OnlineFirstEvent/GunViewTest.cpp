// The gun's upgrade panel, its rows and buy-amount control, and the gun's own view, on small
// hand-made objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Math-Text-UI/NumberStyles.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/ElectronBullet/AllBulletsList.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/EnergoGunVisual.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGunPanel.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineLegendary_Panel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"
#include "OnlineFirstEvent/Visual/ChooseQuanityToBy.h"
#include "OnlineFirstEvent/Visual/UpGunBlockVis.h"
#include "SceneHarness.h"
#include "Scenes/GameStatics.h"

namespace {

Engine::Text* NewText(Engine::Scene& scene, Engine::GameObject* parent) {
  return scene.CreateObject("Text", parent)->AddComponent<Engine::Text>();
}

// Builds a row with its texts, both buttons and the lock mark, because Read follows these pointers
// without a null check. The row is not yet on a panel; the caller stores it in the panel member it
// stands for.
UpGunBlockVis* NewRow(Engine::Scene& scene, Engine::GameObject* parent) {
  Engine::GameObject* r = scene.CreateObject("Row", parent);
  UpGunBlockVis* row = r->AddComponent<UpGunBlockVis>();
  row->lvl_Now_Max_Text = NewText(scene, r);
  row->value_Now_AfterUp_PlusLVLUP_Text = NewText(scene, r);
  row->costUP_Text = NewText(scene, r);
  row->costQuants_Text = NewText(scene, r);
  row->lvlToUp_Text = NewText(scene, r);
  row->upForMev = scene.CreateObject("Mev", r)->AddComponent<Engine::Button>();
  row->upForQuants = scene.CreateObject("Quants", r)->AddComponent<Engine::Button>();
  row->lockStatYes = scene.CreateObject("Lock", r);
  return row;
}

struct RowTexts {
  std::string level, effect, mev, quants, count;
  bool mevOn, quantsOn, lockMark;
};
// Copies the row's present state, so it has to be called after the row is filled, and a later
// pricing does not change the copy. The values are listed by position and must keep the order of
// RowTexts.
RowTexts Read(const UpGunBlockVis& r) {
  return {r.lvl_Now_Max_Text->text,   r.value_Now_AfterUp_PlusLVLUP_Text->text,
          r.costUP_Text->text,        r.costQuants_Text->text,
          r.lvlToUp_Text->text,       r.upForMev->interactable,
          r.upForQuants->interactable, r.lockStatYes->activeSelf()};
}

// A gun with its upgrades and a full upgrade panel, not part of any event scene.
struct PanelScene : SceneHarness {
  EnergoGun* gun = nullptr;
  UpgradeGun* up = nullptr;
  UpgradeGunPanel* panel = nullptr;
  std::vector<Engine::GameObject*> glows;

  // Connects gun, upgrades, panel, rows and buy-amount control before the gun is started, because
  // that start prices the rows and subscribes the panel. The fixed en-US culture keeps expected
  // texts such as 5,100% independent of the machine.
  PanelScene() {
    RegisterGameStatics();
    NumberStyle::SetDeviceCulture("en-US");
    NewScene();
    Engine::GameObject* g = scene->CreateObject("Gun");
    gun = g->AddComponent<EnergoGun>();
    up = g->AddComponent<UpgradeGun>();
    gun->upgradeGun = up;
    Engine::GameObject* p = scene->CreateObject("GunUpgradePanel");
    panel = p->AddComponent<UpgradeGunPanel>();
    panel->gun = gun;
    up->upPanel = panel;
    for (UpGunBlockVis* UpgradeGunPanel::* row :
         {&UpgradeGunPanel::gunLvl_BL, &UpgradeGunPanel::crit_Chance_BL, &UpgradeGunPanel::crit_Power_BL,
          &UpgradeGunPanel::doubleHit_BL, &UpgradeGunPanel::accuracy_BL, &UpgradeGunPanel::destroyChance_BL})
      panel->*row = NewRow(*scene, p);
    for (Engine::Text* UpgradeGunPanel::* t :
         {&UpgradeGunPanel::gunLvl_Txt, &UpgradeGunPanel::crit_Chance_Txt, &UpgradeGunPanel::crit_Power_Txt,
          &UpgradeGunPanel::doubleHit_Chance_Txt, &UpgradeGunPanel::accuracy_Txt, &UpgradeGunPanel::destroyChance_Txt,
          &UpgradeGunPanel::scoreMev_Txt})
      panel->*t = NewText(*scene, p);
    panel->lockCloseIcon = scene->CreateObject("LockClosed", p);
    panel->lockOpenIcon = scene->CreateObject("LockOpen", p);
    panel->bulletCritPower_GO = scene->CreateObject("GammaMark", p);
    Engine::GameObject* c = scene->CreateObject("BuyAmount", p);
    panel->chooseQuaToBy_Univers = c->AddComponent<ChooseQuanityToBy>();
    for (int i = 0; i < 4; ++i) glows.push_back(scene->CreateObject("Glow" + std::to_string(i), c));
    panel->chooseQuaToBy_Univers->glows = glows;
    Begin();
    gun->StartBlock();
  }

  std::vector<UpGunBlockVis*> Rows() const {
    return {panel->gunLvl_BL,   panel->crit_Chance_BL, panel->crit_Power_BL,
            panel->doubleHit_BL, panel->accuracy_BL,   panel->destroyChance_BL};
  }
  // Gives the index of the lit glow, -1 when none is lit and -2 when more than one is. Glows 0 and
  // 2 together give 0 and then -2, and a further lit glow keeps -2 because the value is no longer
  // -1.
  int LitGlow() const {
    int lit = -1;
    for (size_t i = 0; i < glows.size(); ++i)
      if (glows[i]->activeSelf()) lit = lit == -1 ? static_cast<int>(i) : -2;
    return lit;
  }
};

TEST(GunUpgradeRow, BelowTheTopTheRowShowsLevelEffectCountAndPrices) {
  PanelScene s;
  UpGunBlockVis& r = *s.panel->gunLvl_BL;
  UpgradeGunPanel::lockQuantBttn = false;
  // With 100 MeV the prices 50.91 and 0.50 are covered and 383.24 is not, so just the second case
  // expects its MeV button off.
  MnPr_OnlineFirst::score_Mev = 100.0;
  // The three fill calls differ in how they write the effect: plain numbers, fractions as percent
  // with two decimals (0.0002 becomes 0.02%), and fractions as whole percent with grouping (51.0
  // becomes 5,100%). The percent sign stands after the current value and not after the next one.
  const struct {
    const char* what;
    void (*fill)(UpGunBlockVis&);
    RowTexts expected;
  } cases[] = {
      {"whole numbers", [](UpGunBlockVis& v) { v.StartAppoints1(3, 300, 3, 13, 10, 50.909727603266376, 20); },
       {"3/300", "3->13", "50.91", "20", "+10 lv", true, true, false}},
      {"two decimals", [](UpGunBlockVis& v) { v.StartAppoints2(0, 150, 0.0002f, 0.0022f, 10, 383.24, 80); },
       {"0/150", "0.02%->0.22", "383.2", "80", "+10 lv", false, true, false}},
      {"whole percent, grouped", [](UpGunBlockVis& v) { v.StartAppoints3(250, 300, 51.0f, 61.0f, 50, 0.5, 600); },
       {"250/300", "5,100%->6,100", "0.50", "600", "+50 lv", true, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.fill(r);
    const RowTexts t = Read(r);
    EXPECT_EQ(t.level, c.expected.level);
    EXPECT_EQ(t.effect, c.expected.effect);
    EXPECT_EQ(t.mev, c.expected.mev);
    EXPECT_EQ(t.quants, c.expected.quants);
    EXPECT_EQ(t.count, c.expected.count);
    EXPECT_EQ(t.mevOn, c.expected.mevOn);
    EXPECT_EQ(t.quantsOn, c.expected.quantsOn);
    EXPECT_EQ(t.lockMark, c.expected.lockMark);
  }
}

TEST(GunUpgradeRow, AtTheTopTheRowShowsMaxAndBothButtonsAreOff) {
  PanelScene s;
  UpGunBlockVis& r = *s.panel->accuracy_BL;
  // The lock is open and the balance huge, so the level being at its top is the one reason left
  // for the buttons to be off.
  UpgradeGunPanel::lockQuantBttn = false;
  MnPr_OnlineFirst::score_Mev = 1e30;
  // At the top the effect shows the current value alone, with no arrow: 0.7701 is written as +
  // 77.0 %, to one decimal, where the same fill call below the top uses two.
  const struct {
    const char* what;
    void (*fill)(UpGunBlockVis&);
    const char* effect;
  } cases[] = {
      {"whole numbers", [](UpGunBlockVis& v) { v.StartAppoints1(300, 300, 300, 300, 0, 0.0, 0); }, "300"},
      {"two decimals", [](UpGunBlockVis& v) { v.StartAppoints2(150, 150, 0.7701f, 0.7701f, 0, 0.0, 0); }, "+ 77.0 %"},
      {"whole percent", [](UpGunBlockVis& v) { v.StartAppoints3(50, 50, 1.0f, 1.0f, 0, 0.0, 0); }, "+ 100 %"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.fill(r);
    const RowTexts t = Read(r);
    EXPECT_EQ(t.level, "MAX");
    EXPECT_EQ(t.effect, c.effect);
    EXPECT_EQ(t.mev, "MAX");
    EXPECT_EQ(t.quants, "MAX");
    EXPECT_EQ(t.count, "");
    EXPECT_FALSE(t.mevOn);
    EXPECT_FALSE(t.quantsOn);
  }
}

TEST(GunUpgradeRow, TheMevButtonNeedsThePriceAndTheQuantButtonOnlyAnOpenLock) {
  PanelScene s;
  UpGunBlockVis& r = *s.panel->crit_Chance_BL;
  // A balance equal to the price is enough, and the lock has no say over the MeV button. The
  // quants in hand are not set here, as the quant button does not depend on them: pressing it with
  // too few opens the shop instead.
  const struct {
    double mev;
    bool locked;
    bool mevOn;
    bool quantsOn;
  } cases[] = {{4.99, false, false, true}, {5.0, false, true, true}, {5.0, true, true, false}, {1e9, true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mev << (c.locked ? " locked" : " open"));
    MnPr_OnlineFirst::score_Mev = c.mev;
    UpgradeGunPanel::lockQuantBttn = c.locked;
    r.CheckBttn_Mev(false, 5.0);
    r.CheckBttn_Quant(false, 8.0);
    EXPECT_EQ(r.upForMev->interactable, c.mevOn);
    EXPECT_EQ(r.upForQuants->interactable, c.quantsOn);
    EXPECT_EQ(r.lockStatYes->activeSelf(), c.locked);
  }
}

TEST(GunUpgradePanel, TheLockTurnsEveryQuantButtonOffAndBack) {
  PanelScene s;
  s.up->accuracy_CurrentLVL = 50;  // at its top
  // Pricing at level 50 turns this row to its MAX state, so the test has one row whose quant
  // button must stay off even with the lock open.
  s.up->Base_Calc_Accuracy();
  // A fresh event starts locked, whatever the quants.
  ASSERT_TRUE(UpgradeGunPanel::lockQuantBttn);
  s.panel->CheckAllQuantBttn();
  for (UpGunBlockVis* r : s.Rows()) {
    EXPECT_FALSE(r->upForQuants->interactable);
    EXPECT_TRUE(r->lockStatYes->activeSelf());
  }
  EXPECT_TRUE(s.panel->lockCloseIcon->activeSelf());
  EXPECT_FALSE(s.panel->lockOpenIcon->activeSelf());

  // One call reverses the lock and updates the rows and both icons in the same step. The second
  // call further down brings the closed state back.
  s.panel->LockQuantBttn();
  EXPECT_FALSE(UpgradeGunPanel::lockQuantBttn);
  for (UpGunBlockVis* r : s.Rows()) {
    // The accuracy row loses its lock mark like the others, but its button stays off because
    // nothing is left to buy there.
    EXPECT_EQ(r->upForQuants->interactable, r != s.panel->accuracy_BL);
    EXPECT_FALSE(r->lockStatYes->activeSelf());
  }
  EXPECT_EQ(s.panel->accuracy_BL->costQuants_Text->text, "MAX");
  EXPECT_EQ(s.panel->crit_Power_BL->costQuants_Text->text, "12");
  EXPECT_FALSE(s.panel->lockCloseIcon->activeSelf());
  EXPECT_TRUE(s.panel->lockOpenIcon->activeSelf());

  s.panel->LockQuantBttn();
  for (UpGunBlockVis* r : s.Rows()) EXPECT_FALSE(r->upForQuants->interactable);
}

TEST(GunUpgradePanel, TheTextsShowTheGunsValues) {
  PanelScene s;
  // Fractions are shown as percent: crit chance 0.0002 gives 0.02 and double hit 0.0051 gives
  // 0.51, while a crit power of 1.0 is the plain 100 percent.
  s.panel->AllTexts();
  EXPECT_EQ(s.panel->gunLvl_Txt->text, "1");
  EXPECT_EQ(s.panel->crit_Chance_Txt->text, "+ 0.02 %");
  EXPECT_EQ(s.panel->crit_Power_Txt->text, "+100 %");
  EXPECT_EQ(s.panel->doubleHit_Chance_Txt->text, "+ 0.51 %");
  EXPECT_EQ(s.panel->accuracy_Txt->text, "+ 50.0 %");
  // Reliability: the chance that a shot leaves the gun whole.
  EXPECT_EQ(s.panel->destroyChance_Txt->text, "+ 85.0 %");
  EXPECT_FALSE(s.panel->bulletCritPower_GO->activeSelf());

  // The rows as the upgrades priced them at level 0.
  EXPECT_EQ(Read(*s.panel->crit_Chance_BL).effect, "0.02%->0.04");
  EXPECT_EQ(Read(*s.panel->crit_Power_BL).effect, "100%->120");
  // The row shows the chance of no damage, so a step of 0.0025 raises it: the damage chance goes
  // from 0.15 to 0.1475, and 85.00 becomes 85.25.
  EXPECT_EQ(Read(*s.panel->destroyChance_BL).effect, "85.00%->85.25");
  EXPECT_EQ(Read(*s.panel->gunLvl_BL).effect, "1->2");

  // A bullet change brings the gamma mark and the new crit power.
  AllBulletsList::bulletNow = &AllBulletsList::g_Bullet;
  // The gun's crit power is worked out anew before the event is raised, so that the text the panel
  // then shows is the 250 percent with this bullet.
  s.gun->UpCritPower();
  AllBulletsList::choooseNewBullet_Event.Raise();
  EXPECT_EQ(s.panel->crit_Power_Txt->text, "+250 %");
  EXPECT_TRUE(s.panel->bulletCritPower_GO->activeSelf());
  // The crit-power row with the bullet's factor.
  s.up->ChangeCrit_PowerData_Bullet();
  // The next level adds the same 20 points as without the bullet, where the row read 100 to 120.
  // The added part is not enlarged along with the rest.
  EXPECT_EQ(Read(*s.panel->crit_Power_BL).effect, "250%->270");

  MnPr_OnlineFirst::score_Mev = 12.5;
  EventMaster::mevchange_Event.Raise();
  EXPECT_EQ(s.panel->scoreMev_Txt->text, "12.5");
}

TEST(GunUpgradePanel, ItSubscribesOnceWhateverTheStarts) {
  PanelScene s;
  // The scene's constructor has started the gun once, so these make three starts. A handler added
  // at each start would run three times for one change.
  s.gun->StartBlock();
  s.gun->StartBlock();
  EXPECT_EQ(EventMaster::mevchange_Event.CountFor(s.panel), 1);
  EXPECT_EQ(AllBulletsList::choooseNewBullet_Event.CountFor(s.panel), 1);
}

TEST(GunUpgradePanel, EachChoiceStepsToTheNextBuyAmount) {
  PanelScene s;
  DataBaseOnlineFirst::locationOpen = true;
  // Without MeV the max amount falls back to one level, which is why the case with quantity 20000
  // expects +1 lv.
  MnPr_OnlineFirst::score_Mev = 0.0;
  // The argument is the option now on show, and the call moves to the one after it: 0, 1 and 2
  // lead to 1, 2 and 3, and 3 leads back to 0. The max option is held as a quantity of 20000, the
  // gun's top level.
  const struct {
    int shown;
    int option;
    int quantity;
    const char* count;
  } cases[] = {{0, 1, 10, "+10 lv"}, {1, 2, 100, "+100 lv"}, {2, 3, 20000, "+1 lv"}, {3, 0, 1, "+1 lv"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    s.up->ChooseLvlQuaTOUps(c.shown);
    EXPECT_EQ(UpgradeGun::option_Up, c.option);
    EXPECT_EQ(UpgradeGun::qua_Lvl_Up, c.quantity);
    EXPECT_EQ(s.LitGlow(), c.option);
    // The rows were priced again for the new amount (max with no MeV: one level).
    EXPECT_EQ(s.panel->crit_Chance_BL->lvlToUp_Text->text, c.count);
  }
  // Highlight only.
  s.panel->Choose_QuaToBy(2);
  // Choose_QuaToBy moves the glow without stepping: option 0, left by the last case, stays in
  // force although glow 2 is lit.
  EXPECT_EQ(s.LitGlow(), 2);
  EXPECT_EQ(UpgradeGun::option_Up, 0);
  // A value the control has no option for changes nothing.
  s.panel->ChooseQuanityToBy(7);
  EXPECT_EQ(UpgradeGun::option_Up, 0);
  EXPECT_EQ(UpgradeGun::qua_Lvl_Up, 1);
}

// The gun's own view on a gun that is not part of any event scene.
struct ViewScene : SceneHarness {
  EnergoGun* gun = nullptr;
  EnergoGunVisual* view = nullptr;
  Engine::GameObject* viewGo = nullptr;
  Engine::CanvasGroup* cells = nullptr;

  // The gun has no upgrades attached. The tests write its speed, charge and level directly and
  // then call the view's methods to redraw. The damage warning starts hidden so that its opening
  // can be seen.
  ViewScene() {
    RegisterGameStatics();
    NumberStyle::SetDeviceCulture("en-US");
    NewScene();
    gun = scene->CreateObject("Gun")->AddComponent<EnergoGun>();
    viewGo = scene->CreateObject("GunView");
    view = viewGo->AddComponent<EnergoGunVisual>();
    view->gun = gun;
    for (Engine::Text* EnergoGunVisual::* t :
         {&EnergoGunVisual::gunLvl_Txt, &EnergoGunVisual::speed_Txt, &EnergoGunVisual::progress_Txt,
          &EnergoGunVisual::timer_Txt})
      view->*t = NewText(*scene, viewGo);
    view->fire_Go = scene->CreateObject("Fire", viewGo);
    view->fire_Bttn = view->fire_Go->AddComponent<Engine::Button>();
    view->autoFire_Go = scene->CreateObject("AutoFire", viewGo);
    view->destroyPanel = scene->CreateObject("DamageWarning", viewGo);
    view->destroyPanel->SetActive(false);
    cells = scene->CreateObject("Cells")->AddComponent<Engine::CanvasGroup>();
    view->cellCanvas = cells;
    Begin();
  }
};

TEST(GunView, TheTimerShowsTheTimeToTheNextShot) {
  ViewScene s;
  DataBaseOnlineFirst::locationOpen = true;
  // The time is the missing charge divided by the speed: (1000 - 0) / 2 = 500 seconds, shown as
  // 08:20. Under a minute the parts are seconds and hundredths, so (10 - 5) / 4 = 1.25 seconds
  // reads 01:25. A speed of 0 leaves the timer empty, as there is no time to give. A charge above
  // the cost counts as 00:00, while the charge text still shows 12.0.
  const struct {
    double speed, cost, current;
    const char* timer;
    const char* charge;
  } cases[] = {
      {0.0, 10.0, 0.0, "", "0.0/10.0"},
      {2.0, 10.0, 10.0, "00:00", "10.0/10.0"},
      {2.0, 10.0, 12.0, "00:00", "12.0/10.0"},
      {4.0, 10.0, 5.0, "01:25", "5.0/10.0"},
      {2.0, 1000.0, 0.0, "08:20", "0/1.0K"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " " << c.cost << " " << c.current);
    s.gun->speed_gun = c.speed;
    s.gun->progress_cost_Now = c.cost;
    s.gun->progress_current = c.current;
    s.view->VisualProgess();
    EXPECT_EQ(s.view->timer_Txt->text, c.timer);
    EXPECT_EQ(s.view->progress_Txt->text, c.charge);
  }
  // Off the event screen nothing is written.
  DataBaseOnlineFirst::locationOpen = false;
  s.gun->progress_current = 0.0;
  s.view->VisualProgess();
  EXPECT_EQ(s.view->timer_Txt->text, "08:20");
  EXPECT_EQ(s.view->progress_Txt->text, "0/1.0K");
}

TEST(GunView, TheFireButtonWaitsForAChargeAndGivesWayToAutoFire) {
  ViewScene s;
  // A charge equal to the cost is enough to fire, and 9.99 of 10 is not. With auto fire on, the
  // manual button is both hidden and disabled, even at full charge.
  const struct {
    bool autoFire;
    double current;
    bool fireShown, autoShown, pressable;
  } cases[] = {
      {false, 9.99, true, false, false},
      {false, 10.0, true, false, true},
      {true, 10.0, false, true, false},
      {true, 0.0, false, true, false},
  };
  s.gun->progress_cost_Now = 10.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.autoFire ? "auto " : "manual ") << c.current);
    OnlineOne_RwrdBonus::autoFire = c.autoFire;
    s.gun->progress_current = c.current;
    s.view->FireBttnStatus();
    EXPECT_EQ(s.view->fire_Go->activeSelf(), c.fireShown);
    EXPECT_EQ(s.view->autoFire_Go->activeSelf(), c.autoShown);
    EXPECT_EQ(s.view->fire_Bttn->interactable, c.pressable);
  }
}

TEST(GunView, ItFollowsTheAutoFireContractOnlyWhileShown) {
  ViewScene s;
  OnlineOne_RwrdBonus::autoFire = true;
  // The flag is set before the event is raised, because the view reads the flag in answer to it.
  // The other order would show the old state.
  OnlineOne_RwrdBonus::autoFireEvent.Raise();
  EXPECT_FALSE(s.view->fire_Go->activeSelf());
  EXPECT_TRUE(s.view->autoFire_Go->activeSelf());

  // Hiding the view drops its subscription, so the event raised below does not reach it and the
  // old buttons stay. Without that, a hidden view would go on receiving events.
  s.viewGo->SetActive(false);
  OnlineOne_RwrdBonus::autoFire = false;
  OnlineOne_RwrdBonus::autoFireEvent.Raise();
  EXPECT_FALSE(s.view->fire_Go->activeSelf());
  EXPECT_EQ(OnlineOne_RwrdBonus::autoFireEvent.CountFor(s.view), 0);

  // Shown again, it reads the state afresh.
  s.viewGo->SetActive(true);
  // The flag was cleared while the view was hidden, so being shown has to read it afresh. Waiting
  // for the next event would leave the auto-fire mark on.
  EXPECT_TRUE(s.view->fire_Go->activeSelf());
  EXPECT_FALSE(s.view->autoFire_Go->activeSelf());
  EXPECT_EQ(OnlineOne_RwrdBonus::autoFireEvent.CountFor(s.view), 1);
}

TEST(GunView, LevelSpeedAndTheDamageWarning) {
  ViewScene s;
  s.gun->lvl_gun = 7;
  s.gun->speed_gun = 12.5;
  s.view->AppointText_AllUniver();
  s.view->AppointText_Speed();
  EXPECT_EQ(s.view->gunLvl_Txt->text, "7");
  EXPECT_EQ(s.view->speed_Txt->text, "+12.5 /sec");

  s.view->OpenDestroyWarninPanel();
  EXPECT_TRUE(s.view->destroyPanel->activeSelf());
  // The cells are made transparent through the group's alpha while the warning is open, and
  // closing it has to restore full opacity.
  EXPECT_EQ(s.cells->alpha, 0.0f);
  s.view->CloseDestroyWarninPanel();
  EXPECT_FALSE(s.view->destroyPanel->activeSelf());
  EXPECT_EQ(s.cells->alpha, 1.0f);
}

// The scientist's panel, with a scientist whose values are set by hand as his start leaves them
// at level 0.
struct ScientistPanelScene : SceneHarness {
  OnlineFirstLegendary* scientist = nullptr;
  OnlineLegendary_Panel* panel = nullptr;
  Engine::GameObject* panelGo = nullptr;
  std::vector<Engine::GameObject*> glows;

  // Fills a block that already exists inside the panel, unlike the gun's rows, which are
  // components on objects of their own.
  static void Row(Engine::Scene& scene, Engine::GameObject* parent, OnlineLegendaryUP_Block& b) {
    b.lvl_Now_Max_Text = NewText(scene, parent);
    b.value_Now_AfterUp_PlusLVLUP_Text = NewText(scene, parent);
    b.costUP_Text = NewText(scene, parent);
    b.costQuants_Text = NewText(scene, parent);
    b.lvlToUp_Text = NewText(scene, parent);
    b.upForMev = scene.CreateObject("Mev", parent)->AddComponent<Engine::Button>();
    b.upForQuants = scene.CreateObject("Quants", parent)->AddComponent<Engine::Button>();
    b.lockStatYes = scene.CreateObject("Lock", parent);
  }

  ScientistPanelScene() {
    RegisterGameStatics();
    NumberStyle::SetDeviceCulture("en-US");
    NewScene();
    scientist = scene->CreateObject("Scientist")->AddComponent<OnlineFirstLegendary>();
    OnlineFirstLegendary& s = *scientist;
    // The upCell bonus starts at 0 and gains 0.5 a level, while the other two begin with one step
    // already in their total. That is why at level 0 the rows later read 0% to 50%, 5% to 10% and
    // 0.1% to 0.2%.
    s.upCell_MaxLvl = 20; s.upCell_BonusForLvl = 0.5f; s.upCell_TotalBonus = 0.0f;
    s.upCell_quaToLvlUp = 1; s.upCell_Cost_Mev = 5000.0; s.upCell_Cost_Quant = 75;
    s.moreMev_MaxLvl = 40; s.moreMev_BonusForLvl = 0.05f; s.moreMev_TotalBonus = 0.05f;
    s.moreMev_quaToLvlUp = 1; s.moreMev_Cost_Mev = 2000.0; s.moreMev_Cost_Quant = 50;
    s.rate_MaxLvl = 100; s.rate_BonusForLvl = 0.001f; s.rate_TotalBonus = 0.001f;
    s.rate_quaToLvlUp = 1; s.rate_Cost_Mev = 1000.0; s.rate_Cost_Quant = 35;

    panelGo = scene->CreateObject("ScientistPanel");
    // Switched off before the component is added, so that the panel fills itself when a test
    // switches it on, after the test has set the balance or hire state it needs.
    panelGo->SetActive(false);
    panel = panelGo->AddComponent<OnlineLegendary_Panel>();
    panel->legendaryUpsData = scientist;
    panel->accsesCostTxt = NewText(*scene, panelGo);
    panel->progressPercent = NewText(*scene, panelGo);
    panel->scoreMev_Txt = NewText(*scene, panelGo);
    panel->fillingImg = scene->CreateObject("Filling", panelGo)->AddComponent<Engine::Image>();
    panel->buyEnter = scene->CreateObject("HireForMev", panelGo);
    panel->buyQuants = scene->CreateObject("HireForQuants", panelGo);
    panel->hirePanel = scene->CreateObject("HireView", panelGo);
    panel->upgradePanel = scene->CreateObject("UpgradeView", panelGo);
    Row(*scene, panel->upgradePanel, panel->upCell);
    Row(*scene, panel->upgradePanel, panel->moreMev);
    Row(*scene, panel->upgradePanel, panel->rate);
    panel->lockCloseIcon = scene->CreateObject("LockClosed", panelGo);
    panel->lockOpenIcon = scene->CreateObject("LockOpen", panelGo);
    Engine::GameObject* c = scene->CreateObject("BuyAmount", panelGo);
    panel->chooseQuaToBy_Univers = c->AddComponent<ChooseQuanityToBy>();
    for (int i = 0; i < 3; ++i) glows.push_back(scene->CreateObject("Glow" + std::to_string(i), c));
    panel->chooseQuaToBy_Univers->glows = glows;
    Begin();
  }
};

TEST(ScientistPanel, TheHireViewShowsTheWayToTheHirePrice) {
  // Hiring costs 500 MeV. A balance of 499.99 is 99.998 percent and rounds to 100.00%, yet the MeV
  // button stays hidden. From 500 the text is 100% without decimals, and 3000 keeps the bar at 1
  // instead of 6.
  const struct {
    double mev;
    const char* percent;
    bool forMev;
    float fill;
  } cases[] = {{0.0, ">0.0001%", false, 0.0f}, {250.0, "50.00%", false, 0.5f}, {499.99, "100.00%", false, 0.99998f},
               {500.0, "100%", true, 1.0f}, {3000.0, "100%", true, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mev);
    ScientistPanelScene s;
    MnPr_OnlineFirst::score_Mev = c.mev;
    s.panelGo->SetActive(true);
    EXPECT_TRUE(s.panel->hirePanel->activeSelf());
    EXPECT_FALSE(s.panel->upgradePanel->activeSelf());
    EXPECT_EQ(s.panel->progressPercent->text, c.percent);
    EXPECT_EQ(s.panel->buyEnter->activeSelf(), c.forMev);
    // The two hire buttons exclude each other: quants are offered until the MeV balance reaches
    // the price.
    EXPECT_EQ(s.panel->buyQuants->activeSelf(), !c.forMev);
    EXPECT_NEAR(s.panel->fillingImg->fillAmount(), c.fill, 1e-5f);
    EXPECT_NE(s.panel->accsesCostTxt->text.find("/500"), std::string::npos) << s.panel->accsesCostTxt->text;
  }
}

TEST(ScientistPanel, AfterTheHireTheRowsShowLevelZeroAndFollowMevWhileShown) {
  ScientistPanelScene s;
  s.panelGo->SetActive(true);
  OnlineFirstLegendary::legendaryOpen = true;
  s.panel->HireLegendary();
  EXPECT_FALSE(s.panel->hirePanel->activeSelf());
  EXPECT_TRUE(s.panel->upgradePanel->activeSelf());
  EXPECT_EQ(s.panel->upCell.lvl_Now_Max_Text->text, "0/20");
  EXPECT_EQ(s.panel->moreMev.lvl_Now_Max_Text->text, "0/40");
  EXPECT_EQ(s.panel->rate.lvl_Now_Max_Text->text, "0/100");
  EXPECT_EQ(s.panel->upCell.value_Now_AfterUp_PlusLVLUP_Text->text, "0%->50%");
  EXPECT_EQ(s.panel->moreMev.value_Now_AfterUp_PlusLVLUP_Text->text, "5%->10%");
  EXPECT_EQ(s.panel->rate.value_Now_AfterUp_PlusLVLUP_Text->text, "0.1%->0.2%");
  EXPECT_EQ(s.panel->rate.lvlToUp_Text->text, "+1 lv");

  MnPr_OnlineFirst::score_Mev = 42.0;
  EventMaster::mevchange_Event.Raise();
  EXPECT_EQ(s.panel->scoreMev_Txt->text, "42.0");
  // Once hidden, the panel gives up its subscription, so the change to 7 leaves 42.0 on the text.
  s.panelGo->SetActive(false);
  EXPECT_EQ(EventMaster::mevchange_Event.CountFor(s.panel), 0);
  MnPr_OnlineFirst::score_Mev = 7.0;
  EventMaster::mevchange_Event.Raise();
  EXPECT_EQ(s.panel->scoreMev_Txt->text, "42.0");

  // A row at its last level.
  s.scientist->upCell_Lvl = 20;
  // Level 20 at 0.5 a level is a bonus of 10. Both values are written by hand here, so the total
  // has to be kept in step with the level.
  s.scientist->upCell_TotalBonus = 10.0f;
  s.panel->AppointAllCells(s.scientist);
  EXPECT_EQ(s.panel->upCell.lvl_Now_Max_Text->text, "MAX");
  EXPECT_EQ(s.panel->upCell.costUP_Text->text, "MAX");
  EXPECT_EQ(s.panel->upCell.costQuants_Text->text, "MAX");
  EXPECT_EQ(s.panel->upCell.lvlToUp_Text->text, "");
  EXPECT_FALSE(s.panel->upCell.upForMev->interactable);
}

TEST(ScientistPanel, ItsLockHoldsOnlyItsOwnQuantButtons) {
  ScientistPanelScene s;
  // Enough MeV for the three lines, so their MeV buttons are on and the quant buttons are off
  // because of the lock alone.
  MnPr_OnlineFirst::score_Mev = 1e9;
  OnlineFirstLegendary::legendaryOpen = true;
  s.panelGo->SetActive(true);
  s.panel->CheckBttnStatus();
  for (OnlineLegendaryUP_Block* b : {&s.panel->upCell, &s.panel->moreMev, &s.panel->rate}) {
    EXPECT_FALSE(b->upForQuants->interactable);
    EXPECT_TRUE(b->lockStatYes->activeSelf());
    EXPECT_TRUE(b->upForMev->interactable);
  }
  EXPECT_TRUE(s.panel->lockCloseIcon->activeSelf());
  s.panel->LockQuantBttn();
  // The scientist's lock is a separate flag: it has just opened, while the gun's static lock
  // remains closed.
  EXPECT_TRUE(UpgradeGunPanel::lockQuantBttn);
  for (OnlineLegendaryUP_Block* b : {&s.panel->upCell, &s.panel->moreMev, &s.panel->rate}) {
    EXPECT_TRUE(b->upForQuants->interactable);
    EXPECT_FALSE(b->lockStatYes->activeSelf());
  }
  EXPECT_TRUE(s.panel->lockOpenIcon->activeSelf());
  EXPECT_EQ(s.panel->moreMev.costQuants_Text->text, "50");
}

TEST(ScientistPanel, EachChoiceStepsToTheNextOfItsThreeAmounts) {
  ScientistPanelScene s;
  // There is no max amount here, so the round is 1, 10, 100, and option 2 leads back to 0.
  const struct {
    int shown, option, quantity;
  } cases[] = {{0, 1, 10}, {1, 2, 100}, {2, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    s.panel->ChooseQuanityToBy(c.shown);
    EXPECT_EQ(OnlineFirstLegendary::option_Up, c.option);
    EXPECT_EQ(OnlineFirstLegendary::qua_Lvl_Up, c.quantity);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.glows[static_cast<size_t>(i)]->activeSelf(), i == c.option);
  }
  // Independent of the gun's.
  EXPECT_EQ(UpgradeGun::option_Up, 0);
  // Option 3 exists for the gun's control but not for this one, so the call changes nothing.
  s.panel->ChooseQuanityToBy(3);
  EXPECT_EQ(OnlineFirstLegendary::option_Up, 0);
  s.panel->Choose_QuaToBy(1);
  EXPECT_TRUE(s.glows[1]->activeSelf());
  EXPECT_EQ(OnlineFirstLegendary::option_Up, 0);
}

}  // namespace
