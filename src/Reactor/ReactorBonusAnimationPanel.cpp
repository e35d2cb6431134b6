/*
 * Shows the bonus just confirmed, reading its index from ReactorBonusPanel's static choice when
 * the panel is enabled. The choice must therefore be set before the panel opens.
 */
#include "Reactor/ReactorBonusAnimationPanel.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Reactor/ReactorBonusPanel.h"
#include "Reactor/ReactorPanelCommon.h"

void ReactorBonusAnimationPanel::OnEnable() {
  // Indexed by the chosen bonus, so the order here must match the order of the bonus buttons.
  allBous_str = {"+12 /sec", "x 2", "x 2", "x 2", "+ 25", "x 4"};
  const int k = ReactorBonusPanel::choosingBonus;
  if (k >= 0 && static_cast<size_t>(k) < allBous_str.size()) {
    const auto i = static_cast<size_t>(k);
    if (mainImg && i < allBous_Sprt.size()) mainImg->sprite = allBous_Sprt[i];
    // What the bonus gives, not its index.
    ReactorPanel::Write(bonusValTxt, allBous_str[i]);
  }
  if (const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr)
    ReactorPanel::Write(resourseConectedTr, ReactorPanel::Tr(td->resourceConnected_Reactor));
}
