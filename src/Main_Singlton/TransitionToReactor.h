#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace Engine
class ByUransRods;
class FirstVisitToReactor;
class OpenCloseSciensPanels;

// The location switcher: owns the camera and canvas of each of the seven locations, closes the
// one on screen, checks whether the target may be entered, pays the gift of a first visit and
// shows the target.
class TransitionToReactor : public Engine::Component {
 public:
  Engine::Camera* CamMain = nullptr;
  Engine::Canvas* CanvasMain = nullptr;
  Engine::Camera* CamReactor = nullptr;
  Engine::Canvas* CanvasReactor = nullptr;
  Engine::Camera* CamScientists = nullptr;
  Engine::Canvas* CanvasScientists = nullptr;
  Engine::Camera* CamCollider = nullptr;
  Engine::Canvas* CanvasCollider = nullptr;
  Engine::Camera* CamComputer = nullptr;
  Engine::Canvas* CanvasComputer = nullptr;
  Engine::Camera* CamCard = nullptr;
  Engine::Canvas* CanvasCard = nullptr;
  Engine::Camera* CamOnline1 = nullptr;
  Engine::Canvas* CanvasOnline1 = nullptr;
  ByUransRods* byUransRods = nullptr;
  // Activated by the entries of the lab, the reactor and the collider; never hidden here.
  Engine::GameObject* legendScientistReactor = nullptr;
  // Objects that exist only while the collider is shown.
  std::vector<Engine::GameObject*> colliderGO;
  FirstVisitToReactor* openNewLocationBonus = nullptr;
  // The gift of the last first visit.
  int32_t bonusNeitrino = 0;
  int32_t bonusQuants = 0;
  int32_t bonusAntimater = 0;

  // Entering a location. The lab has two: the ordinary one and its first visit bought with
  // quants (the caller takes the price).
  void OpenComputerLockation();
  void OpenScientists();
  void OpenSceinseForQuants();
  void OpenReactor();
  void OpenCollider();
  void OpenCardLockation();
  void OpenOnlineFisrt();
  // Back to the main field.
  void GoToMainScene();

  // The research prompts of a locked reactor, collider or data centre: once the lab has been
  // visited, they show the lab with its open-a-new-location panel for that location.
  void GoToReactorResearch();
  void GoToColliderResearch();
  void GoToCompLineResearch();

  // Closes every location whose shown flag is set.
  void CloseLocation();
  void CloseMainScene();
  void CloseReactor();
  void CloseScientists();
  void CloseCollider();
  void CloseComputer();
  void CloseCard();
  void CloseOnlineFirst();

 protected:
  void Start() override;

 private:
  // The lab's first visit: the key, the flags, the gift paid and shown (not switched).
  void FirstVisitScience();
  // Leaving the collider recomputes the atoms' profits at once, so the energy rate shows the
  // traps just filled.
  void CAlcAtomProfitBeforeCollider();
  void ActivateLegendary();
  // The lab on view, then its location panel through the opener.
  void GoToResearch(bool researched, void (OpenCloseSciensPanels::*opener)());

  bool leftCollider_ = false;
};
