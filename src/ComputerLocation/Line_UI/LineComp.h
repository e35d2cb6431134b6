#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}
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
};
