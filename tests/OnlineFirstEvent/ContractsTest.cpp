// The event's auto contracts in the real main scene on the manual clock: the purchases and
// their prices, the countdown on the one-second tick, the contract until the event ends,
// restarts and a new event, and auto-fire and auto-collect played by the real gun and block.
#include <gtest/gtest.h>

#include <functional>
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
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/EnergoGunVisual.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60sec.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"
#include "OnlineFirstEvent/SaveData_OnlineFirst.h"
#include "SceneHarness.h"
#include "Scenes/GameStatics.h"

namespace {

using C = OnlineOne_RwrdBonus;
// 2 * 24 * 3600 seconds.
constexpr int kTwoDays = 172800;

// The main scene with the event started and the contract panel's texts and signs and the gun's
// fire button made by hand. Built with a record, it stores a game holding it; built without,
// it launches on what is stored.
struct ContractGame : MainSceneHarness {
  MnPr_OnlineFirst* manager = nullptr;
  C* contracts = nullptr;
  Engine::Text* fireLeft = nullptr;
  Engine::Text* getLeft = nullptr;
  Engine::Text* price[4] = {};
  Engine::GameObject* fireSign = nullptr;
  Engine::GameObject* getSign = nullptr;
  Engine::GameObject* untilEndView = nullptr;
  Engine::GameObject* fireGo = nullptr;
  Engine::GameObject* autoFireGo = nullptr;
  // Counted from after Begin, purchases included, so a test compares against an earlier reading
  // and not against a fixed number.
  int fireEvents = 0;
  int getEvents = 0;

  // quants matters only together with a record. Without one the store is left as it is and the
  // balance comes from the save.
  explicit ContractGame(std::optional<SaveData_OnlineFirst> record, int quants = 1000) {
    RegisterGameStatics();
    resetOwnStatics = &OnlineOne_5x60sec::ResetStatics;
    RecordAnalytics();
    if (record) {
      SaveMain r;
      r.saveOnlineFirst = record->ToJson();
      r.quant = quants;
      Engine::PlayerPrefs::SetString("SVM", r.ToJson());
    }
    BuildMain();
    manager = hub->mnPr_Online1;
    contracts = manager->rwrdBonus;
    Engine::GameObject* root = scene->CreateObject("ContractViews");
    auto text = [&](const char* name) { return scene->CreateObject(name, root)->AddComponent<Engine::Text>(); };
    // Starts off, so a sign found on was switched on by the game.
    auto hidden = [&](const char* name) {
      Engine::GameObject* go = scene->CreateObject(name, root);
      go->SetActive(false);
      return go;
    };
    // The same text is wired into the contracts and kept here, so the tests read exactly what the
    // game writes.
    contracts->timerAutoFire_Txt = fireLeft = text("fireLeft");
    contracts->timerAutoGet_Txt = getLeft = text("getLeft");
    contracts->autoFire_QuantCost_text = price[0] = text("firePrice");
    contracts->autoGet_QuantCost_text = price[1] = text("getPrice");
    contracts->max_QuantCost_text = price[2] = text("hourPrice");
    contracts->infinity_QuantCost_text = price[3] = text("untilEndPrice");
    contracts->autoFireInfinity_GO = fireSign = hidden("fireSign");
    contracts->autoGetInfinity_GO = getSign = hidden("getSign");
    contracts->infinityVisualGO = untilEndView = hidden("untilEndView");
    // The gun's view, which follows auto-fire.
    auto* vis = scene->CreateObject("gunView", root)->AddComponent<EnergoGunVisual>();
    vis->fire_Go = fireGo = scene->CreateObject("fire", root);
    vis->fire_Bttn = fireGo->AddComponent<Engine::Button>();
    vis->autoFire_Go = autoFireGo = hidden("autoFire");
    // Views and texts are wired before Begin, so the start itself can already show a stored
    // contract on them.
    manager->gun->gunVisual = vis;
    Begin();
    // The events are static and outlive the game. The owner and the name given here are the pair
    // the destructor removes them by.
    C::autoFireEvent.Add(this, "count", [this] { ++fireEvents; });
    C::autoGetEvent.Add(this, "count", [this] { ++getEvents; });
    manager->StartBlock();
    // The event has two days to go.
    OnlineEventControler::curentTimeToEnd = kTwoDays;
  }

  // The handlers capture this; left in the static events, they would be called on a destroyed game
  // when the next one raises them.
  ~ContractGame() {
    C::autoFireEvent.Remove(this, "count");
    C::autoGetEvent.Remove(this, "count");
  }
  // A copy would not be subscribed itself, yet its destructor would run the same removal.
  ContractGame(const ContractGame&) = delete;
  ContractGame& operator=(const ContractGame&) = delete;

  // There are two shop panels and either pointer may be null; one of them being open is enough.
  bool ShopShown() const {
    return (ocp->shopPanel && ocp->shopPanel->activeSelf()) || (ocp->shopPanel_RU && ocp->shopPanel_RU->activeSelf());
  }
};

// Plays closing and launching the game. The save comes first, as the next game has nothing else to
// start from.
void Restart(std::unique_ptr<ContractGame>& g) {
  g->hub->save->SaveMn();
  // The old game goes before the new one is built: both use the same statics, and a late
  // destructor would act on the new game's state.
  g.reset();
  g = std::make_unique<ContractGame>(std::nullopt);
}

struct ContractsTest : ::testing::Test {
  void SetUp() override { Engine::PlayerPrefs::UseMemoryStore(); }
};

TEST_F(ContractsTest, EachPurchaseGrantsItsContractsForItsPrice) {
  // fire and get are the seconds granted, quants the price, and event the analytics event expected
  // once, or null for none.
  struct Case {
    const char* name;
    std::function<void(C&)> buy;
    int fire, get, quants;
    const char* event;
    bool untilEnd;
  };
  // Argument 0 means auto-fire and 1 auto-collect. A single contract lasts 900 s, or 15 minutes,
  // whether it is paid with 2 quants or with a reward, which takes none.
  const Case cases[] = {
      {"reward, auto-fire", [](C& c) { c.PressShowRewardAds(0); }, 900, 0, 0, nullptr, false},
      {"reward, auto-collect", [](C& c) { c.PressShowRewardAds(1); }, 0, 900, 0, nullptr, false},
      {"2 quants, auto-fire", [](C& c) { c.PressByToQuant(0); }, 900, 0, 2, "SQ_OnlineFirst_AutoImpulse", false},
      {"2 quants, auto-collect", [](C& c) { c.PressByToQuant(1); }, 0, 900, 2, "SQ_OnlineFirst_AutoGet", false},
      {"an hour of both", [](C& c) { c.ByAllIn_60_Minits(); }, 3600, 3600, 15, "SQ_OnlineFirst_AdsCOntract_1hour",
       false},
      {"until the end", [](C& c) { c.ByAllInfinity(); }, kTwoDays, kTwoDays, 149, "SQ_OnlineFirst_Infinity", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole test, so the loop has to renew the store itself or keys of one
    // case would reach the next.
    Engine::PlayerPrefs::UseMemoryStore();
    ContractGame g(SaveData_OnlineFirst{}, 1000);
    EXPECT_EQ(g.price[0]->text, "2");
    EXPECT_EQ(g.price[1]->text, "2");
    EXPECT_EQ(g.price[2]->text, "15");
    EXPECT_EQ(g.price[3]->text, "149");
    c.buy(*g.contracts);
    // A flag is on exactly when its timer holds time, so buying one contract must leave the other
    // off.
    EXPECT_EQ(C::autoFire, c.fire > 0);
    EXPECT_EQ(C::autoGet, c.get > 0);
    EXPECT_EQ(C::timerAutoFire, c.fire);
    EXPECT_EQ(C::timerAutoGet, c.get);
    EXPECT_EQ(g.mn->quant, 1000 - c.quants);
    if (c.event) {
      EXPECT_EQ(g.Events(c.event), 1);
    }
    EXPECT_EQ(C::infinityBonusTime, c.untilEnd);
    EXPECT_EQ(g.untilEndView->activeSelf(), c.untilEnd);
    EXPECT_EQ(g.fireSign->activeSelf(), c.untilEnd);
    EXPECT_EQ(g.getSign->activeSelf(), c.untilEnd);
    // A contract until the end shows its sign in place of a countdown, so the texts are empty
    // although the timers are not 0.
    if (c.untilEnd) {
      EXPECT_EQ(g.fireLeft->text, "");
      EXPECT_EQ(g.getLeft->text, "");
    } else if (c.fire == 900) {
      EXPECT_EQ(g.fireLeft->text, "15 : 00");
    }
  }
}

TEST_F(ContractsTest, TooFewQuantsOpenTheShopAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(C&)> buy;
    int price;
  };
  const Case cases[] = {
      {"auto-fire", [](C& c) { c.PressByToQuant(0); }, 2},
      {"auto-collect", [](C& c) { c.PressByToQuant(1); }, 2},
      {"an hour", [](C& c) { c.ByAllIn_60_Minits(); }, 15},
      {"until the end", [](C& c) { c.ByAllInfinity(); }, 149},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::PlayerPrefs::UseMemoryStore();
    // One quant short of the price: 1, 14 and 148. This is the closest balance that must still be
    // refused.
    ContractGame g(SaveData_OnlineFirst{}, c.price - 1);
    c.buy(*g.contracts);
    // The refused purchase leads to the shop, with the balance and the contracts as they were.
    EXPECT_TRUE(g.ShopShown());
    EXPECT_EQ(g.mn->quant, c.price - 1);
    EXPECT_FALSE(C::autoFire);
    EXPECT_FALSE(C::autoGet);
    EXPECT_FALSE(C::infinityBonusTime);
  }
}

TEST_F(ContractsTest, ButtonForNoContractTakesNoQuants) {
  ContractGame g(SaveData_OnlineFirst{}, 10);
  // The valid numbers are 0 and 1. The 10 quants would cover the price of 2, so the unchanged
  // balance is not due to a lack of them.
  g.contracts->PressByToQuant(2);
  EXPECT_EQ(g.mn->quant, 10);
  EXPECT_FALSE(C::autoFire);
  EXPECT_FALSE(C::autoGet);
}

TEST_F(ContractsTest, BoughtTimeAddsUpCountsDownAndTheEndGivesBackTheFireButton) {
  ContractGame g(SaveData_OnlineFirst{});
  g.contracts->PressByToQuant(0);
  g.contracts->PressByToQuant(0);
  // The second purchase adds to the first: 900 + 900 = 1800 s, shown as 30 : 00.
  EXPECT_EQ(C::timerAutoFire, 1800);
  EXPECT_EQ(g.fireLeft->text, "30 : 00");
  // While auto-fire runs, its own view stands in the place of the fire button.
  EXPECT_FALSE(g.fireGo->activeSelf());
  EXPECT_TRUE(g.autoFireGo->activeSelf());
  g.Ticks(1);
  EXPECT_EQ(g.fireLeft->text, "29 : 59");
  // 1 + 1798 ticks leave 1 of the 1800 s, the last moment at which the contract must still be on.
  g.Ticks(1798);
  EXPECT_TRUE(C::autoFire);
  // The purchases have raised the event too, so only the difference over the last tick tells about
  // the end.
  const int raised = g.fireEvents;
  g.Ticks(1);
  EXPECT_FALSE(C::autoFire);
  EXPECT_EQ(C::timerAutoFire, 0);
  // The end is announced once, and that switches the gun's view back to the button.
  EXPECT_EQ(g.fireEvents, raised + 1);
  EXPECT_EQ(g.fireLeft->text, "00 : 00");
  EXPECT_TRUE(g.fireGo->activeSelf());
  EXPECT_FALSE(g.autoFireGo->activeSelf());
  g.Ticks(5);
  // Further ticks must not take an ended timer below 0.
  EXPECT_EQ(C::timerAutoFire, 0);
}

TEST_F(ContractsTest, TheHourAddsToWhatIsLeft) {
  ContractGame g(SaveData_OnlineFirst{});
  g.contracts->PressByToQuant(0);
  g.Ticks(800);
  g.contracts->ByAllIn_60_Minits();
  // 900 - 800 = 100 s were left, and 100 + 3600 = 3700. Auto-collect had nothing left and gets the
  // bare hour.
  EXPECT_EQ(C::timerAutoFire, 3700);
  EXPECT_EQ(C::timerAutoGet, 3600);
  EXPECT_EQ(C::rwrdBlockNum, 3);
}

TEST_F(ContractsTest, UntilTheEndNothingCountsDownAndNothingMoreIsSold) {
  auto g = std::make_unique<ContractGame>(SaveData_OnlineFirst{}, 1000);
  g->contracts->PressByToQuant(1);
  g->contracts->ByAllInfinity();
  // The time already bought stays in the sum: 900 + 172800 = 173700.
  EXPECT_EQ(C::timerAutoGet, 900 + kTwoDays);
  g->Ticks(10);
  // Ten ticks have passed and both timers stand still.
  EXPECT_EQ(C::timerAutoFire, kTwoDays);
  EXPECT_EQ(C::timerAutoGet, 900 + kTwoDays);
  EXPECT_EQ(g->fireLeft->text, "");
  // 1000 - 2 - 149 = 849 quants remain, enough for each purchase tried below, so the refusals come
  // from the running contract and not from the price.
  const int quants = g->mn->quant;
  g->contracts->PressByToQuant(0);
  g->contracts->ByAllIn_60_Minits();
  g->contracts->ByAllInfinity();
  g->contracts->PressShowRewardAds(1);
  EXPECT_EQ(g->mn->quant, quants);
  EXPECT_EQ(C::timerAutoFire, kTwoDays);
  EXPECT_EQ(C::timerAutoGet, 900 + kTwoDays);

  // Launched again: both run from the start, with the signs and no countdown.
  Restart(g);
  EXPECT_TRUE(C::infinityBonusTime);
  EXPECT_TRUE(C::autoFire);
  EXPECT_TRUE(C::autoGet);
  EXPECT_TRUE(g->fireSign->activeSelf());
  EXPECT_TRUE(g->getSign->activeSelf());
  EXPECT_TRUE(g->untilEndView->activeSelf());
  EXPECT_EQ(g->fireLeft->text, "");
  EXPECT_EQ(g->getLeft->text, "");
  g->Ticks(3);
  // The timers must stand still after a launch as well, which needs the until-the-end flag
  // restored along with them.
  EXPECT_EQ(C::timerAutoFire, kTwoDays);
}

TEST_F(ContractsTest, AStoredContractRunsFromTheStartAndEndsOnTime) {
  auto g = std::make_unique<ContractGame>(SaveData_OnlineFirst{});
  g->contracts->PressByToQuant(1);
  // 900 - 600 leaves 300 s to be saved, which the new game shows as 05 : 00.
  g->Ticks(600);
  Restart(g);
  EXPECT_TRUE(C::autoGet);
  EXPECT_FALSE(C::autoFire);
  EXPECT_EQ(C::timerAutoGet, 300);
  EXPECT_EQ(g->getLeft->text, "05 : 00");
  // One second before the end the contract is still on; the next tick ends it.
  g->Ticks(299);
  EXPECT_TRUE(C::autoGet);
  g->Ticks(1);
  EXPECT_FALSE(C::autoGet);
}

TEST_F(ContractsTest, ANewEventEndsTheContractsAndLaterOnesCountInFull) {
  ContractGame g(SaveData_OnlineFirst{}, 1000);
  g.contracts->ByAllInfinity();
  // The flag and the signs must go with the reset itself, before the clock ticks. The contracts
  // and their time are checked after one tick.
  g.manager->EndEvent_ResetData();
  EXPECT_FALSE(C::infinityBonusTime);
  EXPECT_FALSE(g.untilEndView->activeSelf());
  EXPECT_FALSE(g.fireSign->activeSelf());
  g.Ticks(1);
  EXPECT_FALSE(C::autoFire);
  EXPECT_FALSE(C::autoGet);
  EXPECT_EQ(C::timerAutoFire, 0);

  g.manager->StartBlock();
  g.contracts->PressByToQuant(0);
  // Exactly 900: nothing of the earlier 172800 s may be left in the sum. The ticks below show that
  // the countdown runs again too.
  EXPECT_EQ(C::timerAutoFire, 900);
  g.Ticks(899);
  EXPECT_TRUE(C::autoFire);
  g.Ticks(1);
  EXPECT_FALSE(C::autoFire);
}

TEST_F(ContractsTest, AutoCollectBoughtWithAFullBlockCollectsAtOnce) {
  ContractGame g(SaveData_OnlineFirst{});
  // Fills the whole block in one call, which clears emptyCells.
  g.manager->Filling_BlockCells(BlockCells::allCells_qua);
  BlockCells& block = *g.manager->blockCells;
  ASSERT_FALSE(BlockCells::emptyCells);
  // Read before the purchase, because collecting empties the block.
  const double mev = block.progress_Mev;
  ASSERT_GT(mev, 0.0);
  g.contracts->PressByToQuant(1);
  // The score was 0, so after the purchase it equals the block's whole progress. No tick or step
  // is played in between.
  EXPECT_DOUBLE_EQ(MnPr_OnlineFirst::score_Mev, mev);
  EXPECT_EQ(block.allFillingCellsInBlock, 0);
  EXPECT_TRUE(BlockCells::emptyCells);
}

// A gun fast enough to charge within a few fixed steps.
SaveData_OnlineFirst FastGun() {
  // The gun's speed grows with its level, so a very high level makes the charging time short.
  SaveData_OnlineFirst r;
  r.gun_lvl = 100000;
  return r;
}

TEST_F(ContractsTest, AutoFireFiresThroughTheGunAndAutoCollectCollectsThroughTheBlock) {
  ContractGame g(FastGun());
  BlockCells& block = *g.manager->blockCells;
  // No contract: the charged gun waits for its button.
  g.Step(1.0);
  // The button being on shows that the gun is charged, so the empty block is due to the missing
  // contract and not to a slow gun.
  EXPECT_EQ(block.allFillingCellsInBlock, 0);
  EXPECT_TRUE(g.manager->gun->gunVisual->fire_Bttn->interactable);

  g.contracts->PressByToQuant(0);
  // With the contract the gun fires by itself and the button cannot be pressed.
  EXPECT_FALSE(g.manager->gun->gunVisual->fire_Bttn->interactable);
  // Runs until no cell is empty, for at most 40 * 0.1 = 4 s, so a gun that never fires fails the
  // check below and does not hang the test.
  for (int i = 0; i < 40 && BlockCells::emptyCells; ++i) g.Step(0.1);
  EXPECT_EQ(block.allFillingCellsInBlock, BlockCells::allCells_qua);
  // A full block stops the gun; without auto-collect nothing is credited.
  g.Step(1.0);
  EXPECT_EQ(block.allFillingCellsInBlock, BlockCells::allCells_qua);
  EXPECT_EQ(MnPr_OnlineFirst::score_Mev, 0.0);

  // Auto-collect takes this block at once and every later one 0.15 s after it fills.
  g.contracts->PressByToQuant(1);
  // Taken right after the purchase, with no step between, so it holds what the waiting full block
  // was worth.
  const double first = MnPr_OnlineFirst::score_Mev;
  EXPECT_GT(first, 0.0);
  // The score moves on only when the gun has filled the block again and auto-collect has taken it,
  // so the loop waits for one full round, again for at most 4 s.
  for (int i = 0; i < 40 && MnPr_OnlineFirst::score_Mev == first; ++i) g.Step(0.1);
  EXPECT_GT(MnPr_OnlineFirst::score_Mev, first);
  // Less than full, not 0, because the gun may already have filled new cells after the collection.
  EXPECT_LT(block.allFillingCellsInBlock, BlockCells::allCells_qua);
}

TEST_F(ContractsTest, TheSaveHoldsTheTimeLeft) {
  ContractGame g(SaveData_OnlineFirst{});
  g.contracts->PressByToQuant(0);
  g.Ticks(100);
  // Read back from the JSON, so the check covers the writing and the reading of the record.
  const SaveData_OnlineFirst saved = SaveData_OnlineFirst::FromJson(g.manager->SaveData());
  // 900 - 100 = 800: the save holds the time left and not the time bought.
  EXPECT_EQ(saved.timerAutoFire, 800);
  EXPECT_EQ(saved.timerAutoGet, 0);
  EXPECT_FALSE(saved.infinityBonusTime);
}

}  // namespace
