#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class TransitionToReactor;

// The gift panel of a first visit to the reactor or the science lab: shows what was paid and
// leads on to the location's tutorial.
class FirstVisitToReactor : public Engine::Component {
 public:
  // 1 reactor, 2 science lab.
  int location = 0;
  Engine::Text* neitronoBonusTxt = nullptr;
  Engine::Text* qauntsBonusTxt = nullptr;
  Engine::Text* antimaterBonusTxt = nullptr;
  TransitionToReactor* transitionTo = nullptr;
  Engine::GameObject* antimaterGo = nullptr;
  Engine::GameObject* quantGo = nullptr;

  // Writes the gift already paid; rows of a zero amount are hidden.
  void AppointText(int neitrino, int qaunts, int locatoinNum, int antimaterBonus);
  // The panel's button: it pays nothing, it closes the panel and opens the location's tutorial.
  void GetBonus();

 protected:
  void Start() override;
};
