/*
 * Switches an information block between two views by the number of hand distributions left, and
 * allows their use only once prestigeNow is not zero. AppointAllDatas refreshes view, number and
 * button together, so it has to be called again when the model changes.
 */
#include "ComputerLocation/Prestige/InfoBlock_HandleDistrib.h"

#include <string>

#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"

namespace {

const ComputerLineProgress* Model() { return LnObj::sin ? LnObj::sin->computerLinePr : nullptr; }

void Show(Engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void InfoBlock_HandleDistrib::AppointAllDatas() {
  AppointBlock();
  AppointText();
  AppointBttn(true);
}

void InfoBlock_HandleDistrib::AppointBlock() {
  const ComputerLineProgress* comp = Model();
  // A missing model counts as no charges, which shows the byForQuant_GO view.
  const int charges = comp ? comp->handleDistrb_Current : 0;
  Show(byForQuant_GO, charges <= 0);
  Show(useStandart_GO, charges > 0);
}

void InfoBlock_HandleDistrib::AppointText() {
  const ComputerLineProgress* comp = Model();
  // At zero the old number stays in the text, while AppointBlock switches to the other view.
  if (comp && handleDistrTxt && comp->handleDistrb_Current > 0)
    handleDistrTxt->text = std::to_string(comp->handleDistrb_Current);
}

void InfoBlock_HandleDistrib::AppointBttn(bool isOpen) {
  const ComputerLineProgress* comp = Model();
  if (useHandleDistrib_Bttn) useHandleDistrib_Bttn->interactable = isOpen && comp && comp->prestigeNow != 0;
}

void InfoBlock_HandleDistrib::OpenInfoWindows(bool isOpen) { Show(handleTransistors_GO, isOpen); }

void InfoBlock_HandleDistrib::PressNoShowMore() {
  // The choice goes into the preferences, so it is kept beyond this window; then the window is
  // hidden.
  Engine::PlayerPrefs::SetFlag(noShowKey);
  Show(handleTransistors_GO, false);
}
