#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}
class MedalsIcon;

// Awards the medals (one per new colour circle from the second on, and the winner medal at the
// last level), runs the medal plate and the medals' per-second timers, and handles presses on
// the medals.
class MedalManag : public Engine::Component {
 public:
  Engine::GameObject* medals_Plate = nullptr;
  std::vector<Engine::GameObject*> medalsIcon;
  // The five medal icons in medal order.
  std::vector<MedalsIcon*> medalsIcons_MD;

  // The icon pressed last (nullptr before any press).
  static inline MedalsIcon* medalNumChoose = nullptr;
  // The medal check took the main field off screen while its panels are up.
  static inline bool mainSceneOpen = false;

  // Shows the plate when a medal was received and puts every received medal in its saved state.
  void StartBlock();
  // The award check with the highest level reached: offers the next medal when its circle (or
  // the last level) is reached, else the circle box of a circle not yet boxed.
  void CheckUPMedals(int maxLvl);
  // Puts the medal just counted in allOpenMedals on the plate.
  void GetMedal();
  // The per-second tick of the received medals.
  void CheckMedals();
  // A press on a medal of the plate.
  void UseMedal(MedalsIcon* medal);
  // A shorter reload (research) applies at once to the medals reloading now.
  void TimerChange();
  // Pauses atom creation and auto-merge while the medal and box panels are up.
  void CloseMianScene();
  // Clears the plate: no medal shown, no tick.
  void ResetGame();

  // The icon of medal i, or nullptr.
  MedalsIcon* Icon(int i) const;

  static void ResetStatics() {
    medalNumChoose = nullptr;
    mainSceneOpen = false;
  }

 protected:
  void OnDestroy() override;

 private:
  void SetPlateShown(bool on);
  void ShowMedalObject(int i, bool on);
  bool ticking_ = false;
};
