// The gun's bullets: what each does to the cells' range, the gun speed and the crit power, the
// antimatter each filled atom costs with the fall-back to the standard bullet, their texts, and
// the bullet panel's choose and apply.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/SaveMain.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/ElectronBullet/AllBulletsList.h"
#include "OnlineFirstEvent/ElectronBullet/ElectronBulletPanel.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/SaveData_OnlineFirst.h"
#include "SceneHarness.h"
#include "Scenes/GameStatics.h"

namespace {

using Bullets = AllBulletsList;

// The main scene started on a stored record, with the bullet's text and its four objects made by
// hand. The bullet in use is a static of AllBulletsList, so it belongs to no single scene.
struct BulletScene : MainSceneHarness {
  MnPr_OnlineFirst* manager = nullptr;
  AllBulletsList* bullets = nullptr;
  BlockCells* block = nullptr;
  EnergoGun* gun = nullptr;
  Engine::Text* power = nullptr;
  // Built only by the panel's tests.
  ElectronBulletPanel* panel = nullptr;
  // Filled by PanelScene::Build in creation order; the language test compares it by position.
  std::vector<Engine::Text*> texts;

  // The record has to be stored before the scene starts, because the start reads the saved bullet
  // number from it. beforeBegin runs with all pointers set but before Begin, so a test can still
  // add objects that must exist at the start.
  explicit BulletScene(int savedBullet = 0, const std::function<void(BulletScene&)>& beforeBegin = {}) {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    SaveData_OnlineFirst stored;
    stored.bullet_Num = savedBullet;
    SaveMain r;
    r.saveOnlineFirst = stored.ToJson();
    // The event's record is JSON held as a string inside the main save's own JSON, so it is
    // serialized first.
    Engine::PlayerPrefs::SetString("SVM", r.ToJson());
    BuildMain();
    clearRandomQueue = true;
    manager = hub->mnPr_Online1;
    bullets = manager->allBulets;
    block = manager->blockCells;
    gun = manager->gun;
    power = scene->CreateObject("newPower")->AddComponent<Engine::Text>();
    bullets->newPowerTxt = power;
    // The index is the bullet's number: 0 standard, 1 alpha, 2 beta, 3 gamma.
    for (int i = 0; i < 4; ++i) bullets->bulletVis_Go.push_back(scene->CreateObject("bullet" + std::to_string(i)));
    if (beforeBegin) beforeBegin(*this);
    Begin();
    manager->StartBlock();
    // No antimatter at the outset, so a test that pays or looks at the apply button sets its own
    // amount.
    mn->antimatterScore = 0;
  }

  // Puts the kind in use, as the apply button does.
  void Use(ElectronBullet& b) {
    // Set before the event is raised: the event carries no argument, so a listener can learn the
    // new kind only from bulletNow.
    Bullets::bulletNow = &b;
    Bullets::choooseNewBullet_Event.Raise();
  }

  // The next fills: no crit, then the drawn value.
  static void Draws(std::initializer_list<float> values) {
    // A fill draws twice, so Draws({1, 1}) queues 100, 1, 100, 1 for two cells. The order within
    // the pair matters, as the crit roll comes first.
    for (float v : values) {
      Engine::Random::QueueFloat(100.0f);
      Engine::Random::QueueFloat(v);
    }
  }
};

TEST(Bullets, EachKindActsOnTheRangeTheSpeedAndTheCritPower) {
  // Factors on the standard bullet's values. The texts show the part above 1: alpha's 1.15 and
  // 1.25 read as +15 and +25%.
  const struct {
    const char* what;
    ElectronBullet* kind;
    float min, max, speed, crit;
    const char* text;
  } cases[] = {
      {"standard", &Bullets::standart_Bullet, 1, 1, 1, 1, ""},
      {"alpha", &Bullets::a_Bullet, 1.15f, 1.25f, 1, 1, "+15 +25%"},
      {"beta", &Bullets::b_Bullet, 1.25f, 1.5f, 1.5f, 1, "+25 +50% \n +50%"},
      {"gamma", &Bullets::g_Bullet, 1.75f, 2, 2, 2.5f, "+75 +100% \n +100%\n +150%"},
  };
  BulletScene s;
  // Taken while the default bullet 0 is in use, whose factors are all 1, so these are the bare
  // values.
  const float min0 = s.block->min;
  const float max0 = s.block->max;
  const double speed0 = s.gun->speed_gun;
  const float crit0 = s.gun->crit_power;
  // With a speed of 0 the product below would match for whatever factor.
  ASSERT_GT(speed0, 0.0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The kinds follow one another in the same scene, so a factor that piled up would show: gamma
    // after beta must give twice the bare speed, not 1.5 * 2 = 3 times.
    s.Use(*c.kind);
    EXPECT_FLOAT_EQ(s.block->min, min0 * c.min);
    EXPECT_FLOAT_EQ(s.block->max, max0 * c.max);
    EXPECT_DOUBLE_EQ(s.gun->speed_gun, speed0 * c.speed);
    EXPECT_FLOAT_EQ(s.gun->crit_power, crit0 * c.crit);
    EXPECT_EQ(s.power->text, c.text);
    // Exactly one object is on, the one at the kind's own number.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.bullets->bulletVis_Go[i]->activeSelf(), i == c.kind->num) << i;
  }
  // From gamma back to the standard bullet the crit power loses its factor again.
  s.Use(Bullets::standart_Bullet);
  EXPECT_FLOAT_EQ(s.gun->crit_power, crit0);
}

TEST(Bullets, TheSavedBulletIsInUseAfterAStart) {
  BulletScene s(2);
  // Stops the test here, since the next line reads through the pointer.
  ASSERT_NE(Bullets::bulletNow, nullptr);
  EXPECT_EQ(Bullets::bulletNow->num, 2);
  // The expected range comes from the first entry of the energy tables, not from the block, which
  // already has beta's factors in it.
  const float t = DataBaseOnlineFirst::minEnergy[0];
  EXPECT_FLOAT_EQ(s.block->min, t * 1.25f);
  EXPECT_FLOAT_EQ(s.block->max, DataBaseOnlineFirst::maxEnergy[0] * 1.5f);
  // The bare speed equals the gun's level, so beta gives level * 1.5.
  EXPECT_DOUBLE_EQ(s.gun->speed_gun, static_cast<double>(s.gun->lvl_gun) * 1.5);
  EXPECT_EQ(s.power->text, "+25 +50% \n +50%");
  // And it is saved again.
  s.manager->saveDataOnlineFirst.CollectData(*s.manager);
  EXPECT_EQ(s.manager->saveDataOnlineFirst.bullet_Num, 2);
}

TEST(Bullets, DefineBulletKeepsTheBulletForAnUnknownNumber) {
  // Gamma is the start because a wrong fall-back to bullet 0 would then be noticed. Of the numbers
  // tried, -1 and 4 lie just outside the valid 0 to 3.
  BulletScene s(3);
  for (int bad : {-1, 4, 99}) {
    s.bullets->DefineBullet(bad);
    EXPECT_EQ(Bullets::bulletNow, &Bullets::g_Bullet);
  }
}

// ---- paying for protons ------------------------------------------------------------------------

TEST(BulletsCost, EachFilledAtomCostsItsAntimatter) {
  // The cost is per atom: 0.1 for alpha, 1 for beta, 10 for gamma. Four alpha atoms take 0.4 of 5
  // and leave 4.6; four gamma atoms take 40 of 45 and leave 5. Having exactly the cost is enough
  // to pay, while 9.9999 for gamma takes nothing and ends on bullet 0.
  const struct {
    const char* what;
    ElectronBullet* kind;
    int atoms;
    float antimatter;
    float left;
    int inUse;
  } cases[] = {
      {"alpha, one atom", &Bullets::a_Bullet, 1, 5, 4.9f, 1},
      {"beta, exactly the cost", &Bullets::b_Bullet, 1, 1, 0, 2},
      {"alpha, four atoms", &Bullets::a_Bullet, 4, 5, 4.6f, 1},
      {"gamma, four atoms", &Bullets::g_Bullet, 4, 45, 5, 3},
      {"gamma, just short", &Bullets::g_Bullet, 1, 9.9999f, 9.9999f, 0},
      {"standard costs nothing", &Bullets::standart_Bullet, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case, since a case leaves a filled cell behind and may change the
    // bullet in use.
    BulletScene s;
    s.Use(*c.kind);
    // Sets the atom count of the first cell, the one this single fill lands in.
    BlockCells::atomsInOneCell[0] = c.atoms;
    s.mn->antimatterScore = c.antimatter;
    BulletScene::Draws({1.0f});
    s.manager->Filling_BlockCells(1);
    EXPECT_FLOAT_EQ(s.mn->antimatterScore, c.left);
    EXPECT_EQ(Bullets::Now().num, c.inUse);
    // The cell fills whether or not the antimatter was enough; only the bullet differs.
    EXPECT_EQ(s.block->allFillingCellsInBlock, 1);
  }
}

TEST(BulletsCost, ShortOfAntimatterTheCellFillsWithTheStandardBulletAndTheNoticeOpensOnce) {
  BulletScene s;
  s.Use(Bullets::g_Bullet);
  s.mn->antimatterScore = 15;
  // Read from the tables because gamma is in use by now and the block's own range is already
  // multiplied.
  const float min0 = DataBaseOnlineFirst::minEnergy[0];
  const float max0 = DataBaseOnlineFirst::maxEnergy[0];
  // A double hit: the first cell takes 10, the second finds 5.
  BulletScene::Draws({1.0f, 1.0f});
  // The key must be absent first, or finding it after the fill would prove nothing.
  ASSERT_FALSE(Engine::PlayerPrefs::HasKey("LohProtonAttention"));
  s.manager->Filling_BlockCells(2);
  // 15 - 10 = 5; the second cell is short of 10 and leaves that rest untouched.
  EXPECT_FLOAT_EQ(s.mn->antimatterScore, 5);
  EXPECT_EQ(Bullets::Now().num, 0);
  EXPECT_EQ(s.block->allFillingCellsInBlock, 2);
  // The second cell rolled in the standard bullet's range.
  EXPECT_FLOAT_EQ(s.block->min, min0);
  // The fall-back goes through the same change as a chosen bullet: range, crit power and text all
  // return to the standard values.
  EXPECT_FLOAT_EQ(s.block->max, max0);
  EXPECT_FLOAT_EQ(s.gun->crit_power, 1.0f);
  EXPECT_EQ(s.power->text, "");
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("LohProtonAttention"));
}

// ---- the panel ---------------------------------------------------------------------------------

struct PanelScene : BulletScene {
  // Build runs inside the base constructor, before PanelScene itself exists. That is why it is
  // static, takes a BulletScene and stores the panel in the base.
  PanelScene() : BulletScene(0, Build) {}

  // The panel as the screen's builder makes it, before the scene begins.
  static void Build(BulletScene& s) {
    Engine::Scene* scene = s.scene.get();
    // A reference, so the assignment below also sets the scene's own panel field.
    ElectronBulletPanel*& panel = s.panel;
    // The language is static and the last test switches it to German, so it is set here, before
    // the texts are filled.
    Language::langv = TranslateData::english;
    Engine::GameObject* go = scene->CreateObject("BulletPanel");
    panel = go->AddComponent<ElectronBulletPanel>();
    panel->thisGo_ElBulPan = go;
    // Both lists are indexed by the bullet's number, like bulletVis_Go.
    for (int i = 0; i < 4; ++i) {
      panel->bulletPanel.push_back(scene->CreateObject("detail" + std::to_string(i), go));
      panel->choosenFrame.push_back(scene->CreateObject("frame" + std::to_string(i), go));
    }
    panel->appllyBttn = scene->CreateObject("apply", go)->AddComponent<Engine::Button>();
    // This order must stay in step with the list of English texts in the language test: alpha's
    // two, beta's three, gamma's four.
    for (Engine::Text** t :
         {&panel->alfaProton_Power_Val_Txt, &panel->alfaProton_costImpulse_Val_Txt, &panel->betta_Proton_Power_Val_Txt,
          &panel->betta_Proton_Speed_Val_Txt, &panel->betta_Proton_costImpulse_Val_Txt,
          &panel->gamma_Proton_Power_Val_Txt, &panel->gamma_Proton_Speed_Val_Txt,
          &panel->gamma_Proton_CritPower_Val_Txt, &panel->gamma_Proton_costImpulse_Val_Txt}) {
      *t = scene->CreateObject("text", go)->AddComponent<Engine::Text>();
      s.texts.push_back(*t);
    }
  }

  bool ApplyOn() const { return panel->appllyBttn->interactable; }
};

TEST(BulletPanel, TheApplyButtonFollowsTheKindLookedAt) {
  // The button asks for more than the cost of one atom: gamma is off at 10 and on at 10.5. The
  // standard bullet is on even when it is in use, another kind in use is off however much
  // antimatter there is, and so is an unknown number.
  const struct {
    const char* what;
    int inUse;
    int looked;
    float antimatter;
    bool on;
  } cases[] = {
      {"gamma with exactly its cost", 0, 3, 10, false},
      {"gamma with more", 0, 3, 10.5f, true},
      {"alpha with 0.1", 0, 1, 0.1f, false},
      {"alpha with 0.2", 0, 1, 0.2f, true},
      {"the standard bullet in use", 0, 0, 0, true},
      {"the standard bullet from beta", 2, 0, 0, true},
      {"beta already in use", 2, 2, 1000, false},
      {"no such kind", 0, 4, 1000, false},
      {"no such kind below", 0, -1, 1000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PanelScene s;
    s.bullets->DefineBullet(c.inUse);
    // Set before ChooseBullet, which is where the button is evaluated.
    s.mn->antimatterScore = c.antimatter;
    s.panel->ChooseBullet(c.looked);
    EXPECT_EQ(s.ApplyOn(), c.on);
    // The number is kept even when no such kind exists; for 4 and -1 no detail and no frame is on.
    EXPECT_EQ(ElectronBulletPanel::bulletNum, c.looked);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(s.panel->bulletPanel[i]->activeSelf(), i == c.looked) << i;
      EXPECT_EQ(s.panel->choosenFrame[i]->activeSelf(), i == c.looked) << i;
    }
  }
}

TEST(BulletPanel, ShownItLooksAtTheBulletInUseAndApplyPutsTheChosenKindInUse) {
  PanelScene s;
  // Hidden while the bullet changes, so that showing it again has to pick up beta.
  s.panel->thisGo_ElBulPan->SetActive(false);
  s.Use(Bullets::b_Bullet);
  s.panel->thisGo_ElBulPan->SetActive(true);
  EXPECT_EQ(ElectronBulletPanel::bulletNum, 2);
  EXPECT_EQ(ElectronBulletPanel::choosingBullet, &Bullets::b_Bullet);
  // Off because beta is already in use.
  EXPECT_FALSE(s.ApplyOn());

  s.mn->antimatterScore = 50;
  const double speedBeta = s.gun->speed_gun;
  s.panel->ChooseBullet(3);
  ASSERT_TRUE(s.ApplyOn());
  // Nothing changes before the button is pressed, and applying takes no antimatter.
  EXPECT_EQ(Bullets::Now().num, 2);
  s.panel->PressApplyBttn();
  EXPECT_EQ(Bullets::Now().num, 3);
  EXPECT_FLOAT_EQ(s.mn->antimatterScore, 50);
  // speedBeta holds beta's 1.5, so dividing by it gives the bare speed, and gamma doubles that.
  EXPECT_DOUBLE_EQ(s.gun->speed_gun, speedBeta / 1.5 * 2.0);
  EXPECT_FLOAT_EQ(s.gun->crit_power, 2.5f);
  // The button is not re-evaluated by applying.
  EXPECT_TRUE(s.ApplyOn());

  // The standard bullet can be applied while in use, and re-applies it.
  s.Use(Bullets::standart_Bullet);
  s.panel->ChooseBullet(0);
  EXPECT_TRUE(s.ApplyOn());
  s.panel->PressApplyBttn();
  EXPECT_EQ(Bullets::Now().num, 0);
  EXPECT_FLOAT_EQ(s.gun->crit_power, 1.0f);
}

TEST(BulletPanel, TheProtonsTextsAndTheirLanguage) {
  PanelScene s;
  const std::vector<std::string> english = {"+15% ... +25%", "0.1 / Impulse", "+25% ... +50%", "+50%", "1 / Impulse",
                                            "+75% ... +100%", "+100%", "+150%", "10 / Impulse"};
  std::vector<std::string> shown;
  for (Engine::Text* t : s.texts) shown.push_back(t->text);
  EXPECT_EQ(shown, english);

  Language::langv = 3;  // German
  EventMaster::changeTranslate_Event.Raise();
  const std::string impulse = s.hub->td->impulse[3];
  // If the German word were the same as the English one, the checks below would pass without a
  // refresh.
  ASSERT_NE(impulse, "Impulse");
  EXPECT_EQ(s.panel->alfaProton_costImpulse_Val_Txt->text, "0.1 / " + impulse);
  EXPECT_EQ(s.panel->gamma_Proton_costImpulse_Val_Txt->text, "10 / " + impulse);
  // This text holds no translated word and must come through the language change unaltered.
  EXPECT_EQ(s.panel->gamma_Proton_Power_Val_Txt->text, "+75% ... +100%");
}

}  // namespace
