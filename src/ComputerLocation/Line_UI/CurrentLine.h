#pragma once
#include "Engine/Core/Component.h"

// The running line of one data-centre row: name, level, profit, boosts, fill and milestone bars.
class CurrentLine : public Engine::Component {
 public:
  int hierarchyNumber = 0;

  // Texts, milestone bar, fill bar and milestone icons after the line's boosts changed.
  void PrestigeDatasChange();
};
