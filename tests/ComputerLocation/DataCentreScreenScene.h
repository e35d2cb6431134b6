#pragma once
// The main scene with the data centre researched and its screen shown, and short ways to its
// rows, buttons and panels.
#include <functional>
#include <string>

#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/Line_UI/CurrentLine.h"
#include "ComputerLocation/Line_UI/LineComp.h"
#include "ComputerLocation/Line_UI/LineCompInfoPanel.h"
#include "ComputerLocation/Line_UI/ResearchPoints.h"
#include "ComputerLocation/Line_UI/UpLineBttn.h"
#include "ComputerLocation/Line_UI/UpOption_ComputerLine.h"
#include "ComputerLocation/PreparedLine.h"
#include "ComputerLocation/QuickByBttn.h"
#include "DataCentreScene.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace DataCentreTest {

struct ScreenScene : GameScene {
  AllLines* lines = nullptr;
  Engine::GameObject* root = nullptr;

  // The record in the store, if any, is what the game starts on.
  explicit ScreenScene(bool enter = true) {
    lines = hub().allLines;
    root = scene->Find("DataCentre");
    if (enter) Enter();
  }

  void Enter() {
    Engine::PlayerPrefs::SetFlag("ComputerFirstOpen");
    DataBaseResearh::instance->compLineResearched = true;
    hub().transitionTo->OpenComputerLockation();
    scene->Frame();
  }
  void Leave() {
    hub().transitionTo->GoToMainScene();
    scene->Frame();
  }

  LineComp& Row(int i) const { return *lines->allLineComp.at(static_cast<size_t>(i)); }
  CurrentLine& Running(int i) const { return *Row(i).lineComp_Current; }
  UpLineBttn& Up(int i) const { return *Row(i).lineUpBttn_Current; }
  PreparedLine& Offer(int i) const { return *Row(i).lineByComp; }
  QuickByBttn& Quick() const { return *lines->quickByBttn; }
  MnPr& mn() const { return *hub().mnPr; }

  // What a row shows: 'r' running, 'o' offered, '-' hidden.
  char RowState(int i) const {
    const LineComp& row = Row(i);
    if (!row.thisObj->activeSelf()) return '-';
    const bool running = row.lineComp_Current->gameObject()->activeSelf();
    const bool offered = row.lineByComp->gameObject()->activeSelf();
    if (running && offered) return '2';
    return running ? 'r' : offered ? 'o' : '?';
  }
  std::string RowStates() const {
    std::string s;
    for (int i = 0; i < ComputerLineProgress::lineCount; ++i) s += RowState(i);
    return s;
  }
  // 'n' not open, 'p' in progress, 'o' opened.
  std::string MarkerStates() const {
    std::string s;
    for (const ResearchPoints* m : lines->allResearchBlock) {
      const bool noOpen = m->noOpen->activeSelf(), progress = m->inProgress->activeSelf(), opened = m->opened->activeSelf();
      s += opened && !noOpen && !progress ? 'o' : noOpen && progress && !opened ? 'p' : noOpen && !opened ? 'n' : '?';
    }
    return s;
  }

  // Frames of one fixed step each.
  void FixedSteps(int n) {
    for (int i = 0; i < n; ++i) Step(0.02);
  }
};

}  // namespace DataCentreTest
