/*
 * Fills and times a pop-up card for the technology whose index sits in the static currentTehnoNum.
 * The index has to be set before the card is enabled, since enabling writes the texts and picks
 * the bought or unbought block once, and a later change is not picked up by itself. Flops, income
 * and the bought count come from the hub's model, prices and pictures from the database.
 */
#include "ComputerLocation/Line_UI/TechnoCardInfo.h"

#include <algorithm>

#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Language/Language.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "Math-Text-UI/UiManager.h"

namespace {

void Show(Engine::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

void TechnoCardInfo::Awake() {
  AppointTranslate();
  EventMaster::changeTranslate_Event.Add(this, &TechnoCardInfo::AppointTranslate);
}

void TechnoCardInfo::AppointTranslate() {
  PanelText::Write(cost_TrTxt, &TranslateData::panelsByAttemptInfoCost_Coll);
  PanelText::Write(technologyStud_TrTxt, &TranslateData::technologyStudied_CompLine);
}

void TechnoCardInfo::OnEnable() {
  StartCoroutine(ClosePanel());
  AppointText();
  ReseacrhStatus();
}

Engine::Routine TechnoCardInfo::ClosePanel() {
  // Counted in real time, so a paused or slowed game clock does not keep the card open.
  co_await Engine::WaitForSecondsRealtime(3.0f);
  Show(thisGO ? thisGO : gameObject(), false);
}

int TechnoCardInfo::Shown() const {
  return std::clamp(static_cast<int>(currentTehnoNum), 0, DataBaseComputer::MaxQua_Reseach - 1);
}

void TechnoCardInfo::AppointText() {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  const DataBaseComputer* db = DataBaseComputer::instance;
  const TranslateData* td = PanelText::Table();
  // Shown() stays below MaxQua_Reseach, so this one size check covers the index k into
  // technologyCost further down.
  if (!comp || !db || db->technologyCost.size() < DataBaseComputer::MaxQua_Reseach) return;
  const auto k = static_cast<size_t>(Shown());
  if (name_TrTxt && td) {
    const int lang = Language::langv >= 0 && Language::langv < TranslateData::languageCount ? Language::langv
                                                                                             : TranslateData::english;
    name_TrTxt->text = td->researchLine[k][static_cast<size_t>(lang)];
  }
  if (mainImge && k < db->allTechnologyImg.size()) mainImge->sprite = db->allTechnologyImg[k];
  const double price = db->technologyCost[k];
  TXTForm::FormStr(cost_ValTxt, price);
  // Indices below allOpenTechnology are bought: with 3 open, 0 to 2 stop here with the price
  // alone, and 3 goes on to progress and time.
  if (Shown() < comp->allOpenTechnology) return;
  const double fraction = std::min(comp->flops / price, 1.0);
  TXTForm::FormStrFloat(percent_Txt, fraction * 100.0, "%");
  UiManager::FillingImage(fillingImage, fraction);
  TXTForm::FormStr(cost_ValTxt, price);
  CalcTime_ToCanBy();
}

void TechnoCardInfo::CalcTime_ToCanBy() {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  const DataBaseComputer* db = DataBaseComputer::instance;
  if (!comp || !db || db->technologyCost.size() < DataBaseComputer::MaxQua_Reseach) return;
  double seconds = (db->technologyCost[static_cast<size_t>(Shown())] - comp->flops) / comp->flops_speed;
  // A price already covered gives a negative time, and a NaN fails the comparison too; both become
  // 0. 300 flops missing at 50 per second give 6.
  if (!(seconds > 0)) seconds = 0;
  TXTForm::FormatToStringTime4(time_ValTxt, seconds);
}

void TechnoCardInfo::ReseacrhStatus() {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  const bool bought = comp && Shown() < comp->allOpenTechnology;
  Show(study, bought);
  Show(noStudy, !bought);
}
