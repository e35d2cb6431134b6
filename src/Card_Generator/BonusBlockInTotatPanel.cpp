/*
 * Fills, hides or renames one row of the bonus panel, skipping widgets that are not set. The icon
 * comes from the shared card tables, while the value text is formatted by EnergoCardVisual.
 */
#include "Card_Generator/BonusBlockInTotatPanel.h"

#include <utility>

#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/EnergoCardVisual.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"

void BonusBlockInTotatPanel::AppointDatas(int bonusNum, float bonusValue1, std::string bonusNameTxt) {
  if (thisGo && !thisGo->activeSelf()) thisGo->SetActive(true);
  if (bonusName) bonusName->text = std::move(bonusNameTxt);
  if (bonusValue) bonusValue->text = EnergoCardVisual::ValueText(bonusNum, bonusValue1);
  // Without the tables, or with a kind number outside the icon list, the row keeps its previous
  // sprite; name and value are still updated.
  const DataBaseCardGenerator* tables = LnObj::sin ? LnObj::sin->dataCardGener : nullptr;
  if (iconImg && tables && bonusNum >= 0 && static_cast<size_t>(bonusNum) < tables->iconBonus_Sprt.size())
    iconImg->sprite = tables->iconBonus_Sprt[static_cast<size_t>(bonusNum)];
}

void BonusBlockInTotatPanel::CloseObj() {
  if (thisGo && thisGo->activeSelf()) thisGo->SetActive(false);
}

void BonusBlockInTotatPanel::ChangeTranslate(std::string bonusNameTxt) {
  if (bonusName) bonusName->text = std::move(bonusNameTxt);
}
