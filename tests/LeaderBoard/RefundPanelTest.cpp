// The ticket counters of the earlier competition and their refund panel: what a showing
// computes and reports, one refund per purchase with the participation gift, and nothing for a
// press with nothing bought or a second press.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "LeaderBoard/LeaderBoardData.h"
#include "LeaderBoard/LeaderBoardPanelOver.h"
#include "LeaderBoardFixture.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"

namespace {

class Refund : public LeaderBoardTest::LeaderBoardScene {
 protected:
  // The result is dereferenced unchecked, so the scene of the fixture must hold the panel; without
  // it a test would crash here instead of failing.
  LeaderBoardPanelOver& Over() const { return *game->scene->FindObjectOfType<LeaderBoardPanelOver>(true); }
  // A test sets its ticket counters before calling this, because the prices, texts and events it
  // checks belong to this showing.
  void Show() {
    LeaderBoardPanelOver& over = Over();
    game->hub().openClosePanels->OpenPanels(over.gameObject());
  }
  // Counts over the whole recorded list, so a result of 1 also proves that the event was not sent
  // twice; a name that was not sent gives 0.
  int Events(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics->events) n += e.name == name ? 1 : 0;
    return n;
  }
  struct Balances {
    int quants;
    float antimatter, knowledge, neutrinos;
  };
  Balances Now() const {
    // The braces fill Balances by position. The last three fields are all floats, so swapping two
    // of them here would still compile and compare the wrong balances.
    const MnPr& mn = game->mn();
    return {mn.quant, mn.antimatterScore, mn.knowledge, mn.prestigeScore};
  }
};

TEST_F(Refund, AShowingPricesTheTicketsAndAPressPaysThemOnceWithTheGift) {
  // The four counts differ, so a price taken from the wrong counter shows up. Their sum, 10 + 2 +
  // 1 + 3 = 16, is the total the panel must print.
  LeaderBoardData::biletForAntimater = 10;
  LeaderBoardData::biletForKnowledge = 2;
  LeaderBoardData::biletForNeitrino = 1;
  LeaderBoardData::biletForQuants = 3;
  Show();
  LeaderBoardPanelOver& over = Over();
  // Geometric sums of the prices, in single precision.
  EXPECT_FLOAT_EQ(over.costAntimater, (std::pow(1.0001f, 10.0f) - 1.0f) / (1.0001f - 1.0f) * 250.0f);
  // Ten prices from 250, growing by 1.0001, add up to 250 x (10 + 45 x 0.0001) = 2501.125. The
  // margin covers the digits a float loses in 1.0001f - 1.0f.
  EXPECT_NEAR(over.costAntimater, 2501.125f, 0.5f);
  EXPECT_NEAR(over.costKnowledge, 1000.15f, 0.5f);
  // A single ticket makes a sum of one term, so no growth enters and the refund is the first
  // price.
  EXPECT_NEAR(over.costNeitrino, 1000.0f, 0.5f);
  EXPECT_EQ(over.costQuant, 3);
  EXPECT_EQ(over.allBilets_ValTxt->text, "16");
  EXPECT_EQ(over.biletQuants_ValTxt->text, "3");
  EXPECT_TRUE(over.returnBttn->interactable);
  EXPECT_EQ(Events("BySAPForQuants"), 1);
  // Asserted, because the loop below would check nothing if the event were absent.
  ASSERT_EQ(Events("my_custom_event"), 1);
  for (const auto& e : analytics->events)
    if (e.name == "my_custom_event") {
      EXPECT_EQ(e.parameter, "my_numeric_parameter");
      EXPECT_EQ(e.value, 3);
    }

  // Copied before the press, since over refers to the live panel and its fields may change once
  // the refund is paid.
  const float antimatter = over.costAntimater;
  const float knowledge = over.costKnowledge;
  const float neutrinos = over.costNeitrino;
  const Balances before = Now();
  ASSERT_TRUE(over.returnBttn->Press());
  const Balances after = Now();
  // The gift is added to the quants alone; the other three balances grow by exactly their refund.
  EXPECT_EQ(after.quants, before.quants + 3 + LeaderBoardPanelOver::participationGift);
  EXPECT_FLOAT_EQ(after.antimatter, before.antimatter + antimatter);
  EXPECT_FLOAT_EQ(after.knowledge, before.knowledge + knowledge);
  EXPECT_FLOAT_EQ(after.neutrinos, before.neutrinos + neutrinos);
  EXPECT_EQ(LeaderBoardData::biletForAntimater, 0);
  EXPECT_EQ(LeaderBoardData::biletForKnowledge, 0);
  EXPECT_EQ(LeaderBoardData::biletForNeitrino, 0);
  EXPECT_EQ(LeaderBoardData::biletForQuants, 0);
  EXPECT_EQ(over.allBilets_ValTxt->text, "0");
  EXPECT_FALSE(over.returnBttn->interactable);

  // Once paid, the refund is gone: another press gives nothing.
  over.ReturnAllMoney();
  // ReturnAllMoney was called directly, past a button that is no longer interactable, so what is
  // tested is the method's own refusal to pay twice.
  const Balances again = Now();
  EXPECT_EQ(again.quants, after.quants);
  EXPECT_FLOAT_EQ(again.antimatter, after.antimatter);
  EXPECT_FLOAT_EQ(again.knowledge, after.knowledge);
  EXPECT_FLOAT_EQ(again.neutrinos, after.neutrinos);
}

TEST_F(Refund, NothingBoughtGivesNothingNotEvenTheGift) {
  Show();
  LeaderBoardPanelOver& over = Over();
  EXPECT_FALSE(over.returnBttn->interactable);
  const Balances before = Now();
  for (int i = 0; i < 3; ++i) over.ReturnAllMoney();
  const Balances after = Now();
  EXPECT_EQ(after.quants, before.quants);
  // Compared exactly, unlike the paid case: nothing at all may be added, so there is no rounding
  // to allow for.
  EXPECT_EQ(after.antimatter, before.antimatter);
  EXPECT_EQ(after.knowledge, before.knowledge);
  EXPECT_EQ(after.neutrinos, before.neutrinos);
  // The quant refund is reported even when it is 0.
  EXPECT_EQ(Events("BySAPForQuants"), 1);
}

TEST_F(Refund, ACloseControlTakesThePanelDown) {
  Show();
  Engine::GameObject* panel = Over().gameObject();
  ASSERT_TRUE(panel->activeSelf());
  Engine::GameObject* close = panel->Find("Window/Close");
  ASSERT_NE(close, nullptr);
  close->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(panel->activeSelf());
}

// The counters are no part of the save: a first run starts them at 0; the step counters wrap.
TEST(LeaderBoardCounters, ANewGameClearsTheBoughtTicketsAndTheStepCountersWrap) {
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved);
    Engine::PlayerPrefs::UseMemoryStore();
    if (saved) Engine::PlayerPrefs::SetString("SVM", "{}");
    // The statics are set before Begin, so the checks after it show what the start of the
    // component did to them: 5 and 4 survive when an SVM save exists, while howQuanityBy goes from
    // 9 to 1 either way.
    LeaderBoardData::Bilets = 5;
    LeaderBoardData::biletForQuants = 4;
    LeaderBoardData::howQuanityBy = 9;
    auto scene = std::make_unique<Engine::Scene>(std::make_shared<Engine::ManualClock>());
    auto* data = scene->CreateObject("LeaderBoardData")->AddComponent<LeaderBoardData>();
    scene->Begin();
    EXPECT_EQ(LeaderBoardData::Bilets, saved ? 5 : 0);
    EXPECT_EQ(LeaderBoardData::biletForQuants, saved ? 4 : 0);
    EXPECT_EQ(LeaderBoardData::howQuanityBy, 1);

    LeaderBoardData::merge_For_Billet_Now = 0;
    LeaderBoardData::ai_Billet_Now = 0;
    // The merge counter runs from 0 to 99 and the hundredth call brings it back to 0; the AI
    // counter does the same on its tenth call.
    for (int i = 0; i < 99; ++i) data->BilletForMerge();
    EXPECT_EQ(LeaderBoardData::merge_For_Billet_Now, 99);
    data->BilletForMerge();
    EXPECT_EQ(LeaderBoardData::merge_For_Billet_Now, 0);
    for (int i = 0; i < 9; ++i) data->BilletForAI();
    EXPECT_EQ(LeaderBoardData::ai_Billet_Now, 9);
    data->BilletForAI();
    EXPECT_EQ(LeaderBoardData::ai_Billet_Now, 0);
    // The scene goes first, so its objects are gone when the statics are cleared for the next
    // pass.
    scene.reset();
    LeaderBoardData::ResetStatics();
  }
}

}  // namespace
