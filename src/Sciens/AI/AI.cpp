#include "Sciens/AI/AI.h"

#include <vector>

#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"
#include "Math-Text-UI/TXTForm.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/AI/AIPAnel.h"

namespace {

SaveMain* Record() {
  LnObj* hub = LnObj::sin;
  return hub && hub->save ? &hub->save->SVM : nullptr;
}

// An entry the record lacks (a short or empty array) counts as nothing done yet.
template <class T>
T EntryOr0(const std::vector<T>& values, size_t i) {
  return i < values.size() ? values[i] : T{};
}

template <class T>
void MakeLineArray(std::vector<T>& values) {
  if (values.size() != static_cast<size_t>(AI::lineCount)) values.resize(AI::lineCount, T{});
}

}  // namespace

void AI::StartBlock() {
  bonusLines = {};
  const SaveMain* r = Record();
  if (r && Engine::PlayerPrefs::HasKey("SVM")) {
    neironPrinter.all_ordered_Neiron = r->all_ordered_Neiron;
    neironPrinter.neiron_in_Porduct = r->neiron_in_Porduct;
    neironPrinter.val_Now_NeironCreated = r->val_Now_NeironCreated;
    neironPrinter.all_ordered_Quant_Neiron = r->all_ordered_Quant_Neiron;
    neironReady = r->neironReady;
  } else {
    neironPrinter = NeironPrinter{};
    neironReady = 0;
  }
  if (r) {
    for (size_t i = 0; i < bonusLines.size(); ++i) {
      bonusLines[i].all_fillings = EntryOr0(r->all_fillings_AILine, i);
      bonusLines[i].neironWorksAt = EntryOr0(r->neironWorksAt_AILine, i);
      bonusLines[i].fillingNow = EntryOr0(r->fillingNow_AILine, i);
    }
  }
  if (aiPanel) TXTForm::FormStr(aiPanel->freeNeironsValTxt, static_cast<double>(neironReady));
}

void AI::Save() {
  SaveMain* r = Record();
  if (!r) return;
  MakeLineArray(r->all_fillings_AILine);
  MakeLineArray(r->neironWorksAt_AILine);
  MakeLineArray(r->fillingNow_AILine);
  for (size_t i = 0; i < bonusLines.size(); ++i) {
    r->all_fillings_AILine[i] = bonusLines[i].all_fillings;
    r->neironWorksAt_AILine[i] = bonusLines[i].neironWorksAt;
    r->fillingNow_AILine[i] = bonusLines[i].fillingNow;
  }
}

void AI::RestartGame() {
  neironPrinter = NeironPrinter{};
  neironReady = 0;
  if (aiPanel) TXTForm::FormStr(aiPanel->freeNeironsValTxt, static_cast<double>(neironReady));
  if (SaveMain* r = Record()) {
    r->all_fillings_AILine.assign(lineCount, 0);
    r->neironWorksAt_AILine.assign(lineCount, 0);
    r->fillingNow_AILine.assign(lineCount, 0.0);
  }
  bonusLines = {};
}

void AI::ReactorBonus() { ReactorBonus(ReactorProgress::bonusToUps[4]); }

void AI::ReactorBonus(int count) { LnObj::sin->NeironReady_Inc(count); }
