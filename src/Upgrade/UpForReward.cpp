#include "Upgrade/UpForReward.h"

#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/NumberPattern.h"
#include "Math-Text-UI/NumberStyles.h"
#include "Math-Text-UI/NumberText.h"

void UpForReward::StartBlock() {
  if (!Engine::PlayerPrefs::HasKey("SVM")) rwrdEnergyBonusUP_Lv = 0;
  maxLvl = 5000;
  if (maxLvlText) {
    NumberText buf;
    maxLvlText->text = std::string(NumberPattern::Number(buf, maxLvl, 0, NumberStyle::Device()));
  }
  startBust = 20;
  coefInc_For_OneLvl = 2;
  base_quantCost = 3;
  nextBust = 2.0f * static_cast<float>(rwrdEnergyBonusUP_Lv) + 20.0f;
}

float UpForReward::CalcBustValue() const {
  const float lvl = static_cast<float>(rwrdEnergyBonusUP_Lv);
  return 100.0f + (20.0f + (20.0f + 2.0f * (lvl - 1.0f))) * lvl * 0.5f;
}
