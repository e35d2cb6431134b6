/*
 * Moves the game's state between the live managers, the record SVM, PlayerPrefs and a cloud
 * payload. Awake checks the stored JSON and keeps the parsed result; LoadMn turns it into SVM, and
 * ApplyLoadRules hands the values to the managers. The Appoint methods then fill atoms, rods,
 * traps, scientists and medals from the same SVM. SaveMn goes the other way: CopyLiveState
 * refreshes SVM, which is written as one text. Losing focus stores just the time, and regaining it
 * pays the offline bonus. SerData and DeserData wrap the same JSON for the cloud.
 */
#include "Main_Singlton/Save.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "Ads/RewBlocks/AntimaterBonus.h"
#include "Ads/RewBlocks/CreateTimeBonus.h"
#include "Ads/RewBlocks/DoubleEnergyProfit.h"
#include "Atoms/AllSlots.h"
#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Card_Generator/ByDrawForKnow.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/EnergoCard.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Collider/AllTraps.h"
#include "Collider/DataBaseCollider.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/GoldTranzistorPanel.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/Json/JsonFields.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/CloudPayloadFormatNrbf.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/SaveControler.h"
#include "Math-Text-UI/LargeNum.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalManag.h"
#include "Medals/SredingerPanel.h"
#include "OfflineBonus/OfflineBonus.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/ReactorProgress.h"
#include "Shop/GiftShops.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AIFrame.h"
#include "Sciens/AllScienist.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Upgrade/UpForReward.h"
#include "Upgrade/UpgForAntimater.h"
#include "Upgrade/UpgradeMoney.h"

using Engine::PlayerPrefs;

namespace {

// Null while no hub exists, so each user in this file tests the result before going through it.
LnObj* Hub() { return LnObj::sin; }

// Prefers the registered instance and falls back to the hub's reference. Loading and saving both
// use this lookup, so they work on the same object; null means there is no research in the scene.
DataBaseResearh* Research() {
  if (DataBaseResearh::instance) return DataBaseResearh::instance;
  return Hub() ? Hub()->dataBaseResearh : nullptr;
}

// Asks in the opposite order from the other lookups: the hub's reference wins, and the static
// instance is the fallback.
DataBaseCollider* Collider() {
  if (Hub() && Hub()->dataBaseCollider) return Hub()->dataBaseCollider;
  return DataBaseCollider::instance;
}

DataBaseReactor* Reactor() {
  if (DataBaseReactor::instanse) return DataBaseReactor::instanse;
  return Hub() ? Hub()->dataBaseReactor : nullptr;
}

DataMedals* Medals() {
  if (DataMedals::instanse) return DataMedals::instanse;
  return Hub() ? Hub()->dataMedals : nullptr;
}

template <class T>
bool Filled(const std::vector<T*>& v) {
  // An empty list means the objects are not there yet. Saving such a list would replace the stored
  // entries with nothing, so the save steps ask this first.
  return !v.empty();
}

// A level saved no higher than the last index of its price table.
int CappedLevel(int level, size_t tableSize) {
  // Without a table there is nothing to cap against, and the line below would turn every level
  // into -1. With 20 prices the highest saved level is 19: level 20 is stored as 19, level 7 stays
  // 7.
  if (tableSize == 0) return level;
  return std::min(level, static_cast<int>(tableSize) - 1);
}

// Keeps a log line short when a text has many problems: seven of them give the first five, parted
// by semicolons, and then "; and 2 more".
std::string Joined(const std::vector<std::string>& problems) {
  std::string out;
  const size_t shown = std::min<size_t>(problems.size(), 5);
  for (size_t i = 0; i < shown; ++i) {
    if (i) out += "; ";
    out += problems[i];
  }
  if (problems.size() > shown) out += "; and " + std::to_string(problems.size() - shown) + " more";
  return out;
}

// Assigns the contents, keeping the vector (and whoever shares it).
template <class T>
void ResetInPlace(SaveMain::Shared<T>& kept, SaveMain::Shared<T>& fresh) {
  // After this both pointers can be followed. The contents are copied into the old vector, so
  // whoever holds it sees the fresh values at once.
  if (!kept) kept = std::make_shared<std::vector<T>>();
  *kept = *fresh;
  // The fresh record now points at the old vector too. When it is moved into SVM later, the record
  // and the outside holders still share one vector; without this line their changes would go to a
  // vector that is no longer saved.
  fresh = kept;
}

}  // namespace

Save::Save() : _formater(std::make_unique<CloudPayloadFormatNrbf>()) {}
Save::~Save() = default;

// A second object does not take over the instance, but it still checks the stored record for its
// own use.
void Save::Awake() {
  if (!instance) instance = this;
  CheckStoredRecord();
}

void Save::OnDestroy() {
  // The test matters when a second object is destroyed: it must not clear the pointer to the one
  // still registered.
  if (instance == this) instance = nullptr;
}

// Takes the clock of its own scene, then that of the active scene, then the system's. The dates
// stored and the dates compared with them thus come from the same source as long as a scene
// exists.
Engine::DateTime Save::LocalNow() const {
  if (gameObject()) return scene().clock().LocalNow();
  if (Engine::Scene* s = Engine::Scene::active()) return s->clock().LocalNow();
  return Engine::SystemClock().LocalNow();
}

// A text that is no JSON object is moved aside before any manager of the creation stage looks
// for "SVM", so the whole start sees a new game rather than half of one. Any other text loads,
// each value the game cannot hold repaired on its own.
void Save::CheckStoredRecord() {
  // Drops an earlier result first, so a start without a stored record cannot leave an old one
  // behind for LoadMn.
  checked_.reset();
  if (!PlayerPrefs::HasKey(recordKey)) return;
  std::string text = PlayerPrefs::GetString(recordKey);
  SaveMain record;
  std::vector<std::string> problems;
  if (SaveMain::FromJson(text, record, &problems)) {
    LogRepairs(problems);
    // Keeps the parsed record together with the exact text it came from. LoadMn compares that text
    // before it trusts the parse.
    checked_.emplace(std::move(text), std::move(record));
    return;
  }
  // The copy is written before the key is deleted, so the text exists in at least one place
  // throughout. With the key gone, StartBLock returns false and the game starts as new.
  KeepAside(text, problems);
  PlayerPrefs::DeleteKey(recordKey);
}

// Returns the key under which the text lies, an existing one or a new one. It leaves the "SVM" key
// alone; deleting it is up to the caller, since DeserData passes a text that is not stored there.
std::string Save::KeepAside(const std::string& text, const std::vector<std::string>& problems) {
  const std::string prefix = brokenKeyPrefix;
  // A start that found this text before and did not get to save a new game over it.
  for (const std::string& key : PlayerPrefs::Store()->Keys()) {
    // Both the prefix and the whole text must match. Repeated starts with the same unreadable text
    // thus reuse one copy instead of filling the store.
    if (key.compare(0, prefix.size(), prefix) == 0 && PlayerPrefs::GetString(key) == text) {
      Engine::Debug::LogError("Save: the saved game under \"SVM\" cannot be read (" + Joined(problems) +
                              "); it was kept before under \"" + key + "\"");
      return key;
    }
  }
  const Engine::DateTime now = LocalNow();
  char stamp[32];
  // Fixed widths with leading zeros, so 09:07:03 becomes 090703 and the keys sort by time.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  const std::string base = prefix + stamp;
  std::string key = base;
  // Two different texts within one second would share a stamp. The first gets the plain key, the
  // next "-1", then "-2", so no kept copy is overwritten.
  for (int n = 1; PlayerPrefs::HasKey(key); ++n) key = base + "-" + std::to_string(n);
  PlayerPrefs::SetString(key, text);
  Engine::Debug::LogError("Save: the saved game under \"SVM\" cannot be read (" + Joined(problems) +
                          "); found " + now.ToString() + ", kept under \"" + key + "\"");
  return key;
}

// Warnings rather than errors, because the record still loads. Each repair gets its own line,
// without the limit of five that Joined applies.
void Save::LogRepairs(const std::vector<std::string>& repairs) {
  for (const std::string& repair : repairs)
    Engine::Debug::LogWarning("Save: the saved game under \"SVM\" was repaired: " + repair);
}

// Expects year, month, day, hour, minute and second in this order, as CopyLiveState and SaveFs
// write them. Any other count or an invalid date gives an empty result, which callers treat as an
// unknown time.
std::optional<Engine::DateTime> Save::DateFrom(const std::vector<int>& f) {
  if (f.size() != 6) return std::nullopt;
  const Engine::DateTime d{f[0], f[1], f[2], f[3], f[4], f[5], 0};
  if (!d.IsValid()) return std::nullopt;
  return d;
}

// ---- loading ---------------------------------------------------------------------------------

bool Save::StartBLock() {
  // False tells the caller that there is no saved game to continue, and SVM keeps what it held.
  if (!PlayerPrefs::HasKey(recordKey)) return false;
  return LoadMn();
}

// Replaces SVM as a whole and then spreads it to the managers. On failure it returns false before
// SVM is touched.
bool Save::LoadMn() {
  if (!PlayerPrefs::HasKey(recordKey)) return false;
  std::string text = PlayerPrefs::GetString(recordKey);
  SaveMain record;
  // The stored text can change between the check and the load, for example when a cloud copy is
  // put in its place. The ready parse is used just for an identical text; its repairs were logged
  // when it was made.
  if (checked_ && checked_->first == text) {
    record = std::move(checked_->second);
  } else {
    std::vector<std::string> problems;
    // The same treatment as in CheckStoredRecord: the text is kept aside, the key removed, and the
    // caller sees no saved game.
    if (!SaveMain::FromJson(text, record, &problems)) {
      checked_.reset();
      KeepAside(text, problems);
      PlayerPrefs::DeleteKey(recordKey);
      return false;
    }
    LogRepairs(problems);
  }
  // The ready parse may have been moved from and serves one load at most, so it is dropped on both
  // paths.
  checked_.reset();
  SVM = std::move(record);
  // Has to follow the assignment, since it reads SVM and also corrects fields in it.
  ApplyLoadRules();
  return true;
}

// Hands the record to the managers and repairs values from older records on the way. Each owner is
// tested: if one is absent its values simply stay in SVM, and CopyLiveState leaves them there too.
// The pairs of names differ in places (neitrinoScore goes to prestigeScore, technoResurs to
// flops), so a field added here needs the same pairing in CopyLiveState, or its progress is not
// written back.
void Save::ApplyLoadRules() {
  SaveMain& r = SVM;
  LnObj* hub = Hub();
  MnPr* mn = hub ? hub->mnPr : nullptr;
  DataBaseResearh* research = Research();
  ComputerLineProgress* comp = hub ? hub->computerLinePr : nullptr;

  if (mn) {
    mn->quant = r.quant;
    mn->quantAchive = r.quantAchive;
  }

  // Records from before the big numbers carry the energy as doubles.
  if (r.scoreAll > 0 && r.scoreAll_Value == 0) {
    // Reached just while the big-number total is still zero, so a record that already has its
    // value and power is not overwritten by the old doubles.
    const LargeNum all(r.scoreAll);
    const LargeNum now(r.scoreNow);
    r.scoreAll_Value = all.vaL;
    r.scoreAll_Pow = all.poW;
    r.scoreNow_Value = now.vaL;
    r.scoreNow_Pow = now.poW;
  }
  // The doubles are read only here. Left in the record they would be taken again whenever the
  // run's energy is back to zero (after a prestige or a full reset).
  r.scoreAll = 0;
  r.scoreNow = 0;

  // Comes after the conversion above, because it reads the value and power that the conversion may
  // just have filled.
  if (mn) {
    mn->enegry_scoreAll = LargeNum(r.scoreAll_Value, r.scoreAll_Pow);
    mn->enegry_scoreNow = LargeNum(r.scoreNow_Value, r.scoreNow_Pow);
    mn->antimatterScore = r.antimatterScore;
    mn->prestigeScore = r.neitrinoScore;
    mn->atomLvlNow = r.atomLvlNow;
    mn->tapsAll = r.tapsAll;
    mn->tapsAll_Achive = r.tapsAll_Achive;
    mn->autoMerging = r.autoMerging;
    mn->maxAtomsLVL = r.maxAtomsLVL;
    mn->maxAtomsLVL_Now = r.maxAtomsLVL_Now;
    mn->weightprestigeIncrease = r.weghtprestigeIncrease;
    mn->allAtomsCreated_Achive = r.allAtomsCreated_Achive;
    mn->timeInGame_Achive = r.timeInGame_Achive;
    mn->prestigeScore_Achive = r.prestigeScore_Achive;
    mn->antimatterScore_Achive = r.antimatterScore_Achive;
    mn->caugthPParticlesAll = r.coughtParticle_Achive;
    mn->resetGameAll = r.resetPrestige_Achive;
    // A stored 0 stands for a value that was not set and becomes 100; a stored 130 stays 130. The
    // record itself is left as it is until the next save copies the live value back.
    mn->bonus_Legendary_Sciens = r.bonus_Legendary_Sciens == 0 ? 100 : r.bonus_Legendary_Sciens;
    mn->bonus_Legendary_Reactor = r.bonus_Legendary_Reactor == 0 ? 100 : r.bonus_Legendary_Reactor;
  }
  // These two are corrected in the record itself, not just in the live copy, so SVM holds usable
  // values even when there is no MnPr to receive them.
  if (r.colliderMultiplier == 0) r.colliderMultiplier = 1;
  if (r.bonus_Legendary_Collider == 0) r.bonus_Legendary_Collider = 100;
  if (mn) {
    mn->colliderMultiplier = r.colliderMultiplier;
    mn->bonus_Legendary_Collider = r.bonus_Legendary_Collider;
  }
  if (DataBaseCollider* collider = Collider()) {
    collider->attemtQua = r.colliderAttempt;
    collider->box_Filling_Now = r.colliderBoxAntimaterNow;
  }

  // Set whatever the record says: after a load the science section is open both in SVM and in the
  // live research.
  r.scienceLockOpen = true;
  if (research) research->scienseResearched = true;
  if (mn) {
    mn->knowledge = r.knowledge;
    mn->knowledgeAchive = r.knowledgeAchive;
  }
  if (research) {
    // The list mirrors the one in CopyLiveState. A level present on one side alone would either
    // start from its default after a load or miss the saved changes.
    DataBaseResearh& d = *research;
    d.antimaterMining_lvl = r.antimaterMiningLvl_Research;
    d.antimaterOffline_lvl = r.antimaterOfflineLvl_Research;
    d.autoMerges_lvl = r.autoMergingLvl_Research;
    d.moreKnowledge_lvl = r.moreKnowLvl_Research;
    d.offlineKnowledge_lvl = r.offlineKnowLvl_Research;
    d.slotUp_lvl = r.slotUp_Research;
    d.reactor_lvl = r.reactorLvl_Research;
    d.reactorEcxo_lvl = r.reactorMaxExzo_Research;
    d.neitrino_lvl = r.neitrinoLvl_Research;
    d.studySpeed_lvl = r.studySpeedLvl_Research;
    d.colliderResearchOpen = r.colliderOpen;
    d.carriage_lvl = r.carriageCollLvl_Research;
    d.antimaterCollider_lvl = r.antCollLvl_Research;
    d.particleQuaColl_lvl = r.particlCollLvl_Research;
    d.firstMedal_lvl = r.firstMedal_lvl;
    d.secondMedal_lvl = r.secondMedal_lvl;
    d.thirdMedal_lvl = r.thirdedal_lvl;
    d.fourthMedal_lvl = r.fourthMedal_lvl;
    d.compLine_Profit_lvl = r.compLine_Profit_lvl;
    d.compLine_Prestige_lvl = r.compLine_Prestige_lvl;
    d.compLine_Offline_lvl = r.compLine_Offline_lvl;
    d.disc_StartGeneratorCard_lvl = r.disc_StartGeneratorCard_lvl;
    d.more_fragments_lvl = r.more_fragments_lvl;
    d.more_Drawing_lvl = r.more_Drawing_lvl;
    d.compLineResearched = r.compLineResearched;
  }
  // A static field, so it is set even when no AI object is in the scene yet.
  AIFrame::openStatus_AI = r.aiOpenStatus;

  if (comp) {
    comp->MainTechoPoints = r.MainTechoPoints;
    comp->MainTechoPoints_Achive = r.MainTechoPoints_Ach;
    comp->allCompleted = r.allCompleted;
    comp->allOpenLine = r.allOpenLine;
    comp->allOpenTechnology = r.allOpenTechnology;
    comp->gettingTechnoPoints = r.gettingTechnoPoints;
    comp->flops = r.technoResurs;
    comp->getingLastBonusDataBase = r.getingLastBonusDataBase;
    comp->handleDistrb_Current = r.handleDistrb_Current;
    comp->give_Player_HandleDistib = r.give_Player_HandleDistib;
  }

  // Players from before the gold tickets get one per data-centre restart, once per
  // installation.
  if (!PlayerPrefs::HasKey(goldCardKey)) {
    // An empty list marks a record without gold transistor levels. Four completed restarts then
    // give four tickets. The count is assigned, not added, so the flag below is needed: a second
    // pass would overwrite tickets already spent. The flag is set even when the condition fails,
    // which closes the conversion for later loads.
    if (r.goldTranzistor_profit_Bust && r.goldTranzistor_profit_Bust->empty()) r.goldBilet = r.allCompleted;
    PlayerPrefs::SetFlag(goldCardKey);
  }
  GoldTranzistorPanel::goldBilet = r.goldBilet;

  // With the data centre research closed its upgrade levels cannot stand: autoMerge goes back to
  // 0, the others to -1. No manager receives these levels here, so the reset has to be made in the
  // record.
  if (!r.compLineResearched) {
    r.autoMerge_UpTechno_Lv = 0;
    r.energy_UpTecno_Lv = r.knowledge_UpTecno_Lv = r.neitrino_UpTecno_Lv = r.antimater_UpTecno_Lv = -1;
    r.trapCollider_UpTecno_Lv = r.chargeCollider_UpTecno_Lv = -1;
    r.cardGenerationSpeed_UpTecno_Lv = r.drawingCost_UpTecno_Lv = -1;
  }
  // Tested on its own, because the card generator can be closed while the data centre is
  // researched; then just its two levels go back to -1.
  if (!r.cardGeneratorOpen) r.cardGenerationSpeed_UpTecno_Lv = r.drawingCost_UpTecno_Lv = -1;

  // A record without the lifetime total gets it from the current score: total 0 and score 250 give
  // a total of 250. It must come after both fields have been loaded above.
  if (mn && mn->prestigeScore_Achive == 0 && mn->prestigeScore != 0) mn->prestigeScore_Achive = mn->prestigeScore;
  SaveMain::ScienistStatus(r.sciensStatus);

  if (hub && hub->upgradeMoney) {
    UpgradeMoney& up = *hub->upgradeMoney;
    up.createSpeedUP_Lv = r.createSpeedUP_Lv;
    up.twoAtomsChanceUP_Lv = r.twoAtomsChanceUP_Lv;
    up.atomPlusOneLvlUP_Lv = r.atomPlusOneLvlUP_Lv;
  }
  if (hub && hub->upgForAntimater) {
    UpgForAntimater& ua = *hub->upgForAntimater;
    ua.offlineUP_Lv = r.offlineUP_Lv;
    ua.antimeterBoostUP_Lv = r.amnimaterBoost_Lv;
    ua.mergeAtomPlusUPNew_Lv = r.mergeAtomPlusUPNew_Lv;
    ua.morePreatigeUP_Lv = r.morePreatigeUP_Lv;
    ua.weightPerstigeUP_Lv = r.weightPerstigeUP_Lv;
  }
  if (hub && hub->upForReward) hub->upForReward->rwrdEnergyBonusUP_Lv = r.rwrdEnergyBonusUP_Lv;
  AI::neironReady = r.neironReady;
  if (hub && hub->ai) {
    NeironPrinter& p = hub->ai->neironPrinter;
    p.all_ordered_Neiron = r.all_ordered_Neiron;
    p.all_ordered_Quant_Neiron = r.all_ordered_Quant_Neiron;
    p.neiron_in_Porduct = r.neiron_in_Porduct;
    p.val_Now_NeironCreated = r.val_Now_NeironCreated;
  }
  if (research) research->reactorResearchOpen = r.reactorResearchOpen;
  if (DataBaseReactor* reactor = Reactor()) reactor->LoadCounters(r.rodProdLvl, r.actionCount);
  ReactorProgress::ReactorLvl = r.ReactorLvl;
  ReactorProgress::maxLvlReactorUp = r.maxLvlReactorUp;
  if (DataMedals* medals = Medals()) medals->allOpenMedals = r.allRecievedMedals;
  SredingerPanel::CountBoxesTaken(r.maxAtomsLVL);

  // A negative saved time is no boost.
  const int energyTime = std::max(0, r.energyTimer);
  const int antimaterTime = std::max(0, r.antimaterTimer);
  const int creatorTime = std::max(0, r.creatorTimer);
  // The boost objects, the multipliers below and these times are all set from the clamped values,
  // so a timer and its multiplier cannot disagree.
  if (doubleEnergyProfit) doubleEnergyProfit->timeLeft = energyTime;
  if (antimaterBonus) antimaterBonus->timeLeft = antimaterTime;
  if (createTimeBonus) createTimeBonus->timeLeft = creatorTime;
  // The multipliers are not stored but derived from the remaining seconds. An energyTimer of 90
  // gives 2, while 0 or -30 gives the neutral 1; the creation boost uses 5 instead of 2.
  if (mn) {
    mn->energyProfit_rwrdBonus = energyTime >= 1 ? 2 : 1;
    mn->antimaterProfit_rwrdBonus = antimaterTime >= 1 ? 2 : 1;
    mn->creationTime_rwrdBonus = creatorTime >= 1 ? 5 : 1;
  }

  if (std::optional<Engine::DateTime> saved = DateFrom(r.dateSV)) {
    // The time is held in two places, here and in OfflineBonus. They are set or cleared together,
    // in both branches and in LoadFocus, so that the bonus does not count from an older time.
    dateTime_Exit = saved;
    OfflineBonus::dateTime_Exit = *saved;
  } else {
    // Without a known time of the last save there is no time away to pay for.
    Engine::Debug::LogWarning("Save: the record has no readable save time (dateSV); no offline time is counted");
    dateTime_Exit.reset();
    OfflineBonus::dateTime_Exit = Engine::DateTime{};
  }

  if (research) research->cardGeneratorOpen = r.cardGeneratorOpen;
  if (hub && hub->cardProgress) {
    CardProgress& c = *hub->cardProgress;
    c.allCardDrawing = r.allCardDrawing;
    c.drawingGets_lvl = r.drawingGets_lvl;
    c.generatrProgress = r.generatrProgress;
    c.startGen_TotalVal = r.startGen_TotalVal;
    c.startGen_Drawing_Cost = r.startGen_Drawing_Cost;
    c.discount_StartGenAntimater = r.discount_StartGenAntimater;
    c.totalCreatedCards = r.totalCreatedCards;
  }
  // This and the two fields below are statics and need no test; they are taken over even when
  // hub->cardProgress is null.
  GenerationPogressPanel::time_generation = r.time_generation;
  ByDrawForKnow::already_Purchased = r.already_Purchased;
  ByDrawForKnow::quaDrawingByNow = r.quaDrawingByNow;

  if (hub && hub->allScienist) {
    // Hired scientists and university slots are both applied to the same list, so it has to hold
    // its objects by the time of the load.
    r.GetHireSeintists(hub->allScienist->scientists);
    r.GetUniverSlots(hub->allScienist->scientists);
  }

  AuthentificoationForOnline::playerId = r.idPlayer;
  AuthentificoationForOnline::playerName = r.playerName;
  AuthentificoationForOnline::player_ServerId = r.player_ServerId;
  if (mn) mn->online_BonusPoints = r.mainOnlineScore;
  OnlineEventControler::eventNumber = r.eventNumber;
  OnlineEventControler::curentTimeToEnd = r.curentTimeToEnd;
}

// ---- apply steps -----------------------------------------------------------------------------

void Save::AppointsRods() {
  LnObj* hub = Hub();
  if (!hub) return;
  // Without a reactor there are no rods, and their multiplier is the neutral 1.
  static const std::vector<UraniumRod*> noRods;
  AllSlotsReactorMerge* field = hub->allSlotsReactorMerge;
  if (field) SVM.GetOpenSlot_Reactor(field->slotForMerges);
  SVM.GetRods(field ? field->uraniumRods : noRods);
}

void Save::AppointTraps() {
  LnObj* hub = Hub();
  // While the traps are not there the call does nothing, and the saved traps stay in SVM.
  if (!hub || !hub->allTraps || !Filled(hub->allTraps->all_traps)) return;
  SVM.GetTrapsCollider(hub->allTraps->all_traps);
}

// Unlike the steps around it this one does not test for an empty list; the atoms are passed on as
// they are.
void Save::AppointsAtoms() {
  LnObj* hub = Hub();
  if (!hub || !hub->allSlots) return;
  SVM.GetAtoms(hub->allSlots->atoms);
}

void Save::AppointLegendary() {
  LnObj* hub = Hub();
  // Legendary scientists have a list of their own, so this test is separate from the one for
  // ordinary scientists below.
  if (!hub || !hub->allScienist || !Filled(hub->allScienist->legendaryScientists)) return;
  SVM.GetLegendScientist(hub->allScienist->legendaryScientists);
}

// Restores the studies in progress. It depends on the ordinary scientists existing, not on the
// legendary ones.
void Save::AppointForseStudy() {
  LnObj* hub = Hub();
  if (!hub || !hub->allScienist || !Filled(hub->allScienist->scientists)) return;
  SVM.GetStudyScientist(hub->allScienist->scientists);
}

// Needs the icons as well as the medal data. allOpenMedals is filled from the record by
// ApplyLoadRules, so the load has to come first, or the icons would be set with an outdated
// number.
void Save::AppointsMedals() {
  LnObj* hub = Hub();
  DataMedals* medals = Medals();
  if (!hub || !hub->medalManag || !medals || !Filled(hub->medalManag->medalsIcons_MD)) return;
  SVM.GetMedals(hub->medalManag->medalsIcons_MD, medals->allOpenMedals);
}

// ---- saving ----------------------------------------------------------------------------------

// Only owners present in the scene are copied; the record keeps what it holds for the others,
// so nothing loaded is lost to a manager that is not there.
void Save::CopyLiveState() {
  SaveMain& r = SVM;
  LnObj* hub = Hub();
  MnPr* mn = hub ? hub->mnPr : nullptr;
  DataBaseResearh* research = Research();
  ComputerLineProgress* comp = hub ? hub->computerLinePr : nullptr;

  if (mn) {
    // Just the value and power are written. The old doubles scoreAll and scoreNow were zeroed at
    // the load and stay out of it.
    r.scoreAll_Value = mn->enegry_scoreAll.vaL;
    r.scoreAll_Pow = mn->enegry_scoreAll.poW;
    r.scoreNow_Value = mn->enegry_scoreNow.vaL;
    r.scoreNow_Pow = mn->enegry_scoreNow.poW;
    r.quant = mn->quant;
    r.quantAchive = mn->quantAchive;
    r.antimatterScore = mn->antimatterScore;
    r.neitrinoScore = mn->prestigeScore;
    r.atomLvlNow = mn->atomLvlNow;
    r.tapsAll = mn->tapsAll;
    r.tapsAll_Achive = mn->tapsAll_Achive;
    r.autoMerging = mn->autoMerging;
    r.maxAtomsLVL = mn->maxAtomsLVL;
    r.maxAtomsLVL_Now = mn->maxAtomsLVL_Now;
    r.weghtprestigeIncrease = mn->weightprestigeIncrease;
    // The rank is worked out from the current state at the time of saving, not copied from a
    // field.
    r.sciensStatus = mn->ScientistRank();
    r.allAtomsCreated_Achive = mn->allAtomsCreated_Achive;
    r.timeInGame_Achive = mn->timeInGame_Achive;
    r.prestigeScore_Achive = mn->prestigeScore_Achive;
    r.antimatterScore_Achive = mn->antimatterScore_Achive;
    r.coughtParticle_Achive = mn->caugthPParticlesAll;
    r.resetPrestige_Achive = mn->resetGameAll;
    r.bonus_Legendary_Sciens = mn->bonus_Legendary_Sciens;
    r.bonus_Legendary_Reactor = mn->bonus_Legendary_Reactor;
    r.knowledge = mn->knowledge;
    r.knowledgeAchive = mn->knowledgeAchive;
  }

  if (research) {
    // The counterpart of the research block in ApplyLoadRules, field by field in the other
    // direction.
    const DataBaseResearh& d = *research;
    r.scienceLockOpen = d.scienseResearched;
    r.antimaterMiningLvl_Research = d.antimaterMining_lvl;
    r.antimaterOfflineLvl_Research = d.antimaterOffline_lvl;
    r.autoMergingLvl_Research = d.autoMerges_lvl;
    r.moreKnowLvl_Research = d.moreKnowledge_lvl;
    r.offlineKnowLvl_Research = d.offlineKnowledge_lvl;
    r.slotUp_Research = d.slotUp_lvl;
    r.reactorLvl_Research = d.reactor_lvl;
    r.reactorMaxExzo_Research = d.reactorEcxo_lvl;
    r.neitrinoLvl_Research = d.neitrino_lvl;
    r.studySpeedLvl_Research = d.studySpeed_lvl;
    r.colliderOpen = d.colliderResearchOpen;
    r.carriageCollLvl_Research = d.carriage_lvl;
    r.antCollLvl_Research = d.antimaterCollider_lvl;
    r.particlCollLvl_Research = d.particleQuaColl_lvl;
    r.firstMedal_lvl = d.firstMedal_lvl;
    r.secondMedal_lvl = d.secondMedal_lvl;
    r.thirdedal_lvl = d.thirdMedal_lvl;
    r.fourthMedal_lvl = d.fourthMedal_lvl;
    r.compLine_Profit_lvl = d.compLine_Profit_lvl;
    r.compLine_Prestige_lvl = d.compLine_Prestige_lvl;
    r.compLine_Offline_lvl = d.compLine_Offline_lvl;
    r.disc_StartGeneratorCard_lvl = d.disc_StartGeneratorCard_lvl;
    r.more_fragments_lvl = d.more_fragments_lvl;
    r.more_Drawing_lvl = d.more_Drawing_lvl;
    r.compLineResearched = d.compLineResearched;
  }
  // Statics such as this one and the tickets and gift timers below are copied without a test,
  // since they exist with or without their scene objects.
  r.aiOpenStatus = AIFrame::openStatus_AI;

  if (comp) {
    r.MainTechoPoints = comp->MainTechoPoints;
    r.MainTechoPoints_Ach = comp->MainTechoPoints_Achive;
    r.allCompleted = comp->allCompleted;
    r.allOpenLine = comp->allOpenLine;
    r.allOpenTechnology = comp->allOpenTechnology;
    r.gettingTechnoPoints = comp->gettingTechnoPoints;
    r.technoResurs = comp->flops;
    r.getingLastBonusDataBase = comp->getingLastBonusDataBase;
    r.handleDistrb_Current = comp->handleDistrb_Current;
    r.give_Player_HandleDistib = comp->give_Player_HandleDistib;
  }
  r.goldBilet = GoldTranzistorPanel::goldBilet;
  r.timerGitf_Quants = GiftShops::quant_giftTimer;
  r.timerGitf_Anitmater = GiftShops::antimater_giftTimer;

  // The test for a filled list protects the saved atoms: a save made before the field is built
  // leaves the stored ones in place.
  if (hub && hub->allSlots && Filled(hub->allSlots->atoms)) r.SetAtoms(hub->allSlots->atoms);
  if (hub && hub->allSlotsReactorMerge && Filled(hub->allSlotsReactorMerge->uraniumRods)) {
    // Rods and open slots are written under the same condition, so the record does not pair rods
    // from now with slots from an earlier save.
    r.SetRods(hub->allSlotsReactorMerge->uraniumRods);
    r.SetOpenSlotRod(hub->allSlotsReactorMerge->slotForMerges);
  }
  if (const DataBaseReactor* reactor = Reactor()) {
    r.rodProdLvl = reactor->rodProdLvl;
    r.actionCount = reactor->actionCount;
  }
  if (hub && hub->allScienist && Filled(hub->allScienist->scientists)) {
    // Three separate parts of the record come from one list, so they are taken together and
    // describe the same moment.
    r.SetHireScientist(hub->allScienist->scientists);
    r.SetStudyScientist(hub->allScienist->scientists);
    r.SetUniverSlots(hub->allScienist->scientists);
  }
  if (hub && hub->allScienist && Filled(hub->allScienist->legendaryScientists))
    r.SetLegendaryScientist(hub->allScienist->legendaryScientists);
  if (hub && hub->allTraps && Filled(hub->allTraps->all_traps)) r.SetTrapsData(hub->allTraps->all_traps);

  if (hub && hub->upgradeMoney) {
    const UpgradeMoney& up = *hub->upgradeMoney;
    // The three levels bought with energy are capped to their price tables on the way into the
    // record. The live level is not changed; the capped one takes effect with the next load.
    r.createSpeedUP_Lv = CappedLevel(up.createSpeedUP_Lv, up.createSpeedCostArrayUP_Lv.size());
    r.twoAtomsChanceUP_Lv = CappedLevel(up.twoAtomsChanceUP_Lv, up.twoAtomsChanceCostArrayUP_Lv.size());
    r.atomPlusOneLvlUP_Lv = CappedLevel(up.atomPlusOneLvlUP_Lv, up.atomPlusOneLvlCostArrayUP_Lv.size());
  }
  if (hub && hub->upgForAntimater) {
    const UpgForAntimater& ua = *hub->upgForAntimater;
    r.offlineUP_Lv = ua.offlineUP_Lv;
    r.amnimaterBoost_Lv = ua.antimeterBoostUP_Lv;
    r.mergeAtomPlusUPNew_Lv = ua.mergeAtomPlusUPNew_Lv;
    r.morePreatigeUP_Lv = ua.morePreatigeUP_Lv;
    r.weightPerstigeUP_Lv = ua.weightPerstigeUP_Lv;
  }
  if (hub && hub->upForReward) r.rwrdEnergyBonusUP_Lv = hub->upForReward->rwrdEnergyBonusUP_Lv;
  // Written as they are, with no lower bound; ApplyLoadRules turns a negative time into 0.
  if (doubleEnergyProfit) r.energyTimer = doubleEnergyProfit->timeLeft;
  if (antimaterBonus) r.antimaterTimer = antimaterBonus->timeLeft;
  if (createTimeBonus) r.creatorTimer = createTimeBonus->timeLeft;
  if (research) r.reactorResearchOpen = research->reactorResearchOpen;
  r.ReactorLvl = ReactorProgress::ReactorLvl;
  r.maxLvlReactorUp = ReactorProgress::maxLvlReactorUp;
  if (DataMedals* medals = Medals()) {
    // The number of open medals is saved whenever the medal data exists. The per-medal part also
    // needs the icons and otherwise keeps its earlier contents.
    r.allRecievedMedals = medals->allOpenMedals;
    if (hub && hub->medalManag && Filled(hub->medalManag->medalsIcons_MD))
      r.SetMEdals(hub->medalManag->medalsIcons_MD, medals->allOpenMedals);
  }

  if (mn) {
    r.colliderMultiplier = mn->colliderMultiplier;
    r.bonus_Legendary_Collider = mn->bonus_Legendary_Collider;
  }
  if (const DataBaseCollider* collider = Collider()) {
    // Reads from the same object that ApplyLoadRules fills, since both go through Collider().
    r.colliderAttempt = collider->attemtQua;
    r.colliderBoxAntimaterNow = collider->box_Filling_Now;
  }
  r.neironReady = AI::neironReady;
  if (hub && hub->ai) {
    const NeironPrinter& p = hub->ai->neironPrinter;
    r.all_ordered_Neiron = p.all_ordered_Neiron;
    r.all_ordered_Quant_Neiron = p.all_ordered_Quant_Neiron;
    r.neiron_in_Porduct = p.neiron_in_Porduct;
    r.val_Now_NeironCreated = p.val_Now_NeironCreated;
    // The AI lab writes its line arrays into the record itself.
    hub->ai->Save();
  }

  if (research) r.cardGeneratorOpen = research->cardGeneratorOpen;
  if (hub && hub->cardProgress) {
    const CardProgress& c = *hub->cardProgress;
    r.allCardDrawing = c.allCardDrawing;
    r.drawingGets_lvl = c.drawingGets_lvl;
    r.generatrProgress = c.generatrProgress;
    r.startGen_TotalVal = c.startGen_TotalVal;
    r.startGen_Drawing_Cost = c.startGen_Drawing_Cost;
    r.discount_StartGenAntimater = c.discount_StartGenAntimater;
    r.totalCreatedCards = c.totalCreatedCards;
    // Written just while a new card is waiting; with none, the three fields keep what they held.
    if (const EnergoCard* pending = c.newCard) {
      r.newCardLvl = pending->cardLvl;
      r.newCardBonusQuanity = pending->bonusQuanity;
      r.newCardBonusValue = pending->bonusValue;
    }
  }
  r.time_generation = GenerationPogressPanel::time_generation;
  r.already_Purchased = ByDrawForKnow::already_Purchased;
  r.quaDrawingByNow = ByDrawForKnow::quaDrawingByNow;

  const Engine::DateTime now = LocalNow();
  // Six numbers in the order DateFrom reads them. This is the moment from which the time away is
  // counted after the next load, so it is renewed at each save.
  r.dateSV = {now.year, now.month, now.day, now.hour, now.minute, now.second};

  // Outside a running event its manager hands back the record's own text.
  if (hub && hub->mnPr_Online1 && hub->mnPr_Online1->eventWork) r.saveOnlineFirst = hub->mnPr_Online1->SaveData();
  // Does not depend on eventWork, so the boost for offline progress is saved even when the event
  // itself is not running.
  if (hub && hub->mnPr_Online1 && hub->mnPr_Online1->offlineProgressBoost)
    r.saveOnlineFirst_BonusForProgress = hub->mnPr_Online1->offlineProgressBoost->SaveData();
  if (mn) r.mainOnlineScore = mn->online_BonusPoints;
  r.eventNumber = OnlineEventControler::eventNumber;
  r.curentTimeToEnd = OnlineEventControler::curentTimeToEnd;
  if (hub && hub->onlineBonus) r.onlineBonuses = BonusForOnlinePoints::SaveDataToJson();
}

// The order matters: writing the text before the copy would store the state of the previous save.
// Fields that are kept in SVM itself are written along unchanged.
void Save::SaveMn() {
  CopyLiveState();
  PlayerPrefs::SetString(recordKey, SVM.ToJson());
}

// Replaces SVM by a default record that keeps the quanta, the player's identity, the online event
// data and the other fields listed here. A new field that should survive a restart must be added
// to this list. Neither the live managers nor the stored text is touched. Since the next SaveMn
// copies the managers over the record again, they have to be reset as well.
void Save::ResetRecordForNewGame() {
  SaveMain fresh;
  fresh.quant = SVM.quant;
  fresh.mainOnlineScore = SVM.mainOnlineScore;
  fresh.scinsNum = SVM.scinsNum;
  fresh.bySlotForEnergoCard = SVM.bySlotForEnergoCard;
  fresh.saveOnlineFirst = SVM.saveOnlineFirst;
  fresh.saveOnlineFirst_BonusForProgress = SVM.saveOnlineFirst_BonusForProgress;
  fresh.historyParticipations_Online = SVM.historyParticipations_Online;
  fresh.onlineBonuses = SVM.onlineBonuses;
  fresh.idPlayer = SVM.idPlayer;
  fresh.playerName = SVM.playerName;
  fresh.player_ServerId = SVM.player_ServerId;
  fresh.getPrizeForEvent = SVM.getPrizeForEvent;
  fresh.getParticipationPoints = SVM.getParticipationPoints;
  fresh.eventNumber = SVM.eventNumber;
  fresh.curentTimeToEnd = SVM.curentTimeToEnd;

  // These vectors are shared with code outside the record, so they are emptied in place rather
  // than replaced. That has to happen before SVM is overwritten at the end, while the old pointers
  // can still be reached. A new shared vector in SaveMain needs its own line here.
  ResetInPlace(SVM.reactorFilling_Bonus_Lvl, fresh.reactorFilling_Bonus_Lvl);
  ResetInPlace(SVM.current_Lvl, fresh.current_Lvl);
  ResetInPlace(SVM.profit_Bust, fresh.profit_Bust);
  ResetInPlace(SVM.cost_Bust, fresh.cost_Bust);
  ResetInPlace(SVM.speed_Bust, fresh.speed_Bust);
  ResetInPlace(SVM.timeFill_Now, fresh.timeFill_Now);
  ResetInPlace(SVM.limitProgressLvl, fresh.limitProgressLvl);
  ResetInPlace(SVM.goldTranzistor_profit_Bust, fresh.goldTranzistor_profit_Bust);
  ResetInPlace(SVM.goldTranzistor_cost_Bust, fresh.goldTranzistor_cost_Bust);
  ResetInPlace(SVM.goldTranzistor_speed_Bust, fresh.goldTranzistor_speed_Bust);
  ResetInPlace(SVM.firstCardBonusValue, fresh.firstCardBonusValue);
  ResetInPlace(SVM.seciondCardBonusValue, fresh.seciondCardBonusValue);
  ResetInPlace(SVM.thirdCardBonusValue, fresh.thirdCardBonusValue);
  ResetInPlace(SVM.newCardBonusValue, fresh.newCardBonusValue);
  SVM = std::move(fresh);
}

// ---- focus -----------------------------------------------------------------------------------

void Save::SaveFs() {
  const Engine::DateTime now = LocalNow();
  SaveFocus focus;
  focus.dt = {now.year, now.month, now.day, now.hour, now.minute, now.second};
  PlayerPrefs::SetString(focusKey, Engine::Json::Dump(Engine::Json::WriteRecord(focus)));
}

// Sets the time of leaving from the small focus record. If that record is missing or unreadable,
// the time already known stays in force, so the bonus still has a starting point.
void Save::LoadFocus() {
  if (!PlayerPrefs::HasKey(focusKey)) return;
  const std::string text = PlayerPrefs::GetString(focusKey);
  std::string error;
  SaveFocus focus;
  auto parsed = Engine::Json::Parse(text, &error);
  std::vector<std::string> problems;
  if (!parsed) {
    problems.push_back("not JSON: " + error);
  } else {
    problems = Engine::Json::ReadRecord(*parsed, focus);
  }
  // Stricter than the main record: a single problem is enough to discard it, because a repaired
  // date would pay for a time that was not measured. A text without problems must still give a
  // valid date.
  std::optional<Engine::DateTime> lost = problems.empty() ? DateFrom(focus.dt) : std::nullopt;
  if (!lost) {
    // Reached when the JSON was fine but DateFrom refused the numbers, so that the warning still
    // names a reason.
    if (problems.empty()) problems.push_back("dt is not a date of six numbers");
    Engine::Debug::LogWarning("Save: the focus record \"svF\" cannot be read (" + Joined(problems) +
                              "); the time away counts from the last known time");
    return;
  }
  dateTime_Exit = lost;
  OfflineBonus::dateTime_Exit = *lost;
}

// ---- application notifications --------------------------------------------------------------

void Save::CloudCopy() {
  // The cloud is optional: without a hub or a save controller the local save already made is all
  // there is.
  LnObj* hub = Hub();
  if (hub && hub->saveControler) hub->saveControler->SaveProgress_Cloud();
}

void Save::OnApplicationPause(bool paused) {
  // Coming back from a pause does nothing here; the time away is handled by OnApplicationFocus.
  if (!paused) return;
  SaveMn();
  CloudCopy();
}

void Save::OnApplicationQuit() {
  // The local record is written first, so it is complete whatever becomes of the cloud copy.
  SaveMn();
  CloudCopy();
}

void Save::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    // Counts the losses of focus, not the returns. Zero therefore means the game has not been left
    // since its start.
    ++focusCount;
    SaveFs();
    return;
  }
  // The first focus of a start is no return from anywhere.
  if (focusCount == 0) return;
  // The time of leaving must be in place before CalcOfflineTime works out the time away;
  // StartBlock of the bonus follows with that result. A typical run is: focus at the start,
  // ignored; focus lost, time stored; focus back, bonus paid.
  LoadFocus();
  if (offlineBonus) {
    offlineBonus->CalcOfflineTime();
    offlineBonus->StartBlock();
  }
  // The event's countdowns did not run meanwhile: the server's seconds set them again.
  if (OnlineEventControler::instance) OnlineEventControler::instance->CheckTimer_ServerRequest();
}

// ---- the cloud copy --------------------------------------------------------------------------

void Save::SerData() {
  // Saves first and then reads the stored text back, so the cloud copy and the local record hold
  // the same game.
  SaveMn();
  saveCloud.SaveDatas(PlayerPrefs::GetString(recordKey));
  std::optional<std::vector<std::uint8_t>> bytes = SerializeDatas(saveCloud);
  if (bytes) {
    biteDatas = std::move(*bytes);
  } else {
    // Empty bytes are the sign that no copy could be made. Keeping the old ones would pass an
    // earlier game off as the current one.
    biteDatas.clear();
  }
}

std::optional<std::vector<std::uint8_t>> Save::SerializeDatas(const SaveCloudGoogle& payload) {
  if (!_formater) {
    Engine::Debug::LogError("Save: no cloud payload format is installed; no cloud copy is made");
    return std::nullopt;
  }
  std::string error;
  // A format can report failure in two ways, by an empty result with a text in error or by an
  // exception. Both end in the same log line and an empty result.
  try {
    std::optional<std::vector<std::uint8_t>> bytes = _formater->Write(payload, &error);
    if (bytes) return bytes;
  } catch (const std::exception& e) {
    error = e.what();
  }
  Engine::Debug::LogError("Save: the cloud payload cannot be written: " + error);
  return std::nullopt;
}

std::optional<SaveCloudGoogle> Save::DeSerializeDatas(const std::vector<std::uint8_t>& bytes) {
  // No bytes is a normal case, such as a player without a cloud copy, so it is logged as plain
  // information and not as an error.
  if (bytes.empty()) {
    Engine::Debug::Log("Нет строки, либо она пустая");
    return std::nullopt;
  }
  // This text stands if no format is installed; otherwise Read or a caught exception supplies the
  // reason.
  std::string error = "no cloud payload format is installed";
  if (_formater) {
    try {
      if (std::optional<SaveCloudGoogle> payload = _formater->Read(bytes, &error)) {
        // Updated on success alone, so a failed read leaves the earlier payload in place.
        saveCloud = *payload;
        return payload;
      }
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  Engine::Debug::LogError("Ошибка в десерилизаторе Exception e " + error);
  return std::nullopt;
}

// Loads the game held in biteDatas, which must be filled before the call. The stored record is not
// overwritten until the copy has been parsed, so each return of false leaves the running game and
// its record as they were.
bool Save::DeserData() {
  std::optional<SaveCloudGoogle> payload = DeSerializeDatas(biteDatas);
  if (!payload) return false;
  if (payload->SVM.empty()) {
    Engine::Debug::LogWarning("Save: the cloud copy holds no saved game; nothing is loaded");
    return false;
  }
  // A copy that is no JSON object is kept aside and the running game stays as it is; any other
  // copy loads, repaired where it must be.
  SaveMain check;
  std::vector<std::string> problems;
  // The parse goes into a separate record, not into SVM, so a copy that cannot be read has no
  // effect on the game being played.
  if (!SaveMain::FromJson(payload->SVM, check, &problems)) {
    KeepAside(payload->SVM, problems);
    return false;
  }
  LogRepairs(problems);
  PlayerPrefs::SetString(recordKey, payload->SVM);
  // Passes the finished parse on for exactly the text just stored. The next LoadMn finds the two
  // equal, so it neither parses again nor logs the repairs a second time.
  checked_.emplace(payload->SVM, std::move(check));
  payload->LoadDatas();
  // Comes last, when the new record is in the store. Without a loader the method still returns
  // true, and the copy waits there for the next load.
  if (Loader::loader) Loader::loader->LoadGame();
  return true;
}
