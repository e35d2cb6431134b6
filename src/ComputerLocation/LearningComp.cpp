#include "ComputerLocation/LearningComp.h"

#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/Prestige/PrestigeCompPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/LnObj.h"

namespace {

void Show(Engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

bool Shown(const Engine::GameObject* o) { return o && o->activeSelf(); }

}  // namespace

void LearningComp::Awake() {
  if (Engine::PlayerPrefs::HasKey(readyKey))
    Show(thisGo, false);
  else
    step = 0;
}

void LearningComp::StartBlock() {
  if (Engine::PlayerPrefs::HasKey(readyKey)) {
    Show(thisGo, false);
    return;
  }
  Show(thisGo, true);
  step = 0;
  // Hints of the run before the reset would stand over a run that has no prestige yet, and a
  // close button they had locked would stay locked.
  HideHints();
  if (prestigePanel) prestigePanel->RestoreCloseBttn();
}

void LearningComp::LoadGame() {
  if (!Engine::PlayerPrefs::HasKey(readyKey)) return;
  Show(thisGo, false);
  HideHints();
  // The loaded game has finished the tutorial: nothing holds the prestige panel any more.
  if (prestigePanel) prestigePanel->RestoreCloseBttn();
}

void LearningComp::LearningEnd() {
  Engine::PlayerPrefs::SetFlag(readyKey);
  Show(thisGo, false);
}

// Only while there is a prestige to place: a run restarted before it would leave a panel that
// can neither place nor be left.
bool LearningComp::HoldsPrestigePanel() const {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  return step == 1 && Shown(thisGo) && comp && comp->prestigeNow > 0;
}

void LearningComp::HideHints() {
  Show(fisrtPrstigePanel, false);
  Show(panelInPrestigPanel, false);
  Show(seeWhatYuoDoPanel, false);
}

void LearningComp::Update(float) {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  if (!comp) return;
  Engine::Button* close = prestigePanel ? prestigePanel->closeBttn : nullptr;
  if (step == 0 && comp->prestigeNow > 0) {
    Show(fisrtPrstigePanel, true);
    Show(panelInPrestigPanel, true);
    if (close) close->interactable = false;
    step = 1;
  } else if (step == 1 && comp->profit_Bust && !comp->profit_Bust->empty() && (*comp->profit_Bust)[0] > 1) {
    Show(panelInPrestigPanel, false);
    Show(fisrtPrstigePanel, false);
    Show(seeWhatYuoDoPanel, true);
    if (close) close->interactable = true;
    step = 2;
  }
  if (Shown(panelInPrestigPanel) && prestigePanel) {
    if (prestigePanel->rwrdBttn) prestigePanel->rwrdBttn->interactable = false;
    if (prestigePanel->quantsBttn) prestigePanel->quantsBttn->interactable = false;
    prestigePanel->infoBlock.AppointBttn(false);
  }
}
