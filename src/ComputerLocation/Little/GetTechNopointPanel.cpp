/*
 * Tells the player the techno points of the latest technology, read from the database by the
 * model's bought count each time the panel is enabled. It only displays the amount: nothing is
 * credited here, and the button just asks the hub's panel switcher to close it. Captions are
 * written at start and again on a language change.
 */
#include "ComputerLocation/Little/GetTechNopointPanel.h"

#include <cstddef>

#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"

void GetTechNopointPanel::Start() {
  AppointTranslate();
  EventMaster::changeTranslate_Event.Add(this, &GetTechNopointPanel::AppointTranslate);
}

void GetTechNopointPanel::AppointTranslate() {
  PanelText::Write(top_TrTxt, &TranslateData::congratulated_ACH);
  PanelText::Write(yuoGetTechnoPoint_TrTxt, &TranslateData::yuoGetTechnoPoint_TrTxt);
  PanelText::Write(technoPointDescript_TrTxt, &TranslateData::technoPointDescript_TrTxt);
  PanelText::Write(upgrades_TrTxt, &TranslateData::topText_UPG);
}

void GetTechNopointPanel::OnEnable() {
  const LnObj* hub = LnObj::sin;
  const ComputerLineProgress* comp = hub ? hub->computerLinePr : nullptr;
  // The hub's own reference stands in while the database singleton is not set.
  const DataBaseComputer* db = DataBaseComputer::instance ? DataBaseComputer::instance
                                                          : (hub ? hub->dataComputerLine : nullptr);
  if (!comp || !db) return;
  // Shown before any technology is bought (or past the table) it has nothing to tell.
  const int index = comp->allOpenTechnology - 1;
  const std::vector<int>& points = db->techologyPointToResearch;
  // Three technologies bought means index 2; none bought means -1, which shows 0.
  const int amount = index >= 0 && static_cast<size_t>(index) < points.size() ? points[static_cast<size_t>(index)] : 0;
  TXTForm::FormStr(technoPointQuanityTxt, static_cast<double>(amount));
}

void GetTechNopointPanel::GetTechnoCard() {
  if (OpenClosePanels* ocp = LnObj::sin ? LnObj::sin->openClosePanels : nullptr) ocp->CloseTechnoPointOnePanel();
}
