/*
 * Fills the medal gallery from the event history. Each time the panel is enabled, AppointMedal
 * sorts a copy of the results and writes them in order onto the cards already placed;
 * IterationMedals instead asks cardTemplate for a card per result. The heading is written in Awake
 * and again on a language change.
 */
#include "OnlineControl/BonusForOnlinePoints/MedalOnlinePanel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "Engine/Core/GameObject.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "OnlineControl/BonusForOnlinePoints/MedalInPanel.h"
#include "OnlineControl/OnlineEventControler.h"

void MedalOnlinePanel::Awake() {
  AppointText();
  EventMaster::changeTranslate_Event.Add(this, &MedalOnlinePanel::AppointText);
}

void MedalOnlinePanel::OnEnable() { AppointMedal(); }

void MedalOnlinePanel::AppointText() { PanelText::Write(top_tr_txt, &TranslateData::galeryMedals); }

namespace {

// A share that is not a number sorts last, so the order stays a strict one.
float PercentKey(float p) { return std::isnan(p) ? std::numeric_limits<float>::infinity() : p; }

}  // namespace

std::vector<LastEvent> MedalOnlinePanel::SortedResults(const std::vector<LastEvent>& events) {
  std::vector<LastEvent> sorted = events;
  std::stable_sort(sorted.begin(), sorted.end(), [](const LastEvent& a, const LastEvent& b) {
    // The medal index decides first; within one medal the smaller percent wins, so 2 stands before
    // 10.
    if (a.lastEvent_MedalNum != b.lastEvent_MedalNum) return a.lastEvent_MedalNum < b.lastEvent_MedalNum;
    return PercentKey(a.lastEvent_percent) < PercentKey(b.lastEvent_percent);
  });
  return sorted;
}

void MedalOnlinePanel::AppointMedal() {
  const std::vector<LastEvent> sorted = SortedResults(OnlineEventControler::history_online.events);
  // The object and component lists are separate, so the shorter one bounds the loop. Results
  // beyond it get no card, and cards beyond the last result are left as they were.
  const std::size_t cards = std::min(medalGO.size(), medalClass.size());
  for (std::size_t i = 0; i < sorted.size() && i < cards; ++i) {
    if (MedalInPanel* card = medalClass[i]) {
      card->AppointText(sorted[i]);
      card->Image_Color_Appoint(sorted[i]);
    }
    if (medalGO[i]) medalGO[i]->SetActive(true);
  }
}

void MedalOnlinePanel::IterationMedals() {
  if (!cardTemplate) return;
  std::vector<LastEvent> sorted = OnlineEventControler::history_online.events;
  // Compares the medal index alone, so results with the same medal keep the history's order
  // whatever their percent.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const LastEvent& a, const LastEvent& b) { return a.lastEvent_MedalNum < b.lastEvent_MedalNum; });
  for (const LastEvent& e : sorted) {
    MedalInPanel* card = cardTemplate(parentTransform ? parentTransform : gameObject());
    if (!card) continue;
    card->AppointText(e);
    card->Image_Color_Appoint(e);
  }
}
