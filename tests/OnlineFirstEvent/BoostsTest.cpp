// The event's timed boosts in the real main scene on the manual clock: takes for a reward and
// for quants, the countdowns on the one-second tick, the offer's 600 s cool-down kept in the
// settings, several boosts at once, restarts and time away, and the boosted values of the gun,
// the cells and the prestige.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/SaveMain.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60_Panel.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60sec.h"
#include "OnlineFirstEvent/SaveData_OnlineFirst.h"
#include "SceneHarness.h"
#include "Scenes/GameStatics.h"

namespace {

using X = OnlineOne_5x60sec;
// The cool-down count is kept under its own settings key, apart from the saved game. Tests set it
// directly to open the offer or to start part of the way through.
constexpr const char* kKey = "currentTimeForStartRewardBlock";

// A stored event far enough along that the prestige speed is not 0.
SaveData_OnlineFirst Played() {
  SaveData_OnlineFirst r;
  r.blockLvl = 5;
  r.allFiilingCells = 100000;
  return r;
}

// The main scene with the event started and the boosts' views made by hand. Built with a
// record, it stores a game holding it; built without, it launches on what is stored.
struct BoostGame : MainSceneHarness {
  MnPr_OnlineFirst* manager = nullptr;
  X* boosts = nullptr;
  Engine::GameObject* sign[3] = {};
  Engine::Text* left[3] = {};
  Engine::Button* offer = nullptr;
  Engine::Text* countdown = nullptr;
  Engine::GameObject* countdownGo = nullptr;
  Engine::GameObject* panel = nullptr;

  // The constructor does not swap the settings store itself; the fixture or the test does that
  // beforehand. This is what lets Restart launch on the same store, with the save and the
  // cool-down count of the previous game.
  explicit BoostGame(std::optional<SaveData_OnlineFirst> record, int quants = 100) {
    RegisterGameStatics();
    resetOwnStatics = &X::ResetStatics;
    RecordAnalytics();
    if (record) {
      SaveMain r;
      r.saveOnlineFirst = record->ToJson();
      r.quant = quants;
      Engine::PlayerPrefs::SetString("SVM", r.ToJson());
    }
    BuildMain();
    manager = hub->mnPr_Online1;
    boosts = manager->rwrdx5;
    Engine::GameObject* root = scene->CreateObject("BoostViews");
    // The order gun speed, MeV, prestige is shared by `sign`, `left`, `Nth`, `Boosted` and the
    // numbers given to PressBttn, so one index means the same boost everywhere.
    BoostVisual* views[3] = {&boosts->speedGun_Vis, &boosts->mevUp_Vis, &boosts->prestigeSpeed_Vis};
    for (int i = 0; i < 3; ++i) {
      sign[i] = scene->CreateObject("sign" + std::to_string(i), root);
      sign[i]->SetActive(false);
      left[i] = scene->CreateObject("left" + std::to_string(i), root)->AddComponent<Engine::Text>();
      views[i]->visual_Go = sign[i];
      views[i]->timerBonus_Txt = left[i];
    }
    offer = scene->CreateObject("offer", root)->AddComponent<Engine::Button>();
    countdownGo = scene->CreateObject("countdownGo", root);
    countdown = scene->CreateObject("countdown", countdownGo)->AddComponent<Engine::Text>();
    // The offer's views are connected before the event starts, because the start already writes
    // their first state; several tests read the button and the text straight after construction.
    boosts->bonusBttn_GO = offer;
    boosts->timeToBonus_Txt = countdown;
    boosts->timeToBonus_Txt_Go = countdownGo;
    panel = scene->CreateObject("boostPanel", root);
    panel->SetActive(false);
    Begin();
    OpenClose_OnlineFirst_Panel* sw = hub->openCloseOnline;
    sw->StartBlock();
    sw->OnlineOne_5x60sec_Panel = panel;
    // Starting the event comes last, when the views and the panel it may touch are in place.
    // Stored boosts and the stored cool-down are in force from here on.
    manager->StartBlock();
  }

  // There are two shop panels and either may be the one that opens, so both are asked, with a
  // check for null because a scene need not have them.
  bool ShopShown() const {
    return (ocp->shopPanel && ocp->shopPanel->activeSelf()) || (ocp->shopPanel_RU && ocp->shopPanel_RU->activeSelf());
  }
};

// Saves the running game, ends it and launches again on what it stored.
void Restart(std::unique_ptr<BoostGame>& g) {
  g->hub->save->SaveMn();
  g.reset();
  g = std::make_unique<BoostGame>(std::nullopt);
}

// Returns a reference, so a caller sees the boost's current state after more ticks.
Boost& Nth(X& x, int i) { return i == 0 ? x.speedGun : i == 1 ? x.mevUp : x.prestigeSpeed; }

// The value each boost multiplies, as its owner last computed it.
double Boosted(BoostGame& g, int i) {
  if (i == 0) return g.manager->gun->speed_gun;
  if (i == 1) return g.manager->blockCells->max;
  return g.manager->prestige->speed;
}

struct BoostsTest : ::testing::Test {
  // A new store for every test, so no cool-down or save carries over. Tests that loop over cases
  // repeat the call themselves, because SetUp runs once for the whole loop.
  void SetUp() override { Engine::PlayerPrefs::UseMemoryStore(); }
};

// The count goes up from 0 to 600 and the text shows what is missing: 1 tick gives 599 s, 599
// ticks give 1 s. The count is written to the settings on the tick itself, without waiting for a
// save.
TEST_F(BoostsTest, TheOfferIsClosedForTheFirst600TicksAndStaysOpenAcrossRestarts) {
  auto g = std::make_unique<BoostGame>(Played());
  EXPECT_EQ(g->boosts->currentTimeForStartRewardBlock, 0);
  EXPECT_FALSE(g->offer->interactable);
  EXPECT_TRUE(g->countdownGo->activeSelf());
  EXPECT_EQ(g->countdown->text, "10 : 00");
  g->Ticks(1);
  EXPECT_EQ(g->countdown->text, "09 : 59");
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(kKey), 1);
  g->Ticks(598);
  EXPECT_EQ(g->countdown->text, "00 : 01");
  EXPECT_FALSE(g->offer->interactable);
  g->Ticks(1);
  EXPECT_TRUE(g->offer->interactable);
  EXPECT_FALSE(g->countdownGo->activeSelf());
  // Once open, the count stops at 600. Further ticks must not take it, or the stored value, past
  // the limit.
  g->Ticks(5);
  EXPECT_EQ(g->boosts->currentTimeForStartRewardBlock, 600);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(kKey), 600);

  Restart(g);
  EXPECT_TRUE(g->offer->interactable);
  EXPECT_FALSE(g->countdownGo->activeSelf());
}

// The text is 600 less the stored count: 200 s counted leave 400 s, shown as 06 : 40. An open
// offer has its countdown hidden, so that case has no text to compare.
TEST_F(BoostsTest, TheCoolDownResumesFromTheSettingsStore) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    int count;
    bool open;
    const char* text;
  };
  const Case cases[] = {
      {"nothing stored", std::nullopt, 0, false, "10 : 00"},
      {"200 s counted", 200, 200, false, "06 : 40"},
      {"open", 600, 600, true, nullptr},
      // A damaged count below 0 would keep the offer shut beyond 600 s.
      {"damaged", -100000, 0, false, "10 : 00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::PlayerPrefs::UseMemoryStore();
    // The key is left out for the first case, because a missing value and a stored 0 take
    // different ways to the same result.
    if (c.stored) Engine::PlayerPrefs::SetInt(kKey, *c.stored);
    BoostGame g(Played());
    EXPECT_EQ(g.boosts->currentTimeForStartRewardBlock, c.count);
    EXPECT_EQ(g.offer->interactable, c.open);
    EXPECT_EQ(g.countdownGo->activeSelf(), !c.open);
    if (c.text) {
      EXPECT_EQ(g.countdown->text, c.text);
    }
  }
}

TEST_F(BoostsTest, EachTakeRunsItsBoostSpendsItsPriceAndClosesTheOffer) {
  struct Case {
    const char* name;
    int boost;
    // PressBttn picks the boost and ShowRewardAds then grants it, so the order matters. In this
    // scene the reward arrives before the call returns, so no steps are needed in between.
    std::function<void(X&)> take;
    int seconds;
    int quants;
    const char* event;
  };
  const Case cases[] = {
      {"reward, gun speed", 0, [](X& x) { x.PressBttn(0); x.ShowRewardAds(); }, 60, 0, nullptr},
      {"reward, MeV", 1, [](X& x) { x.PressBttn(1); x.ShowRewardAds(); }, 60, 0, nullptr},
      {"reward, prestige", 2, [](X& x) { x.PressBttn(2); x.ShowRewardAds(); }, 60, 0, nullptr},
      {"gun speed, 5 quants", 0, [](X& x) { x.UpGunSpeed_QuantSmall(); }, 120, 5, "SQ_OnlineFirst_Speed7_5"},
      {"gun speed, 27 quants", 0, [](X& x) { x.UpGunSpeed_QuantBig(); }, 300, 27, "SQ_OnlineFirst_Speed7_27"},
      {"MeV, 5 quants", 1, [](X& x) { x.UpMev_QuantSmall(); }, 120, 5, "SQ_OnlineFirst_Mev9_5"},
      {"MeV, 27 quants", 1, [](X& x) { x.UpMev_QuantBig(); }, 300, 27, "SQ_OnlineFirst_Mev9_27"},
      {"prestige, 5 quants", 2, [](X& x) { x.PrestigeSpeed_QuantSmall(); }, 120, 5, "SQ_OnlineFirst_Prestige5_5"},
      {"prestige, 27 quants", 2, [](X& x) { x.PrestigeSpeed_QuantBig(); }, 300, 27,
       "SQ_OnlineFirst_Prestige5_27"},
  };
  // The multipliers for gun speed, MeV and prestige, in the shared index order. They are the same
  // for every price; paying more buys time, not strength.
  const int factor[3] = {7, 9, 5};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::PlayerPrefs::UseMemoryStore();
    // The offer starts open and the panel shown, so the closing of both is a visible change and
    // not just the state they had anyway.
    Engine::PlayerPrefs::SetInt(kKey, 600);
    BoostGame g(Played(), 100);
    g.panel->SetActive(true);
    c.take(*g.boosts);
    // The two boosts that were not taken are checked as well: they must stay off with 0 s and the
    // neutral multiplier 1.
    for (int i = 0; i < 3; ++i) {
      const Boost& b = Nth(*g.boosts, i);
      EXPECT_EQ(b.isActive, i == c.boost);
      EXPECT_EQ(b.currentTimer, i == c.boost ? c.seconds : 0);
      EXPECT_EQ(b.multiplier, i == c.boost ? factor[i] : 1);
      EXPECT_EQ(g.sign[i]->activeSelf(), i == c.boost);
    }
    EXPECT_EQ(g.mn->quant, 100 - c.quants);
    // Rewards cost nothing and have no event name, so this check covers the purchases, which must
    // be reported exactly once.
    if (c.event) {
      EXPECT_EQ(g.Events(c.event), 1);
    }
    // The offer closes for the next 600 s, also in the settings, and the panel shuts.
    EXPECT_EQ(g.boosts->currentTimeForStartRewardBlock, 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(kKey), 0);
    EXPECT_FALSE(g.offer->interactable);
    EXPECT_TRUE(g.countdownGo->activeSelf());
    EXPECT_FALSE(g.panel->activeSelf());
  }
}

// The boosts are numbered 0 to 2, so 3 matches none. The reward has still been used, so the
// cool-down starts again from 0.
TEST_F(BoostsTest, ARewardForNoBoostStartsNoneButStillClosesTheOffer) {
  Engine::PlayerPrefs::SetInt(kKey, 600);
  BoostGame g(Played());
  g.boosts->PressBttn(3);
  g.boosts->ShowRewardAds();
  EXPECT_FALSE(g.boosts->CheckAllBonus());
  EXPECT_EQ(g.boosts->currentTimeForStartRewardBlock, 0);
  EXPECT_FALSE(g.offer->interactable);
}

TEST_F(BoostsTest, TooFewQuantsOpenTheShopAndChangeNothing) {
  struct Case {
    const char* name;
    int quants;
    bool bought;
  };
  // The price is 5, and having exactly 5 is enough and leaves 0. With 4 nothing may be spent,
  // reported or started, and the offer must stay open for another try.
  const Case cases[] = {{"4 quants", 4, false}, {"exactly 5", 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::PlayerPrefs::SetInt(kKey, 600);
    BoostGame g(Played(), c.quants);
    g.boosts->UpMev_QuantSmall();
    EXPECT_EQ(g.boosts->mevUp.isActive, c.bought);
    EXPECT_EQ(g.mn->quant, c.bought ? 0 : c.quants);
    EXPECT_EQ(g.ShopShown(), !c.bought);
    EXPECT_EQ(g.offer->interactable, !c.bought);
    EXPECT_EQ(g.Events("SQ_OnlineFirst_Mev9_5"), c.bought ? 1 : 0);
  }
}

TEST_F(BoostsTest, TheBoostedValueHoldsTheFactorUntilTheTickThatEndsTheBoost) {
  const int factor[3] = {7, 9, 5};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Engine::PlayerPrefs::UseMemoryStore();
    BoostGame g(Played(), 100);
    // The test works with the ratio to the value before the boost, so the actual base does not
    // matter. It must not be 0, though, as it is the divisor.
    const double base = Boosted(g, i);
    ASSERT_GT(base, 0.0);
    if (i == 0) g.boosts->UpGunSpeed_QuantBig();
    if (i == 1) g.boosts->UpMev_QuantBig();
    if (i == 2) g.boosts->PrestigeSpeed_QuantBig();
    EXPECT_NEAR(Boosted(g, i) / base, factor[i], 1e-6);
    // After 299 of 300 s the factor still holds in full. The next tick ends the boost, and the
    // owner must recompute its value in that same tick for the ratio to be back at 1.
    g.Ticks(299);
    EXPECT_EQ(Nth(*g.boosts, i).currentTimer, 1);
    EXPECT_EQ(g.left[i]->text, "00 : 01");
    EXPECT_NEAR(Boosted(g, i) / base, factor[i], 1e-6);
    g.Ticks(1);
    EXPECT_FALSE(Nth(*g.boosts, i).isActive);
    EXPECT_EQ(Nth(*g.boosts, i).multiplier, 1);
    EXPECT_FALSE(g.sign[i]->activeSelf());
    EXPECT_NEAR(Boosted(g, i) / base, 1.0, 1e-6);
  }
}

// The reward gives 60 s and the purchase 120 s. After 30 ticks 30 s and 90 s are left; after 60
// the first has ended and the second goes on with 60 s, not disturbed by the end of the other.
TEST_F(BoostsTest, BoostsRunAtOnceEachOnItsOwnCountdownAndATakeReplacesTheTimeLeft) {
  BoostGame g(Played(), 100);
  g.boosts->PressBttn(0);
  g.boosts->RewardBonus();
  g.boosts->UpMev_QuantSmall();
  g.Ticks(30);
  EXPECT_EQ(g.left[0]->text, "00 : 30");
  EXPECT_EQ(g.left[1]->text, "01 : 30");
  g.Ticks(30);
  EXPECT_FALSE(g.boosts->speedGun.isActive);
  EXPECT_EQ(g.boosts->mevUp.currentTimer, 60);
  EXPECT_EQ(g.boosts->mevUp.multiplier, 9);
  // Taken again while it runs: the new duration, not the sum.
  g.boosts->UpMev_QuantSmall();
  EXPECT_EQ(g.boosts->mevUp.currentTimer, 120);
}

// It is the text that waits, not the count. The take sets the count to 0, and it runs on under the
// boost for 121 ticks, so the first text afterwards shows 600 - 121 = 479 s, that is 07 : 59.
TEST_F(BoostsTest, TheOfferCountdownWaitsWhileABoostRuns) {
  BoostGame g(Played(), 100);
  g.Ticks(10);
  EXPECT_EQ(g.countdown->text, "09 : 50");
  g.boosts->UpGunSpeed_QuantSmall();
  // The take itself restarts the count but a running boost keeps the text.
  EXPECT_EQ(g.countdown->text, "09 : 50");
  g.Ticks(119);
  EXPECT_EQ(g.countdown->text, "09 : 50");
  g.Ticks(1);
  EXPECT_FALSE(g.boosts->CheckAllBonus());
  // The tick that ends the boost comes first; the following one, with no boost left, writes the
  // countdown again.
  g.Ticks(1);
  EXPECT_EQ(g.countdown->text, "07 : 59");
}

// The 20 s already run stay used: 120 s become 100 s after the restart. The ratio uses the speed
// measured before the first launch's boost, so a factor that was lost, or applied twice on
// loading, would show.
TEST_F(BoostsTest, TimeLeftSurvivesSaveAndRestartAndTheFactorIsInForceFromTheStart) {
  auto g = std::make_unique<BoostGame>(Played(), 100);
  const double baseSpeed = g->manager->gun->speed_gun;
  g->boosts->UpGunSpeed_QuantSmall();
  g->Ticks(20);
  Restart(g);
  EXPECT_EQ(g->boosts->speedGun.currentTimer, 100);
  EXPECT_EQ(g->boosts->speedGun.multiplier, 7);
  EXPECT_TRUE(g->sign[0]->activeSelf());
  EXPECT_NEAR(g->manager->gun->speed_gun / baseSpeed, 7.0, 1e-6);
  // The purchase is not charged again on loading: 100 - 5 = 95.
  EXPECT_EQ(g->mn->quant, 95);
  g->Ticks(100);
  EXPECT_FALSE(g->boosts->speedGun.isActive);
  EXPECT_NEAR(g->manager->gun->speed_gun / baseSpeed, 1.0, 1e-6);
}

TEST_F(BoostsTest, AStoredPrestigeBoostCountsFromTheFirstComputationAndEnds45TicksLater) {
  SaveData_OnlineFirst r = Played();
  // Only the seconds are put in the record. That the boost is active and its multiplier is 5 has
  // to follow from a stored time above 0.
  r.rwwrx5_PrestigeTimer = 45;
  BoostGame g(r);
  PrestigeOnlineFirst& p = *g.manager->prestige;
  EXPECT_TRUE(g.boosts->prestigeSpeed.isActive);
  // CalcSpeed gives the speed without the boost and `speed` holds the boosted one, so their ratio
  // is the factor itself.
  EXPECT_FLOAT_EQ(p.speed, p.CalcSpeed() * 5.0f);
  // The offline rate is the speed without boosts.
  EXPECT_FLOAT_EQ(PrestigeOnlineFirst::startSpeed_Offline, p.CalcSpeed());
  g.Ticks(44);
  EXPECT_TRUE(g.boosts->prestigeSpeed.isActive);
  g.Ticks(1);
  EXPECT_FALSE(g.boosts->prestigeSpeed.isActive);
  EXPECT_FLOAT_EQ(p.speed, p.CalcSpeed());
}

// Both countdowns live on the one-second tick and take no account of the wall clock, so an hour
// away costs nothing.
TEST_F(BoostsTest, TimeAwayCountsNeitherTheBoostsNorTheOffer) {
  auto g = std::make_unique<BoostGame>(Played(), 100);
  g->boosts->UpGunSpeed_QuantBig();
  g->Ticks(10);
  // The application in the background for an hour.
  g->scene->SendApplicationPause(true);
  g->Step(3600.0);
  g->scene->SendApplicationPause(false);
  // Half a second after coming back is less than a tick, so nothing regular may happen in it. A
  // change here would mean that the hour away was being counted after all.
  g->Step(0.5);
  EXPECT_EQ(g->boosts->speedGun.currentTimer, 290);
  EXPECT_EQ(g->boosts->currentTimeForStartRewardBlock, 10);
  // Closed and launched again: both resume where they stood.
  Restart(g);
  EXPECT_EQ(g->boosts->speedGun.currentTimer, 290);
  EXPECT_EQ(g->boosts->currentTimeForStartRewardBlock, 10);
  g->Ticks(1);
  EXPECT_EQ(g->boosts->speedGun.currentTimer, 289);
}

// The reset clears the data, and the following tick then turns the boost off and brings the
// multiplier back to 1.
TEST_F(BoostsTest, ANewEventEndsARunningBoostAtTheNextTick) {
  BoostGame g(Played(), 100);
  const double base = g.manager->gun->speed_gun;
  g.boosts->UpGunSpeed_QuantBig();
  g.manager->EndEvent_ResetData();
  g.Ticks(1);
  EXPECT_FALSE(g.boosts->speedGun.isActive);
  EXPECT_EQ(g.boosts->speedGun.currentTimer, 0);
  EXPECT_EQ(g.boosts->speedGun.multiplier, 1);
  // A bound and not an equality, because the reset event need not compute the same base speed;
  // what matters is that the factor of 7 is gone.
  EXPECT_LE(g.manager->gun->speed_gun, base);
  // Starting the event again must not bring the boost back, and it must not subscribe to the tick
  // a second time, which would add 2 to the count below instead of 1.
  g.manager->StartBlock();
  EXPECT_FALSE(g.boosts->speedGun.isActive);
  // A restart of the event in the same run does not count the offer twice a second.
  const int before = g.boosts->currentTimeForStartRewardBlock;
  g.Ticks(1);
  EXPECT_EQ(g.boosts->currentTimeForStartRewardBlock, before + 1);
}

// A plain scene is enough here, since the captions need no running game. The panel is hidden at
// Begin, so the texts are still empty then.
TEST(BoostPanel, TheCaptionsAreWrittenWhenThePanelIsFirstShown) {
  SceneHarness h;
  h.NewScene();
  Engine::GameObject* panel = h.scene->CreateObject("boostPanel");
  panel->SetActive(false);
  auto* p = panel->AddComponent<OnlineOne_5x60_Panel>();
  // Pointers to members let one loop create and check all the texts. The order must match
  // `expected`: multipliers, reward times, small and big purchase times, small and big prices, in
  // threes for speed, MeV and prestige.
  Engine::Text* OnlineOne_5x60_Panel::*const fields[] = {
      &OnlineOne_5x60_Panel::speedMultiplier_Txt,         &OnlineOne_5x60_Panel::mevMultiplier_Txt,
      &OnlineOne_5x60_Panel::prestigeMultiplier_Txt,      &OnlineOne_5x60_Panel::timerRwrdSpeed_Txt,
      &OnlineOne_5x60_Panel::timerRwrdMev_Txt,            &OnlineOne_5x60_Panel::timerRwrdPrestige_Txt,
      &OnlineOne_5x60_Panel::timerSmallQuantSpeed_Txt,    &OnlineOne_5x60_Panel::timerSmallQuantMev_Txt,
      &OnlineOne_5x60_Panel::timerSmallQuantPrestige_Txt, &OnlineOne_5x60_Panel::timerBigQuantSpeed_Txt,
      &OnlineOne_5x60_Panel::timerBigQuantMev_Txt,        &OnlineOne_5x60_Panel::timerBigQuantPrestige_Txt,
      &OnlineOne_5x60_Panel::costSmallQuantSpeed_Txt,     &OnlineOne_5x60_Panel::costSmallQuantMev_Txt,
      &OnlineOne_5x60_Panel::costSmallQuantPrestige_Txt,  &OnlineOne_5x60_Panel::costBigQuantSpeed_Txt,
      &OnlineOne_5x60_Panel::costBigQuantMev_Txt,         &OnlineOne_5x60_Panel::costBigQuantPrestige_Txt,
  };
  const char* const expected[] = {
      "x 7",       "x 9",       "x 5",       "60\n sec", "60\n sec", "60\n sec", "120\n sec", "120\n sec", "120\n sec",
      "300\n sec", "300\n sec", "300\n sec", "5",        "5",        "5",        "27",        "27",        "27",
  };
  int n = 0;
  for (auto f : fields) p->*f = h.scene->CreateObject("t" + std::to_string(n++), panel)->AddComponent<Engine::Text>();
  h.Begin();
  EXPECT_EQ((p->*fields[0])->text, "");
  panel->SetActive(true);
  // The captions are checked after a step, which gives the newly shown panel its first chance to
  // run.
  h.Step(0.1);
  for (size_t i = 0; i < std::size(fields); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ((p->*fields[i])->text, expected[i]);
  }
}

}  // namespace
