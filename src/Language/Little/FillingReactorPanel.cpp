/*
 * Shows captions and live progress of the reactor's filling, refreshed on separate paths. Captions
 * follow Start and the language event; the numbers follow OnEnable and ChangeReactorProgress,
 * which both end in WriteProgress.
 */
#include "Language/Little/FillingReactorPanel.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/FillingPrgrsEczoLvl.h"
#include "Reactor/ReactorPanelCommon.h"
#include "Reactor/ReactorProgress.h"

void FillingReactorPanel::Start() {
  // An object already assigned is kept; otherwise the component's own object decides visibility.
  if (!thisGo) thisGo = gameObject();
  Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &FillingReactorPanel::Appoint_Translate);
}

void FillingReactorPanel::OnEnable() { WriteProgress(); }

void FillingReactorPanel::Appoint_Translate() {
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  if (!td) return;
  ReactorPanel::Write(fillReactorBonus, ReactorPanel::Tr(td->fillReactorBonus));
  ReactorPanel::Write(prestigeReactor, ReactorPanel::Tr(td->prestigeReactor));
  ReactorPanel::Write(currentFilling_Tr, ReactorPanel::Tr(td->currentFilling_ValTxt));
}

void FillingReactorPanel::ChangeReactorProgress() {
  // Updates skipped while hidden are not lost, because OnEnable writes the current values.
  if (thisGo && thisGo->activeSelf()) WriteProgress();
}

void FillingReactorPanel::WriteProgress() {
  if (const DataBaseReactor* db = DataBaseReactor::instanse) {
    const auto& m = db->up_Reactor_Multiplier;
    const int L = ReactorProgress::ReactorLvl;
    // The sign test must come first: -1 cast to size_t plus 1 wraps to 0 and would pass the size
    // test. With multipliers 1, 2, 6 and level 1 the factor is 6 / 2 = 3; at level 2 there is no
    // next entry and the label keeps its text.
    if (L >= 0 && static_cast<size_t>(L) + 1 < m.size() && m[static_cast<size_t>(L)] != 0)
      TXTForm::FormStr(bustForNextReactor_ValTxt, m[static_cast<size_t>(L) + 1] / m[static_cast<size_t>(L)], "x ");
  }
  // Outside the database check, so the filling is written even without multipliers.
  ReactorPanel::Write(currentFilling_ValTxt, FillingPrgrsEczoLvl::FillingText(AllSlotsReactorMerge::totalRoadsFilling));
}
