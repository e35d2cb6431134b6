// A generation in the whole main scene on its one-second tick: started for drawings and
// antimatter, counted down, shortened, skipped for quants, finished with a card, resumed after a
// restart and after time away, and the new card applied to a slot.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Ads/Ads.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/EnergoCard.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "Card_Generator/SlotForEnergoCard.h"
#include "Card_Generator/TotalCardBonus.h"
#include "ComputerLocation/DataCentreScene.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/SaveTestSupport.h"
#include "OfflineBonus/OfflineBonus.h"
#include "Main_Singlton/MnPr.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/Scientist.h"

namespace {

using G = DataBaseCardGenerator;

// Counts how often an event fires. A test must remove it from the event before it goes out of
// scope, since the event would keep calling it.
struct Counter {
  int calls = 0;
  void On() { ++calls; }
};

// A new game: an empty settings store before the scene is built.
struct EmptyStore {
  // Runs before the scene is built because base classes are constructed in the order they are
  // listed; Generator names this one first.
  EmptyStore() { Engine::PlayerPrefs::UseMemoryStore(); }
};

// The main scene on a new game, with the generator's apply control bound.
struct Generator : EmptyStore, DataCentreTest::GameScene {
  CardProgress& cp;
  GeneratorCardPanel& screen;
  Engine::Button* apply;

  // The control starts switched off, so a test that finds it on knows the generator did it.
  Generator()
      : cp(*hub().cardProgress),
        screen(*cp.generatorPanel),
        apply(scene->CreateObject("Apply")->AddComponent<Engine::Button>()) {
    screen.applyCardBttn = apply;
    apply->interactable = false;
  }

  EnergoCard& pending() const { return *cp.newCard; }
  EnergoCard& slotCard(int i) const { return *cp.allCardCells.allSlots[static_cast<size_t>(i)]->card; }
  // The countdown is static and shared by all scenes, so tests that set it by hand put it back to
  // 0.
  int left() const { return GenerationPogressPanel::time_generation; }
  // Exactly what one start at the current price takes.
  void Afford(float spareDrawings = 0, float spareAntimatter = 0) {
    // The price is worked out first, then each balance is moved by the difference to it. With a
    // price of 37, a balance of 10 and a spare of -0.5, 26.5 is added and 36.5 remains, just too
    // little.
    cp.CalcCost_StartGen();
    hub().CardInc(static_cast<float>(cp.startGen_Drawing_Cost) - cp.allCardDrawing + spareDrawings);
    hub().Antimater_Inc(cp.startGen_Antim_Cost - hub().mnPr->antimatterScore + spareAntimatter);
  }
  // Starts one generation and runs it to its card.
  void MakeCard() {
    // The loop relies on the start being accepted; after a refused start nothing runs and no card
    // is made.
    Afford();
    screen.GeneratorStart();
    while (screen.GenerationRunning()) Ticks(1);
  }
};

// Follows one generation from payment to card and tries the start and the apply control in
// between, when both must do nothing.
TEST(GenerationFlow, AStartPaysAndCountsDownToACardOnTheTick) {
  Generator g;
  Counter changes;
  EventMaster::cardInc_Event.Add(&changes, &Counter::On);
  g.Afford();
  // The exact payment checks below rest on this price, so the test stops here if it differs.
  ASSERT_EQ(g.cp.startGen_Antim_Cost, 37.0f);  // D = 1, nothing put in yet
  g.screen.GeneratorStart();
  EventMaster::cardInc_Event.Remove(&changes, &Counter::On);

  EXPECT_EQ(g.cp.allCardDrawing, 0.0f);
  EXPECT_EQ(g.hub().mnPr->antimatterScore, 0.0f);
  EXPECT_EQ(changes.calls, 2);  // the grant and the payment
  EXPECT_EQ(g.cp.startGen_TotalVal, 1);
  EXPECT_EQ(g.cp.startGen_Antim_Cost, 41.0f);  // (39 + 43) × 0.5
  // 30 s at generator level 0, the first second counted at once.
  EXPECT_EQ(g.screen.generationPanel.timeGeneration_BaseValue, 30);
  EXPECT_EQ(g.left(), 29);
  EXPECT_TRUE(g.screen.GenerationRunning());

  // A second start while it runs takes nothing.
  g.Afford(0, 0);
  // The balances are topped up first, so the refusal that follows comes from the running
  // generation and not from a lack of means.
  const float antimatter = g.hub().mnPr->antimatterScore;
  g.screen.GeneratorStart();
  EXPECT_EQ(g.cp.allCardDrawing, 1.0f);
  EXPECT_EQ(g.hub().mnPr->antimatterScore, antimatter);
  EXPECT_EQ(g.left(), 29);
  // Nor can the empty pending card be swapped into a slot meanwhile.
  g.screen.ApplyCard();
  EXPECT_EQ(g.slotCard(0).cardLvl, -1);

  // Reaching 0 is not yet the end: 29 ticks bring the countdown to 0, and the tick after that
  // makes the card.
  g.Ticks(29);
  EXPECT_EQ(g.left(), 0);
  EXPECT_FALSE(g.pending().HasBonuses());
  g.Ticks(1);
  EXPECT_FALSE(g.screen.GenerationRunning());
  EXPECT_GE(g.pending().cardLvl, 0);
  // At generator level 0 only card levels 0 to 3 have a chance.
  EXPECT_LE(g.pending().cardLvl, 3);
  EXPECT_EQ(g.pending().bonusQuanity, G::bonusQuanityInCard[static_cast<size_t>(g.pending().cardLvl)]);
  EXPECT_EQ(g.cp.totalCreatedCards, 1);
  EXPECT_TRUE(g.apply->interactable);
  // Later ticks make no further card.
  g.Ticks(5);
  EXPECT_EQ(g.cp.totalCreatedCards, 1);
  // The screen has left the tick event, so nothing is called once the card is there.
  EXPECT_EQ(EventMaster::timerMain_Event.CountFor(&g.screen), 0);
}

TEST(GenerationFlow, AStartWithoutEnoughDrawingsOrAntimatterChangesNothing) {
  struct Case {
    float drawings, antimatter;
  };
  // Each case is short of just one of the two, by one drawing or by half a unit of antimatter, so
  // both checks are tested apart. The payment must be all or nothing.
  for (Case c : {Case{-1, 0}, Case{0, -0.5f}}) {
    Generator g;
    g.Afford(c.drawings, c.antimatter);
    const float drawings = g.cp.allCardDrawing;
    const float antimatter = g.hub().mnPr->antimatterScore;
    g.screen.GeneratorStart();
    EXPECT_EQ(g.cp.allCardDrawing, drawings);
    EXPECT_EQ(g.hub().mnPr->antimatterScore, antimatter);
    EXPECT_EQ(g.cp.startGen_TotalVal, 0);
    EXPECT_EQ(g.left(), 0);
    EXPECT_FALSE(g.screen.GenerationRunning());
  }
}

TEST(GenerationFlow, AStartDestroysThePendingCardForPointsAfterTakingTheDuration) {
  Generator g;
  // Five points leave the generator on level 0, and the 8 from the pending card lift it to 13 and
  // so to level 1.
  g.cp.generatrProgress = 5;
  g.cp.Appoint_GeneratorLvl();
  g.cp.DefineBonusesAndValue(4);  // 8 points
  ASSERT_EQ(g.pending().cardLvl, 4);
  g.Afford();
  g.screen.GeneratorStart();
  EXPECT_EQ(g.cp.generatrProgress, 13.0f);
  EXPECT_EQ(g.cp.generatorLvl, 1);
  EXPECT_EQ(g.pending().cardLvl, -1);
  // The duration is level 0's.
  EXPECT_EQ(g.screen.generationPanel.timeGeneration_BaseValue, 30);
  EXPECT_EQ(g.left(), 29);
}

// The price is the whole number of ten-minute blocks left plus one, with a ceiling of 50.
TEST(GenerationFlow, TheSkipCostsAQuantPerStartedTenMinutesUpToFifty) {
  struct Case {
    int32_t before;
    int quants;
  };
  Generator g;
  // The call below first takes a second off. From 601 it leaves 600, and 600 / 600 + 1 = 2; from
  // 600 it leaves 599, which is still 1. From 29401 it leaves 29400, giving 49 + 1 = 50, and a
  // million seconds cost no more than that.
  for (Case c : {Case{2, 1}, Case{600, 1}, Case{601, 2}, Case{1201, 3}, Case{29400, 49}, Case{29401, 50},
                 Case{1000000, 50}}) {
    GenerationPogressPanel::time_generation = c.before;
    g.screen.generationPanel.GenerationPanelWork();
    EXPECT_EQ(g.screen.generationPanel.quantQuanity, c.quants) << c.before - 1 << " s left";
  }
  // Without this the next scene would find a countdown left over.
  GenerationPogressPanel::time_generation = 0;
}

// One skip is tried without the quants and one with them, then once more when nothing runs.
TEST(GenerationFlow, TheSkipFinishesAtOnceForThePriceShownOrOpensTheShop) {
  Generator g;
  g.RecordAnalytics();
  g.cp.SetGeneratorLvl(5);
  g.cp.startGen_Drawing_Cost = 2;
  g.Afford();
  g.screen.GeneratorStart();
  ASSERT_EQ(g.left(), 359);  // 2 × 180 s
  // Ten ticks take 359 to 349, below ten minutes, so the price is a single quant.
  g.Ticks(10);
  ASSERT_EQ(g.screen.generationPanel.quantQuanity, 1);

  // Short of quants: nothing is charged, the shop opens, the countdown goes on.
  g.hub().mnPr->quant = 0;
  Engine::GameObject* shop = g.hub().openClosePanels->shopPanel;
  ASSERT_NE(shop, nullptr);
  // The shop has to be closed at first, or the check after the refused skip would prove nothing.
  ASSERT_FALSE(shop->activeSelf());
  g.screen.SkipTimerForQuant();
  EXPECT_TRUE(shop->activeSelf());
  EXPECT_EQ(g.left(), 349);
  EXPECT_TRUE(g.screen.GenerationRunning());
  EXPECT_EQ(g.cp.totalCreatedCards, 0);

  g.hub().mnPr->quant = 5;
  g.screen.SkipTimerForQuant();
  // One quant of the five is taken, the price that was shown, and the card is made within the call
  // instead of on a later tick.
  EXPECT_EQ(g.hub().mnPr->quant, 4);
  EXPECT_EQ(g.left(), 0);
  EXPECT_FALSE(g.screen.GenerationRunning());
  EXPECT_TRUE(g.pending().HasBonuses());
  EXPECT_EQ(g.cp.totalCreatedCards, 1);
  // Two presses so far but one event: the refused press does not record it.
  EXPECT_EQ(g.Events("SQ_Modul_SkipTime_1"), 1);

  // With nothing running there is nothing to skip and nothing to pay.
  g.screen.SkipTimerForQuant();
  g.screen.RewardBonus();
  EXPECT_EQ(g.hub().mnPr->quant, 4);
  EXPECT_EQ(g.cp.totalCreatedCards, 1);
}

// The reward takes off 1800 s. If nothing is left the card is made at once, otherwise one further
// second is counted as at a start.
TEST(GenerationFlow, TheRewardTakesHalfAnHourOffAndFinishesWhenNothingIsLeft) {
  struct Case {
    int32_t left;
    bool cardAtOnce;
    int32_t after;
  };
  // From 2000, 200 remain and 199 after the counted second. From 1801, one second remains and is
  // counted too, so the countdown stands at 0 while the card waits for the next tick.
  for (Case c : {Case{1800, true, 0}, Case{1000, true, 0}, Case{1801, false, 0}, Case{2000, false, 199}}) {
    Generator g;
    g.Afford();
    g.screen.GeneratorStart();
    GenerationPogressPanel::time_generation = c.left;
    g.screen.RewardBonus();
    EXPECT_EQ(g.left(), c.after) << c.left;
    EXPECT_EQ(g.pending().HasBonuses(), c.cardAtOnce) << c.left;
    // The extra tick is the one that makes the card. Where the card is already there, it must not
    // make another.
    g.Ticks(c.after + 1);
    EXPECT_TRUE(g.pending().HasBonuses()) << c.left;
    EXPECT_EQ(g.cp.totalCreatedCards, 1) << c.left;
  }
}

TEST(GenerationFlow, TheRewardButtonAsksTheRewardServiceWhichPaysAtOnce) {
  Generator g;
  ASSERT_NE(Ads::instance, nullptr);
  Engine::Button* reward = g.scene->CreateObject("Reward")->AddComponent<Engine::Button>();
  g.screen.generationPanel.rwrdBttn = reward;
  g.Afford();
  g.screen.GeneratorStart();
  // 2500 - 1800 = 700, less the second counted at once, gives 699.
  GenerationPogressPanel::time_generation = 2500;
  g.screen.ShowRewardAds();
  EXPECT_FALSE(reward->interactable);
  EXPECT_EQ(g.left(), 699);
  EXPECT_TRUE(g.screen.GenerationRunning());
}

// Takes a card into an empty slot, a second one onto the first, and then swaps them back, checking
// card, record and bonus set along the way.
TEST(GenerationFlow, ApplyingSwapsThePendingCardWithTheSelectedSlotsAndRefillsTheBonuses) {
  Generator g;
  Counter applied;
  EventMaster::applyCard_Event.Add(&applied, &Counter::On);
  g.MakeCard();
  const int firstLvl = g.pending().cardLvl;
  // A copy of the values, not of the pointer: applying changes the cards, and a shared array could
  // change along with them.
  const EnergoCard::Values firstValues = std::make_shared<std::vector<float>>(*g.pending().bonusValue);
  const int firstKinds = g.pending().bonusQuanity;

  // Into an empty slot: nothing is left pending and the apply control goes off.
  g.screen.ApplyCard();
  EXPECT_EQ(applied.calls, 1);
  EXPECT_EQ(g.slotCard(0).cardLvl, firstLvl);
  EXPECT_EQ(*g.slotCard(0).bonusValue, *firstValues);
  EXPECT_EQ(g.record().cardLvl[0], firstLvl);
  EXPECT_EQ(g.record().cardBonusQuanity[0], firstKinds);
  // The swap must keep the slot card on the record's array, or the applied card would not be saved
  // with later changes.
  EXPECT_EQ(g.slotCard(0).bonusValue.get(), g.record().firstCardBonusValue.get());
  EXPECT_FALSE(g.pending().HasBonuses());
  EXPECT_FALSE(g.apply->interactable);
  EXPECT_EQ(g.cp.card_ForCompare->cardLvl, firstLvl);
  // The other two slots are empty, so the bonus totals must equal this one card's values.
  for (int k = 0; k < TotalCardBonus::kindCount; ++k)
    EXPECT_EQ(*g.hub().cardBonus->KindField(k), (*firstValues)[static_cast<size_t>(k)]) << "kind " << k;

  // Onto an occupied slot the old card comes back as the pending one; applying again swaps back.
  g.MakeCard();
  // The first card has moved to the slot, so this second generation had no pending card to
  // destroy.
  const int secondLvl = g.pending().cardLvl;
  g.screen.ApplyCard();
  EXPECT_EQ(applied.calls, 2);
  EXPECT_EQ(g.slotCard(0).cardLvl, secondLvl);
  EXPECT_EQ(g.pending().cardLvl, firstLvl);
  EXPECT_EQ(*g.pending().bonusValue, *firstValues);
  // A card is still pending after this swap, so the control stays on, unlike after the first one.
  EXPECT_TRUE(g.apply->interactable);
  g.screen.ApplyCard();
  EXPECT_EQ(applied.calls, 3);
  EXPECT_EQ(g.slotCard(0).cardLvl, firstLvl);
  EXPECT_EQ(*g.slotCard(0).bonusValue, *firstValues);
  EXPECT_EQ(g.pending().cardLvl, secondLvl);
  EventMaster::applyCard_Event.Remove(&applied, &Counter::On);

  // The next start destroys the pending card for its points.
  g.cp.CalcPointForDestroyCard();
  const float points = g.cp.pointsForDestroyCard[static_cast<size_t>(secondLvl)];
  const float before = g.cp.generatrProgress;
  g.Afford();
  g.screen.GeneratorStart();
  EXPECT_EQ(g.cp.generatrProgress, before + points);
  EXPECT_FALSE(g.pending().HasBonuses());
}

// The refill does more than sum up: it hands kind 14 on to the university and kind 12 to the
// scientists' profit.
TEST(GenerationFlow, ARefillPassesKnowledgeCardsToTheUniversityAndTheScientists) {
  Generator g;
  LnObj& hub = g.hub();
  ASSERT_NE(hub.dataBaseSciens, nullptr);
  ASSERT_FALSE(hub.allScienist->scientists.empty());
  Scientist& s = *hub.allScienist->scientists[0];
  // The scientist is put into a known state, so that a profit of 10 is the base for the figures
  // below.
  s.levelNow = 0;
  s.onStudy = false;
  s.knowlgeProfit = 10;
  const int university = hub.dataBaseSciens->know_Univer_Bonus;

  EnergoCard a, b, c;
  a.ApointBonusValue(14, 7);
  b.ApointBonusValue(12, 50);
  hub.cardBonus->CalcAllBonusesValue(&a, &b, &c);
  EXPECT_EQ(hub.dataBaseSciens->know_Univer_Bonus, university + 7);
  // 10 × 1.5 = 15 with the 50 % card.
  EXPECT_FLOAT_EQ(s.knowlgeProfit, 15.0f);
  EXPECT_FLOAT_EQ(hub.mnPr->knowledgeSpeed, 15.0f);

  // From 50 % to 20 %: the old factor is divided out first.
  b.ApointBonusValue(12, 20);
  a.ApointBonusValue(14, 0);
  hub.cardBonus->CalcAllBonusesValue(&a, &b, &c);
  // 15 / 1.5 × 1.2 = 12. Without dividing the old factor out, the two would pile up to 18.
  EXPECT_FLOAT_EQ(s.knowlgeProfit, 12.0f);
  // With the card's value back at 0 the university returns to its first figure, so refills do not
  // add up.
  EXPECT_EQ(hub.dataBaseSciens->know_Univer_Bonus, university);
}

// Only a factor above 1 changes the countdown, by dividing it: 1000 / 2.5 = 400.
TEST(GenerationFlow, TheOnlineFactorShortensARunningGenerationAndNothingLengthensIt) {
  struct Case {
    float factor;
    int32_t after;
  };
  // 2.5 when bought; 1 when the line ends (nothing taken back); 0 before the shop has started and
  // a factor below 1 leave it alone.
  Generator g;
  for (Case c : {Case{2.5f, 400}, Case{1.0f, 1000}, Case{0.0f, 1000}, Case{0.5f, 1000}}) {
    // The countdown is set anew for each case, since the first one shortens it.
    GenerationPogressPanel::time_generation = 1000;
    BonusForOnlinePoints::modulesSpeed_Multip = c.factor;
    g.screen.CheckTimerBeforeUPSpeed_OnlineBonus();
    EXPECT_EQ(g.left(), c.after) << c.factor;
    // The filling is the time left over this base value, so it must not fall to zero.
    EXPECT_GE(g.screen.generationPanel.timeGeneration_BaseValue, 1);
  }
  // The factor is static as well; left at 0.5 it would reach the tests that follow.
  BonusForOnlinePoints::modulesSpeed_Multip = 1;
  GenerationPogressPanel::time_generation = 0;
}

TEST(GenerationFlow, TheBlockShowsTheCountdownOnlyWhileTheGeneratorIsOnScreen) {
  Generator g;
  GenerationPogressPanel& block = g.screen.generationPanel;
  // The display objects are made and bound here so that their texts and visibility can be read.
  block.thisGO = g.scene->CreateObject("Block");
  block.thisGO->SetActive(false);
  block.timer_Txt = g.scene->CreateObject("Timer")->AddComponent<Engine::Text>();
  block.quantQuanityTxt = g.scene->CreateObject("Quants")->AddComponent<Engine::Text>();
  block.filling = g.scene->CreateObject("Fill")->AddComponent<Engine::Image>();
  g.cp.startGen_Drawing_Cost = 2;
  g.Afford();
  g.screen.GeneratorStart();
  EXPECT_TRUE(block.thisGO->activeSelf());
  EXPECT_EQ(block.timer_Txt->text, "");  // not on screen

  // This static flag decides whether ticks write to the display; the countdown itself runs either
  // way.
  DataBaseCardGenerator::locationOpen = true;
  g.Ticks(14);
  // Two drawings take 2 × 30 = 60 s. The start counts one and the 14 ticks the rest, so 45 are
  // left and the filling stands at 0.75.
  EXPECT_EQ(g.left(), 45);
  EXPECT_FLOAT_EQ(block.filling->fillAmount(), 45.0f / 60.0f);
  EXPECT_EQ(block.quantQuanityTxt->text, "1");
  EXPECT_NE(block.timer_Txt->text, "");
  // 45 ticks to reach 0 and one more to finish, which hides the block.
  g.Ticks(46);
  EXPECT_FALSE(block.thisGO->activeSelf());
  DataBaseCardGenerator::locationOpen = false;
}

// ---- across a restart of the game --------------------------------------------------------------

// Saves a game with a 300 s generation (one drawing at generator level 7) 250 s in.
SaveMain SaveMidGeneration() {
  // The caller has to set up the memory store first. The scene ends with this function, so only
  // what was stored carries over.
  SaveTest::GameScene g;
  CardProgress& cp = *g.hub().cardProgress;
  GeneratorCardPanel& screen = *cp.generatorPanel;
  cp.generatrProgress = 1110;  // levels 0 to 6
  cp.Appoint_GeneratorLvl();
  cp.CalcCost_StartGen();
  g.hub().CardInc(1);
  g.hub().Antimater_Inc(cp.startGen_Antim_Cost);
  screen.GeneratorStart();
  EXPECT_EQ(screen.generationPanel.timeGeneration_BaseValue, 300);
  // One second was counted at the start, so 300 - 1 - 249 = 50.
  g.Ticks(249);
  EXPECT_EQ(GenerationPogressPanel::time_generation, 50);
  g.save().SaveMn();
  // Read back from the store and not taken from the scene, so the caller sees what was really
  // written.
  return SaveTest::StoredRecord();
}

// Static state outlives a scene. Clearing it gives the next scene the blank state of a new
// process, while the stored settings are kept; a countdown found afterwards can then only come
// from the save.
void FreshProcess() {
  ResetGameStatics();
  OfflineBonus::ResetStatics();
}

// The local time `seconds` after the record's save.
Engine::DateTime After(const SaveMain& r, int seconds) {
  // Seconds carry into minutes and minutes into hours. 3600 s after 10:00:05 gives 3605 s, hence
  // 60 more minutes and 5 s, and then 11:00:05.
  int s = r.dateSV[5] + seconds, m = r.dateSV[4], h = r.dateSV[3];
  m += s / 60;
  s %= 60;
  h += m / 60;
  m %= 60;
  return Engine::DateTime{r.dateSV[0], r.dateSV[1], r.dateSV[2], h, m, s, 0};
}

TEST(GenerationRestart, ASavedGenerationResumesAndFinishesWithACard) {
  struct Case {
    int away;       // seconds between the save and the next start; negative: the clock is behind
    int32_t left;   // right after the start
  };
  // After 20 s away, 50 - 20 = 30, less the second counted at the start, leaves 29. A clock that
  // is behind takes nothing off, so 49 remain. After an hour the countdown comes back with 2 s
  // instead of being over, and the card is still made on a tick.
  for (Case c : {Case{-300, 49}, Case{20, 29}, Case{3600, 2}}) {
    SCOPED_TRACE(c.away);
    Engine::PlayerPrefs::UseMemoryStore();
    const SaveMain saved = SaveMidGeneration();
    ASSERT_EQ(saved.time_generation, 50);
    FreshProcess();
    {
      // For a negative value only the sign matters: the scene then starts at a fixed time.
      SaveTest::GameScene g(c.away < 0 ? Engine::DateTime{2024, 6, 1, 10, 0, 0, 0} : After(saved, c.away));
      CardProgress& cp = *g.hub().cardProgress;
      GeneratorCardPanel& screen = *cp.generatorPanel;
      ASSERT_EQ(cp.generatorLvl, 7);
      EXPECT_EQ(GenerationPogressPanel::time_generation, c.left);
      // The full duration is restored along with the time left, so the filling goes on from where
      // it was.
      EXPECT_EQ(screen.generationPanel.timeGeneration_BaseValue, 300);
      EXPECT_TRUE(screen.GenerationRunning());
      g.Ticks(c.left);
      EXPECT_EQ(GenerationPogressPanel::time_generation, 0);
      // The absence itself makes no card, not even when it was longer than the time left.
      EXPECT_EQ(cp.totalCreatedCards, 0);
      g.Ticks(1);
      EXPECT_FALSE(screen.GenerationRunning());
      EXPECT_TRUE(cp.newCard->HasBonuses());
      EXPECT_EQ(cp.totalCreatedCards, 1);
    }
    // Clears the statics again, so the next case saves its game from a blank state.
    FreshProcess();
  }
}

// ---- the roll ----------------------------------------------------------------------------------

TEST(GenerationRoll, CardLevelsComeAsOftenAsTheirChances) {
  struct Case {
    int perStart;
    float chances[4];
  };
  // Chances are multiplied from the top level down until 100 is used up. With ten drawings level 3
  // takes 1 × 10 = 10, level 2 would take 100 but gets the remaining 90, and nothing is left for
  // levels 1 and 0.
  const Case cases[] = {{1, {69, 20, 10, 1}}, {2, {38, 40, 20, 2}}, {10, {0, 0, 90, 10}}};
  Generator g;
  // A fixed seed makes the counts the same on each run.
  Engine::Random::InitState(7);
  // With 40000 rolls a chance of 40 % strays by about 0.25 points as its standard deviation, so
  // the tolerance of 1 point is some four times that.
  constexpr int rolls = 40000;
  for (const Case& c : cases) {
    g.cp.SetGeneratorLvl(0);
    g.cp.startGen_Drawing_Cost = c.perStart;
    // The rolls use the stored chances, which have to be worked out again after the drawings per
    // start were changed.
    g.cp.CalcCurrentValueCanceGenerationCard();
    int seen[G::maxLvl_energo_Card] = {};
    for (int i = 0; i < rolls; ++i) ++seen[g.cp.DefineCardLevel()];
    for (int l = 0; l < 4; ++l)
      EXPECT_NEAR(100.0 * seen[l] / rolls, c.chances[l], 1.0) << "D=" << c.perStart << " level " << l;
    // A level without a chance must not turn up even once, so no tolerance is given here.
    for (int l = 4; l < G::maxLvl_energo_Card; ++l) EXPECT_EQ(seen[l], 0) << l;
  }
}

}  // namespace
