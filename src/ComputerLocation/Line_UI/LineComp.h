#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}
class ComputerLineProgress;
class CurrentLine;
class PreparedLine;
class UpLineBttn;

// One row of the data-centre screen: the running line, its level-up button and its offer block.
class LineComp : public Engine::Component {
 public:
  Engine::GameObject* thisObj = nullptr;
  int hierarchyNumber = 0;
  CurrentLine* lineComp_Current = nullptr;
  UpLineBttn* lineUpBttn_Current = nullptr;
  PreparedLine* lineByComp = nullptr;

  void AppointUI(int hierNum, ComputerLineProgress* compPrgrs);
  // Copies the row's line number to its three parts.
  void SetHierarchyNumAllObj();
  // The row shows its running line (isOpen) or its offer, never both.
  void OpenNeededBlock(bool isOpen);
  void CloseLine();
};
