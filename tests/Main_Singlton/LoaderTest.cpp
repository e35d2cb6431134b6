// Start-up, the full reset and the reload after a cloud load, in the main scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/AtomCreater.h"
#include "Engine/Core/Application.h"
#include "Main_Singlton/Loader.h"
#include "Shop/GiftShops.h"
#include "Math-Text-UI/TXTForm.h"
#include "SaveTestSupport.h"
#include "Upgrade/UpForReward.h"
#include "Upgrade/UpgForAntimater.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

using Engine::DateTime;
using Engine::PlayerPrefs;
using SaveTest::GameScene;
using SaveTest::LateGameRecord;
using SaveTest::LogCapture;
using SaveTest::StoredRecord;
using SaveTest::TestPayloadFormat;

// The clock starts at 10:00:00 and each tick adds a second, so after five ticks the key of a
// set-aside record ends in 100005.
const DateTime kStart{2024, 6, 1, 10, 0, 0, 0};

// Changes the store and nothing else. A scene built afterwards loads it, while a running one needs
// LoadGame.
void StoreLateGame() { PlayerPrefs::SetString("SVM", LateGameRecord().ToJson()); }

// One level per slot in slot order, so comparing two lists checks the position of each atom as
// well as its level. An empty slot reads -1.
std::vector<int> FieldLevels(const GameScene& g) {
  std::vector<int> levels;
  for (const Atom* a : g.hub().allSlots->atoms) levels.push_back(a->number);
  return levels;
}

// The field of a new game: 20 slots, level 0 atoms in the first two and -1 in the rest, which
// matches an atomQua of 2.
std::vector<int> NewField() {
  std::vector<int> f(20, -1);
  f[0] = f[1] = 0;
  return f;
}

class LoaderGame : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::UseMemoryStore(); }
};

TEST_F(LoaderGame, AFirstStartIsANewGame) {
  GameScene g(kStart);
  EXPECT_EQ(TXTForm::numberFormat, 1);
  EXPECT_EQ(g.mn().ScientistRank(), 0);
  EXPECT_EQ(g.mn().maxAtomsLVL, 0);
  EXPECT_EQ(FieldLevels(g), NewField());
  EXPECT_EQ(AtomCreater::atomQua, 2);
  EXPECT_EQ(Engine::Application::targetFrameRate, 60);
  // With no earlier save there is no exit time, so the optional must be empty and not hold some
  // default date.
  EXPECT_FALSE(g.save().dateTime_Exit.has_value());
}

TEST_F(LoaderGame, TheNumberFormatComesFromItsKey) {
  // Has to be stored before the scene is built, because start-up reads it. The value must differ
  // from the default of 1 to prove anything.
  PlayerPrefs::SetInt("NumberFormat", 2);
  GameScene g(kStart);
  EXPECT_EQ(TXTForm::numberFormat, 2);
}

// ---- full reset ------------------------------------------------------------------------------

TEST_F(LoaderGame, AFullResetStartsNewButKeepsQuantsAndTheCloudCopy) {
  // The values sit on both sides of the limit tested below, quants > 1: "Lrng2OpenPanel" goes at 0
  // and 1 and stays at 2 and 50.
  for (int quants : {0, 1, 2, 50}) {
    SCOPED_TRACE(quants);
    // Each pass changes and deletes keys, so it starts from an empty store.
    PlayerPrefs::UseMemoryStore();
    StoreLateGame();
    GameScene g(kStart);
    // Set after the scene is built, since loading puts the record's 12345 there.
    g.mn().quant = quants;
    for (const char* key : {"Lrng2OpenPanel", "music", "scienPoints", "SciensFirstOpen"})
      PlayerPrefs::SetString(key, key);
    PlayerPrefs::SetString("SVM.broken-20240101-000000", "{kept");
    g.save().saveCloud.SVM = "the last cloud copy";
    g.save().saveCloud.taps = 4;
    // Taken before the reset, so it is the exact text expected under "SaveCloud" afterwards.
    const std::string cloudCopy = g.save().saveCloud.ToJson();

    Loader::loader->RestartGame();

    EXPECT_EQ(PlayerPrefs::GetString("SaveCloud"), cloudCopy);
    EXPECT_EQ(PlayerPrefs::HasKey("Lrng2OpenPanel"), quants > 1);
    for (const char* gone : {"music", "scienPoints", "SciensFirstOpen", "Lang", Save::goldCardKey})
      EXPECT_FALSE(PlayerPrefs::HasKey(gone)) << gone;
    // The full key, time stamp included, is not on the reset's list, so the set-aside text of an
    // unreadable record stays available.
    EXPECT_EQ(PlayerPrefs::GetString("SVM.broken-20240101-000000"), "{kept");
    EXPECT_EQ(g.mn().quant, quants);
    EXPECT_EQ(g.mn().maxAtomsLVL, 0);
    EXPECT_EQ(g.mn().timeInGame_Achive, 0);
    EXPECT_EQ(g.mn().ScientistRank(), 0);
    EXPECT_EQ(FieldLevels(g), NewField());
    EXPECT_EQ(g.hub().upgradeMoney->createSpeedUP_Lv, 0);
    EXPECT_EQ(g.hub().upgForAntimater->mergeAtomPlusUPNew_Lv, 0);
    EXPECT_EQ(g.hub().upForReward->rwrdEnergyBonusUP_Lv, 0);
  }
}

// The reset saves at its end: a kill right after it starts the new game with the quants kept.
TEST_F(LoaderGame, AKillRightAfterAFullResetKeepsItsQuants) {
  SaveMain late = LateGameRecord();
  late.scoreAll = 1e20;  // an old double beside the big number: must not come back either
  PlayerPrefs::SetString("SVM", late.ToJson());
  {
    // The block ends this scene before the next one starts, and nothing in between saves. What the
    // second scene finds in the store was written by RestartGame or earlier.
    GameScene g(kStart);
    Loader::loader->RestartGame();
  }
  // Created after the reset, so it counts what the second start logs and nothing from the first
  // scene.
  LogCapture log;
  GameScene next(kStart);
  EXPECT_EQ(next.mn().quant, 12345);
  EXPECT_EQ(next.mn().maxAtomsLVL, 0);
  // 0 here means neither the big number nor the old 1e20 beside it was carried into the new game.
  EXPECT_EQ(next.mn().enegry_scoreAll.vaL, 0.0f);
  EXPECT_EQ(FieldLevels(next), NewField());
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(LoaderGame, AFullResetKeepsOnlyWhatNoResetTouchesOfTheRecord) {
  StoreLateGame();
  GameScene g(kStart);
  // Copies of the shared pointers, not of the vectors. They keep the arrays alive over the reset,
  // so both the address and the new contents can be checked at the end.
  const auto lines = g.save().SVM.current_Lvl;
  const auto bonuses = g.save().SVM.reactorFilling_Bonus_Lvl;
  Loader::loader->RestartGame();

  // Read from the store, not from memory: RestartGame has to have saved by the time it returns.
  const SaveMain saved = StoredRecord();
  const SaveMain late = LateGameRecord();
  EXPECT_EQ(saved.idPlayer, late.idPlayer);
  EXPECT_EQ(saved.playerName, late.playerName);
  EXPECT_EQ(saved.player_ServerId, late.player_ServerId);
  EXPECT_EQ(saved.historyParticipations_Online, late.historyParticipations_Online);
  EXPECT_EQ(saved.saveOnlineFirst, late.saveOnlineFirst);
  EXPECT_EQ(saved.mainOnlineScore, late.mainOnlineScore);
  // The reactor and the collider start new: no rods, the first four rod slots open, only the
  // new game's trap open.
  EXPECT_EQ(saved.rodsNumber, std::vector<int>(24, -1));
  EXPECT_EQ(saved.openSlotsForRods, (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  std::vector<bool> newTraps(16, false);
  newTraps[8] = true;
  EXPECT_EQ(saved.trapStatus, newTraps);
  // Owners the scene does not hold yet start new as well instead of keeping the old game.
  EXPECT_EQ(saved.photoScient, std::vector<int>(12, -1));
  EXPECT_EQ(saved.lvlScient, std::vector<int>(12, -1));
  EXPECT_EQ(saved.knowScient, std::vector<float>(12, 0.0f));
  EXPECT_EQ(saved.timerStudy, std::vector<int>(12, 0));
  EXPECT_EQ(saved.cardLvl, std::vector<int>(3, -1));
  EXPECT_EQ(saved.rodProdLvl, 0);
  // The shop's gift countdown starts over (it was 420 in the old game).
  EXPECT_GT(saved.timerGitf_Quants, 0);
  EXPECT_LE(saved.timerGitf_Quants, GiftShops::gitfTime_Base);
  EXPECT_EQ(*saved.current_Lvl, std::vector<int>(9, 0));
  // The opened data centre restarts its lines: levels 0, transistor boosts 1.
  EXPECT_EQ(*saved.profit_Bust, std::vector<double>(9, 1.0));
  // Shared arrays are reset in place: whoever holds them sees the new game.
  EXPECT_EQ(g.save().SVM.current_Lvl, lines);
  EXPECT_EQ(*lines, std::vector<int>(9, 0));
  EXPECT_EQ(g.save().SVM.reactorFilling_Bonus_Lvl, bonuses);
  EXPECT_EQ(*bonuses, std::vector<int>(6, 0));
}

// ---- reload after a cloud load ---------------------------------------------------------------

TEST_F(LoaderGame, AReloadReplacesTheRunningGame) {
  GameScene g(kStart);
  // Lets a new game run for a while first, so the reload has live state to replace.
  g.Ticks(5);
  StoreLateGame();
  // Loads whatever is stored under "SVM" into the scene that is already running.
  Loader::loader->LoadGame();
  EXPECT_EQ(g.mn().maxAtomsLVL, 1530);
  EXPECT_EQ(g.mn().quant, 12345);
  EXPECT_EQ(FieldLevels(g), LateGameRecord().atomsNumber);
  EXPECT_EQ(AtomCreater::atomQua, 17);
  // The key appears after a reload that worked; the payloads rejected further down must not set
  // it.
  EXPECT_TRUE(PlayerPrefs::HasKey("gamerewiev"));
  // The tick goes on and saves the reloaded game.
  g.Ticks(30);
  EXPECT_EQ(StoredRecord().maxAtomsLVL, 1530);
}

TEST_F(LoaderGame, AReloadOfAnUnreadableRecordKeepsTheRunningGame) {
  GameScene g(kStart);
  g.Ticks(5);
  // Changed in memory and not saved, so the 77 survives if the running game is left alone.
  g.mn().quant = 77;
  // Cut off after the colon, so it cannot be parsed as JSON.
  PlayerPrefs::SetString("SVM", "{\"quant\":");
  LogCapture log;
  Loader::loader->LoadGame();
  EXPECT_EQ(g.mn().quant, 77);
  // Five ticks were played before the failed load; a restart would have put this back to 0.
  EXPECT_EQ(g.mn().timeInGame_Achive, 5);
  bool ok = false;
  const SaveMain saved = StoredRecord(&ok);
  // Stops here if the stored text is still unreadable, because the fields of saved would then mean
  // nothing.
  ASSERT_TRUE(ok);
  // The running game has been saved over the bad text, including the 77 that existed in memory
  // alone.
  EXPECT_EQ(saved.quant, 77);
  // The unreadable text is kept under a key made from the game's date and time, so overwriting
  // "SVM" does not lose it.
  EXPECT_EQ(PlayerPrefs::GetString("SVM.broken-20240601-100005"), "{\"quant\":");
  EXPECT_GE(log.Errors(), 1);
}

class CloudReload : public LoaderGame {
 protected:
  // Encodes with the format the tests also install as the scene's _formater, so DeserData can
  // decode the result.
  std::vector<std::uint8_t> Bytes(const SaveCloudGoogle& p) { return *TestPayloadFormat().Write(p, nullptr); }
};

TEST_F(CloudReload, APayloadRestoresItsKeysAndReloadsTheGame) {
  GameScene g(kStart);
  // Must be in place before DeserData runs, which decodes biteDatas with it.
  g.save()._formater = std::make_unique<TestPayloadFormat>();
  PlayerPrefs::SetString("ColliderFirstOpen", "ColliderFirstOpen");
  SaveCloudGoogle p;
  p.SVM = LateGameRecord().ToJson();
  // Payload fields and store keys do not always share a name: genCardLvlA ends up under
  // "cardGenLVL", createdCardA under "createdCardStr", and goldCardCyrcle under
  // "GoldCardForOldPlayer".
  p.taps = 9;
  p.genCardLvlA = 4;
  p.createdCardA = 6;
  p.SciensFirstOpen = true;
  p.gamerewiev = true;
  p.goldCardCyrcle = true;
  g.save().biteDatas = Bytes(p);

  g.save().DeserData();
  EXPECT_EQ(PlayerPrefs::GetString("SVM"), p.SVM);
  EXPECT_EQ(PlayerPrefs::GetInt("taps"), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("cardGenLVL"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("createdCardStr"), 6);
  EXPECT_EQ(PlayerPrefs::GetString("SciensFirstOpen"), "SciensFirstOpen");
  EXPECT_EQ(PlayerPrefs::GetString("GoldCardForOldPlayer"), "GoldCardForOldPlayer");
  EXPECT_TRUE(PlayerPrefs::HasKey("ColliderFirstOpen"));  // a false flag deletes nothing
  // The test does not call LoadGame itself: DeserData restores the keys and then reloads the
  // running game from them.
  EXPECT_EQ(g.mn().maxAtomsLVL, 1530);
  EXPECT_EQ(g.save().saveCloud.taps, 9);
}

TEST_F(CloudReload, PayloadsThatHoldNoGameChangeNothing) {
  SaveCloudGoogle empty;
  // A game that is no JSON object; one with values out of range loads repaired
  // (SaveRepairTest.cpp).
  SaveCloudGoogle unreadable;
  // Valid JSON, but an array at the top level, so it is refused as a whole and not repaired.
  unreadable.SVM = R"([{"atomsNumber":[9999]}])";
  const std::vector<std::uint8_t> garbage{'n', 'o', 'p', 'e'};
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* logged;
  } cases[] = {
      {"no bytes", {}, "Нет строки, либо она пустая"},
      {"not a payload", garbage, "Ошибка в десерилизаторе Exception e "},
      {"a payload without a game", Bytes(empty), "no saved game"},
      {"a payload whose game cannot be read", Bytes(unreadable), "not a JSON object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::UseMemoryStore();
    GameScene g(kStart);
    g.save()._formater = std::make_unique<TestPayloadFormat>();
    // Thirty ticks are enough for a save to happen, so before holds a real record to compare with.
    g.Ticks(30);
    const std::string before = PlayerPrefs::GetString("SVM");
    // Changed after that save, so a needless reload from "SVM" would bring back the older number
    // and fail the check below.
    g.mn().quant = 31;
    LogCapture log;
    g.save().biteDatas = c.bytes;
    g.save().DeserData();
    EXPECT_EQ(PlayerPrefs::GetString("SVM"), before);
    EXPECT_EQ(g.mn().quant, 31);
    EXPECT_EQ(g.mn().timeInGame_Achive, 30);
    EXPECT_FALSE(PlayerPrefs::HasKey("gamerewiev"));
    // Adds up the three levels, so the text must be logged exactly once, whatever level a case
    // uses.
    EXPECT_EQ(log.Count(Engine::Debug::Level::Message, c.logged) + log.Warnings(c.logged) + log.Errors(c.logged), 1);
  }
}

}  // namespace
