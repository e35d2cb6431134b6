// The bonus-for-progress panel: its rows, the header timer, the start buttons and their
// partners, the filling while shown, the help pages, the badges and the captions.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Language/Language.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/SaveMain.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/LineFillingBonus.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineBonusTaskInfo.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/Panel_OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/VisualTimer.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "SceneHarness.h"
#include "Scenes/GameStatics.h"

namespace {

using Status = Enums::BonusStatus;
using C = OnlineEventControler;

// The expected texts come from the formatter itself, so these tests check which number of seconds
// is shown and do not depend on the layout.
std::string Time4(double s) {
  std::string t;
  TXTForm::FormatToStringTime4(t, s);
  return t;
}
std::string Time3(double s) {
  std::string t;
  TXTForm::FormatToStringTime3(t, s);
  return t;
}

// A row with every widget it writes to.
struct Row {
  Engine::GameObject* go = nullptr;
  LineFillingBonus* row = nullptr;
  // The widgets hang under the row's own object, so hiding the panel above hides them too, while
  // their own active flags stay as the row set them.
  Engine::Text* T(Engine::Scene& s, const char* name) {
    return s.CreateObject(name, go)->AddComponent<Engine::Text>();
  }
  Engine::GameObject* G(Engine::Scene& s, const char* name) { return s.CreateObject(name, go); }
  // Fills in the widget fields a row writes to, so a test can read back the lock, the used,
  // running and waiting marks and the button one by one. The partner and `atomLineVisual` are left
  // to the scene, since they depend on the row's place.
  Row(Engine::Scene& s, const char* name, Engine::GameObject* parent) {
    go = s.CreateObject(name, parent);
    row = go->AddComponent<LineFillingBonus>();
    row->value_Txt = T(s, "value");
    row->powerForOneLine_Txt = T(s, "powerOne");
    row->timerForOneLine_Txt = T(s, "timerOne");
    row->currentPower_Txt = T(s, "power");
    row->currentTimer_Txt = T(s, "timer");
    row->timer_WorkBonus_Txt = T(s, "work");
    row->fillingImage = s.CreateObject("bar", go)->AddComponent<Engine::Image>();
    row->lineClosed_Go = G(s, "lock");
    row->bonusClosed_Go = G(s, "used");
    row->bonusActive_Go = G(s, "running");
    row->bonus_Go = G(s, "waiting");
    row->getBonus_Go = s.CreateObject("start", go)->AddComponent<Engine::Button>();
    row->atomCircle_Txt = T(s, "circle");
  }
};

// The main scene with the panel, its six rows and the three badges handed to the lines.
struct PanelScene : MainSceneHarness {
  OnlineFisrt_BoostForOfflineProgress* lines = nullptr;
  Engine::GameObject* panelGo = nullptr;
  Panel_OnlineFisrt_BoostForOfflineProgress* panel = nullptr;
  std::vector<Row> rows;
  VisualTimer speed, prestige, mev;
  std::vector<Engine::GameObject*> badges;

  // Everything is connected before Begin, so the panel, rows and badges are in place when the
  // scene starts. The default argument stores an empty record, which gives lines without fills.
  explicit PanelScene(const SaveOnlineFirst_Bonus& stored = {}) {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    SaveMain r;
    r.saveOnlineFirst_BonusForProgress = stored.ToJson();
    Engine::PlayerPrefs::SetString("SVM", r.ToJson());
    BuildMain();
    lines = hub->mnPr_Online1->offlineProgressBoost;
    panelGo = scene->CreateObject("bonusForProgress_Panel");
    // Switched off before the panel component is added: the panel starts hidden and its fields are
    // filled in before it is first shown.
    panelGo->SetActive(false);
    panel = panelGo->AddComponent<Panel_OnlineFisrt_BoostForOfflineProgress>();
    panel->timer_Txt = scene->CreateObject("timer", panelGo)->AddComponent<Engine::Text>();
    panel->beforeTxt_GO = scene->CreateObject("before", panelGo);
    panel->afterTxt_GO = scene->CreateObject("after", panelGo);
    panel->trTexts.bonusTask = scene->CreateObject("title", panelGo)->AddComponent<Engine::Text>();
    panel->trTexts.speedGun_OnlineBonus = scene->CreateObject("speedCap", panelGo)->AddComponent<Engine::Text>();
    panel->trTexts.rank2_Bonus = scene->CreateObject("rank2", panelGo)->AddComponent<Engine::Text>();
    panel->trTexts.usedBonus3_OnlineBonus = scene->CreateObject("used3", panelGo)->AddComponent<Engine::Text>();
    const char* names[] = {"modules", "technocards", "neirons", "maxAtom", "knowledge", "achive"};
    rows.reserve(6);
    for (const char* n : names) rows.emplace_back(*scene, n, panelGo);
    // Neighbours become partners in both directions: 0 with 1, 2 with 3, 4 with 5. Starting the
    // boost of one row has to lock the button of the other, so a link in one direction would leave
    // one of the two starts without a lock.
    for (int i = 0; i < 6; i += 2) {
      rows[i].row->smegniyBonus_Obj = rows[i + 1].row;
      rows[i + 1].row->smegniyBonus_Obj = rows[i].row;
    }
    rows[3].row->atomLineVisual = true;
    panel->modulesLvVisual = rows[0].row;
    panel->technocardsVisual = rows[1].row;
    panel->neironsVisual = rows[2].row;
    panel->maxAtomVisual = rows[3].row;
    panel->knowledgeVisual = rows[4].row;
    panel->achiveVisual = rows[5].row;
    // The badges start hidden and appear when a boost runs. The lines get the addresses of these
    // three members, so the scene object must not be copied or moved.
    for (VisualTimer* v : {&speed, &prestige, &mev}) {
      v->thisGo = scene->CreateObject("badge");
      v->thisGo->SetActive(false);
      v->timerTxt = v->thisGo->AddComponent<Engine::Text>();
      v->powerTxt = scene->CreateObject("badgePower", v->thisGo)->AddComponent<Engine::Text>();
    }
    lines->panel = panel;
    lines->speedTimer = &speed;
    lines->prestigeTimer = &prestige;
    lines->mevTimer = &mev;
    ocp->bonusForProgress_Panel = panelGo;
    Begin();
    // The start buttons can be pressed only while the status is ACTIVE, so tests that need them
    // off or another header change it themselves.
    C::curentEventStatus = "ACTIVE";
    C::thisEvent = ApiResponse{};
  }
  // The index follows the order of `names`: 0 modules, 1 technocards, 2 neirons, 3 maximum atom, 4
  // knowledge, 5 achive.
  LineFillingBonus& R(int i) { return *rows[static_cast<std::size_t>(i)].row; }
  static void Tick() { EventMaster::timerMain_Event.Raise(); }
};

// The element is the level modulo 118, plus 1. Level 117 gives 118, level 118 starts over at 1,
// and level 235 gives 235 - 118 = 117 and so 118 again.
TEST(OnlineBonusPanel, TheMaximumAtomRowShowsTheElementOfItsCircle) {
  const struct {
    int maxAtomsLVL;
    const char* element;
  } cases[] = {{0, "1"}, {116, "117"}, {117, "118"}, {118, "1"}, {235, "118"}};
  PanelScene s;
  s.lines->StartBlock();
  // The circle is shown one higher than it is stored, so 2 appears as 3. It is set apart from the
  // level and stays the same while the element wraps round.
  MnPr::cyrcleNum = 2;
  for (const auto& c : cases) {
    s.mn->maxAtomsLVL = c.maxAtomsLVL;
    // The row reads the filling, so the changed level must first be passed on to it; without this
    // call the row would show the previous case.
    s.lines->MaxAtomChangeChange();
    s.R(3).ValueAppoint(*s.lines->maxAtomFillings);
    EXPECT_EQ(s.R(3).value_Txt->text, c.element) << c.maxAtomsLVL;
    EXPECT_EQ(s.R(3).atomCircle_Txt->text, "3");
    // Even level 0 gives a rate of 1, so this row is not locked.
    EXPECT_FALSE(s.R(3).lineClosed_Go->activeSelf());
  }
}

TEST(OnlineBonusPanel, ARowWithoutItsSourceShowsItsLockAndTheKnowledgeRowFollowsTheScientists) {
  PanelScene s;
  s.lines->StartBlock();
  BonusFilling& techno = *s.lines->technocardsFillings;
  techno.AppointSpeed(0);
  s.R(1).ValueAppoint(techno);
  // activeSelf is the object's own flag, so it can be checked although the panel above is hidden.
  EXPECT_TRUE(s.R(1).lineClosed_Go->activeSelf());
  techno.AppointSpeed(3);
  s.R(1).ValueAppoint(techno);
  EXPECT_FALSE(s.R(1).lineClosed_Go->activeSelf());
  EXPECT_EQ(s.R(1).value_Txt->text, "3");
  BonusFilling& know = *s.lines->knowledgeFillings;
  know.AppointSpeed(5);
  // The knowledge row takes its lock from the second argument, not from the rate: with a rate of 5
  // it is still locked at 0 scientists and opens at 2.
  s.R(4).ValueAppoint1(know, 0);
  EXPECT_TRUE(s.R(4).lineClosed_Go->activeSelf());
  s.R(4).ValueAppoint1(know, 2);
  EXPECT_FALSE(s.R(4).lineClosed_Go->activeSelf());
}

TEST(OnlineBonusPanel, TheHeaderCountsToTheEndOrToTheStartAndEmptiesOtherwise) {
  // Both times are set in every case, and the one that must not be shown has a different value, so
  // reading the wrong one changes the text. An end that has passed, -20, shows as 0 and not as a
  // negative time.
  const struct {
    const char* status;
    int toEnd, toStart;
    std::string text;
    bool after, before;
  } cases[] = {{"ACTIVE", 3700, 5, Time4(3700), true, false},
               {"ACTIVE", -20, 5, Time4(0), true, false},
               {"PENDING", 10, 95, Time4(95), false, true}};
  PanelScene s;
  for (const auto& c : cases) {
    C::curentEventStatus = c.status;
    C::curentTimeToEnd = c.toEnd;
    C::curentTimeToStart = c.toStart;
    s.panel->AppointTimer();
    EXPECT_EQ(s.panel->timer_Txt->text, c.text) << c.status << c.toEnd;
    EXPECT_EQ(s.panel->afterTxt_GO->activeSelf(), c.after);
    EXPECT_EQ(s.panel->beforeTxt_GO->activeSelf(), c.before);
  }
  // Without a status there is no time to show, so the text is emptied and not left at the previous
  // 95 s. The caption then falls back to the one for before the start.
  C::curentEventStatus = "";
  s.panel->AppointTimer();
  EXPECT_EQ(s.panel->timer_Txt->text, "");
  EXPECT_FALSE(s.panel->afterTxt_GO->activeSelf());
  EXPECT_TRUE(s.panel->beforeTxt_GO->activeSelf());
}

TEST(OnlineBonusPanel, StartingABoostLocksItsPartnerUntilItEndsAndUsesItsRow) {
  // Two module fills give a 2 s boost with a power of 0.02, short enough to follow tick by tick.
  // The three technocards fills give the partner something to start with later.
  SaveOnlineFirst_Bonus r;
  r.modules_QuaFills = 2;
  r.technocards_QuaFills = 3;
  PanelScene s(r);
  s.lines->StartBlock();
  LineFillingBonus& one = s.R(0);
  LineFillingBonus& two = s.R(1);
  // Built before the event status was known: the buttons are off until set again.
  one.OnOffButton(true);
  two.OnOffButton(true);
  EXPECT_EQ(one.powerForOneLine_Txt->text.empty(), false);

  // Starting locks both buttons: its own because the boost now runs, the partner's because the two
  // may not be started together.
  s.panel->EnableModulesBonus();
  EXPECT_EQ(s.lines->modulesLvlBonus->statusBonus, Status::working);
  EXPECT_FALSE(two.getBonus_Go->interactable);
  EXPECT_FALSE(one.getBonus_Go->interactable);
  EXPECT_TRUE(one.bonusActive_Go->activeSelf());
  EXPECT_FALSE(one.bonus_Go->activeSelf());
  EXPECT_EQ(one.timer_WorkBonus_Txt->text, Time3(2));
  EXPECT_TRUE(s.speed.thisGo->activeSelf());
  std::string x;
  TXTForm::FormStrFloat(x, static_cast<double>(1.0f + 0.02f), 'x', "");
  EXPECT_EQ(s.speed.powerTxt->text, x);

  // The panel is hidden here, so the countdown comes from the one-second tick, which still writes
  // the row and the badge. After 2 ticks both show 0 and the boost still works; the third ends it.
  for (int t = 0; t < 2; ++t) PanelScene::Tick();
  EXPECT_EQ(one.timer_WorkBonus_Txt->text, Time3(0));
  EXPECT_EQ(s.speed.timerTxt->text, Time3(0));
  PanelScene::Tick();
  EXPECT_EQ(s.lines->modulesLvlBonus->statusBonus, Status::end);
  EXPECT_TRUE(one.isUsed);
  EXPECT_TRUE(one.bonusClosed_Go->activeSelf());
  EXPECT_FALSE(one.getBonus_Go->interactable);
  // The end gives the partner its button back, while the row that ran stays off through `isUsed`.
  // Each boost can be run once in an event.
  EXPECT_TRUE(two.getBonus_Go->interactable);
  EXPECT_FALSE(s.speed.thisGo->activeSelf());

  // Ending while the event is not active leaves the partner off.
  C::curentEventStatus = "PENDING";
  s.panel->EnableTechnoCardBonus();
  // OnOffButton(true) is a request: the button still stays off while the event is not active.
  two.OnOffButton(true);
  EXPECT_FALSE(two.getBonus_Go->interactable);

  // A new event clears the used flag.
  C::curentEventStatus = "ACTIVE";
  s.lines->ResetData();
  EXPECT_FALSE(one.isUsed);
  EXPECT_TRUE(one.bonus_Go->activeSelf());
  EXPECT_TRUE(one.getBonus_Go->interactable);
}

// A boost without fills would last 0 s. Refusing the start keeps it at waiting and -1, so it can
// still be used once the line has filled.
TEST(OnlineBonusPanel, AStartWithNothingFilledDoesNothing) {
  PanelScene s;
  s.lines->StartBlock();
  s.panel->EnableNeironsBonus();
  s.panel->EnableAchiveBonus();
  EXPECT_EQ(s.lines->neironsBonus->statusBonus, Status::waiting);
  EXPECT_EQ(s.lines->achiveBonus->statusBonus, Status::waiting);
  EXPECT_EQ(s.lines->neironsBonus->timerToEndBonus, -1);
}

TEST(OnlineBonusPanel, ShownBeforeTheLinesAreBuiltItWaitsAndThenWorksOnThem) {
  PanelScene s;
  // The panel may be opened before the lines exist. Its button and its fixed steps must then do
  // nothing, and above all must not build the lines themselves.
  s.panelGo->SetActive(true);
  s.panel->EnableModulesBonus();
  for (int i = 0; i < 5; ++i) s.Step(0.02);
  EXPECT_FALSE(s.lines->inizialization);
  s.hub->computerLinePr->MainTechoPoints_Achive = 5000;
  s.lines->StartBlock();
  s.Step(0.02);
  // At 5000 a second a step of 0.02 brings 100 against a cost of 25. One fill is paid and the
  // excess dropped, so the count also shows that a single fixed step reached the line.
  EXPECT_EQ(s.lines->technocardsFillings->quaLineFills, 1);
  // The panel works on the lines' own object and keeps no copy, so fills made while it is shown
  // are the ones that get saved.
  EXPECT_EQ(s.panel->technocardsFillings, s.lines->technocardsFillings.get());
}

TEST(OnlineBonusPanel, WhileShownTheLinesFillEveryFixedStepAndTheOfferIsRewritten) {
  PanelScene s;
  // The rate becomes 100001, about 2000 for a step of 0.02. That stays above the cost, which
  // starts at 750 and grows by 1.01 a fill, so every fixed step in this test can pay.
  s.mn->maxAtomsLVL = 100000;
  s.lines->StartBlock();
  s.panelGo->SetActive(true);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(s.R(i).isActive);
  const std::string shown = s.R(3).value_Txt->text;
  for (int i = 0; i < 10; ++i) s.Step(0.02);
  const int32_t fills = s.lines->maxAtomFillings->quaLineFills;
  EXPECT_GE(fills, 5);
  std::string x;
  TXTForm::FormStrFloat(x, static_cast<double>(1.0f + s.lines->maxAtomBonus->powerBonus), 'x', "");
  EXPECT_EQ(s.R(3).currentPower_Txt->text, x);
  // A new rate applies at once, the row keeps the value it opened with.
  s.mn->maxAtomsLVL = 5;
  EventMaster::maxAtom_Event.Raise();
  // The event reaches the line while the panel is shown: level 5 gives a rate of 6.
  EXPECT_EQ(s.lines->maxAtomFillings->speed, 6.0);
  EXPECT_EQ(s.R(3).value_Txt->text, shown);

  // Hidden: the rows stop taking offers and the tick fills again.
  s.panelGo->SetActive(false);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(s.R(i).isActive);
  const std::string offer = s.R(3).currentPower_Txt->text;
  s.mn->maxAtomsLVL = 100000;
  EventMaster::maxAtom_Event.Raise();
  // With the panel hidden this tick pays whole fills again. The offer text must stay as it was,
  // because a row with `isActive` off takes no updates.
  PanelScene::Tick();
  EXPECT_GT(s.lines->maxAtomFillings->quaLineFills, fills);
  EXPECT_EQ(s.R(3).currentPower_Txt->text, offer);
}

TEST(OnlineBonusPanel, TheHelpShowsOnePageWithItsAnimationAndButton) {
  MainSceneHarness h;
  h.NewScene();
  OnlineBonusTaskInfo* info = h.scene->CreateObject("info")->AddComponent<OnlineBonusTaskInfo>();
  info->infoFrame = h.scene->CreateObject("frame");
  info->infoFrame->SetActive(false);
  for (int i = 0; i < 6; ++i) {
    info->infoDescriptionArr.push_back(h.scene->CreateObject("page"));
    info->animationsArr.push_back(h.scene->CreateObject("anim"));
    info->relocButtonsArr.push_back(h.scene->CreateObject("reloc"));
  }
  // The pages are created visible, so the first call has to hide the other five. The second call
  // has to hide page 4 again, not just show page 1.
  for (int n : {4, 1}) {
    info->ActivateInfoFrame(n);
    EXPECT_TRUE(info->infoFrame->activeSelf());
    for (std::size_t i = 0; i < 6; ++i) {
      const bool on = static_cast<int>(i) == n;
      EXPECT_EQ(info->infoDescriptionArr[i]->activeSelf(), on);
      EXPECT_EQ(info->animationsArr[i]->activeSelf(), on);
      EXPECT_EQ(info->relocButtonsArr[i]->activeSelf(), on);
    }
  }
  // There is no page 9: the call must not index past the arrays, and it leaves no old page
  // standing.
  info->ActivateInfoFrame(9);
  for (Engine::GameObject* p : info->infoDescriptionArr) EXPECT_FALSE(p->activeSelf());
}

TEST(OnlineBonusPanel, CaptionsComeFromTheTextTableAndFollowTheLanguage) {
  PanelScene s;
  const TranslateData& td = *s.hub->td;
  // Shown once, then hidden: the captions still follow the language.
  s.panelGo->SetActive(true);
  s.Step(0.02);
  s.panelGo->SetActive(false);
  // Two languages are tried, so a caption that was written once and not rewritten on the event
  // fails in the second round. The tables are indexed by language, and the rank caption gets its
  // number added after the translated word.
  for (int lang : {0, 3}) {
    Language::langv = lang;
    EventMaster::changeTranslate_Event.Raise();
    const auto l = static_cast<std::size_t>(lang);
    EXPECT_EQ(s.panel->trTexts.bonusTask->text, td.bonusTask[l]);
    EXPECT_EQ(s.panel->trTexts.speedGun_OnlineBonus->text, td.bonusForPrestige[3][l]);
    EXPECT_EQ(s.panel->trTexts.rank2_Bonus->text, td.rang[l] + ": 5");
    EXPECT_EQ(s.panel->trTexts.usedBonus3_OnlineBonus->text, td.usedBonus_OnlineBonus[l]);
  }
  // The language is a static and outlives the scene, so it is put back for the tests that follow.
  Language::langv = 0;
}

}  // namespace
