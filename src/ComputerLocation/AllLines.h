#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class LineComp;
class LineCompInfoPanel;
class PrestigeBttn;
class PreparedLine;
class QuickByBttn;
class ResearchPoints;

// The restart-count circle of the data-centre screen.
struct CircleGO {
  Engine::GameObject* circleGo = nullptr;
  Engine::Text* circle_Val_Txt = nullptr;

  // Hidden for no restart, otherwise showing the count.
  void CircleStatus(int num);
};

// The data centre's screen of the nine line rows, the offer of the next line, the quick-buy
// button, the technology markers, the prestige button and the restart circle.
class AllLines : public Engine::Component {
 public:
  enum class TechnologyState { NoOpen, InProgress, Opened };

  // The row that currently offers the next line; empty until the first offer.
  static inline PreparedLine* preparedLine_Current = nullptr;
  // The nine rows, row index = line index.
  std::vector<LineComp*> allLineComp;
  // One information panel per row, collected at the first enable.
  std::vector<LineCompInfoPanel*> compInfoPanel;
  QuickByBttn* quickByBttn = nullptr;
  // The eight technology markers, in technology order.
  std::vector<ResearchPoints*> allResearchBlock;
  PrestigeBttn* prestigeBttn = nullptr;
  CircleGO circle;
  Engine::GameObject* technoCard = nullptr;

  // Full refresh after a reset, a load or the restart of the location.
  void RestartLcation();
  // Refresh after a transistor prestige: rows, markers, open info panels closed at once.
  void GetPrestige();
  // The row of lineNumber runs; the next row is offered, or the technologies start.
  void OpenNewLine(int lineNumber);
  // lvlToUps levels added to line hierNum after payment.
  void UpLvl(int lvlToUps, int hierNum);
  // Milestone index of a line's current level.
  int CheckLimitLvl(int hierNum);
  void AppointTextMainLine();
  void CalcPrestige();
  void ResearchPointBlock();
  void OpenTechnoCard();
  void AppointVatText();
  void CompInfoUpdate();
  // One technology marker's state, when the marker exists.
  void MarkTechnology(int technology, TechnologyState state);

  static void ResetStatics() { preparedLine_Current = nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RowLayout();
  void MarkerStates();
  void CollectInfoPanels();
  bool firstEnabled_ = false;
};
