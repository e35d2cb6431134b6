#include "Main_Singlton/SaveMain.h"

#include <algorithm>
#include <string>

#include "Atoms/Atom.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/Trap.h"
#include "ComputerLocation/UpTechnoProgress.h"
#include "Engine/Debug.h"
#include "Engine/Json/JsonFields.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"
#include "Medals/MedalsIcon.h"
#include "Reactor/SlotForMerge.h"
#include "Reactor/UraniumRod.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Scientist.h"
#include "Upgrade/UpForReward.h"
#include "Upgrade/UpgForAntimater.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

// Top levels the game can reach. A value beyond them was not written by the game.
constexpr int kLastAtomLevel = DataBase::maxAtomLvl - 1;
constexpr int kLastRodLevel = 36;
constexpr int kLastReactorLevel = 24;
constexpr int kMedalCount = 5;
constexpr int kLastTrapVolumeLevel = 27;
constexpr int kLastLegendaryLevel = DataBaseSciens::legendaryLevels - 1;
// Research branches whose level indexes a table of the research tree.
constexpr int kLastSlotUpLevel = 9;
constexpr int kLastReactorResearchLevel = 200;
constexpr int kLastRodCapLevel = 11;
constexpr int kLastColliderAntimatterLevel = 80;

bool HasSave() { return Engine::PlayerPrefs::HasKey("SVM"); }

template <class T>
T At(const std::vector<T>& v, size_t i, T fallback) {
  return i < v.size() ? v[i] : fallback;
}

class Checker {
 public:
  explicit Checker(std::vector<std::string>& problems) : problems_(problems) {}

  void Range(const char* field, long long value, long long lo, long long hi) {
    if (value < lo || value > hi) {
      problems_.push_back(std::string(field) + ": " + std::to_string(value) + " is outside " + std::to_string(lo) +
                          ".." + std::to_string(hi));
    }
  }
  template <class T>
  void Each(const char* field, const std::vector<T>& values, long long lo, long long hi) {
    for (size_t i = 0; i < values.size(); ++i) {
      const long long v = static_cast<long long>(values[i]);
      if (v < lo || v > hi) {
        problems_.push_back(std::string(field) + "[" + std::to_string(i) + "]: " + std::to_string(v) +
                            " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
        return;  // one report per array is enough to tell what is wrong
      }
    }
  }

 private:
  std::vector<std::string>& problems_;
};

void Warn(const std::string& what) { Engine::Debug::LogWarning("Save: " + what); }

}  // namespace

// ---- JSON ------------------------------------------------------------------------------------

std::string SaveMain::ToJson() const { return Engine::Json::Dump(Engine::Json::WriteRecord(*this)); }

bool SaveMain::FromJson(std::string_view text, SaveMain& out, std::vector<std::string>* problems) {
  std::vector<std::string> found;
  std::string parseError;
  std::optional<Engine::Json::ordered_json> parsed = Engine::Json::Parse(text, &parseError);
  if (!parsed) {
    found.push_back("not JSON: " + parseError);
  } else if (!parsed->is_object()) {
    found.push_back("not a JSON object");
  } else {
    SaveMain read;
    found = Engine::Json::ReadRecord(*parsed, read);
    if (found.empty()) found = read.Check();
    if (found.empty()) out = std::move(read);
  }
  const bool ok = found.empty();
  if (problems) *problems = std::move(found);
  return ok;
}

std::vector<std::string> SaveMain::Check() const {
  std::vector<std::string> problems;
  Checker c(problems);
  c.Each("atomsNumber", atomsNumber, -1, kLastAtomLevel);
  c.Each("rodsNumber", rodsNumber, -1, kLastRodLevel);
  c.Range("atomLvlNow", atomLvlNow, 0, kLastAtomLevel);
  c.Range("maxAtomsLVL", maxAtomsLVL, 0, kLastAtomLevel);
  c.Range("maxAtomsLVL_Now", maxAtomsLVL_Now, 0, kLastAtomLevel);
  c.Range("ReactorLvl", ReactorLvl, 0, kLastReactorLevel);

  // Shop levels: the saved energy-shop levels never pass their tables' last index; the other
  // shops may stand one past their last price (the line is complete).
  c.Range("createSpeedUP_Lv", createSpeedUP_Lv, 0, UpgradeMoney::createSpeedLength - 1);
  c.Range("twoAtomsChanceUP_Lv", twoAtomsChanceUP_Lv, 0, UpgradeMoney::twoAtomsLength - 1);
  c.Range("atomPlusOneLvlUP_Lv", atomPlusOneLvlUP_Lv, 0, UpgradeMoney::atomPlusOneLength - 1);
  c.Range("offlineUP_Lv", offlineUP_Lv, 0, UpgForAntimater::offlineLength);
  static const int boostTop = UpgForAntimater{}.antimatterBust_maxLvl;
  static const int rewardTop = UpForReward{}.maxLvl;
  c.Range("amnimaterBoost_Lv", amnimaterBoost_Lv, 0, boostTop);
  c.Range("mergeAtomPlusUPNew_Lv", mergeAtomPlusUPNew_Lv, 0, UpgForAntimater::mergeAtomPlusLength);
  c.Range("morePreatigeUP_Lv", morePreatigeUP_Lv, 0, UpgForAntimater::morePreatigeLength);
  c.Range("weightPerstigeUP_Lv", weightPerstigeUP_Lv, 0, UpgForAntimater::weightPerstigeLength);
  c.Range("rwrdEnergyBonusUP_Lv", rwrdEnergyBonusUP_Lv, 0, rewardTop);

  for (auto [name, value] : {std::pair{"antimaterMiningLvl_Research", antimaterMiningLvl_Research},
                             {"antimaterOfflineLvl_Research", antimaterOfflineLvl_Research},
                             {"autoMergingLvl_Research", autoMergingLvl_Research},
                             {"moreKnowLvl_Research", moreKnowLvl_Research},
                             {"offlineKnowLvl_Research", offlineKnowLvl_Research},
                             {"neitrinoLvl_Research", neitrinoLvl_Research},
                             {"studySpeedLvl_Research", studySpeedLvl_Research},
                             {"particlCollLvl_Research", particlCollLvl_Research},
                             {"firstMedal_lvl", firstMedal_lvl},
                             {"secondMedal_lvl", secondMedal_lvl},
                             {"thirdedal_lvl", thirdedal_lvl},
                             {"fourthMedal_lvl", fourthMedal_lvl},
                             {"compLine_Profit_lvl", compLine_Profit_lvl},
                             {"compLine_Prestige_lvl", compLine_Prestige_lvl},
                             {"compLine_Offline_lvl", compLine_Offline_lvl},
                             {"disc_StartGeneratorCard_lvl", disc_StartGeneratorCard_lvl},
                             {"more_fragments_lvl", more_fragments_lvl},
                             {"more_Drawing_lvl", more_Drawing_lvl}}) {
    c.Range(name, value, 0, INT32_MAX);
  }
  c.Range("slotUp_Research", slotUp_Research, 0, kLastSlotUpLevel);
  c.Range("reactorLvl_Research", reactorLvl_Research, 0, kLastReactorResearchLevel);
  c.Range("reactorMaxExzo_Research", reactorMaxExzo_Research, 0, kLastRodCapLevel);
  c.Range("carriageCollLvl_Research", carriageCollLvl_Research, 0, DataBaseResearh::carriageMaxLvl);
  c.Range("antCollLvl_Research", antCollLvl_Research, 0, kLastColliderAntimatterLevel);

  // Techno upgrades: -1 (not bought) up to one past the last entry of each table.
  static const UpTechnoProgress tables;
  auto techno = [&](const char* name, int value, const auto& table, int lowest) {
    c.Range(name, value, lowest, static_cast<long long>(table.size()));
  };
  techno("energy_UpTecno_Lv", energy_UpTecno_Lv, tables.energy_UpTecno_Icn, -1);
  techno("knowledge_UpTecno_Lv", knowledge_UpTecno_Lv, tables.knowledge_UpTecno_Icn, -1);
  techno("neitrino_UpTecno_Lv", neitrino_UpTecno_Lv, tables.neitrino_UpTecno_Icn, -1);
  techno("antimater_UpTecno_Lv", antimater_UpTecno_Lv, tables.antimater_UpTecno_Icn, -1);
  techno("autoMerge_UpTechno_Lv", autoMerge_UpTechno_Lv, tables.autoMerge_UpTechno_Icn, 0);
  techno("trapCollider_UpTecno_Lv", trapCollider_UpTecno_Lv, tables.trapCollider_UpTecno_Icn, -1);
  techno("chargeCollider_UpTecno_Lv", chargeCollider_UpTecno_Lv, tables.chargeCollider_UpTecno_Icn, -1);
  techno("cardGenerationSpeed_UpTecno_Lv", cardGenerationSpeed_UpTecno_Lv, tables.cardGenerationSpeed_UpTecno_Inc,
         -1);
  techno("drawingCost_UpTecno_Lv", drawingCost_UpTecno_Lv, tables.drawingCost_UpTecno_Inc, -1);

  c.Each("lvlScient", lvlScient, -1, INT32_MAX);
  c.Each("legendLevel", legendLevel, -1, kLastLegendaryLevel);
  c.Each("levelVolumeTraps", levelVolumeTraps, 0, kLastTrapVolumeLevel);
  c.Range("allRecievedMedals", allRecievedMedals, 0, kMedalCount);
  return problems;
}

// ---- packers ---------------------------------------------------------------------------------

void SaveMain::SetAtoms(std::span<Atom* const> atoms) {
  atomsNumber.assign(atoms.size(), -1);
  for (size_t i = 0; i < atoms.size(); ++i)
    if (atoms[i]) atomsNumber[i] = atoms[i]->number;
}

void SaveMain::SetRods(std::span<UraniumRod* const> rods) {
  rodsNumber.assign(rods.size(), -1);
  for (size_t i = 0; i < rods.size(); ++i)
    if (rods[i]) rodsNumber[i] = rods[i]->number;
}

void SaveMain::SetOpenSlotRod(std::span<SlotForMerge* const> slots) {
  openSlotsForRods.assign(slots.size(), 0);
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i] && slots[i]->worked_ReactorSlot) openSlotsForRods[i] = 1;
}

void SaveMain::GetOpenSlot_Reactor(std::span<SlotForMerge* const> slots) {
  if (!HasSave()) return;
  if (openSlotsForRods.empty()) SetOpenSlotRod(slots);
  const size_t n = std::min(slots.size(), openSlotsForRods.size());
  for (size_t i = 0; i < n; ++i) {
    if (!slots[i]) continue;
    slots[i]->worked_ReactorSlot = openSlotsForRods[i] == 1;
    slots[i]->AppointData_Reactor();
  }
}

void SaveMain::SetHireScientist(std::span<Scientist* const> scientists) {
  const size_t n = scientists.size();
  photoScient.assign(n, 0);
  lvlScient.assign(n, -1);
  knowScient.assign(n, 0.0f);
  timerRewScient.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    const Scientist* s = scientists[i];
    if (!s) continue;
    photoScient[i] = s->scienstVariant;
    lvlScient[i] = s->levelNow;
    knowScient[i] = s->knowlgeProfit;
    timerRewScient[i] = s->timer_RwrBonus;
  }
}

void SaveMain::SetStudyScientist(std::span<Scientist* const> scientists) {
  timerStudy.assign(scientists.size(), 0);
  for (size_t i = 0; i < scientists.size(); ++i) {
    const Scientist* s = scientists[i];
    if (s && s->univerSlot) timerStudy[i] = std::max(0, s->univerSlot->timer);
  }
}

void SaveMain::SetLegendaryScientist(std::span<LegendaryScientist* const> legends) {
  const size_t n = legends.size();
  legendVariant.assign(n, 0);
  legendLevel.assign(n, -1);
  legendStudyTimer.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    const LegendaryScientist* l = legends[i];
    if (!l) continue;
    legendVariant[i] = l->variant;
    legendLevel[i] = l->levelNow;
    legendStudyTimer[i] = l->timerStudy;
  }
}

void SaveMain::SetTrapsData(std::span<Trap* const> traps) {
  const size_t n = traps.size();
  trapStatus.assign(n, false);
  levelVolumeTraps.assign(n, 0);
  profitTraps.assign(n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    const Trap* t = traps[i];
    if (!t) continue;
    trapStatus[i] = t->workedTrap;
    levelVolumeTraps[i] = t->levelVolume;
    profitTraps[i] = t->profit;
  }
}

void SaveMain::SetMEdals(std::span<MedalsIcon* const> medals, int received) {
  const size_t n = medals.size();
  timerMedals.assign(n, 0);
  quaUses.assign(n, 0);
  workingTimer.assign(n, 0);
  const size_t first = std::min(n, static_cast<size_t>(std::max(0, received)));
  for (size_t i = 0; i < first; ++i) {
    const MedalsIcon* m = medals[i];
    if (!m) continue;
    timerMedals[i] = m->reloadTimer;
    quaUses[i] = m->numberUses;
    workingTimer[i] = m->workingTimer;
  }
}

// ---- unpackers -------------------------------------------------------------------------------

void SaveMain::GetAtoms(std::span<Atom* const> atoms) {
  if (!HasSave()) return;
  if (atomsNumber.size() != atoms.size()) {
    Warn("the saved field holds " + std::to_string(atomsNumber.size()) + " slots, this one " +
         std::to_string(atoms.size()) + "; slots beyond the saved ones stay empty");
  }
  // Every slot shows exactly the saved field: levels beyond the saved array are empty slots,
  // saved entries beyond the field are dropped.
  for (size_t i = 0; i < atoms.size(); ++i)
    if (atoms[i]) atoms[i]->AtomData(At(atomsNumber, i, -1));
}

void SaveMain::GetRods(std::span<UraniumRod* const> rods) {
  if (!HasSave()) return;
  if (rodsNumber.empty()) rodsNumber.assign(rods.size(), -1);
  const size_t n = std::min(rods.size(), rodsNumber.size());
  for (size_t i = 0; i < n; ++i) {
    // Levels were checked when the record was read; a rod holds -1 or 0..36.
    if (rods[i]) rods[i]->AppointData(std::clamp(rodsNumber[i], -1, kLastRodLevel));
  }
  if (LnObj::sin && LnObj::sin->mnPr) LnObj::sin->mnPr->rodsBonus = Calc::RodsBonus(rods);
}

void SaveMain::GetHireSeintists(std::span<Scientist* const> scientists) {
  if (!HasSave()) return;
  if (photoScient.empty()) SetHireScientist(scientists);
  LnObj* hub = LnObj::sin;
  if (hub && hub->allScienist) hub->allScienist->allOpenScientist = 0;
  if (hub && hub->mnPr) hub->mnPr->knowledgeSpeed = 0;

  const size_t saved = std::min({photoScient.size(), lvlScient.size(), knowScient.size(), timerRewScient.size()});
  if (saved != scientists.size()) {
    Warn("the saved lab holds " + std::to_string(saved) + " scientists, this one " +
         std::to_string(scientists.size()) + "; seats beyond the saved ones stay empty");
  }
  for (size_t i = 0; i < scientists.size(); ++i) {
    Scientist* s = scientists[i];
    if (!s) continue;
    if (i >= saved || lvlScient[i] == -1) {
      s->AppointData_Start();
      continue;
    }
    s->AppointData_Start(photoScient[i], lvlScient[i], knowScient[i], timerRewScient[i]);
    if (hub && hub->allScienist) ++hub->allScienist->allOpenScientist;
  }
}

void SaveMain::GetStudyScientist(std::span<Scientist* const> scientists) {
  if (!HasSave()) return;
  const size_t n = scientists.size();
  if (scinsNum.empty()) {
    // The older form's list is never written any more. A timer array that already holds one
    // entry per scientist is the current form and is kept, so running studies survive a load.
    scinsNum.assign(n, -1);
    if (timerStudy.size() != n) timerStudy.assign(n, 0);
  }
  if (timerStudy.size() == n) {
    for (size_t i = 0; i < n; ++i) {
      Scientist* s = scientists[i];
      const int t = timerStudy[i];
      if (!s || t <= 0) continue;
      if (s->univerSlot) s->univerSlot->timer = t;
      s->Study(true, t);
    }
    return;
  }
  // The older form: the studying scientists by variant, their timers at the same positions.
  const size_t entries = std::min(scinsNum.size(), timerStudy.size());
  for (size_t j = 0; j < entries; ++j) {
    const int variant = scinsNum[j];
    if (variant < 0) continue;
    for (Scientist* s : scientists) {
      if (!s || s->scienstVariant != variant) continue;
      const int t = timerStudy[j];
      if (s->univerSlot) s->univerSlot->timer = t;
      if (t > 0) s->Study(true, t);
      break;
    }
  }
}

void SaveMain::GetLegendScientist(std::span<LegendaryScientist* const> legends) {
  if (!HasSave()) return;
  const size_t n = legends.size();
  if ((legendLevel.size() == 3 || legendLevel.size() == 4) && n > legendLevel.size()) {
    Engine::Debug::Log("Enter to Reset Leg Enegro");
    legendLevel.resize(n, 0);
    legendVariant.resize(n, 0);
    legendStudyTimer.resize(n, 0);
    legendLevel.back() = -1;
    legendVariant.back() = -1;
    legendStudyTimer.back() = 0;
  }
  LnObj* hub = LnObj::sin;
  if (hub && hub->allScienist) hub->allScienist->allOpenLegendaryScientist = 0;
  const size_t saved = std::min({legendLevel.size(), legendVariant.size(), legendStudyTimer.size(), n});
  for (size_t i = 0; i < saved; ++i) {
    if (!legends[i] || legendLevel[i] == -1) continue;
    legends[i]->LoadData(legendVariant[i], legendLevel[i], legendStudyTimer[i]);
    if (hub && hub->allScienist) ++hub->allScienist->allOpenLegendaryScientist;
  }
}

void SaveMain::GetTrapsCollider(std::span<Trap* const> traps) {
  if (!HasSave()) return;
  DataBaseCollider* collider = DataBaseCollider::instance;
  if (collider) collider->allOpenTraps = 0;
  if (trapStatus.empty()) SetTrapsData(traps);
  const size_t saved = std::min({trapStatus.size(), levelVolumeTraps.size(), profitTraps.size(), traps.size()});
  for (size_t i = 0; i < saved; ++i) {
    if (trapStatus[i] && collider) ++collider->allOpenTraps;
    Trap* t = traps[i];
    if (!t) continue;
    t->workedTrap = trapStatus[i];
    t->levelVolume = std::clamp(levelVolumeTraps[i], 0, kLastTrapVolumeLevel);
    t->profit = profitTraps[i];
  }
}

void SaveMain::GetMedals(std::span<MedalsIcon* const> medals, int received) {
  if (received == 0) return;
  const size_t n = medals.size();
  for (std::vector<int>* a : {&timerMedals, &quaUses, &workingTimer})
    if (a->empty()) a->assign(n, 0);
  const size_t saved = std::min({timerMedals.size(), quaUses.size(), workingTimer.size(), n});
  for (size_t i = 0; i < saved; ++i) {
    MedalsIcon* m = medals[i];
    if (!m) continue;
    m->reloadTimer = timerMedals[i];
    m->numberUses = quaUses[i];
    m->workingTimer = workingTimer[i];
  }
}

void SaveMain::ScienistStatus(int rankNumber) {
  if (rankNumber < 0 || rankNumber >= MnPr::statusCount) return;
  if (LnObj::sin && LnObj::sin->mnPr)
    LnObj::sin->mnPr->scienistStatusNow = static_cast<MnPr::SceinistStatus>(rankNumber);
}
