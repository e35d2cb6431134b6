/*
 * Drives the quick-buy button, which sells computer lines until openAllLines is set and
 * technologies after that. Its texts, progress bar and picture are rebuilt from the progress model
 * on each refresh, and the same flag picks what they show. A technology purchase takes the flops,
 * moves allOpenTechnology on, may pay technology points, recalculates the prestige and then
 * refreshes the button. Events are listened to only while the button is enabled.
 */
#include "ComputerLocation/QuickByBttn.h"

#include "Atoms/FieldSound.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "Engine/Debug.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

constexpr const char* kRestartNote =
    "Твой прогресс сбросится полностью и ты начнешь игру заново, но ты снова сможешь заработать Очки Технологий";

OpenClosePanels* Panels() {
  if (OpenClosePanels::instance) return OpenClosePanels::instance;
  return LnObj::sin ? LnObj::sin->openClosePanels : nullptr;
}

}  // namespace

void QuickByBttn::OnEnable() {
  if (!firstEnabled_) {
    firstEnabled_ = true;
    const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
    // On the first showing the full refresh runs only in the technology phase; otherwise just the
    // texts and the picture are set here.
    if (comp && comp->openAllLines) StartDatasAppoints();
    TranslateTxtData();
    AppointProcesorImage();
  } else {
    // A language or number format chosen while the screen was away shows at once.
    ChangeTechnoPointSpeed();
  }
  EventMaster::techoSpeedCh_Event.Add(this, &QuickByBttn::ChangeTechnoPointSpeed);
  // The subscription is made under the PreparedLine pointer. OnDisable passes the same pointer and
  // method, and the two have to match for the removal to find it.
  EventMaster::changeNumberFormat_Event.Add(static_cast<PreparedLine*>(this), &PreparedLine::AppointAllText);
  EventMaster::changeTranslate_Event.Add(static_cast<PreparedLine*>(this), &PreparedLine::TranslateTxtData);
}

void QuickByBttn::OnDisable() {
  EventMaster::techoSpeedCh_Event.Remove(this, &QuickByBttn::ChangeTechnoPointSpeed);
  EventMaster::changeNumberFormat_Event.Remove(static_cast<PreparedLine*>(this), &PreparedLine::AppointAllText);
  EventMaster::changeTranslate_Event.Remove(static_cast<PreparedLine*>(this), &PreparedLine::TranslateTxtData);
}

void QuickByBttn::StartDatasAppoints(int num) {
  hierarchyNumber = num;
  StartDatasAppoints();
}

void QuickByBttn::StartDatasAppoints() {
  AppointAllText();
  TranslateTxtData();
  Img_Txt_Filling_Time_Appoint();
}

// The time is worked out after the progress bar, in both phases; without a model neither is
// touched.
void QuickByBttn::Img_Txt_Filling_Time_Appoint() {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  if (!comp) return;
  if (comp->openAllLines) {
    Img_Txt_Filling_Appoint_Technology();
  } else {
    Img_Txt_Filling_Appoint();
  }
  CalcTime_ToCanBy();
}

void QuickByBttn::Img_Txt_Filling_Appoint_Technology() {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  if (!comp) return;
  const int t = comp->allOpenTechnology;
  // Technologies are numbered from 0 to 7, so 8 means there is none left to buy and the bar stays
  // full.
  if (t > 7) {
    if (fillingImg) fillingImg->SetFillAmount(1);
    TXTForm::FormStrFloat(percentToFullTxt, 100.0, "%");
    return;
  }
  const DataBaseComputer* db = DataBaseComputer::instance;
  const double price =
      db && t >= 0 && static_cast<size_t>(t) < db->technologyCost.size() ? db->technologyCost[static_cast<size_t>(t)] : 0;
  // The bar gets the share of the price already saved: 250 flops towards a price of 1000 give
  // 0.25.
  ShowProgress(comp->flops / price);
}

void QuickByBttn::AppointProcesorImage() {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  const DataBaseComputer* db = DataBaseComputer::instance;
  if (!comp || !db || !processorImage) return;
  // allOpenTechnology counts the bought ones and so also indexes the next one: with 3 bought,
  // picture 3 is shown. Past the last picture the old sprite stays.
  if (comp->openAllLines) {
    const int t = comp->allOpenTechnology;
    if (t >= 0 && static_cast<size_t>(t) < db->allTechnologyImg.size())
      processorImage->sprite = db->allTechnologyImg[static_cast<size_t>(t)];
  } else if (hierarchyNumber >= 0 && static_cast<size_t>(hierarchyNumber) < db->allProcessorsImg.size()) {
    processorImage->sprite = db->allProcessorsImg[static_cast<size_t>(hierarchyNumber)];
  }
}

void QuickByBttn::ChangeTechnoPointSpeed() {
  AppointAllText();
  TranslateTxtData();
  Img_Txt_Filling_Time_Appoint();
  AppointProcesorImage();
}

void QuickByBttn::ByLinesOrResearch() {
  FieldSound::Play("upparams");
  LnObj* hub = LnObj::sin;
  ComputerLineProgress* comp = hub ? hub->computerLinePr : nullptr;
  DataBaseComputer* db = DataBaseComputer::instance;
  // Both tables must cover the full number of researches before anything is bought, since they are
  // indexed below without further checks.
  if (!comp || !db || db->technologyCost.size() < DataBaseComputer::MaxQua_Reseach ||
      db->techologyPointToResearch.size() < DataBaseComputer::MaxQua_Reseach)
    return;
  if (!comp->openAllLines) {
    ByNewComputerLine();
    AppointProcesorImage();
    return;
  }
  AllLines* lines = hub->allLines;
  const int t = comp->allOpenTechnology;
  // With all technologies bought, a press only opens the finished panel and costs nothing.
  if (t > 7) {
    if (OpenClosePanels* ocp = Panels()) ocp->OpenFinishedCompLinePanel();
    Engine::Debug::Log(kRestartNote);
    return;
  }
  const auto k = static_cast<size_t>(t);
  if (comp->flops < db->technologyCost[k]) {
    Engine::Debug::Log("Линии куплены, пытаемся купить Технологию");
    return;
  }
  // The price is taken using the old index k, before allOpenTechnology moves on to the next
  // technology.
  hub->IcnFlops(-db->technologyCost[k]);
  comp->allOpenTechnology = t + 1;
  if (lines) lines->MarkTechnology(t, AllLines::TechnologyState::Opened);
  if (t + 1 >= DataBaseComputer::MaxQua_Reseach) {
    if (OpenClosePanels* ocp = Panels()) ocp->OpenFinishedCompLinePanel();
    Engine::Debug::Log(kRestartNote);
  } else if (lines) {
    lines->MarkTechnology(t + 1, AllLines::TechnologyState::InProgress);
  }
  // gettingTechnoPoints marks how far points have been paid, so each step pays once. With both
  // counters at 3, a purchase makes allOpenTechnology 4, pays entry 3 and sets the marker to 4. If
  // the marker is 5 and the purchase reaches only 2, no points are given.
  if (comp->gettingTechnoPoints < comp->allOpenTechnology && !comp->getingLastBonusDataBase &&
      comp->gettingTechnoPoints >= 0 && comp->gettingTechnoPoints < DataBaseComputer::MaxQua_Reseach) {
    hub->TechnoPoints_Inc(db->techologyPointToResearch[static_cast<size_t>(comp->gettingTechnoPoints)]);
    // The points window is left out at 8, the last technology.
    if (comp->allOpenTechnology <= 7)
      if (OpenClosePanels* ocp = Panels()) ocp->OpenTechnoPointOnePanel();
    comp->gettingTechnoPoints = comp->allOpenTechnology;
    if (lines) lines->ResearchPointBlock();
    // After the last research this flag blocks further points, whatever the counters say later.
    if (comp->gettingTechnoPoints == DataBaseComputer::MaxQua_Reseach) comp->getingLastBonusDataBase = true;
  }
  if (lines) {
    lines->CalcPrestige();
  } else {
    comp->CalcPrestige();
  }
  // The refresh waits until the counters and the prestige are final, so the button already shows
  // the next technology.
  StartDatasAppoints();
  AppointProcesorImage();
  // Raised last, so listeners find the finished state in the model.
  EventMaster::techoValueCh_Event.Raise();
}
