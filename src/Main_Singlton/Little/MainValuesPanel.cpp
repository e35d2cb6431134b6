/*
 * Shows three balances from the hub's MnPr and keeps them current through one change event per
 * resource while the panel is enabled. Each handler rewrites just its own text. GoToShop reads the
 * region flag twice, once for the shop whose section is selected and once for the panel to open.
 */
#include "Main_Singlton/Little/MainValuesPanel.h"

#include <string>

#include "Engine/Debug.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Shop/LocationLoader.h"
#include "Shop/ShopPanel.h"

// Changes made while the panel was disabled were not heard, so all three texts are written before
// listening starts.
void MainValuesPanel::OnEnable() {
  Anitmater_AppointText();
  Knowledge_AppointText();
  Prestige_AppointText();
  EventMaster::antimeterChange_Event.Add(this, &MainValuesPanel::Anitmater_AppointText);
  EventMaster::prestigeChange_Event.Add(this, &MainValuesPanel::Prestige_AppointText);
  EventMaster::knowChange_Event.Add(this, &MainValuesPanel::Knowledge_AppointText);
}

// Each removal mirrors an addition in OnEnable; one left out would keep a disabled panel being
// called.
void MainValuesPanel::OnDisable() {
  EventMaster::antimeterChange_Event.Remove(this, &MainValuesPanel::Anitmater_AppointText);
  EventMaster::prestigeChange_Event.Remove(this, &MainValuesPanel::Prestige_AppointText);
  EventMaster::knowChange_Event.Remove(this, &MainValuesPanel::Knowledge_AppointText);
}

void MainValuesPanel::Anitmater_AppointText() {
  // Without the hub or its MnPr the text keeps its old content; the other two handlers do the
  // same.
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (antimaterRestTxt && mn) TXTForm::FormStrFloat(antimaterRestTxt, mn->antimatterScore);
}

void MainValuesPanel::Knowledge_AppointText() {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (knowledgeRestTxt && mn) TXTForm::FormStr(knowledgeRestTxt, static_cast<double>(mn->knowledge));
}

void MainValuesPanel::Prestige_AppointText() {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (pretisgeRestTxt && mn) TXTForm::FormStr(pretisgeRestTxt, static_cast<double>(mn->prestigeScore));
}

void MainValuesPanel::GoToShop(std::int32_t option) {
  LnObj* hub = LnObj::sin;
  OpenClosePanels* ocp = hub ? hub->openClosePanels : nullptr;
  // Nothing can be opened without the panel switcher, so no section is selected either.
  if (!hub || !ocp) return;
  ShopPanel* shop = LocationLoader::isRussia ? hub->shopRu : hub->shopAll;
  // The section is chosen before the panel opens. A shop that is not set skips only this choice,
  // and the panel is still opened.
  if (shop) {
    // The section comes from the scene's button; a wrong one still opens the shop as it stands.
    if (option >= 0 && static_cast<std::size_t>(option) < shop->storeSections.size())
      shop->PressStoreSections(shop->storeSections[static_cast<std::size_t>(option)]);
    else
      Engine::Debug::LogError("MainValuesPanel: no shop section " + std::to_string(option));
  }
  if (LocationLoader::isRussia)
    ocp->OpenShopPanel_RU();
  else
    ocp->OpenShopPanel();
}
