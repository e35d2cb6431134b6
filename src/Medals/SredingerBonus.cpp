/*
 * Gives a bonus card its picture, number and formatted value, and turns it face up by hiding its
 * cover objects.
 */
#include "Medals/SredingerBonus.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Math-Text-UI/TXTForm.h"

void SredingerBonus::AppointBonusValue_Image_TXT(const std::string& bonusSprite, double value, bool itTime,
                                                 int numB) {
  if (bonusImage) bonusImage->sprite = bonusSprite;
  bonusValue = value;
  bonusNum = numB;
  // The value and number are stored by now, so a card without a label still carries its bonus.
  if (!bonusTxt) return;
  if (itTime) {
    TXTForm::FormatToStringTime3(bonusTxt, value);
  } else {
    TXTForm::FormStr(bonusTxt, value);
  }
}

void SredingerBonus::ShowFaceUp() {
  for (Engine::GameObject* o : {shineObj, choseObj, closedCardObj, halfColor}) {
    if (o) o->SetActive(false);
  }
}
