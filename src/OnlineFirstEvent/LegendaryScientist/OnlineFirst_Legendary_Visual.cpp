/*
 * Shows the scientist as hired or not by the static legendaryOpen flag, and holds his bonus and
 * rate texts at zero until he is hired.
 */
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirst_Legendary_Visual.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"

void OnlineFirst_Legendary_Visual::OnOffScientist() {
  ScintistAppoint();
  // Once he is hired the texts are left as they are here; the AppointText methods fill them.
  if (OnlineFirstLegendary::legendaryOpen) return;
  if (curentBonusTxt) curentBonusTxt->text = "+0.00";
  if (curentRateTxt) curentRateTxt->text = "0.00";
}

void OnlineFirst_Legendary_Visual::ScintistAppoint() {
  // Dimmed to a quarter rather than hidden while he is not hired.
  if (scientist_CanvasGroup) scientist_CanvasGroup->alpha = OnlineFirstLegendary::legendaryOpen ? 1.0f : 0.25f;
}

void OnlineFirst_Legendary_Visual::AppointText_Bonus(double value) {
  if (!curentBonusTxt) return;
  if (!OnlineFirstLegendary::legendaryOpen) {
    curentBonusTxt->text = "+0.00";
    return;
  }
  TXTForm::FormStrFloat4(curentBonusTxt, value, '+', "");
}

void OnlineFirst_Legendary_Visual::AppointText_Rate(double value) {
  if (!curentRateTxt) return;
  if (!OnlineFirstLegendary::legendaryOpen) {
    curentRateTxt->text = "0.00";
    return;
  }
  TXTForm::FormStrFloat4(curentRateTxt, value, "");
}
