/*
 * Turns the state of the linked Prestige and of the shared MnPr into the panel's texts and button
 * locks. Enabling the panel rewrites the texts, checks the buttons and frees the close button. It
 * changes neither the offer nor the owned neutrinos, so code that does has to ask for a new pass
 * itself.
 */
#include "Pressitge/PrestigePanel.h"

#include <charconv>

#include "Ads/Ads.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/NumberPattern.h"
#include "Math-Text-UI/NumberStyles.h"
#include "Math-Text-UI/NumberText.h"
#include "Math-Text-UI/TXTForm.h"
#include "Pressitge/Prestige.h"

namespace {

void SetText(Engine::Text* t, std::string s) {
  if (t) t->text = std::move(s);
}

void SetInteractable(Engine::Button* b, bool on) {
  if (b) b->interactable = on;
}

}  // namespace

std::string PrestigePanel::FloatText(float value) {
  // The float's own shortest digits, read back as the double nearest them, whose shortest text
  // is those same digits: so 0.1f shows as 0.1, not as its double expansion.
  char digits[64];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  // Starts as the plain widening: from_chars leaves its target untouched when it fails, so there
  // is a value to format either way.
  double nearest = static_cast<double>(value);
  std::from_chars(digits, written.ptr, nearest);
  NumberText out;
  return std::string(NumberPattern::General(out, nearest, NumberStyle::Device()));
}

void PrestigePanel::OnEnable() {
  ChangeText();
  CheckButtons();
  // A lock put on the close button during an earlier showing ends here.
  SetInteractable(closePanBttn, true);
}

void PrestigePanel::ChangeText() {
  const LnObj* hub = LnObj::sin;
  if (!prestige || !hub || !hub->mnPr) return;
  const MnPr& mn = *hub->mnPr;
  // Until the counter reaches its target the text is 0, whatever valueNow holds; CheckButtons
  // applies the same test.
  if (prestige->timerPrestige < prestige->timerPrestigeAwake)
    SetText(quaTxt, "0");
  else
    TXTForm::FormStr(quaTxt, static_cast<double>(prestige->valueNow * mn.totalNeitrinoBonus));
  SetText(pretsigeScoreTxt, FloatText(mn.prestigeScore));
  SetText(prestigeWeghtTxt, std::to_string(mn.weightprestigeIncrease) + " %");
  // A score of 1.5 with a weight of 2 shows "+3 %".
  SetText(allBonusFromPrestigeTxt,
          "+" + FloatText(mn.prestigeScore * static_cast<float>(mn.weightprestigeIncrease)) + " %");
  SetText(quantTxt, std::to_string(mn.quant));
}

void PrestigePanel::CheckButtons() {
  if (!prestige) return;
  if (prestige->valueNow == 0 || prestige->timerPrestige < prestige->timerPrestigeAwake) {
    SetInteractable(rwrdBttn, false);
    SetInteractable(yesBttn, false);
    SetInteractable(quantBttn, false);
    return;
  }
  SetInteractable(yesBttn, true);
  SetInteractable(quantBttn, true);
  // Doubling needs more than a ready offer: the reward service must exist and report a reward.
  SetInteractable(rwrdBttn, Ads::instance && Ads::instance->CheckRewardStatus());
}
