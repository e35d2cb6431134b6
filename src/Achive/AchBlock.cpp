/*
 * Draws one achievement track: whether its claim is ready, how full its bar is and whether it is
 * complete; buttons, images and objects that are not set are skipped.
 */
#include "Achive/AchBlock.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

void SetStar(Engine::Image* star, const Engine::Color& c) {
  if (star) star->color = c;
}

}  // namespace

void AchBlock::Bonus_On() {
  if (getBonus) getBonus->interactable = true;
  if (starGlow) starGlow->SetActive(true);
  SetStar(imageStar, onClr);
}

void AchBlock::Bonus_Off() {
  if (getBonus) getBonus->interactable = false;
  if (starGlow) starGlow->SetActive(false);
  SetStar(imageStar, offClr);
}

// Hides the button's whole object, so later changes to interactable stay out of sight until
// ResetGame shows it again.
void AchBlock::BlockFilling() {
  isBlockFill = true;
  if (getBonus && getBonus->gameObject()) getBonus->gameObject()->SetActive(false);
}

void AchBlock::ResetGame() {
  isBlockFill = false;
  if (getBonus && getBonus->gameObject()) getBonus->gameObject()->SetActive(true);
}

void AchBlock::MainBlock(int valueNow, int cost) { MainBlock(valueNow, cost, getBonus, progressBar); }

// The star and glow are this block's own even when another button or bar is given. A value of 150
// with cost 200 fills the bar to 0.75 and leaves the star unlit.
void AchBlock::MainBlock(int valueNow, int cost, Engine::Button* button, Engine::Image* image) {
  const bool ready = valueNow >= cost;
  if (button) button->interactable = ready;
  if (starGlow) starGlow->SetActive(ready);
  SetStar(imageStar, ready ? onClr : offClr);
  if (image) image->SetFillAmount(static_cast<float>(valueNow) / static_cast<float>(cost));
  TXTForm::FormStringTwoValue(valueNowTxt, cost, valueNow);
}
