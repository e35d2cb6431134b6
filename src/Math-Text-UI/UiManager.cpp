/*
 * The widget helpers skip a null target, otherwise write one property from their arguments and
 * remember nothing, so callers must call again when values change.
 */
#include "Math-Text-UI/UiManager.h"

#include "Ads/Ads.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

void UiManager::CheckBttnWork(Engine::Button* bttn, double cost, double valNow, bool maxLvlComplete) {
  if (bttn == nullptr) return;
  // Holding exactly the cost is enough; a completed max level disables the button at any balance.
  bttn->interactable = valNow >= cost && !maxLvlComplete;
}

void UiManager::CheckRewardBttn(Engine::Button* rwrdBttn) {
  if (rwrdBttn == nullptr) return;
  // Without the reward service nothing can be taken.
  rwrdBttn->interactable = Ads::instance != nullptr && Ads::instance->CheckRewardStatus();
}

bool UiManager::MaxLvl_Reach(int lvlNow, int maxLvl) { return lvlNow >= maxLvl; }

void UiManager::FillingImage(Engine::Image* img, int valNow, int max) {
  if (img == nullptr) return;
  // Casting before dividing keeps the fraction: 3 of 4 gives 0.75, where int division gives 0.
  img->SetFillAmount(static_cast<float>(valNow) / static_cast<float>(max));
}

void UiManager::FillingImage(Engine::Image* img, double valNow, double max) {
  if (img == nullptr) return;
  // Only the ratio is narrowed, so 1e300 of 2e300 still gives 0.5.
  img->SetFillAmount(static_cast<float>(valNow / max));
}

void UiManager::FillingImage(Engine::Image* img, double valNow) {
  if (img == nullptr) return;
  img->SetFillAmount(static_cast<float>(valNow));
}

void UiManager::FillingImage(Engine::Image* img, LargeNum valueNow, double Cost) {
  if (img == nullptr) return;
  // The division runs in LargeNum, so only the quotient becomes a float.
  float fill = LargeNum::ParseToFloat(valueNow / LargeNum(Cost));
  if (fill > 1.0f) fill = 1.0f;
  img->SetFillAmount(fill);
}
