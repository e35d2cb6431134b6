#include "OnlineFirstEvent/Prestige/PrestigeUPBlock.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"

namespace {
// A bonus factor as the percentage it adds.
void Percent(Engine::Text* text, float value) {
  const float percent = value * 100.0f;
  TXTForm::FormStr(text, static_cast<double>(percent), "", "%");
}
}  // namespace

Engine::GameObject* PrestigeUPBlock::Block() const { return thisGO ? thisGO : gameObject(); }

void PrestigeUPBlock::StartBlock(float bonusValue, float costValue, float moneyNow, float maxBonusValue, float curVal,
                                 bool maxLvlUp) {
  // The block's own flag: a block of a hidden panel is still brought up to date.
  Engine::GameObject* block = Block();
  if (!block || !block->activeSelf()) return;
  AppointBLock(bonusValue, costValue, curVal);
  CheckBttn(costValue <= moneyNow, maxLvlUp);
  Percent(maxBonusValue_Txt, maxBonusValue);
}

void PrestigeUPBlock::AppointBLock(float bonusValue, float costValue, float curval) {
  TXTForm::FormStr(costValue_Txt, static_cast<double>(costValue));
  if (bonusOption == 0) {
    if (bonusValue_Txt) bonusValue_Txt->text.clear();
    return;
  }
  Percent(bonusValue_Txt, bonusValue);
  Percent(currentBonusValue_Txt, curval);
}

void PrestigeUPBlock::CheckBttn(bool isInteracteble, bool maxLvl) {
  // The sign follows the track both ways: a new event starts every track from the bottom.
  if (maxLvlGO) maxLvlGO->SetActive(maxLvl);
  if (!thisBttn) return;
  thisBttn->interactable = maxLvl ? false : isInteracteble;
}

void PrestigeUPBlock::UpBonuses() { PrestigeOnlineFirst::bonusOption = bonusOption; }

void PrestigeUPBlock::OpenCloseObject(bool isOpen) {
  if (Engine::GameObject* block = Block()) block->SetActive(isOpen);
}
