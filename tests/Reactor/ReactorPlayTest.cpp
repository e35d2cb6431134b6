// The whole game played headless on the reactor, from its first visit to a reactor level-up,
// by a scripted player using the screen's own buttons and panels.
#include <gtest/gtest.h>

#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/SaveMain.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/FirstVisitToReactor.h"
#include "Reactor/ReactorBonusPanel.h"
#include "Reactor/ReactorProgress.h"
#include "Reactor/ReactorResourseBttn.h"
#include "Reactor/UpSomeLvlRods.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "SceneHarness.h"

namespace {

void Press(Engine::GameObject* panel, const char* path) {
  Engine::GameObject* o = panel ? panel->Find(path) : nullptr;
  ASSERT_NE(o, nullptr) << path;
  o->GetComponent<Engine::Button>()->onClick.Invoke();
}

bool Shown(const Engine::GameObject* o) { return o && o->activeSelf(); }

}  // namespace

TEST(ReactorPlay, FromTheFirstVisitToALevelUpTheGameRunsAndSaves) {
  MainSceneHarness h;
  RegisterGameStatics();
  Engine::PlayerPrefs::UseMemoryStore();
  Engine::Random::InitState(3146);
  h.BuildMain();
  h.Begin();
  h.Ticks(3);
  LnObj& hub = *h.hub;
  DataBaseResearh* research = hub.dataBaseResearh;
  research->reactorResearchOpen = true;
  research->maxExzoInReactor = 37;

  // First visit: the gift, then the reactor itself.
  hub.transitionTo->OpenReactor();
  ASSERT_TRUE(Shown(h.ocp->openNewLoactionBonusPanel));
  hub.transitionTo->openNewLocationBonus->GetBonus();
  h.Step(0.1);
  hub.transitionTo->OpenReactor();
  ASSERT_TRUE(DataBaseReactor::reactorOpen);

  h.mn->prestigeScore = 1e9f;
  hub.Antimater_Inc(1e9f);
  hub.IncreaseQuants(200);
  ByUransRods* buy = ByUransRods::instance;
  AllSlotsReactorMerge* field = hub.allSlotsReactorMerge;
  UpSomeLvlRods* all = h.scene->FindObjectOfType<UpSomeLvlRods>(true);
  ASSERT_NE(all, nullptr);
  const double lineProfit = hub.computerLinePr->profit_Now[0];
  ASSERT_GT(lineProfit, 0.0);

  // Every slot repaired, then rods bought and raised until the reactor is full.
  h.mn->quant = 100;
  buy->OpenAllReactorSlots();
  ASSERT_EQ(field->maxUransRod, 24);
  for (int round = 0; round < 60 && AllSlotsReactorMerge::totalRoadsFilling < 888; ++round) {
    while (buy->bybttn->interactable) {
      buy->bybttn->onClick.Invoke();
      h.Step(0.2);
      if (Shown(h.ocp->progressBarrPanel)) Press(h.ocp->progressBarrPanel, "Take");
    }
    if (!Shown(all->gameObject())) all->PressBttn();
    h.Step(0.1);
    all->Choose_Ten_Ups();
    all->antimaterUpBttn->onClick.Invoke();
    if (Shown(h.ocp->progressBarrPanel)) Press(h.ocp->progressBarrPanel, "Take");
    h.Ticks(1);
  }
  ASSERT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 888);
  ASSERT_TRUE(Shown(h.ocp->reactorIsFilling_Congratulated));

  // The congratulation leads to the choice; the player takes the flops bonus.
  h.Step(0.1);
  Press(h.ocp->reactorIsFilling_Congratulated, "Confirm");
  ASSERT_TRUE(Shown(h.ocp->reactor_Bonus_For_Filing));
  h.Step(0.1);
  Press(h.ocp->reactor_Bonus_For_Filing, "Bonus2");
  Press(h.ocp->reactor_Bonus_For_Filing, "Approval/Confirm");
  EXPECT_EQ(ReactorProgress::ReactorLvl, 1);
  EXPECT_EQ(ReactorProgress::fcoins_Reactor, 2.0f);
  // The data centre's lines pay double at once.
  EXPECT_EQ(hub.computerLinePr->profit_Now[0], lineProfit * 2.0);
  ASSERT_TRUE(Shown(h.ocp->reactor_Bonus_Animation));
  h.Step(0.1);
  Press(h.ocp->reactor_Bonus_Animation, "Ok");
  EXPECT_FALSE(h.ocp->infoPanelOpen);

  // The game runs on and its save holds the new level.
  const int time = h.mn->timeInGame_Achive;
  h.Ticks(40);
  EXPECT_GT(h.mn->timeInGame_Achive, time);
  EXPECT_EQ(field->fillingNow, 0);
  hub.save->SaveMn();
  SaveMain saved;
  ASSERT_TRUE(SaveMain::FromJson(Engine::PlayerPrefs::GetString("SVM"), saved));
  EXPECT_EQ(saved.ReactorLvl, 1);
  ASSERT_EQ(saved.reactorFilling_Bonus_Lvl->size(), 6u);
  EXPECT_EQ((*saved.reactorFilling_Bonus_Lvl)[2], 1);
}

TEST(ReactorPlay, TheTransistorBonusReachesTheDataCentreAtOnce) {
  MainSceneHarness h;
  RegisterGameStatics();
  Engine::PlayerPrefs::UseMemoryStore();
  Engine::Random::InitState(3148);
  h.BuildMain();
  h.Begin();
  ComputerLineProgress* lines = h.hub->computerLinePr;
  // A data centre with a few lines open has a transistor prestige to take.
  lines->allOpenLine = 6;
  lines->CalcPrestige();
  const double prestige = lines->prestigeNow;
  ASSERT_GT(prestige, 0.0);
  h.ocp->OpenReactorBonusForFillingPanel();
  h.Step(0.1);
  Press(h.ocp->reactor_Bonus_For_Filing, "Bonus3");
  Press(h.ocp->reactor_Bonus_For_Filing, "Approval/Confirm");
  EXPECT_EQ(ReactorProgress::ReactorLvl, 1);
  EXPECT_EQ(lines->prestigeNow, prestige * 2.0);
}
