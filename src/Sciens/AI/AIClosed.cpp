/*
 * Draws the locked frame from one comparison, the hub's knowledge against AIFrame::open_costKnow;
 * without a hub or its MnPr the knowledge counts as 0.
 */
#include "Sciens/AI/AIClosed.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "Math-Text-UI/UiManager.h"
#include "Sciens/AI/AIFrame.h"

void AIClosed::AppointDatas() {
  const LnObj* hub = LnObj::sin;
  const float k = hub && hub->mnPr ? hub->mnPr->knowledge : 0.0f;
  const float price = static_cast<float>(AIFrame::open_costKnow);
  if (accsesCostTxt) TXTForm::FormStringTwoValue(accsesCostTxt, price, k, 100000000.0);
  // With 2,500,000 knowledge against the price of 10,000,000, p is 25 and the quant offer stays.
  // From 100 on, the percentage is held at 100.
  const float p = k / price * 100.0f;
  const bool enough = p >= 100.0f;
  if (buyEnter) buyEnter->interactable = enough;
  if (buyQuants) buyQuants->SetActive(!enough);
  if (aiCanOpenedAnimation) aiCanOpenedAnimation->SetActive(enough);
  if (progressPercent) TXTForm::Percent(progressPercent, enough ? 100.0 : static_cast<double>(p), "%", '>');
  if (fillingImg) UiManager::FillingImage(fillingImg, static_cast<double>(k / price));
}
