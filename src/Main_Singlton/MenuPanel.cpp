/*
 * Runs the cloud save and load part of the menu: opening it sets the two main buttons from
 * platform and sign-in, pressing one shows its confirmation panel, and the Start and End methods
 * bracket the running operation.
 */
#include "Main_Singlton/MenuPanel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/GPServises.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/LnObj.h"

namespace {

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void Interactable(Engine::Button* b, bool on) {
  if (b) b->interactable = on;
}

// Asks the hub first, then the singleton, and falls back to googlePlay, where the sign-in flag
// still decides whether the buttons work.
Enums::GamePlatform Platform() {
  if (const LnObj* hub = LnObj::sin; hub && hub->gamePlatform) return hub->gamePlatform->platform;
  if (GamePlatform::instance) return GamePlatform::instance->platform;
  return Enums::GamePlatform::googlePlay;
}

}  // namespace

void MenuPanel::OnEnable() {
  if (Platform() != Enums::GamePlatform::googlePlay) {
    Interactable(loadBttn, false);
    Interactable(saveBttn, false);
    return;
  }
  // Evaluated on enabling only, so a later sign-in shows when the menu is next enabled. Loading
  // needs loadData as well.
  Interactable(loadBttn, GPServises::loadData && GPServises::auth_GooglePlayServises);
  Interactable(saveBttn, GPServises::auth_GooglePlayServises);
}

void MenuPanel::OnDisable() {
  Show(savePanel, false);
  Show(loadPanel, false);
}

void MenuPanel::PressSave() { Show(savePanel, true); }

void MenuPanel::PressLoad() { Show(loadPanel, true); }

// Must be paired with EndSave() on failure too, as nothing else here re-enables closeSavePan and
// saveCloudBttn.
void MenuPanel::StartSave() {
  Show(saveProgressWindow, true);
  Interactable(close, false);
  Interactable(closeSavePan, false);
  Interactable(saveCloudBttn, false);
}

void MenuPanel::EndSave() {
  Show(saveProgressWindow, false);
  Interactable(close, true);
  Interactable(closeSavePan, true);
  Interactable(saveCloudBttn, true);
  Show(savePanel, false);
}

void MenuPanel::StartLoad() {
  Show(loadProgressWindow, true);
  Interactable(close, false);
  Interactable(closeLoadPan, false);
  Interactable(laodCloudBttn, false);
}

void MenuPanel::EndLoad() {
  Show(loadProgressWindow, false);
  Interactable(close, true);
  Interactable(closeLoadPan, true);
  Interactable(laodCloudBttn, true);
  Show(loadPanel, false);
}
