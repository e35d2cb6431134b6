#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine
class EnergoGun;

// The gun's own view: level, speed, charge, time to the next shot, the fire button (or the
// auto-fire sign) and the warning of the first damage.
class EnergoGunVisual : public Engine::Component {
 public:
  EnergoGun* gun = nullptr;
  Engine::Text* gunLvl_Txt = nullptr;
  Engine::Text* speed_Txt = nullptr;
  Engine::Text* progress_Txt = nullptr;
  Engine::Text* timer_Txt = nullptr;
  Engine::GameObject* fire_Go = nullptr;
  Engine::Button* fire_Bttn = nullptr;
  Engine::GameObject* autoFire_Go = nullptr;
  Engine::GameObject* destroyPanel = nullptr;
  Engine::CanvasGroup* cellCanvas = nullptr;

  void VisualProgess();
  void FireBttnStatus();
  void FireInteractableStatuc();
  void AppointGUN(EnergoGun* univ) { gun = univ; }
  void AppointText_AllUniver();
  void AppointText_Speed();
  void Appoint_OneScientistCost();
  void OpenDestroyWarninPanel();
  // The warning's close button.
  void CloseDestroyWarninPanel();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
