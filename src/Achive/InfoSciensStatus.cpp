/*
 * Fills the rank panel anew each time it is enabled, reading the rank from the hub's resource
 * state. Name and antimatter gain come from the rank after the current one, while the quants are
 * looked up under the current rank's own index. Each text is written only if its label and its
 * source exist.
 */
#include "Achive/InfoSciensStatus.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Achive/Achivement.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"

void InfoSciensStatus::OnEnable() { AppointTexts(); }

void InfoSciensStatus::AppointTexts() {
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  if (!td) td = hub->td.get();
  const MnPr& mn = *hub->mnPr;
  // Both indices are clamped because they go straight into the tables below.
  const int rank = std::clamp(mn.ScientistRank(), 0, MnPr::statusCount - 1);
  const auto lang = static_cast<size_t>(std::clamp(Language::langv, 0, TranslateData::languageCount - 1));

  if (td && statusNowTxt) {
    // The last rank has no next one; its own name stands.
    const int next = std::min(rank + 1, MnPr::statusCount - 1);
    statusNowTxt->text = td->sciensStatus[lang][static_cast<size_t>(next)];
  }
  const auto& profit = mn.antimaterProfitArray;
  // The last rank has no following entry to subtract from, so the text keeps its earlier content.
  if (antimaterIncTxt && static_cast<size_t>(rank) + 1 < profit.size()) {
    // The increase, not the total: entries of 2 and then 5 show a gain of 3.
    const float gain = profit[static_cast<size_t>(rank) + 1] - profit[static_cast<size_t>(rank)];
    TXTForm::FormStrFloat(antimaterIncTxt, static_cast<double>(gain), '+', "/sec");
  }
  if (quant_ValTxt && hub->achivement) {
    const TotalCardBonus* cards = hub->cardBonus;
    const float quants = (cards ? cards->quant_25 : 0.0f) +
                         static_cast<float>(hub->achivement->qauntBonusForLvl[static_cast<size_t>(rank)]);
    char buf[64];
    // Rounds to a whole number, so a fractional card bonus shows no decimals.
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(quants));
    quant_ValTxt->text = std::string("+") + buf;
  }
  if (td) {
    if (congratulatedTxt) congratulatedTxt->text = td->congratulated_ACH[lang];
    if (descriptAboutStatusTxt) descriptAboutStatusTxt->text = td->descriptAboutStatus_ACH[lang];
    if (bonusForAchiveTxt) bonusForAchiveTxt->text = td->bonusForAchive_ACH[lang];
  }
}
