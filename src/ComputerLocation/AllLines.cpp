/*
 * Keeps the data centre's screen in line with its model, ComputerLineProgress. The first enable
 * wires and draws everything; later enables refresh only texts and fill bars. Changes in the model
 * reach the screen through separate calls for a restart, a prestige, a new line or bought levels,
 * and these expect the model's counts to be up to date already. UpLvl is the exception: it writes
 * the level and milestone into the model itself, then has the profit and the row follow.
 */
#include "ComputerLocation/AllLines.h"

#include <algorithm>
#include <string>

#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/Line_UI/CurrentLine.h"
#include "ComputerLocation/Line_UI/LineComp.h"
#include "ComputerLocation/Line_UI/LineCompInfoPanel.h"
#include "ComputerLocation/Line_UI/ResearchPoints.h"
#include "ComputerLocation/Prestige/PrestigeBttn.h"
#include "ComputerLocation/QuickByBttn.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"

namespace {

ComputerLineProgress* Model() { return LnObj::sin ? LnObj::sin->computerLinePr : nullptr; }

// The model with its line arrays in place (started).
ComputerLineProgress* StartedModel() {
  // Null unless both arrays exist with one entry per line, so callers index them by line without
  // checking sizes again.
  ComputerLineProgress* comp = Model();
  if (!comp || !comp->current_Lvl || !comp->limitProgressLvl ||
      comp->current_Lvl->size() != ComputerLineProgress::lineCount ||
      comp->limitProgressLvl->size() != ComputerLineProgress::lineCount)
    return nullptr;
  return comp;
}

}  // namespace

void CircleGO::CircleStatus(int num) {
  if (!circleGo) return;
  if (num <= 0) {
    if (circleGo->activeSelf()) circleGo->SetActive(false);
    return;
  }
  if (!circleGo->activeSelf()) circleGo->SetActive(true);
  if (circle_Val_Txt) circle_Val_Txt->text = std::to_string(num);
}

void AllLines::OnEnable() {
  if (!firstEnabled_) {
    firstEnabled_ = true;
    ComputerLineProgress* comp = StartedModel();
    for (size_t i = 0; i < allLineComp.size(); ++i)
      if (allLineComp[i]) allLineComp[i]->AppointUI(static_cast<int>(i), comp);
    RowLayout();
    const DataBaseComputer* db = DataBaseComputer::instance;
    for (size_t i = 0; i < allResearchBlock.size(); ++i) {
      ResearchPoints* marker = allResearchBlock[i];
      if (!marker) continue;
      marker->technologeNum = static_cast<int>(i);
      if (db && i < db->techologyPointToResearch.size()) marker->AppointTextVAlue(db->techologyPointToResearch[i]);
    }
    MarkerStates();
    CollectInfoPanels();
    ResearchPointBlock();
    CalcPrestige();
    if (comp) circle.CircleStatus(comp->allCompleted);
  } else {
    // The number format may have changed and the fill bars moved while the screen was away.
    AppointVatText();
    for (LineComp* row : allLineComp)
      if (row && row->lineComp_Current) row->lineComp_Current->ProfitFilling();
  }
  // Both paths above end here and OnDisable takes the handlers back, so the events reach the
  // screen only while it is enabled.
  EventMaster::changeNumberFormat_Event.Add(this, &AllLines::AppointVatText);
  EventMaster::techoSpeedCh_Event.Add(this, &AllLines::CompInfoUpdate);
}

void AllLines::OnDisable() {
  EventMaster::changeNumberFormat_Event.Remove(this, &AllLines::AppointVatText);
  EventMaster::techoSpeedCh_Event.Remove(this, &AllLines::CompInfoUpdate);
}

// A missing row or panel is stored as null, so that a panel's index stays its line's index;
// CompInfoUpdate passes that index on.
void AllLines::CollectInfoPanels() {
  compInfoPanel.clear();
  for (LineComp* row : allLineComp)
    compInfoPanel.push_back(row && row->lineComp_Current ? row->lineComp_Current->compInfoPanel : nullptr);
}

void AllLines::RowLayout() {
  const ComputerLineProgress* comp = StartedModel();
  if (!comp) return;
  const int k = comp->allOpenLine;
  const int rows = static_cast<int>(allLineComp.size());
  for (int i = 0; i < rows; ++i) {
    LineComp* row = allLineComp[static_cast<size_t>(i)];
    if (!row) continue;
    if (i > k) {
      row->CloseLine();
      continue;
    }
    if (i == k) {
      // Only reached while fewer than all lines run: the row after the last running one.
      row->OpenNeededBlock(false);
      continue;
    }
    row->OpenNeededBlock(true);
    // The last running row also sets up the offer after it. With k = 3, rows 0 to 2 run, row 3 is
    // offered and then skipped by the extra step, and rows 4 to 8 are closed. With all nine lines
    // running there is no next line, so nothing is offered.
    if (i + 1 == k && k < ComputerLineProgress::lineCount) {
      if (k < rows && allLineComp[static_cast<size_t>(k)]) allLineComp[static_cast<size_t>(k)]->OpenNeededBlock(false);
      if (quickByBttn) quickByBttn->StartDatasAppoints(k);
      ++i;
    }
  }
}

void AllLines::MarkTechnology(int technology, TechnologyState state) {
  if (technology < 0 || static_cast<size_t>(technology) >= allResearchBlock.size()) return;
  ResearchPoints* marker = allResearchBlock[static_cast<size_t>(technology)];
  if (!marker) return;
  switch (state) {
    case TechnologyState::NoOpen: marker->NoOpen(); break;
    case TechnologyState::InProgress: marker->InProgress(); break;
    case TechnologyState::Opened: marker->Opened(); break;
  }
}

void AllLines::MarkerStates() {
  const ComputerLineProgress* comp = Model();
  if (!comp) return;
  for (size_t i = 0; i < allResearchBlock.size(); ++i) {
    const int t = static_cast<int>(i);
    // Technologies start only once all lines run; until then the markers stay not open. With
    // allOpenTechnology at 2, markers 0 and 1 are opened, 2 is in progress and the later ones are
    // not open.
    TechnologyState state = TechnologyState::NoOpen;
    if (comp->openAllLines) {
      if (t < comp->allOpenTechnology) {
        state = TechnologyState::Opened;
      } else if (t == comp->allOpenTechnology) {
        state = TechnologyState::InProgress;
      }
    }
    MarkTechnology(t, state);
  }
}

void AllLines::RestartLcation() {
  RowLayout();
  MarkerStates();
  AppointTextMainLine();
  CalcPrestige();
  ResearchPointBlock();
  if (const ComputerLineProgress* comp = Model()) circle.CircleStatus(comp->allCompleted);
}

// Follows the model's own GetPrestige, which leaves allCompleted and gettingTechnoPoints alone.
// That is why the circle and the research points are not refreshed here, unlike in RestartLcation.
void AllLines::GetPrestige() {
  RowLayout();
  MarkerStates();
  for (LineCompInfoPanel* panel : compInfoPanel) {
    if (!panel) continue;
    Engine::GameObject* o = panel->thisGo ? panel->thisGo : panel->gameObject();
    if (o->activeSelf()) panel->DeactivateInfo();
  }
  AppointTextMainLine();
  CalcPrestige();
}

void AllLines::OpenNewLine(int lineNumber) {
  const ComputerLineProgress* comp = Model();
  if (!comp || lineNumber < 0 || static_cast<size_t>(lineNumber) >= allLineComp.size()) return;
  if (LineComp* row = allLineComp[static_cast<size_t>(lineNumber)]) row->OpenNeededBlock(true);
  // The prestige value depends on the number of open lines, so the model's allOpenLine and
  // openAllLines must include the new line before this method is called.
  CalcPrestige();
  if (comp->openAllLines) {
    MarkTechnology(comp->allOpenTechnology, TechnologyState::InProgress);
    return;
  }
  const auto next = static_cast<size_t>(lineNumber + 1);
  if (next < allLineComp.size() && allLineComp[next]) allLineComp[next]->OpenNeededBlock(false);
  if (quickByBttn) quickByBttn->StartDatasAppoints(lineNumber + 1);
}

void AllLines::UpLvl(int lvlToUps, int hierNum) {
  ComputerLineProgress* comp = StartedModel();
  if (!comp || hierNum < 0 || hierNum >= ComputerLineProgress::lineCount) return;
  const auto i = static_cast<size_t>(hierNum);
  int& level = (*comp->current_Lvl)[i];
  // The highest level is MaxLvl_UPComputer - 1, and levels beyond it are dropped: with a maximum
  // of 500, level 495 plus 10 becomes 499.
  level = std::min(level + lvlToUps, DataBaseComputer::MaxLvl_UPComputer - 1);
  const int milestone = CheckLimitLvl(hierNum);
  const bool changed = milestone != (*comp->limitProgressLvl)[i];
  (*comp->limitProgressLvl)[i] = milestone;
  CurrentLine* line = i < allLineComp.size() && allLineComp[i] ? allLineComp[i]->lineComp_Current : nullptr;
  if (changed && line) line->BonusIcons();
  // Level and milestone must both be stored by now, since both are factors of the line's profit.
  // The flops rate comes afterwards because it is built from that profit.
  comp->CalcProfitOneLine(hierNum);
  if (LnObj::sin && LnObj::sin->infoTxt) LnObj::sin->Flops_Speed();
  if (line) {
    line->AppointAllText();
    line->LimitFilling();
  }
}

// Gives the index of the highest point the level has reached, or -1 below the first one. With
// points 10, 25 and 50, level 30 gives 1. The loop stops at the first point above the level, so
// the points must be in ascending order.
int AllLines::CheckLimitLvl(int hierNum) {
  const ComputerLineProgress* comp = StartedModel();
  if (!comp || hierNum < 0 || hierNum >= ComputerLineProgress::lineCount) return 0;
  const int level = (*comp->current_Lvl)[static_cast<size_t>(hierNum)];
  int milestone = -1;
  for (size_t m = 0; m < DataBaseComputer::limitPoints.size() && level >= DataBaseComputer::limitPoints[m]; ++m)
    milestone = static_cast<int>(m);
  return milestone;
}

void AllLines::AppointTextMainLine() {
  for (LineComp* row : allLineComp)
    if (row && row->lineComp_Current) row->lineComp_Current->PrestigeDatasChange();
}

void AllLines::CalcPrestige() {
  ComputerLineProgress* comp = Model();
  if (!comp) return;
  comp->CalcPrestige();
  if (prestigeBttn) prestigeBttn->AppointText(comp->prestigeNow);
}

void AllLines::ResearchPointBlock() {
  const ComputerLineProgress* comp = Model();
  if (!comp) return;
  // With gettingTechnoPoints at 3, markers 0 to 2 are passed false and the later ones true.
  for (size_t i = 0; i < allResearchBlock.size(); ++i)
    if (allResearchBlock[i]) allResearchBlock[i]->HaveResousre(static_cast<int>(i) >= comp->gettingTechnoPoints);
}

void AllLines::OpenTechnoCard() {
  if (technoCard && !technoCard->activeSelf()) technoCard->SetActive(true);
}

void AllLines::AppointVatText() {
  for (LineComp* row : allLineComp)
    if (row && row->lineComp_Current) row->lineComp_Current->AppointAllText();
}

void AllLines::CompInfoUpdate() {
  for (size_t i = 0; i < compInfoPanel.size(); ++i) {
    LineCompInfoPanel* panel = compInfoPanel[i];
    if (panel && panel->isActiveAndEnabled()) panel->ReCalcValueDatas(static_cast<int>(i));
  }
}
