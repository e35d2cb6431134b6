#pragma once
#include "Engine/Core/Component.h"

// Developer tool: grants resources through the hub's writers, as play does. Nothing in the game
// calls it; its operations are meant for buttons of a test scene.
class PlusResuorse : public Engine::Component {
 public:
  void Inc_Antimater();
  void Inc_Quants();
  void Inc_Neitrnos();
  void Inc_Knowlege();
  void Inc_All();
};
