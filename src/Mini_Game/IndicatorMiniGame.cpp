/*
 * Shows how close the saved taps are to the price of a round, as a fill and a lit button.
 */
#include "Mini_Game/IndicatorMiniGame.h"

#include "Atoms/AtomCreater.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"

void IndicatorMiniGame::StartBlock() {
  const MnPr* mn = LnObj::sin != nullptr ? LnObj::sin->mnPr : nullptr;
  const int taps = mn != nullptr ? mn->tapsAll : 0;
  CheckBttn(taps);
  FillingImage(taps, atomCreater != nullptr ? atomCreater->bonusForTapQua : 0);
}

void IndicatorMiniGame::CheckBttn(int scoreNow) {
  // Without an atom creator there is no price, so the button stays off.
  const bool ready = atomCreater != nullptr && scoreNow >= atomCreater->bonusForTapQua;
  if (button != nullptr) button->interactable = ready;
  if (go != nullptr) go->SetActive(ready);
}

void IndicatorMiniGame::FillingImage(int valueNow, int max) {
  // Cast before dividing: 30 of 120 taps fill 0.25, not 0.
  if (image != nullptr) image->SetFillAmount(static_cast<float>(valueNow) / static_cast<float>(max));
}
