/*
 * Fills one line per rank from three sides. Start writes the title, names and antimatter and
 * subscribes to language changes; OnEnable brings progress and claim quants up to date;
 * CheckTranslate rewrites only the words. All three walk the lines by rank index and skip empty
 * entries.
 */
#include "Achive/StatusInfoPanel.h"

#include <algorithm>

#include "Achive/AchiveLineInInfoPanel.h"
#include "Achive/Achivement.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"

namespace {

// Clamped, since the language number is used directly as an index into the text tables.
size_t Lang() { return static_cast<size_t>(std::clamp(Language::langv, 0, TranslateData::languageCount - 1)); }

// Lines beyond the ranks that exist stay as built.
size_t Lines(const std::vector<AchiveLineInInfoPanel*>& lines) {
  return std::min(lines.size(), static_cast<size_t>(MnPr::statusCount));
}

}  // namespace

void StatusInfoPanel::Start() {
  const LnObj* hub = LnObj::sin;
  if (hub && hub->td && hub->mnPr) {
    const TranslateData& td = *hub->td;
    if (topTextTR) topTextTR->text = td.status_ACH[Lang()];
    const auto& profit = hub->mnPr->antimaterProfitArray;
    for (size_t i = 0; i < Lines(allStatusLine); ++i) {
      if (!allStatusLine[i]) continue;
      // A rank without an entry in the profit table shows 0 instead of reading past its end.
      const float antimater = i < profit.size() ? profit[i] : 0.0f;
      allStatusLine[i]->AppointText(static_cast<int>(i), td.sciensStatus[Lang()][i], antimater);
    }
  }
  // Subscribes even if the hub was not ready above, so a later language change can still write the
  // title and names.
  if (!subscribed_) {
    EventMaster::changeTranslate_Event.Add(this, &StatusInfoPanel::CheckTranslate);
    subscribed_ = true;
  }
}

void StatusInfoPanel::OnEnable() {
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr || !hub->achivement) return;
  // Read at each enabling, because the rank can have changed while the panel was hidden.
  const int rank = hub->mnPr->ScientistRank();
  for (size_t i = 0; i < Lines(allStatusLine); ++i) {
    if (!allStatusLine[i]) continue;
    allStatusLine[i]->AppointProgress(static_cast<int>(i), rank);
    allStatusLine[i]->AppoinQuantText(hub->achivement->RankClaimQuants(static_cast<int>(i)));
  }
}

void StatusInfoPanel::OnDisable() {
  // Switches off thisGo along with this component, so the two do not stay visible apart.
  if (thisGo) thisGo->SetActive(false);
}

void StatusInfoPanel::OnDestroy() {
  if (subscribed_) EventMaster::changeTranslate_Event.Remove(this, &StatusInfoPanel::CheckTranslate);
}

// The antimatter values from Start do not depend on the language and are left alone.
void StatusInfoPanel::CheckTranslate() {
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->td) return;
  const TranslateData& td = *hub->td;
  if (topTextTR) topTextTR->text = td.status_ACH[Lang()];
  for (size_t i = 0; i < Lines(allStatusLine); ++i) {
    if (allStatusLine[i]) allStatusLine[i]->AppointNameText(td.sciensStatus[Lang()][i]);
  }
}
