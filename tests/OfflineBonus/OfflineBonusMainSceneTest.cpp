#include <gtest/gtest.h>

#include "Card_Generator/GenerationPogressPanel.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/SaveTestSupport.h"
#include "OfflineBonus/OfflineBonus.h"

namespace {

Engine::Button* PanelButton(const OfflineBonus& bonus, const char* name) {
  Engine::GameObject* o = bonus.offlinePanel->Find(name);
  return o ? o->GetComponent<Engine::Button>() : nullptr;
}

}  // namespace

// The real main scene over a stored late game saved an hour before the clock: the panel comes up
// a second after start, collecting pays into the balances, and a later focus loss and return
// pays for that absence.
TEST(OfflineBonusMainScene, AnHourAwayOpensThePanelAtStartAndCollectingPays) {
  Engine::PlayerPrefs::UseMemoryStore();
  SaveMain record = SaveTest::LateGameRecord();
  record.dateSV = {2024, 6, 1, 9, 0, 0};
  record.time_generation = 95;
  Engine::PlayerPrefs::SetString("SVM", record.ToJson());
  {
    SaveTest::GameScene g(Engine::DateTime{2024, 6, 1, 10, 0, 0, 0});
    auto* bonus = g.scene->FindObjectOfType<OfflineBonus>();
    ASSERT_NE(bonus, nullptr);
    OpenClosePanels& panels = *g.hub().openClosePanels;
    ASSERT_NE(bonus->offlinePanel, nullptr);
    EXPECT_EQ(panels.offlinePanel, bonus->offlinePanel);
    EXPECT_DOUBLE_EQ(bonus->totalSecond, 3600.0);
    // The generation of 95 s ended while away; it keeps a moment to finish by its own steps.
    EXPECT_EQ(GenerationPogressPanel::time_generation, 2);
    EXPECT_FALSE(bonus->offlinePanel->activeSelf());

    for (int i = 0; i < 4; ++i) g.Step(0.25);
    ASSERT_TRUE(bonus->offlinePanel->activeInHierarchy());
    EXPECT_TRUE(panels.infoPanelOpen);
    // The loaded offline-time upgrade allows far more than an hour.
    EXPECT_GT(g.mn().offlineTime * 60, 3600);
    EXPECT_DOUBLE_EQ(bonus->CountedSeconds(), 3600.0);
    ASSERT_GT(g.mn().moneySpeed.vaL, 0.0f);
    EXPECT_GT(bonus->bonusNow.poW, g.mn().moneySpeed.poW);

    const LargeNum energyBefore = g.mn().enegry_scoreNow;
    const float antimatterBefore = g.mn().antimatterScore;
    const LargeNum paid = bonus->bonusNow;
    const float antimatterPaid = static_cast<float>(bonus->antimater_bonusNow);
    ASSERT_NE(PanelButton(*bonus, "Collect"), nullptr);
    EXPECT_TRUE(PanelButton(*bonus, "Collect")->Press());
    const LargeNum energyAfter = energyBefore + paid;
    EXPECT_EQ(g.mn().enegry_scoreNow.vaL, energyAfter.vaL);
    EXPECT_EQ(g.mn().enegry_scoreNow.poW, energyAfter.poW);
    EXPECT_EQ(g.mn().antimatterScore, antimatterBefore + antimatterPaid);
    EXPECT_FALSE(bonus->offlinePanel->activeSelf());
    EXPECT_FALSE(panels.infoPanelOpen);
    EXPECT_FALSE(OfflineBonus::offlineBonusON);

    // Ten minutes in the background.
    g.scene->SendApplicationFocus(false);
    g.clock->Advance(600);
    g.scene->SendApplicationFocus(true);
    EXPECT_DOUBLE_EQ(bonus->totalSecond, 600.0);
    EXPECT_TRUE(bonus->offlinePanel->activeInHierarchy());
    EXPECT_DOUBLE_EQ(bonus->CountedSeconds(), 600.0);
  }
  ResetGameStatics();
  OfflineBonus::ResetStatics();
}
