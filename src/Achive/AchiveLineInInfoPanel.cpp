/*
 * Fills one line of the rank list from values handed in by the caller and keeps no state of its
 * own.
 */
#include "Achive/AchiveLineInInfoPanel.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/TXTForm.h"

// num counts from 0, so rank 0 is shown as 1.
void AchiveLineInInfoPanel::AppointText(int num, const std::string& statusMane, float antimaterB) {
  TXTForm::FormStr(numTxt, static_cast<double>(num + 1));
  AppointNameText(statusMane);
  TXTForm::FormStrFloat(antimaterBonusTxt, static_cast<double>(antimaterB), ' ', " /sec");
}

void AchiveLineInInfoPanel::AppointNameText(const std::string& status) {
  if (nameTxt) nameTxt->text = status;
}

void AchiveLineInInfoPanel::AppoinQuantText(int quantB) {
  if (!quantBonusTxt) return;
  std::string number;
  TXTForm::FormStr(number, static_cast<double>(quantB));
  quantBonusTxt->text = "+" + number;
}

void AchiveLineInInfoPanel::AppointProgress(int numInCircle, int statusNumNow) {
  if (readyGo) readyGo->SetActive(numInCircle < statusNumNow);
  if (nowGo) nowGo->SetActive(numInCircle == statusNumNow);
  if (aheadGo) aheadGo->SetActive(numInCircle > statusNumNow);
}
