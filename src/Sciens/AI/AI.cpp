/*
 * Runs the lab that makes neurons and puts them to work on seven bonus lines. StartBlock restores
 * the printer, the count of free neurons and the lines from the save record; after that each fixed
 * step advances the printer first and the lines second. A finished neuron is credited through
 * ReactorBonus. Save copies only the lines back into the record, and not before they have been
 * loaded once. The panels are optional throughout: the work goes on without them.
 */
#include "Sciens/AI/AI.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"
#include "Math-Text-UI/TXTForm.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/AI/AIPAnel.h"
#include "Sciens/AI/AI_Bonus_BBtn.h"
#include "Sciens/AI/NeironOrderPanel.h"
#include "Sciens/AI/AI_BonusLine.h"
#include "Sciens/AI/AI_MultiBonus.h"

namespace {

// Points into the hub's live save, so writes through it change the record directly. It is null
// while there is no hub or no save, and callers must cope with that.
SaveMain* Record() {
  LnObj* hub = LnObj::sin;
  return hub && hub->save ? &hub->save->SVM : nullptr;
}

// An empty array (a fresh record, an old save) becomes seven zeros; a short one keeps its
// entries and gets zeros for the lines it lacks; entries past the seventh belong to no line.
template <class T>
void MakeLineArray(std::vector<T>& values, const char* name) {
  const auto n = static_cast<size_t>(AI::lineCount);
  if (values.size() == n) return;
  if (!values.empty()) {
    Engine::Debug::LogWarning(std::string("AI: the saved ") + name + " has " + std::to_string(values.size()) +
                              " entries instead of 7; it is made 7 long");
  }
  values.resize(n, T{});
}

void MakeLineArrays(SaveMain& r) {
  MakeLineArray(r.all_fillings_AILine, "all_fillings_AILine");
  MakeLineArray(r.neironWorksAt_AILine, "neironWorksAt_AILine");
  MakeLineArray(r.fillingNow_AILine, "fillingNow_AILine");
}

void FreeNeironsText(const AIPAnel* panel) {
  if (panel) TXTForm::FormStr(panel->freeNeironsValTxt, static_cast<double>(AI::neironReady));
}

AI_BonusLine* MakeLine(Engine::GameObject* parent, const char* name) {
  return parent->scene().CreateObject(name, parent)->AddComponent<AI_BonusLine>();
}

// A pair with its multiplier line and its time line as children.
AI_MultiBonus* MakePair(Engine::GameObject* parent, const char* name) {
  Engine::GameObject* obj = parent->scene().CreateObject(name, parent);
  auto* pair = obj->AddComponent<AI_MultiBonus>();
  pair->multiplierLine = MakeLine(obj, "MultiplierLine");
  pair->timeLine = MakeLine(obj, "TimeLine");
  return pair;
}

// The pair is taken by reference so that a missing one is stored in the caller's field. Whatever
// is already set is kept, which makes repeated calls harmless.
void CompletePair(AI_MultiBonus*& pair, Engine::GameObject* parent, const char* name) {
  if (!pair) {
    pair = MakePair(parent, name);
    return;
  }
  if (!pair->multiplierLine) pair->multiplierLine = MakeLine(pair->gameObject(), "MultiplierLine");
  if (!pair->timeLine) pair->timeLine = MakeLine(pair->gameObject(), "TimeLine");
}

}  // namespace

// ---- the lines' saved parts ------------------------------------------------------------------

AI::BonusLineState::BonusLineState(AI_BonusLine& line)
    : all_fillings(line.all_filling), neironWorksAt(line.neiron_Work), fillingNow(line.fillingNow), line_(line) {}

// Assigning to the state writes through to the line it was made from, by SetState, rather than
// rebinding the state to another line.
const AI::BonusLineState& AI::BonusLineState::operator=(const BonusLine& value) const {
  line_.SetState(value.all_fillings, value.neironWorksAt, value.fillingNow);
  return *this;
}

// The lines are made first, so the pointer is set whenever i is 0 to 6; a larger i makes at()
// throw.
AI::BonusLineState AI::BonusLineStates::operator[](std::size_t i) const {
  ai_.EnsureLines();
  return BonusLineState(*ai_.all_BonusLines.at(i));
}

// ---- the lab ---------------------------------------------------------------------------------

void AI::EnsureLines() {
  Engine::GameObject* self = gameObject();
  CompletePair(energy_Bonus, self, "EnergyBonus");
  CompletePair(know_Bonus, self, "KnowBonus");
  CompletePair(dataCentr_Bonus, self, "DataCentrBonus");
  if (!ingections) ingections = MakeLine(self, "Ingections");
  // This order is the lines' numbering and must match the indices in LoadLines: 0 and 1 energy, 2
  // and 3 know, 4 and 5 data centre, 6 ingections. Swapping two entries here alone would make a
  // line's number disagree with its saved slot.
  all_BonusLines = {energy_Bonus->multiplierLine, energy_Bonus->timeLine, know_Bonus->multiplierLine,
                    know_Bonus->timeLine,         dataCentr_Bonus->multiplierLine, dataCentr_Bonus->timeLine,
                    ingections};
  for (int i = 0; i < lineCount; ++i) all_BonusLines[static_cast<size_t>(i)]->number = i;
}

void AI::StartBlock() {
  EnsureLines();
  SaveMain* r = Record();
  // A record in memory is not enough: without the stored key the printer and the free count start
  // afresh.
  if (r && Engine::PlayerPrefs::HasKey("SVM")) {
    float valNow = r->val_Now_NeironCreated;
    // NaN compares false with everything, so the test for negatives alone would let it through.
    if (!std::isfinite(valNow) || valNow < 0.0f) {
      Engine::Debug::LogWarning("AI: the saved progress of the neuron being made is unreadable; it starts at 0");
      valNow = 0.0f;
    }
    neironPrinter = NeironPrinter(r->all_ordered_Neiron, r->neiron_in_Porduct, valNow, r->all_ordered_Quant_Neiron);
    if (neironPrinter.all_ordered_Antimater_Neiron < 0) {
      // More quant orders than orders in all: the antimatter price starts from none bought.
      Engine::Debug::LogWarning("AI: the saved orders for quants exceed all saved orders");
      neironPrinter.all_ordered_Antimater_Neiron = 0;
    }
    neironReady = r->neironReady;
  } else {
    neironPrinter = NeironPrinter();
    // The count is static and outlives this object, so it has to be cleared explicitly.
    neironReady = 0;
  }
  LoadData();
  // Comes after the printer is set, since the price is worked out from it.
  CalcCostNow();
  CheckAll_AI_BonusBtt();
  Appoint_Bonus_Valie();
  FreeNeironsText(aiPanel);
}

void AI::LoadData() {
  EnsureLines();
  if (SaveMain* r = Record()) {
    MakeLineArrays(*r);
    LoadLines(*r);
  } else {
    LoadLines(SaveMain{});
  }
}

void AI::LoadLines(const SaveMain& r) {
  energy_Bonus->StartAppoints(0, 1, r);
  know_Bonus->StartAppoints(2, 3, r);
  dataCentr_Bonus->StartAppoints(4, 5, r);
  ingections->AppointStartValue(6, r);
  linesLoaded_ = true;
}

void AI::Save() {
  SaveMain* r = Record();
  if (!r) return;
  MakeLineArrays(*r);
  // Lines not loaded yet hold no saved progress, and writing them out would overwrite the
  // player's. The arrays have still been brought to full length by then.
  if (!linesLoaded_) return;
  EnsureLines();
  energy_Bonus->SaveDatas(*r);
  know_Bonus->SaveDatas(*r);
  dataCentr_Bonus->SaveDatas(*r);
  ingections->SaveDatas(*r);
}

void AI::RestartGame() {
  EnsureLines();
  neironPrinter = NeironPrinter();
  neironReady = 0;
  FreeNeironsText(aiPanel);
  if (SaveMain* r = Record()) {
    // The live record is zeroed first, so that loading the lines from it resets them by the same
    // path as a normal start.
    r->all_fillings_AILine.assign(lineCount, 0);
    r->neironWorksAt_AILine.assign(lineCount, 0);
    r->fillingNow_AILine.assign(lineCount, 0.0);
    LoadLines(*r);
  } else {
    // With no record, a temporary one with zeroed arrays serves the same purpose.
    SaveMain fresh;
    MakeLineArrays(fresh);
    LoadLines(fresh);
  }
  CalcCostNow();
  CheckAll_AI_BonusBtt();
  Appoint_Bonus_Valie();
}

void AI::ReactorBonus() { ReactorBonus(ReactorProgress::bonusToUps[4]); }

void AI::ReactorBonus(int count) {
  // With a hub the increase is left entirely to it; adding to neironReady here too would be a
  // second count.
  if (LnObj::sin) {
    LnObj::sin->NeironReady_Inc(count);
  } else {
    neironReady += count;
  }
}

// Free neurons plus those at work: 4 free with 3 and 2 on two lines give 9. The sum is kept in
// long long and then clamped to 0..INT_MAX, so large counts cannot wrap.
int AI::TotalNeironsInGame() const {
  long long total = neironReady;
  for (const AI_BonusLine* line : all_BonusLines)
    if (line) total += line->neiron_Work;
  if (total < 0) return 0;
  return total > INT_MAX ? INT_MAX : static_cast<int>(total);
}

void AI::CalcCostNow() {
  neironPrinter.CalcCostNow();
  // The printer's price is updated even when there is no panel to show it.
  if (!neironPanel) return;
  neironPanel->CheckBttnStatus();
  neironPanel->Appoint_CostText(neironPrinter.costAntimater, neironPrinter.costQuantNow);
}

void AI::OrderedNeirons(bool quantPrice) {
  neironPrinter.NeironOrder(quantPrice);
  if (neironPanel && neironPanel->orderedNeironsTXT)
    TXTForm::FormStr(neironPanel->orderedNeironsTXT, static_cast<double>(neironPrinter.neiron_in_Porduct));
}

void AI::CheckAll_AI_BonusBtt() {
  for (AI_Bonus_BBtn* b : ai_bonus_Bttn)
    if (b) b->CheckOpenStatus();
}

void AI::Appoint_Bonus_Valie() {
  for (AI_Bonus_BBtn* b : ai_bonus_Bttn)
    if (b) b->Appoint_Data_Text();
}

void AI::WorkStep(float dt) {
  // Read before CreateNeron, which may finish the last neuron in production; the bar then still
  // gets its final update in this step.
  const bool printing = neironPrinter.neiron_in_Porduct > 0;
  if (neironPrinter.CreateNeron(dt)) {
    ReactorBonus(1);
    if (neironPanel) {
      neironPanel->NeironReady();
      neironPanel->NeironText();
    }
  }
  if (printing && neironPanel)
    neironPanel->Filling_Neiron_Craeted(neironPrinter.val_Now_NeironCreated, neironPrinter.val_NeironCreated);
  // The lines exist only once EnsureLines has run, so a step that comes earlier must pass over
  // empty entries.
  for (AI_BonusLine* line : all_BonusLines)
    if (line) line->NeironWork(dt);
}

void AI::FixedUpdate() { WorkStep(Engine::Time::fixedDeltaTime); }
