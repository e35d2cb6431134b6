#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class TranslateData;
class TransitionToReactor;

// The lab's open-a-new-location panel: a location's progress toward its energy price and its
// opening for energy or quants.
class ColliderInfoBlock : public Engine::Component {
 public:
  // The location offered: 0 data centre, 2 reactor, 3 collider.
  static inline int locationNumber = 0;

  Engine::Text* descriptLocationTxt = nullptr;
  Engine::Text* openNewLocationTxt = nullptr;
  Engine::Text* researchTxt = nullptr;
  Engine::Text* costQuantsText = nullptr;
  Engine::Text* neededEnergyTrText = nullptr;
  Engine::Text* costText = nullptr;
  Engine::Text* percentText = nullptr;
  Engine::Image* fillingImg = nullptr;
  Engine::Button* researchBttn = nullptr;
  const TranslateData* td = nullptr;
  Engine::GameObject* reactorIMG = nullptr;
  Engine::GameObject* colliderIMG = nullptr;
  Engine::GameObject* compIMG = nullptr;
  // Looked up in the scene the first time the panel is shown when left empty.
  TransitionToReactor* transitionTo = nullptr;
  // Shown while the energy is below the price.
  Engine::GameObject* showPercentGO = nullptr;
  // Shown once the energy has reached the price.
  Engine::GameObject* researchLockationGO = nullptr;

  // The button, the progress texts and which group shows; at every showing and once a second.
  void AppointsTextValue();
  // The research button is pressable exactly when the energy has reached the price.
  void CheckButtonStatus();
  // The research button: opens the offered location for energy.
  void OpenNewLoaction();
  // The quant button: opens the offered location for quants.
  void OpenNewLocation_Quants();

  void ResearchCopmLine();
  void ResearchReactor();
  void ResearchCollider();
  void ResearchCopmLine_Quants();
  void ResearchReactor_Quants();
  void ResearchCollider_Quants();

  static void ResetStatics() { locationNumber = 0; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The energy price of the offered location, or nothing for a number without one.
  static bool EnergyPrice(double& price);
  static bool EnoughEnergy(int num);
  // The quant price is there: taken and true; too few: "menuopen", the shop, false.
  static bool TakeQuants(int num);
};
