/*
 * Holds one card's level, kind count and bonus values, and passes changes on to its view if it has
 * one. The value array may be shared with the save record, so writing into it changes the record
 * too, while replacing the pointer breaks that link; the methods here choose between the two
 * deliberately.
 */
#include "Card_Generator/EnergoCard.h"

#include <string>

#include "Card_Generator/CardProgress.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/EnergoCardVisual.h"
#include "Engine/Debug.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"

using G = DataBaseCardGenerator;

EnergoCard::Values EnergoCard::FreshValues() {
  return std::make_shared<std::vector<float>>(G::quaDifferentBonuses, 0.0f);
}

float EnergoCard::ValueOf(int kind) const {
  if (!bonusValue || kind < 0 || static_cast<size_t>(kind) >= bonusValue->size()) return 0.0f;
  return (*bonusValue)[static_cast<size_t>(kind)];
}

void EnergoCard::EnsureValues() {
  if (!bonusValue) bonusValue = FreshValues();
  // Filled in place, so other holders of the array see the same entries.
  if (bonusValue->empty()) bonusValue->assign(G::quaDifferentBonuses, 0.0f);
}

void EnergoCard::ApointBonusValue(int numBonus, float valueBonus) {
  EnsureValues();
  if (numBonus < 0 || static_cast<size_t>(numBonus) >= bonusValue->size()) {
    Engine::Debug::LogError("EnergoCard: no bonus kind " + std::to_string(numBonus));
    return;
  }
  (*bonusValue)[static_cast<size_t>(numBonus)] = valueBonus;
}

void EnergoCard::AppointData_CreateNewCard(int lvl, int bonudQuanity1, EnergoCard* compareCard) {
  // Level and count are set before the views below are given the card.
  cardLvl = lvl;
  bonusQuanity = bonudQuanity1;
  if (thisCardVisual) thisCardVisual->AppointDatas_NewCard(*this, compareCard);
  const CardProgress* progress = LnObj::sin ? LnObj::sin->cardProgress : nullptr;
  // Refreshes the destroy points shown on the waiting card, whichever card this method was called
  // on.
  if (progress && progress->newCard && progress->newCard->thisCardVisual)
    progress->newCard->thisCardVisual->AppointNewCard_PointToDestroy(*progress->newCard);
}

void EnergoCard::AppointDatas_Load(int lvl, int bonudQuanity1) {
  EnsureValues();
  cardLvl = lvl;
  bonusQuanity = bonudQuanity1;
  if (thisCardVisual) thisCardVisual->AppointDatas_CardInHandle(*this);
}

void EnergoCard::DestroyCard() {
  const CardProgress* progress = LnObj::sin ? LnObj::sin->cardProgress : nullptr;
  // A level of -1 pays nothing, so destroying an already empty card adds no points.
  if (cardLvl >= 0 && progress) {
    const auto& points = progress->pointsForDestroyCard;
    if (static_cast<size_t>(cardLvl) < points.size()) {
      LnObj::sin->GeneratorCardPoint(points[static_cast<size_t>(cardLvl)]);
    } else {
      Engine::Debug::LogWarning("EnergoCard: no destroy points for card level " + std::to_string(cardLvl));
    }
  }
  cardLvl = -1;
  bonusQuanity = 0;
  // A new array replaces the old one; zeroing in place would also wipe the values for whoever
  // shares it.
  bonusValue = FreshValues();
  if (thisCardVisual) thisCardVisual->CloseCardObj();
}

void EnergoCard::CopyFrom(const EnergoCard& newCard) {
  EnsureValues();
  // An array shorter than the working kinds (an old record) grows; it keeps its sharing.
  const size_t kinds = static_cast<size_t>(G::quaDifferentBonuses_RealWork) + 1;
  if (bonusValue->size() < kinds) bonusValue->resize(G::quaDifferentBonuses, 0.0f);
  // Copies numbers, never the pointer, so the two cards stay independent. Kinds 0 to 25 are
  // overwritten, later entries stay as they were, and a kind missing from the source reads as 0.
  for (size_t k = 0; k < kinds; ++k) (*bonusValue)[k] = newCard.ValueOf(static_cast<int>(k));
  cardLvl = newCard.cardLvl;
  bonusQuanity = newCard.bonusQuanity;
}

void EnergoCard::ChangeDatas(const EnergoCard& newCard) {
  CopyFrom(newCard);
  if (!thisCardVisual) return;
  if (newCard.HasBonuses()) {
    thisCardVisual->AppointDatas(*this);
  } else {
    thisCardVisual->CloseCardObj();
  }
}

void EnergoCard::ChangeDatasWithoutVisualData(const EnergoCard& newCard) { CopyFrom(newCard); }

void EnergoCard::ChangeDatasWithSave(const EnergoCard& newCard, int slotNum) {
  CopyFrom(newCard);
  if (thisCardVisual) {
    if (newCard.HasBonuses()) {
      thisCardVisual->AppointDatas_CardInHandle(*this);
    } else {
      thisCardVisual->CloseCardObj();
    }
  }
  if (!LnObj::sin || !LnObj::sin->save) return;
  SaveMain& r = LnObj::sin->save->SVM;
  // Both arrays are checked before either is written, so level and kind count can't be stored one
  // without the other.
  if (slotNum < 0 || static_cast<size_t>(slotNum) >= r.cardLvl.size() ||
      static_cast<size_t>(slotNum) >= r.cardBonusQuanity.size()) {
    Engine::Debug::LogError("EnergoCard: the record has no card slot " + std::to_string(slotNum));
    return;
  }
  // Only these two need storing here; the values reach the record through the shared array.
  r.cardLvl[static_cast<size_t>(slotNum)] = cardLvl;
  r.cardBonusQuanity[static_cast<size_t>(slotNum)] = bonusQuanity;
}

void EnergoCard::ResetCard_New() {
  bonusValue = FreshValues();
  // Lowered before DestroyCard pays by level: a card at 3 pays the points of level 2, and one at 0
  // drops to -1 and pays nothing.
  --cardLvl;
  bonusQuanity = 0;
  DestroyCard();
}

void EnergoCard::AppoinTranslateText() {
  if (thisCardVisual) thisCardVisual->AppointTranslate(*this);
}

void EnergoCard::Start() {
  // Sets the text once at the start; the event then repeats it on language changes.
  AppoinTranslateText();
  EventMaster::changeTranslate_Event.Add(this, &EnergoCard::AppoinTranslateText);
}
