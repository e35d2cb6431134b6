/*
 * Shows an amount held against the amount needed as text, fill and a ready mark, with one overload
 * for LargeNum and one for double.
 */
#include "Sciens/Researh/CounterLockationResearch.h"

#include "Engine/Core/GameObject.h"
#include "Math-Text-UI/TXTForm.h"
#include "Math-Text-UI/UiManager.h"

void CounterLockationResearch::OpenCloseGo(bool isLocationOpen) {
  if (thisGo) thisGo->SetActive(!isLocationOpen);
}

void CounterLockationResearch::Appoint_Val_Txt(LargeNum litVal, double bigVal) {
  const LargeNum needed(bigVal);
  TXTForm::FormStringTwoValue(counterValTxt, needed, litVal);
  // Reaching the price exactly already counts as ready, in both overloads.
  if (readyAnimGo) readyAnimGo->SetActive(needed <= litVal);
  UiManager::FillingImage(fillingImg, litVal, bigVal);
}

void CounterLockationResearch::Appoint_Val_Txt(double litVal, double bigVal) {
  TXTForm::FormStringTwoValue(counterValTxt, bigVal, litVal);
  if (readyAnimGo) readyAnimGo->SetActive(litVal >= bigVal);
  UiManager::FillingImage(fillingImg, litVal, bigVal);
}
