#pragma once
#include <vector>

#include "Engine/Core/Component.h"

class PreparedLine;
class QuickByBttn;

// The data centre's screen of the nine line rows, the offer of the next line and the quick-buy
// button.
class AllLines : public Engine::Component {
 public:
  // The row that currently offers the next line; empty until the first offer.
  static inline PreparedLine* preparedLine_Current = nullptr;
  QuickByBttn* quickByBttn = nullptr;

  static void ResetStatics() { preparedLine_Current = nullptr; }
};
