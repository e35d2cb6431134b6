#pragma once
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"

class EnergoCardVisual;

// An energy card (a module to the player): its level, how many bonus kinds it carries and the
// value of each kind. A slot card's and the pending card's values are the save record's own
// arrays, so a change of them is saved without a copy step.
class EnergoCard : public Engine::Component {
 public:
  using Values = std::shared_ptr<std::vector<float>>;

  // 0 to 14 (shown one higher); -1 for no card.
  int cardLvl = -1;
  // Kinds carried, 1 to 5; 0 for an empty card.
  int bonusQuanity = 0;
  // Value by bonus kind, 33 entries; 0 where the card does not carry the kind.
  Values bonusValue = FreshValues();
  bool isNewCard = false;
  bool isCompareCard = false;
  // The card's view; none for a card made at run time.
  EnergoCardVisual* thisCardVisual = nullptr;

  static Values FreshValues();

  bool HasBonuses() const { return bonusQuanity != 0; }
  // The value of a kind, 0 outside the array.
  float ValueOf(int kind) const;

  void ApointBonusValue(int numBonus, float valueBonus);
  void AppointData_CreateNewCard(int lvl, int bonudQuanity1, EnergoCard* compareCard);
  void AppointDatas_Load(int lvl, int bonudQuanity1);
  // Pays the destroy points of the card's level to the generator, then empties the card with a
  // fresh array (ending any sharing with the record).
  void DestroyCard();
  // Copies level, kind count and the values of the working kinds from newCard.
  void ChangeDatas(const EnergoCard& newCard);
  void ChangeDatasWithoutVisualData(const EnergoCard& newCard);
  // The same copy, then the slot's level and kind count into the save record.
  void ChangeDatasWithSave(const EnergoCard& newCard, int slotNum);
  void ResetCard_New();
  void AppoinTranslateText();

 protected:
  void Start() override;

 private:
  void EnsureValues();
  void CopyFrom(const EnergoCard& newCard);
};
