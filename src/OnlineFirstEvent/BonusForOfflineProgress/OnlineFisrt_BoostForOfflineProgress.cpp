/*
 * Builds the six lines from the save record, each a BonusFilling that feeds its own
 * BonusValue_OfflineProgress. Main-game events update the rates, and the one-second timer adds
 * progress and runs the boosts down. StartBlock must come before ticks have an effect, since they
 * return until AppointData has set inizialization. The lines work in pairs, two for each boost
 * type, and the Check methods give the multiplier of a pair.
 */
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"

#include "Achive/Achivement.h"
#include "Card_Generator/CardProgress.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Save.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/Panel_OnlineFisrt_BoostForOfflineProgress.h"
#include "Sciens/AI/AI.h"

namespace {

LnObj* Hub() { return LnObj::sin; }

// Per line: first cost, cost factor, power and seconds per fill.
struct LineConst {
  // Fill n, counted from 0, costs firstCost times factor to the power n. Technocards pay 25, then
  // 25.75, then 26.5225, and each fill adds 0.03 power and 2 s.
  double firstCost;
  double factor;
  float power;
  int32_t seconds;
};
constexpr LineConst kModules{10.0, 1.01, 0.01f, 1};
constexpr LineConst kTechnocards{25.0, 1.03, 0.03f, 2};
constexpr LineConst kNeirons{50.0, 1.025, 0.02f, 2};
constexpr LineConst kMaxAtom{750.0, 1.01, 0.02f, 1};
constexpr LineConst kKnowledge{200.0, 1.03, 0.01f, 1};
constexpr LineConst kAchive{180.0, 1.015, 0.04f, 1};

}  // namespace

// Falls back to ownText_ when there is no save object, so callers get a usable reference either
// way.
std::string& OnlineFisrt_BoostForOfflineProgress::StoredText() {
  if (Hub() && Hub()->save) return Hub()->save->SVM.saveOnlineFirst_BonusForProgress;
  return ownText_;
}

// The rate functions return 0 when their source is missing, and FillingLine does nothing at a
// speed of 0.
double OnlineFisrt_BoostForOfflineProgress::ModulesRate() {
  return Hub() && Hub()->cardProgress ? Hub()->cardProgress->allCardCells.TotalCardLvl() : 0.0;
}
double OnlineFisrt_BoostForOfflineProgress::TechnocardsRate() {
  return Hub() && Hub()->computerLinePr ? Hub()->computerLinePr->MainTechoPoints_Achive : 0.0;
}
double OnlineFisrt_BoostForOfflineProgress::NeironsRate() {
  return Hub() && Hub()->ai ? Hub()->ai->TotalNeironsInGame() : 0.0;
}
double OnlineFisrt_BoostForOfflineProgress::MaxAtomRate() {
  // The 1 added lets the line fill even at level 0.
  return Hub() && Hub()->mnPr ? Hub()->mnPr->maxAtomsLVL + 1 : 0.0;
}
double OnlineFisrt_BoostForOfflineProgress::KnowledgeRate() {
  return Hub() && Hub()->mnPr ? static_cast<double>(Hub()->mnPr->knowledgeSpeed) : 0.0;
}
double OnlineFisrt_BoostForOfflineProgress::AchiveRate() {
  return Hub() && Hub()->achivement ? Hub()->achivement->sciencPoints : 0.0;
}

// Can run again: the record is reloaded, but existing lines keep their live values and the
// handlers are not added twice. LoadData goes first because AppointData builds from save.
void OnlineFisrt_BoostForOfflineProgress::StartBlock() {
  ++startCount;
  LoadData();
  AppointData();
  if (subscribedToEvents) return;
  EventMaster::timerMain_Event.Add(this, &OnlineFisrt_BoostForOfflineProgress::FillingBonus);
  EventMaster::timerMain_Event.Add(this, &OnlineFisrt_BoostForOfflineProgress::BonusesWorks);
  EventMaster::applyCard_Event.Add(this, &OnlineFisrt_BoostForOfflineProgress::ModulesLvlChange);
  EventMaster::tecnoCardAchive_Event.Add(this, &OnlineFisrt_BoostForOfflineProgress::TechnocardsChange);
  EventMaster::neironsInc_Event.Add(this, &OnlineFisrt_BoostForOfflineProgress::NeironsChange);
  EventMaster::maxAtom_Event.Add(this, &OnlineFisrt_BoostForOfflineProgress::MaxAtomChangeChange);
  EventMaster::knowledgeSpeed_Change_Event.Add(this, &OnlineFisrt_BoostForOfflineProgress::KnowledgeSpeedChange);
  EventMaster::achiveStar_Event.Add(this, &OnlineFisrt_BoostForOfflineProgress::AchiveChange);
  subscribedToEvents = true;
}

void OnlineFisrt_BoostForOfflineProgress::LoadData() { save = SaveOnlineFirst_Bonus::FromJson(StoredText()); }

void OnlineFisrt_BoostForOfflineProgress::AppointData() {
  // Built once only. The panel caches raw pointers to these objects, so building them anew would
  // leave it with dangling ones.
  if (inizialization) return;
  // Without a panel the row is null, and the line and boost still work, just undrawn. The order
  // here must match Fillings and Bonuses.
  auto row = [this](int i) -> LineFillingBonus* {
    if (!panel) return nullptr;
    LineFillingBonus* rows[] = {panel->modulesLvVisual, panel->technocardsVisual, panel->neironsVisual,
                                panel->maxAtomVisual,   panel->knowledgeVisual,   panel->achiveVisual};
    return rows[i];
  };
  auto boost = [](BoostType t, int32_t fills, const LineConst& c, int32_t run, LineFillingBonus* r, VisualTimer* v) {
    return std::make_unique<BonusValue_OfflineProgress>(t, fills, c.power, c.seconds, run, r, v);
  };
  // Boosts are made before the lines, which take raw pointers to them. Both get the same saved
  // fill count, so the cost and the boost's power agree from the start.
  modulesLvlBonus = boost(BoostType::SpeedGun, save.modules_QuaFills, kModules, save.modules_TimerToEnd, row(0), speedTimer);
  technocardsBonus = boost(BoostType::SpeedGun, save.technocards_QuaFills, kTechnocards, save.technocards_TimerToEnd,
                           row(1), speedTimer);
  neironsBonus = boost(BoostType::Prestige, save.neirons_QuaFills, kNeirons, save.neiron_TimerToEnd, row(2), prestigeTimer);
  maxAtomBonus = boost(BoostType::Prestige, save.maxAtom_QuaFills, kMaxAtom, save.maxAtom_TimerToEnd, row(3), prestigeTimer);
  knowledgeBonus = boost(BoostType::Mev, save.knowledge_QuaFills, kKnowledge, save.knowledge_TimerToEnd, row(4), mevTimer);
  achiveBonus = boost(BoostType::Mev, save.achive_QuaFills, kAchive, save.achive_TimerToEnd, row(5), mevTimer);

  auto line = [](double rate, const LineConst& c, int32_t fills, BonusValue_OfflineProgress* b, double filling) {
    return std::make_unique<BonusFilling>(rate, c.firstCost, c.factor, fills, b, filling);
  };
  modulesLvlFillings = line(ModulesRate(), kModules, save.modules_QuaFills, modulesLvlBonus.get(),
                            save.modulesTotal_CurrentFilling);
  technocardsFillings = line(TechnocardsRate(), kTechnocards, save.technocards_QuaFills, technocardsBonus.get(),
                             save.technocards_CurrentFilling);
  neironFillings = line(NeironsRate(), kNeirons, save.neirons_QuaFills, neironsBonus.get(), save.neiron_CurrentFilling);
  maxAtomFillings = line(MaxAtomRate(), kMaxAtom, save.maxAtom_QuaFills, maxAtomBonus.get(), save.maxAtom_CurrentFilling);
  knowledgeFillings = line(KnowledgeRate(), kKnowledge, save.knowledge_QuaFills, knowledgeBonus.get(),
                           save.knowledge_CurrentFilling);
  achiveFillings = line(AchiveRate(), kAchive, save.achive_QuaFills, achiveBonus.get(), save.achive_CurrentFilling);
  // Set last, since other methods take it as proof that all twelve objects exist.
  inizialization = true;
}

// The record is cleared before AppointData, so lines not built yet start from the default record.
// For lines that exist AppointData returns at once and the loop does the work; each line's Reset
// also resets its boost.
void OnlineFisrt_BoostForOfflineProgress::ResetData() {
  ++resetCount;
  save = SaveOnlineFirst_Bonus();
  AppointData();
  for (BonusFilling* f : Fillings()) f->Reset();
}

std::string OnlineFisrt_BoostForOfflineProgress::SaveData() {
  // With no event or no lines the stored text goes back unchanged, so saving does not replace it
  // with an unfilled record.
  if (!OnlineEventControler::thisEvent || !inizialization) return StoredText();
  save.CollectData(*this);
  return save.ToJson();
}

void OnlineFisrt_BoostForOfflineProgress::FillingBonus() {
  if (!inizialization) return;
  const OpenClosePanels* ocp = Hub() ? Hub()->openClosePanels : nullptr;
  // While the panel is open its FixedUpdate fills the lines in small steps; filling here as well
  // would count that time twice.
  if (ocp && ocp->bonusForProgress_Panel && ocp->bonusForProgress_Panel->activeInHierarchy()) return;
  // Exactly 1 selects the branch of FillingLine that can pay several fills in one tick.
  for (BonusFilling* f : Fillings()) f->FillingLine(1.0f);
}

// Unlike the filling, this runs whether or not the panel is open.
void OnlineFisrt_BoostForOfflineProgress::BonusesWorks() {
  if (!inizialization) return;
  for (BonusValue_OfflineProgress* b : Bonuses()) b->BonusWork();
}

// Changes the speed from now on; progress already gathered stays as it is.
void OnlineFisrt_BoostForOfflineProgress::ModulesLvlChange() {
  if (modulesLvlFillings) modulesLvlFillings->AppointSpeed(ModulesRate());
}
void OnlineFisrt_BoostForOfflineProgress::TechnocardsChange() {
  if (technocardsFillings) technocardsFillings->AppointSpeed(TechnocardsRate());
}
void OnlineFisrt_BoostForOfflineProgress::NeironsChange() {
  if (neironFillings) neironFillings->AppointSpeed(NeironsRate());
}
void OnlineFisrt_BoostForOfflineProgress::MaxAtomChangeChange() {
  if (maxAtomFillings) maxAtomFillings->AppointSpeed(MaxAtomRate());
}
void OnlineFisrt_BoostForOfflineProgress::KnowledgeSpeedChange() {
  if (knowledgeFillings) knowledgeFillings->AppointSpeed(KnowledgeRate());
}
void OnlineFisrt_BoostForOfflineProgress::AchiveChange() {
  if (achiveFillings) achiveFillings->AppointSpeed(AchiveRate());
}

// Takes the first running boost of the pair and does not combine them: powers 0.5 and 0.3 give
// 1.5. Null pointers and a power too small to raise a float above 1 are passed over, and 1 is the
// neutral result.
float OnlineFisrt_BoostForOfflineProgress::FirstWorking(const BonusValue_OfflineProgress* a,
                                                        const BonusValue_OfflineProgress* b) {
  for (const BonusValue_OfflineProgress* x : {a, b}) {
    if (x && x->statusBonus == Enums::BonusStatus::working && 1.0f + x->powerBonus > 1.0f) return 1.0f + x->powerBonus;
  }
  return 1.0f;
}

// The pairs in these three methods must match the boost types given in AppointData.
float OnlineFisrt_BoostForOfflineProgress::CheckSpeedBoost() const {
  return FirstWorking(modulesLvlBonus.get(), technocardsBonus.get());
}
float OnlineFisrt_BoostForOfflineProgress::CheckMevBoost() const {
  return FirstWorking(knowledgeBonus.get(), achiveBonus.get());
}
float OnlineFisrt_BoostForOfflineProgress::CheckPrestigeBoost() const {
  return FirstWorking(neironsBonus.get(), maxAtomBonus.get());
}

// Panel_OnlineFisrt_BoostForOfflineProgress::TakeLines unpacks both arrays by index, so a change
// of order here must be made there too.
std::array<BonusFilling*, 6> OnlineFisrt_BoostForOfflineProgress::Fillings() const {
  return {modulesLvlFillings.get(), technocardsFillings.get(), neironFillings.get(),
          maxAtomFillings.get(),    knowledgeFillings.get(),   achiveFillings.get()};
}

std::array<BonusValue_OfflineProgress*, 6> OnlineFisrt_BoostForOfflineProgress::Bonuses() const {
  return {modulesLvlBonus.get(), technocardsBonus.get(), neironsBonus.get(),
          maxAtomBonus.get(),    knowledgeBonus.get(),   achiveBonus.get()};
}
