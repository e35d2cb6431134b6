// The start, reset and reload steps the loader runs on the data centre, the module generator,
// the research record and the AI lab.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Card_Generator/CardProgress.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Main_Singlton/Loader.h"
#include "SaveTestSupport.h"
#include "Sciens/AI/AI.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

using Engine::DateTime;
using Engine::PlayerPrefs;
using SaveTest::GameScene;
using SaveTest::LateGameRecord;
using SaveTest::StoredRecord;

// One fixed start time for the scenes here, so nothing depends on the real clock.
const DateTime kStart{2024, 6, 1, 10, 0, 0, 0};

// Writes the record as JSON under the key the game loads from. Call it before building a GameScene
// or before LoadGame, because a running scene does not pick the text up by itself.
void Store(const SaveMain& r) { PlayerPrefs::SetString("SVM", r.ToJson()); }

// Each of the nine line arrays: the owner's pointer and the record's.
template <class F>
void ForEachLineArray(ComputerLineProgress& c, SaveMain& r, F f) {
  // The arrays hold int or double depending on the field, so f must accept pointers to either
  // vector type; the generic lambda in ExpectShared does. The raw pointers are for looking at and
  // comparing, and ownership stays with the two holders.
  f("current_Lvl", c.current_Lvl.get(), r.current_Lvl.get());
  f("profit_Bust", c.profit_Bust.get(), r.profit_Bust.get());
  f("cost_Bust", c.cost_Bust.get(), r.cost_Bust.get());
  f("speed_Bust", c.speed_Bust.get(), r.speed_Bust.get());
  f("timeFill_Now", c.timeFill_Now.get(), r.timeFill_Now.get());
  f("limitProgressLvl", c.limitProgressLvl.get(), r.limitProgressLvl.get());
  f("goldTranzistor_profit_Bust", c.goldTranzistor_profit_Bust.get(), r.goldTranzistor_profit_Bust.get());
  f("goldTranzistor_cost_Bust", c.goldTranzistor_cost_Bust.get(), r.goldTranzistor_cost_Bust.get());
  f("goldTranzistor_speed_Bust", c.goldTranzistor_speed_Bust.get(), r.goldTranzistor_speed_Bust.get());
}

// Compares addresses, not contents: two separate arrays with equal values would fail here. Sharing
// matters because a level changed by the data centre reaches the save without a copy step.
void ExpectShared(ComputerLineProgress& c, SaveMain& r) {
  ForEachLineArray(c, r, [](const char* name, const auto* own, const auto* record) {
    EXPECT_NE(own, nullptr) << name;
    EXPECT_EQ(own, record) << name;
    // EXPECT_NE does not end the function, so a null pointer still gets this far and must not be
    // dereferenced.
    if (own) {
      EXPECT_EQ(own->size(), 9u) << name;
    }
  });
}

class LoaderNeighbours : public ::testing::Test {
 protected:
  // Runs before each test body, and so before its GameScene loads, giving every test an empty
  // store with no record left from the one before.
  void SetUp() override { PlayerPrefs::UseMemoryStore(); }
};

// ---- data centre -----------------------------------------------------------------------------

TEST_F(LoaderNeighbours, TheDataCentreWorksOnTheRecordsVeryLineArrays) {
  // This copy stays outside the scene. The scene builds its record from the JSON text, so the
  // comparisons below check loaded values against independent ones.
  const SaveMain late = LateGameRecord();
  Store(late);
  GameScene g(kStart);
  ComputerLineProgress& comp = *g.hub().computerLinePr;
  ExpectShared(comp, g.save().SVM);
  EXPECT_EQ(*comp.current_Lvl, *late.current_Lvl);
  EXPECT_EQ(*comp.goldTranzistor_speed_Bust, *late.goldTranzistor_speed_Bust);
  EXPECT_EQ(comp.upPrgs.energy_UpTecno_Lv, 40);
  EXPECT_EQ(comp.upPrgs.drawingCost_UpTecno_Lv, 8);
  EXPECT_EQ(comp.allOpenLine, 9);

  // A level the line reaches is what the next save writes.
  (*comp.current_Lvl)[4] = 321;
  (*comp.timeFill_Now)[8] = 0.125;
  // Nothing hands the two changed values over first. They reach the stored text because comp
  // writes into the same vectors that the record serialises.
  g.save().SaveMn();
  const SaveMain stored = StoredRecord();
  EXPECT_EQ((*stored.current_Lvl)[4], 321);
  // 0.125 is a power of two, so it has an exact binary form and can be compared without a
  // tolerance.
  EXPECT_EQ((*stored.timeFill_Now)[8], 0.125);
}

TEST_F(LoaderNeighbours, MissingOrShortLineArraysAreMadeAndAtLeastOneLineIsOpen) {
  SaveMain r = LateGameRecord();
  r.allOpenLine = 0;
  // Two entries instead of nine: the 5 and 6 must stay in front and zeros fill the rest. The
  // emptied cost_Bust is filled with 1.0 instead, so the filler depends on the array.
  r.current_Lvl->assign({5, 6});
  r.cost_Bust->clear();
  Store(r);
  GameScene g(kStart);
  ComputerLineProgress& comp = *g.hub().computerLinePr;
  ExpectShared(comp, g.save().SVM);
  EXPECT_EQ(*comp.current_Lvl, (std::vector<int>{5, 6, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(*comp.cost_Bust, std::vector<double>(9, 1.0));
  // The stored 0 is raised to 1, so there is a line to work with.
  EXPECT_EQ(comp.allOpenLine, 1);
}

TEST_F(LoaderNeighbours, AReloadHandsTheNewRecordsArraysToTheDataCentre) {
  GameScene g(kStart);
  ComputerLineProgress& comp = *g.hub().computerLinePr;
  // Kept for its address alone. The reload may release the old vector, so it must not be
  // dereferenced afterwards.
  const std::vector<int>* before = comp.current_Lvl.get();
  Store(LateGameRecord());
  Loader::loader->LoadGame();
  // A reload swaps in the new record's arrays, unlike a full reset, which keeps the vectors and
  // rewrites their contents. The data centre must therefore take the new pointers, or it would go
  // on filling arrays that are no longer saved.
  EXPECT_NE(comp.current_Lvl.get(), before);
  ExpectShared(comp, g.save().SVM);
  EXPECT_EQ(*comp.limitProgressLvl, *LateGameRecord().limitProgressLvl);
  EXPECT_EQ(comp.upPrgs.energy_UpTecno_Lv, 40);
}

TEST_F(LoaderNeighbours, AFullResetRestartsTheDataCentreOnlyWhenItWasResearched) {
  for (bool researched : {true, false}) {
    SCOPED_TRACE(researched);
    // SetUp runs once for the whole test, not once per pass, so the second pass needs its own
    // empty store.
    PlayerPrefs::UseMemoryStore();
    SaveMain r = LateGameRecord();
    r.compLineResearched = researched;
    Store(r);
    GameScene g(kStart);
    ComputerLineProgress& comp = *g.hub().computerLinePr;
    const std::vector<int>* lines = comp.current_Lvl.get();

    Loader::loader->RestartGame();

    SaveMain& rec = g.save().SVM;
    ExpectShared(comp, rec);
    // Same vector as before the reset: it was rewritten in place and not replaced.
    EXPECT_EQ(comp.current_Lvl.get(), lines);
    // Holds in both passes: the reset clears the flag when it was set, and it stays clear
    // otherwise.
    EXPECT_FALSE(DataBaseResearh::instance->compLineResearched);
    if (researched) {
      // The start values differ by kind: levels go to 0, plain boosts to 1.0, gold transistor
      // boosts to 0.0. The energy upgrade goes to level -1 with a value of 1.0.
      EXPECT_EQ(*rec.current_Lvl, std::vector<int>(9, 0));
      EXPECT_EQ(*rec.profit_Bust, std::vector<double>(9, 1.0));
      EXPECT_EQ(*rec.goldTranzistor_cost_Bust, std::vector<double>(9, 0.0));
      EXPECT_EQ(comp.allOpenLine, 1);
      EXPECT_EQ(comp.MainTechoPoints, 0);
      EXPECT_EQ(comp.flops, 0.0);
      EXPECT_EQ(comp.allCompleted, 0);
      EXPECT_EQ(comp.handleDistrb_Current, 1);
      EXPECT_EQ(comp.upPrgs.energy_UpTecno_Lv, -1);
      EXPECT_EQ(comp.upPrgs.energy_UpTecno, 1.0);
    } else {
      // Never opened: the data centre keeps what it had.
      EXPECT_EQ(comp.allOpenLine, 9);
      EXPECT_EQ(comp.MainTechoPoints, 880);
      EXPECT_EQ(comp.allCompleted, 45);
    }
  }
}

// ---- module generator and research -----------------------------------------------------------

TEST_F(LoaderNeighbours, AFullResetGivesTheModuleGeneratorNewCardArrays) {
  Store(LateGameRecord());
  GameScene g(kStart);
  CardProgress& cards = *g.hub().cardProgress;
  // Shows that the old game really was loaded; without it, the zeros checked after the reset would
  // prove nothing.
  ASSERT_EQ(cards.totalCreatedCards, 128);

  Loader::loader->RestartGame();

  const SaveMain& r = g.save().SVM;
  // Each card bonus array must come back with exactly 33 entries, since vector equality compares
  // the length as well as the values.
  const std::vector<float> noBonus(33, 0.0f);
  EXPECT_EQ(*r.newCardBonusValue, noBonus);
  EXPECT_EQ(*r.firstCardBonusValue, noBonus);
  EXPECT_EQ(*r.seciondCardBonusValue, noBonus);
  EXPECT_EQ(*r.thirdCardBonusValue, noBonus);
  // The level of an absent new card is -1, while its bonus count is 0; the two fields have
  // different empty values.
  EXPECT_EQ(r.newCardLvl, -1);
  EXPECT_EQ(r.newCardBonusQuanity, 0);
  EXPECT_EQ(r.cardBonusQuanity, std::vector<int>(3, 0));
  EXPECT_EQ(r.byCardsSlots, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(cards.allCardDrawing, 0.0f);
  EXPECT_EQ(cards.drawingGets_lvl, 0);
  EXPECT_EQ(cards.generatrProgress, 0.0f);
  EXPECT_EQ(cards.generatorLvl, 0);
  EXPECT_EQ(cards.totalCreatedCards, 0);
  EXPECT_EQ(g.mn().maxAtomsLVL, 0);
  // The start step's fixes still hold.
  EXPECT_GE(cards.startGen_Drawing_Cost, 1);
  EXPECT_NE(cards.discount_StartGenAntimater, 0.0f);
}

TEST_F(LoaderNeighbours, AFullResetPutsEveryResearchBackToLevelZero) {
  Store(LateGameRecord());
  GameScene g(kStart);
  DataBaseResearh& d = *DataBaseResearh::instance;
  // Both preconditions must be nonzero or true first, so that the checks after the reset can tell
  // a cleared value from one that was never loaded.
  ASSERT_EQ(d.reactorEcxo_lvl, 10);
  ASSERT_TRUE(d.reactorResearchOpen);

  Loader::loader->RestartGame();

  // The list copies the levels at this point, so it has to be built after RestartGame. A new
  // research level must be added here by hand to be covered.
  for (int lvl : {d.antimaterMining_lvl, d.antimaterOffline_lvl, d.autoMerges_lvl, d.moreKnowledge_lvl,
                  d.offlineKnowledge_lvl, d.slotUp_lvl, d.reactor_lvl, d.reactorEcxo_lvl, d.neitrino_lvl,
                  d.studySpeed_lvl, d.carriage_lvl, d.antimaterCollider_lvl, d.particleQuaColl_lvl, d.firstMedal_lvl,
                  d.secondMedal_lvl, d.thirdMedal_lvl, d.fourthMedal_lvl, d.compLine_Profit_lvl,
                  d.compLine_Prestige_lvl, d.compLine_Offline_lvl, d.disc_StartGeneratorCard_lvl,
                  d.more_fragments_lvl, d.more_Drawing_lvl})
    EXPECT_EQ(lvl, 0);
  EXPECT_FALSE(d.reactorResearchOpen);
  EXPECT_FALSE(d.colliderResearchOpen);
  EXPECT_EQ(d.maxExzoInReactor, 4);
  // The next start reads the reset levels back.
  EXPECT_EQ(StoredRecord().reactorMaxExzo_Research, 0);
}

// ---- AI lab ----------------------------------------------------------------------------------

TEST_F(LoaderNeighbours, TheAiLabStartsFromTheRecordAndSavesItsLines) {
  const SaveMain late = LateGameRecord();
  Store(late);
  GameScene g(kStart);
  AI& ai = *g.hub().ai;
  // neironReady is a static of the class, so it outlives the scene and start-up has to set it
  // afresh from the record.
  EXPECT_EQ(AI::neironReady, 640);
  EXPECT_EQ(ai.neironPrinter.all_ordered_Neiron, 5000);
  EXPECT_EQ(ai.neironPrinter.val_Now_NeironCreated, 0.375f);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(ai.bonusLines[i].all_fillings, late.all_fillings_AILine[i]);
    EXPECT_EQ(ai.bonusLines[i].neironWorksAt, late.neironWorksAt_AILine[i]);
    EXPECT_EQ(ai.bonusLines[i].fillingNow, late.fillingNow_AILine[i]);
  }

  // The values fill all_fillings, neironWorksAt and fillingNow in that order, as the three checks
  // after the save show.
  ai.bonusLines[6] = {99, 8, 0.875};
  // Every local save writes the lines too.
  g.save().SaveMn();
  // The lab keeps its lines apart from the record, unlike the data centre's shared arrays. A
  // change to bonusLines shows up here because saving copies it over.
  EXPECT_EQ(g.save().SVM.all_fillings_AILine[6], 99);
  EXPECT_EQ(g.save().SVM.neironWorksAt_AILine[6], 8);
  EXPECT_EQ(g.save().SVM.fillingNow_AILine[6], 0.875);
}

TEST_F(LoaderNeighbours, TheAiLabSavesSevenLinesWhateverTheRecordHeld) {
  SaveMain r = LateGameRecord();
  r.all_fillings_AILine = {4, 5};
  r.neironWorksAt_AILine.clear();
  r.fillingNow_AILine.clear();
  Store(r);
  GameScene g(kStart);
  AI& ai = *g.hub().ai;
  EXPECT_EQ(ai.bonusLines[1].all_fillings, 5);
  EXPECT_EQ(ai.bonusLines[2].all_fillings, 0);
  EXPECT_EQ(ai.bonusLines[0].neironWorksAt, 0);

  ai.Save();
  const SaveMain& rec = g.save().SVM;
  // Saving writes the full seven entries whatever was loaded: {4, 5} becomes {4, 5, 0, 0, 0, 0,
  // 0}, and the two empty vectors become seven zeros.
  EXPECT_EQ(rec.all_fillings_AILine, (std::vector<int>{4, 5, 0, 0, 0, 0, 0}));
  EXPECT_EQ(rec.neironWorksAt_AILine, std::vector<int>(7, 0));
  EXPECT_EQ(rec.fillingNow_AILine, std::vector<double>(7, 0.0));
}

TEST_F(LoaderNeighbours, AFullResetEmptiesTheAiLab) {
  Store(LateGameRecord());
  GameScene g(kStart);
  AI& ai = *g.hub().ai;

  Loader::loader->RestartGame();

  EXPECT_EQ(AI::neironReady, 0);
  EXPECT_EQ(ai.neironPrinter.all_ordered_Neiron, 0);
  EXPECT_EQ(ai.neironPrinter.neiron_in_Porduct, 0);
  EXPECT_EQ(ai.neironPrinter.val_Now_NeironCreated, 0.0f);
  // The record is checked as well as the lab, because they hold separate copies. Clearing just the
  // lab would leave the old lines to come back at the next start.
  const SaveMain& rec = g.save().SVM;
  EXPECT_EQ(rec.all_fillings_AILine, std::vector<int>(7, 0));
  EXPECT_EQ(rec.neironWorksAt_AILine, std::vector<int>(7, 0));
  EXPECT_EQ(rec.fillingNow_AILine, std::vector<double>(7, 0.0));
  for (const AI::BonusLine& line : ai.bonusLines) {
    EXPECT_EQ(line.all_fillings, 0);
    EXPECT_EQ(line.neironWorksAt, 0);
    EXPECT_EQ(line.fillingNow, 0.0);
  }
}

TEST_F(LoaderNeighbours, ANewGameHasAnEmptyAiLab) {
  GameScene g(kStart);
  // Being static, this could still hold 640 from an earlier test in the same process, so a new
  // game has to set it to 0.
  EXPECT_EQ(AI::neironReady, 0);
  EXPECT_EQ(g.hub().ai->neironPrinter.all_ordered_Neiron, 0);
  EXPECT_EQ(g.hub().ai->bonusLines[0].all_fillings, 0);
}

}  // namespace
