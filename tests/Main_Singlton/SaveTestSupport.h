/*
 * Gives save tests a filled record, a running main scene, a reader for the stored record, a log
 * collector and a simple cloud payload format. A test usually puts a record into PlayerPrefs,
 * constructs GameScene so that the start loads it, moves time with Step or Ticks, and reads the
 * result back with StoredRecord. The settings store, the log sink and the engine time are shared
 * by the whole process, so the order matters: choose the store and create the LogCapture before
 * the scene whose start they should cover, and destroy one scene before building the next.
 */
#pragma once
// Shared by the save tests, the kill test and the save benchmarks: a late-game record with every
// array full, the main scene with the save wiring on a manual clock, and a log capture.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Json/JsonFields.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/SaveControler.h"
#include "Main_Singlton/SaveMain.h"
#include "Scenes/GameStatics.h"
#include "Scenes/MainScene.h"
#include "Scenes/SaveWiring.h"

namespace SaveTest {

// A game far along: high atoms on every slot, big numbers, every table-backed level set, every
// array at its full length and the nested texts filled (with quotes, escapes and non-ASCII).
inline SaveMain LateGameRecord() {
  // The loops below append with push_back, so they count on those arrays being empty in a default
  // record.
  SaveMain r;
  r.quant = 12345;
  r.quantAchive = 23456;
  // Energy is a value and a power kept in separate fields. A load prefers this pair to the old
  // double fields when a record holds both.
  r.scoreAll_Value = 7.25f;
  r.scoreAll_Pow = 1650;
  r.scoreNow_Value = 3.0517578f;
  r.scoreNow_Pow = 1649;
  r.antimatterScore = 9.87654e8f;
  r.neitrinoScore = 4.5e6f;
  r.atomLvlNow = 1416;
  r.tapsAll = 150;
  r.tapsAll_Achive = 987654;
  r.autoMerging = 321;
  r.maxAtomsLVL = 1530;
  r.maxAtomsLVL_Now = 1502;
  r.weghtprestigeIncrease = 17;
  // Must lie in 0 to 42 to be applied; a number outside that range leaves the current rank as it
  // was.
  r.sciensStatus = 31;
  r.allAtomsCreated_Achive = 4000000;
  r.timeInGame_Achive = 3600000;
  r.prestigeScore_Achive = 9.1e6f;
  r.antimatterScore_Achive = 2.5e9f;
  r.coughtParticle_Achive = 77777;
  r.resetPrestige_Achive = 412;
  r.bonus_Legendary_Sciens = 240;
  r.bonus_Legendary_Reactor = 515;
  // Slots 3, 10 and 17 come out empty (-1), the others hold 1480 + i. With 20 slots that makes 17
  // atoms, the count the reload test expects.
  for (int i = 0; i < MainScene::slotCount; ++i) r.atomsNumber.push_back(i % 7 == 3 ? -1 : 1480 + i);
  r.reactorResearchOpen = true;
  r.rodProdLvl = 9;
  r.actionCount = 33;
  r.ReactorLvl = 17;
  r.maxLvlReactorUp = false;
  *r.reactorFilling_Bonus_Lvl = {3, 2, 4, 1, 2, 5};
  // Shop levels are cut to their tables on saving: 80 here would be stored as 50. The levels must
  // stay within the tables for a resaved record to equal this one.
  r.createSpeedUP_Lv = 50;
  r.twoAtomsChanceUP_Lv = 60;
  r.atomPlusOneLvlUP_Lv = 44;
  r.offlineUP_Lv = 30;
  r.amnimaterBoost_Lv = 1800;
  r.mergeAtomPlusUPNew_Lv = 150;
  r.morePreatigeUP_Lv = 120;
  r.weightPerstigeUP_Lv = 99;
  r.rwrdEnergyBonusUP_Lv = 2100;
  r.energyTimer = 0;
  r.antimaterTimer = 0;
  r.creatorTimer = 0;
  r.scienceLockOpen = true;
  r.knowledge = 6.02e9f;
  r.knowledgeAchive = 8.8e10f;
  r.antimaterMiningLvl_Research = 40;
  r.antimaterOfflineLvl_Research = 12;
  r.autoMergingLvl_Research = 25;
  r.moreKnowLvl_Research = 60;
  r.offlineKnowLvl_Research = 14;
  r.slotUp_Research = 8;
  r.reactorLvl_Research = 150;
  r.reactorMaxExzo_Research = 10;
  r.neitrinoLvl_Research = 33;
  r.studySpeedLvl_Research = 21;
  r.byCardsSlots = {true, true, false};
  r.aiOpenStatus = true;
  r.colliderOpen = true;
  r.carriageCollLvl_Research = 3;
  r.antCollLvl_Research = 70;
  r.particlCollLvl_Research = 18;
  r.firstMedal_lvl = 5;
  r.secondMedal_lvl = 4;
  r.thirdedal_lvl = 3;
  r.fourthMedal_lvl = 2;
  r.compLine_Profit_lvl = 11;
  r.compLine_Prestige_lvl = 9;
  r.compLine_Offline_lvl = 7;
  r.disc_StartGeneratorCard_lvl = 6;
  r.more_fragments_lvl = 5;
  r.more_Drawing_lvl = 4;
  r.MainTechoPoints = 880;
  r.MainTechoPoints_Ach = 12000;
  // Must be true for the techno levels further down to survive: with the data centre closed they
  // are saved as -1, and autoMerge_UpTechno_Lv as 0.
  r.compLineResearched = true;
  r.allCompleted = 45;
  r.allOpenLine = 9;
  r.allOpenTechnology = 8;
  r.gettingTechnoPoints = 3;
  // Far outside the range of float and compared exactly after loading, so it shows any step that
  // narrows the number or drops digits from its text.
  r.technoResurs = 1.234567890123e250;
  *r.current_Lvl = {120, 110, 100, 90, 80, 70, 60, 50, 40};
  *r.profit_Bust = {1.5, 2.25, 3.375, 5.0625, 7.59375, 11.390625, 17.0859375, 25.62890625, 38.443359375};
  *r.cost_Bust = {0.9, 0.81, 0.729, 0.6561, 0.59049, 0.531441, 0.4782969, 0.43046721, 0.387420489};
  *r.speed_Bust = {1.1, 1.21, 1.331, 1.4641, 1.61051, 1.771561, 1.9487171, 2.14358881, 2.357947691};
  *r.timeFill_Now = {0.5, 1.25, 2.125, 3.0625, 4.03125, 5.015625, 6.0078125, 7.00390625, 8.001953125};
  *r.limitProgressLvl = {4, 4, 4, 3, 3, 3, 3, 3, 2};  // the milestones of the levels above
  *r.goldTranzistor_profit_Bust = {2, 2, 2, 3, 3, 3, 4, 4, 4};
  *r.goldTranzistor_cost_Bust = {0.5, 0.5, 0.5, 0.4, 0.4, 0.4, 0.3, 0.3, 0.3};
  *r.goldTranzistor_speed_Bust = {1.5, 1.5, 1.5, 1.75, 1.75, 1.75, 2, 2, 2};
  r.goldBilet = 13;
  r.getingLastBonusDataBase = true;
  r.handleDistrb_Current = 6;
  r.give_Player_HandleDistib = true;
  r.energy_UpTecno_Lv = 40;
  r.knowledge_UpTecno_Lv = 30;
  r.neitrino_UpTecno_Lv = 25;
  r.antimater_UpTecno_Lv = 20;
  r.autoMerge_UpTechno_Lv = 15;
  r.trapCollider_UpTecno_Lv = 10;
  r.chargeCollider_UpTecno_Lv = 35;
  r.cardGenerationSpeed_UpTecno_Lv = 12;
  r.drawingCost_UpTecno_Lv = 8;
  // Year, month, day, hour, minute, second. All six are needed and must form a real date,
  // otherwise the load leaves no exit time. Against the default clock the player has been away 14
  // days, 20:14:51.
  r.dateSV = {2024, 5, 17, 13, 45, 9};
  for (int i = 0; i < 24; ++i) r.rodsNumber.push_back(i % 5 == 4 ? -1 : 20 + i % 17);
  for (int i = 0; i < 24; ++i) r.openSlotsForRods.push_back(i < 20 ? 1 : 0);
  for (int i = 0; i < 12; ++i) {
    // As the game writes them: an empty seat has no portrait and no doubling.
    r.photoScient.push_back(i < 10 ? i * 3 % 11 : -1);
    r.lvlScient.push_back(i < 10 ? 14 + i : -1);
    r.knowScient.push_back(i < 10 ? 1.5e4f * static_cast<float>(i + 1) : 0.0f);
    // Seat 0 gets 0 and seat 1 gets 60. The start takes one second off each but stops at zero, so
    // a resave holds 0 and 59.
    r.timerRewScient.push_back(i < 10 ? i * 60 : 0);
    r.timerStudy.push_back(i % 3 == 0 ? 3600 + i : 0);
    r.univerSlotBought.push_back(i % 4 == 1);
  }
  // The data centre's seat empty, as a record of a game would have it.
  r.legendVariant = {0, 1, 2, -1, 4};
  // Index 3 is the empty seat; the legend arrays run in parallel, so -1 here has to line up with
  // the -1 in legendVariant.
  r.legendLevel = {49, 30, 12, -1, 5};
  r.legendStudyTimer = {0, 1200, 0, 0, 86400};
  r.bonus_Legendary_Collider = 412.5;
  r.colliderMultiplier = 7.5e12;
  r.colliderAttempt = 28.5f;
  r.colliderBoxAntimaterNow = 3.14159f;
  for (int i = 0; i < 16; ++i) {
    // The first 14 of 16 traps are on, with levels falling from 27 to 14; the last two have zero
    // level and profit.
    r.trapStatus.push_back(i < 14);
    r.levelVolumeTraps.push_back(i < 14 ? 27 - i : 0);
    r.profitTraps.push_back(i < 14 ? 1.0e9 / (i + 1) : 0.0);
  }
  r.allRecievedMedals = 5;
  r.timerMedals = {0, 120, 900, 45, 600};
  r.quaUses = {5, 10, 1, 0, 1};
  r.workingTimer = {60, 0, 0, 30, 0};
  r.neironReady = 640;
  r.all_ordered_Neiron = 5000;
  r.all_ordered_Quant_Neiron = 250;
  r.neiron_in_Porduct = 12;
  r.val_Now_NeironCreated = 0.375f;
  r.all_fillings_AILine = {10, 20, 30, 40, 50, 60, 70};
  r.neironWorksAt_AILine = {1, 2, 3, 4, 5, 6, 7};
  r.fillingNow_AILine = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7};
  // Both gift countdowns lose a second during the scene's start, so an immediate resave holds 179
  // and 419.
  r.timerGitf_Anitmater = 180;
  r.timerGitf_Quants = 420;
  // Has to be true as well as compLineResearched, or the load sets cardGenerationSpeed_UpTecno_Lv
  // and drawingCost_UpTecno_Lv to -1.
  r.cardGeneratorOpen = true;
  r.allCardDrawing = 123456.5f;
  r.drawingGets_lvl = 306;
  r.generatrProgress = 0.625f;
  r.cardLvl = {12, 9, 14};
  r.cardBonusQuanity = {4, 3, 5};
  for (int i = 0; i < 33; ++i) {
    // The four lists are non-zero at different indices (here 0, 4, 8 and so on, in the next 1, 6,
    // 11), so lists swapped on the way through a save would not compare equal.
    r.firstCardBonusValue->push_back(i % 4 == 0 ? 0.5f * static_cast<float>(i + 1) : 0.0f);
    r.seciondCardBonusValue->push_back(i % 5 == 1 ? 1.25f * static_cast<float>(i) : 0.0f);
    r.thirdCardBonusValue->push_back(i % 3 == 2 ? 0.1f * static_cast<float>(i) : 0.0f);
    r.newCardBonusValue->push_back(i % 6 == 0 ? 2.0f : 0.0f);
  }
  r.startGen_TotalVal = 14;
  r.startGen_Drawing_Cost = 35;
  r.discount_StartGenAntimater = 0.85f;
  r.time_generation = 95;
  r.totalCreatedCards = 128;
  r.already_Purchased = 22;
  r.quaDrawingByNow = 3;
  r.newCardLvl = 7;
  r.newCardBonusQuanity = 5;
  // In a raw string the backslashes are real characters. This text is itself JSON, so writing it
  // into the record escapes its quotes and backslashes a second time, and reading must undo
  // exactly one layer.
  r.saveOnlineFirst = R"({"gunLvl":41,"blocks":[1,2,3],"name":"Ünïcode \"quoted\" \\ back"})";
  r.saveOnlineFirst_BonusForProgress = R"({"lines":[{"status":1,"value":2.5}]})";
  r.historyParticipations_Online = R"({"events":[{"eventNumber":7,"place":3},{"eventNumber":8,"place":12}]})";
  // Deliberately compact: a save writes these lines back in their full form, so this field differs
  // after a resave.
  r.onlineBonuses = R"({"antimater_inc_Timer":120,"antimater_WorkNum":2})";
  r.idPlayer = "Xk3bQ9zT1mPa7Lw2";
  r.playerName = "Мария";
  r.player_ServerId = 48213;
  r.mainOnlineScore = 5150;
  r.eventNumber = 9;
  r.curentTimeToEnd = 43210;
  return r;
}

// Lines of the engine log while alive.
class LogCapture {
 public:
  LogCapture() {
    // The sink keeps the address of this object, which is why copying is deleted.
    Engine::Debug::SetSink([this](Engine::Debug::Level level, std::string_view line) {
      std::lock_guard<std::mutex> lock(mutex_);
      // The line arrives as a view, so its text is copied to outlast the call.
      lines_.push_back({level, std::string(line)});
    });
  }
  // Installs an empty sink, not the one that was there before, so captures must follow one another
  // and not nest.
  ~LogCapture() { Engine::Debug::SetSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(Engine::Debug::Level level, std::string_view containing = {}) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    // An empty search text is found in every line, so the default argument counts all lines of the
    // level.
    for (const auto& l : lines_)
      if (l.level == level && l.text.find(containing) != std::string::npos) ++n;
    return n;
  }
  int Errors(std::string_view containing = {}) const { return Count(Engine::Debug::Level::Error, containing); }
  int Warnings(std::string_view containing = {}) const { return Count(Engine::Debug::Level::Warning, containing); }

 private:
  struct Line {
    Engine::Debug::Level level;
    std::string text;
  };
  // Mutable so that the const Count can lock it.
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

// The main scene with the save wiring, headless on a manual clock, over whatever settings store
// is current (the caller picks it, so that two scenes one after the other are a restart).
struct GameScene {
  std::shared_ptr<Engine::ManualClock> clock;
  std::unique_ptr<Engine::Scene> scene;
  MainScene main;
  SaveControler* controler = nullptr;

  // beforeBegin sees the built scene before any of its callbacks has run.
  explicit GameScene(Engine::DateTime local = Engine::DateTime{2024, 6, 1, 10, 0, 0, 0},
                     const std::function<void(MainScene&)>& beforeBegin = {})
      : clock(std::make_shared<Engine::ManualClock>(local)) {
    RegisterGameStatics();
    scene = std::make_unique<Engine::Scene>(clock);
    main = MainScene::Build(*scene);
    // Needs the hub and the "Managers" object, so it has to come after Build and before Begin.
    controler = BuildSaveWiring(*scene, *main.hub, scene->Find("Managers"));
    if (beforeBegin) beforeBegin(main);
    scene->Begin();
    // Runs a frame without moving the clock; once the constructor returns, the record is loaded
    // and the first tick has already happened.
    scene->Frame();
  }
  ~GameScene() {
    // Destroyed by hand because members would otherwise go only after this body, when the engine
    // time is already reset. No quit notification is sent, so progress since the last save is
    // lost, as in a kill.
    scene.reset();
    Engine::Time::Reset();
  }
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  // The hub and what it points to belong to the scene; do not keep these references past this
  // object.
  LnObj& hub() const { return *main.hub; }
  MnPr& mn() const { return *main.hub->mnPr; }
  Save& save() const { return *main.hub->save; }

  void Step(double seconds) {
    // The clock moves first so that the frame sees the new time. However long the step, only one
    // frame runs.
    clock->Advance(seconds);
    scene->Frame();
  }
  // n whole ticks of the one-second loop.
  void Ticks(int n) {
    // One frame per second, unlike a single Step(n). From a fresh start 29 ticks write no save and
    // the 30th does.
    for (int i = 0; i < n; ++i) Step(1.0);
  }
};

// The record under "SVM", read with every check; fails the caller's expectations through ok.
inline SaveMain StoredRecord(bool* ok = nullptr, std::vector<std::string>* problems = nullptr) {
  SaveMain r;
  // A missing key counts as a failed read and leaves problems untouched. The caller then gets a
  // default record, so pass ok wherever defaults could pass for saved values.
  const bool read = Engine::PlayerPrefs::HasKey("SVM") &&
                    SaveMain::FromJson(Engine::PlayerPrefs::GetString("SVM"), r, problems);
  if (ok) *ok = read;
  return r;
}

}  // namespace SaveTest

namespace SaveTest {

// A cloud payload format for tests: a marker line, then the payload's JSON.
class TestPayloadFormat final : public ICloudPayloadFormat {
 public:
  static constexpr std::string_view marker = "nucleon-test-payload\n";

  std::optional<std::vector<std::uint8_t>> Write(const SaveCloudGoogle& payload, std::string*) override {
    // The marker ends in a newline, so the JSON starts directly after it, where Read cuts.
    const std::string text = std::string(marker) + payload.ToJson();
    return std::vector<std::uint8_t>(text.begin(), text.end());
  }
  std::optional<SaveCloudGoogle> Read(std::span<const std::uint8_t> bytes, std::string* error) override {
    const std::string text(bytes.begin(), bytes.end());
    // Input shorter than the marker, even empty, compares unequal and is refused. Refusals write
    // through error, so it must not be null.
    if (text.compare(0, marker.size(), marker) != 0) {
      *error = "not a test payload";
      return std::nullopt;
    }
    auto j = Engine::Json::Parse(std::string_view(text).substr(marker.size()), error);
    if (!j) return std::nullopt;
    SaveCloudGoogle payload;
    // Strict: a single reported problem refuses the whole payload instead of returning a partly
    // read one.
    if (!Engine::Json::ReadRecord(*j, payload).empty()) {
      *error = "not a payload record";
      return std::nullopt;
    }
    return payload;
  }
};

}  // namespace SaveTest
