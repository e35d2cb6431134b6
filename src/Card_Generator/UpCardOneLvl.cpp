/*
 * Offers a one-rank raise for card levels 2 to 13, with the price looked up by the card's own
 * level, and switches the offer button and the explanation panel.
 */
#include "Card_Generator/UpCardOneLvl.h"

#include <cstddef>

#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/EnergoCard.h"
#include "Engine/Core/GameObject.h"
#include "Math-Text-UI/TXTForm.h"

namespace {
constexpr int kFirstOffered = 2;
constexpr int kLastOffered = 13;
}  // namespace

void UpCardOneLvl::Open_AppointDatas(const EnergoCard& card) {
  const bool offered = card.cardLvl >= kFirstOffered && card.cardLvl <= kLastOffered;
  if (bttn_GO) bttn_GO->SetActive(offered);
  // An unsuitable card leaves cost_up at the price of an earlier offer, so the value belongs to
  // the current card only while the button is shown.
  if (!offered) return;
  cost_up = DataBaseCardGenerator::costUpgradeCard_OneLvl[static_cast<size_t>(card.cardLvl)];
  TXTForm::FormStr(costText, static_cast<double>(cost_up));
}

void UpCardOneLvl::Close_Bttn() {
  if (bttn_GO) bttn_GO->SetActive(false);
}

void UpCardOneLvl::OpenInfoPanel(bool isOpen) {
  if (infoAboutUpCard) infoAboutUpCard->SetActive(isOpen);
}

bool UpCardOneLvl::InfoShown() const { return infoAboutUpCard && infoAboutUpCard->activeSelf(); }
