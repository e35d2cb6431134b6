/*
 * Fills the offer panel from the current rewardNumber each time it is enabled. For the flops kinds
 * it also works out the amount that RewardBonusTread later pays, so the panel has to be shown
 * before such an offer is given.
 */
#include "ComputerLocation/Reward/PanelRewardCompLine.h"

#include "Ads/Ads.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/Reward/RewardBlockCompLine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"

void PanelRewardCompLine::Start() {
  if (costQuant_VlTxt) costQuant_VlTxt->text = std::to_string(RewardBlockCompLine::quantCost);
}

void PanelRewardCompLine::OnEnable() {
  const int kind = RewardBlockCompLine::rewardNumber;
  const bool knownKind = kind >= 0 && kind < 4;
  PanelText::Write(top_TRTxt, &TranslateData::topText_ADS);
  if (const TranslateData* td = PanelText::Table(); td && decript_TRTxt && knownKind) {
    // A language index outside the table falls back to English.
    const int lang = Language::langv >= 0 && Language::langv < TranslateData::languageCount ? Language::langv
                                                                                             : TranslateData::english;
    decript_TRTxt->text = td->rewardBonusCompLineDecript[static_cast<size_t>(kind)][static_cast<size_t>(lang)];
  }
  // Set afresh on each showing, because taking an offer leaves both buttons off. The free one also
  // needs a reward to be available.
  if (rwrdBttn) rwrdBttn->interactable = Ads::instance && Ads::instance->CheckRewardStatus();
  if (quantBttn) quantBttn->interactable = true;
  if (mainImage && knownKind) mainImage->sprite = allSprts[static_cast<size_t>(kind)];
  if (kind == 0 || kind == 1) {
    if (flopPointTextGO) flopPointTextGO->SetActive(false);
    // The flops amount keeps its old value here; a boost's payment does not read it.
    return;
  }
  if (kind != 2 && kind != 3) return;
  if (flopPointTextGO) flopPointTextGO->SetActive(true);
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  const double speed = comp ? comp->flops_speed : 0.0;
  // Speed times seconds: at a speed of 200, kind 2 gives 360000 and kind 3 gives 720000. A later
  // change of speed does not alter the offer on display.
  flopsPointsBonus_Value = speed * (kind == 2 ? 1800.0 : 3600.0);
  if (flopsPointsBonus_VlTxt) TXTForm::FormStr(flopsPointsBonus_VlTxt, flopsPointsBonus_Value);
}
