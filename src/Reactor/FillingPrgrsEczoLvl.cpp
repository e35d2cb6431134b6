/*
 * Turns the reactor's total filling into a bar length and a text, and decides what a press on the
 * bar opens. AppointText_Image is handed the total, while OpenPanel reads the shared static
 * filling and reactor level at the moment of the press.
 */
#include "Reactor/FillingPrgrsEczoLvl.h"

#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/NumberPattern.h"
#include "Math-Text-UI/NumberStyles.h"
#include "Math-Text-UI/NumberText.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/ReactorProgress.h"

namespace {

// A float, so that the divisions below keep their fraction: 444 of 888 gives 0.5 for the bar and
// 50 for the percentage, where integers would give 0.
constexpr float kFull = static_cast<float>(AllSlotsReactorMerge::maxFilling);

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

std::string FillingPrgrsEczoLvl::FillingText(int total) {
  const float percent = static_cast<float>(total) / kFull * 100.0f;
  NumberText b;
  std::string out = std::to_string(total);
  out += " / ";
  out += std::to_string(AllSlotsReactorMerge::maxFilling);
  out += '\n';
  out += NumberPattern::FixedPoint(b, percent, 2, NumberStyle::Device());
  out += '%';
  return out;
}

void FillingPrgrsEczoLvl::AppointText_Image(int total) {
  if (fillingEczo_Lvl) fillingEczo_Lvl->SetFillAmount(static_cast<float>(total) / kFull);
  if (fillingText) fillingText->text = FillingText(total);
}

void FillingPrgrsEczoLvl::OpenPanel() {
  FieldSound::Play("button");
  // The finished state is tested first, so a finished reactor that is still full gets the
  // congratulation and not another bonus choice.
  if (ReactorProgress::maxLvlReactorUp) {
    if (finalCongratuleted_GO) finalCongratuleted_GO->SetActive(!finalCongratuleted_GO->activeSelf());
    return;
  }
  if (AllSlotsReactorMerge::totalRoadsFilling >= AllSlotsReactorMerge::maxFilling) {
    if (OpenClosePanels::instance) OpenClosePanels::instance->OpenReactorBonusForFillingPanel();
    return;
  }
  if (ReactorProgress::ReactorLvl >= AllSlotsReactorMerge::lastReactorLvl)
    Show(lastReactorFilling_GO, true);
  else
    Show(thisGo, true);
}

void FillingPrgrsEczoLvl::ClosePanel() {
  FieldSound::Play("button");
  Show(thisGo, false);
}

// An info panel left open is switched off together with this component.
void FillingPrgrsEczoLvl::OnDisable() {
  if (thisGo && thisGo->activeSelf()) thisGo->SetActive(false);
}
