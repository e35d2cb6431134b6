#include "ComputerLocation/ComputerLineProgress.h"

#include <algorithm>
#include <memory>

#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

SaveMain* Record() {
  LnObj* hub = LnObj::sin;
  return hub && hub->save ? &hub->save->SVM : nullptr;
}

DataBaseResearh* Research() {
  if (DataBaseResearh::instance) return DataBaseResearh::instance;
  return LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr;
}

// A missing array is made with zeros; one of the wrong length (an old or damaged record) is
// cut or padded in place, so whoever already shares it keeps doing so.
template <class T>
void EnsureLine(SaveMain::Shared<T>& shared) {
  const size_t n = ComputerLineProgress::lineCount;
  if (!shared) {
    shared = std::make_shared<std::vector<T>>(n, T{});
  } else if (shared->size() != n) {
    shared->resize(n, T{});
  }
}

// Zeroed in place: whoever holds the record's array sees the new game too.
template <class T>
void Zero(SaveMain::Shared<T>& shared) {
  if (!shared) shared = std::make_shared<std::vector<T>>();
  shared->assign(ComputerLineProgress::lineCount, T{});
}

}  // namespace

void ComputerLineProgress::StartBlock() {
  SaveMain* r = Record();
  if (r) {
    upPrgs = UpTechnoProgress(r->energy_UpTecno_Lv, r->knowledge_UpTecno_Lv, r->neitrino_UpTecno_Lv,
                              r->antimater_UpTecno_Lv, r->autoMerge_UpTechno_Lv, r->trapCollider_UpTecno_Lv,
                              r->chargeCollider_UpTecno_Lv, r->cardGenerationSpeed_UpTecno_Lv,
                              r->drawingCost_UpTecno_Lv);
    TakeRecordArrays(*r);
  } else {
    upPrgs = UpTechnoProgress();
    SaveMain own;
    TakeRecordArrays(own);
  }
  allOpenLine = std::max(allOpenLine, 1);
  Recalc();
}

void ComputerLineProgress::LoadGame() { StartBlock(); }

void ComputerLineProgress::ResetAllGame() {
  DataBaseResearh* research = Research();
  if (!research || !research->compLineResearched) return;

  MainTechoPoints = 0;
  flops = 0;
  allCompleted = 0;
  handleDistrb_Current = 1;

  SaveMain own;
  SaveMain& r = Record() ? *Record() : own;
  Zero(r.current_Lvl);
  Zero(r.profit_Bust);
  Zero(r.cost_Bust);
  Zero(r.speed_Bust);
  Zero(r.timeFill_Now);
  Zero(r.limitProgressLvl);
  Zero(r.goldTranzistor_profit_Bust);
  Zero(r.goldTranzistor_cost_Bust);
  Zero(r.goldTranzistor_speed_Bust);
  TakeRecordArrays(r);

  allOpenLine = 1;
  research->compLineResearched = false;
  // The record's technology levels are those of a new game by now; the factors follow them.
  upPrgs = UpTechnoProgress(r.energy_UpTecno_Lv, r.knowledge_UpTecno_Lv, r.neitrino_UpTecno_Lv,
                            r.antimater_UpTecno_Lv, r.autoMerge_UpTechno_Lv, r.trapCollider_UpTecno_Lv,
                            r.chargeCollider_UpTecno_Lv, r.cardGenerationSpeed_UpTecno_Lv, r.drawingCost_UpTecno_Lv);
  Recalc();
}

void ComputerLineProgress::TakeRecordArrays(SaveMain& record) {
  EnsureLine(record.current_Lvl);
  EnsureLine(record.profit_Bust);
  EnsureLine(record.cost_Bust);
  EnsureLine(record.speed_Bust);
  EnsureLine(record.timeFill_Now);
  EnsureLine(record.limitProgressLvl);
  EnsureLine(record.goldTranzistor_profit_Bust);
  EnsureLine(record.goldTranzistor_cost_Bust);
  EnsureLine(record.goldTranzistor_speed_Bust);
  current_Lvl = record.current_Lvl;
  profit_Bust = record.profit_Bust;
  cost_Bust = record.cost_Bust;
  speed_Bust = record.speed_Bust;
  timeFill_Now = record.timeFill_Now;
  limitProgressLvl = record.limitProgressLvl;
  goldTranzistor_profit_Bust = record.goldTranzistor_profit_Bust;
  goldTranzistor_cost_Bust = record.goldTranzistor_cost_Bust;
  goldTranzistor_speed_Bust = record.goldTranzistor_speed_Bust;
}

void ComputerLineProgress::Recalc() {
  LnObj* hub = LnObj::sin;
  if (hub && hub->computerLinePr == this && hub->infoTxt) hub->Flops_Speed();
}
