/*
 * Shows one line's name and boosts, and turns a tap on a boost icon into a choice of line and
 * boost. The owning panel has to set numLine first, since the name and the values are looked up by
 * it. A tap stores the choice in two statics and then raises an event without arguments, so the
 * handler, such as PrestigeCompPanel::HandleTranzistor, reads the choice from those statics.
 */
#include "ComputerLocation/Prestige/PrestLines.h"

#include "Atoms/FieldSound.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/GoldTranzistorPanel.h"
#include "ComputerLocation/Prestige/PrestigeCompPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

const ComputerLineProgress* Model() { return LnObj::sin ? LnObj::sin->computerLinePr : nullptr; }

// One entry of a per-line array; 0 for a line or array that is not there.
double At(const SaveMain::Shared<double>& line, int i) {
  if (!line || i < 0 || static_cast<size_t>(i) >= line->size()) return 0;
  return (*line)[static_cast<size_t>(i)];
}

}  // namespace

void PrestLines::Start() { EventMaster::changeTranslate_Event.Add(this, &PrestLines::TranslateChange); }

void PrestLines::TranslateChange() {
  const TranslateData* td = PanelText::Table();
  // With no table, no label or a line number outside the table, the label keeps its old text.
  if (!td || !lineNameTxt || numLine < 0 || static_cast<size_t>(numLine) >= td->lineName.size()) return;
  // A language number outside the table falls back to English, which keeps the index below in
  // range.
  const int lang = Language::langv >= 0 && Language::langv < TranslateData::languageCount ? Language::langv
                                                                                           : TranslateData::english;
  lineNameTxt->text = td->lineName[static_cast<size_t>(numLine)][static_cast<size_t>(lang)];
}

void PrestLines::AppointValueText() {
  const ComputerLineProgress* c = Model();
  if (!c) return;
  // The two sources add up: 3 from transistors and 2 from gold show as 5. A missing array counts
  // as 0, so the other part still shows.
  TXTForm::FormStr(profitBustTxt, At(c->profit_Bust, numLine) + At(c->gold_profit_Bust, numLine));
  TXTForm::FormStr(speedBustTxt, At(c->speed_Bust, numLine) + At(c->gold_speed_Bust, numLine));
  TXTForm::FormStr(costBustTxt, At(c->cost_Bust, numLine) + At(c->gold_cost_Bust, numLine));
}

void PrestLines::AppointValue_GoldText() {
  const ComputerLineProgress* c = Model();
  if (!c) return;
  TXTForm::FormStr(profitBustTxt, At(c->gold_profit_Bust, numLine));
  TXTForm::FormStr(speedBustTxt, At(c->gold_speed_Bust, numLine));
  TXTForm::FormStr(costBustTxt, At(c->gold_cost_Bust, numLine));
}

void PrestLines::StartAppoints(int num) {
  numLine = num;
  TranslateChange();
  AppointValueText();
}

void PrestLines::StartAppoints_Gold(int num) {
  numLine = num;
  TranslateChange();
  AppointValue_GoldText();
}

void PrestLines::GetBustPoints() { AppointValueText(); }

void PrestLines::OpenCloseLine(bool isOpen) {
  if (closeGO) closeGO->SetActive(!isOpen);
}

void PrestLines::PressToBoostIcon(int boostNum) {
  // The transistor mode is tested first and wins if both flags are set, so one tap raises one
  // event at most. With neither mode on, the tap does nothing.
  if (PrestigeCompPanel::bonus_Tranzistor) {
    numLineToUp = numLine;
    boostNumToUp = boostNum;
    EventMaster::handleTranzistors_Event.Raise();
  } else if (GoldTranzistorPanel::bonus_GoldTranzistor) {
    numLineToUp = numLine;
    boostNumToUp = boostNum;
    EventMaster::handleGoldTranzistors_Event.Raise();
    FieldSound::Play("CompTransistors");
  }
}

void PrestLines::ShowHighlight(bool row, int boostNum, bool shown) {
  if (row && mainPrestige) mainPrestige->SetActive(shown);
  // A number outside the array, such as -1, leaves the boost highlights alone, so the row can be
  // lit by itself.
  if (boostNum >= 0 && static_cast<size_t>(boostNum) < bustPrestige.size() && bustPrestige[static_cast<size_t>(boostNum)])
    bustPrestige[static_cast<size_t>(boostNum)]->SetActive(shown);
}
