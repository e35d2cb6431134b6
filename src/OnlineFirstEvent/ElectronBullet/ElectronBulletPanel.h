#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "OnlineFirstEvent/ElectronBullet/ElectronBullet.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The bullet panel: the player looks at a kind and applies it to the gun.
class ElectronBulletPanel : public Engine::Component {
 public:
  Engine::GameObject* thisGo_ElBulPan = nullptr;
  // The kind looked at; null until one is chosen.
  static inline ElectronBullet* choosingBullet = nullptr;
  static constexpr int32_t costQuant = 2;
  static inline int32_t bulletNum = 0;
  // One detail view and one selection frame per kind, by number.
  std::vector<Engine::GameObject*> bulletPanel;
  std::vector<Engine::GameObject*> choosenFrame;
  Engine::Image* mainBulletIMg = nullptr;
  Engine::Button* appllyBttn = nullptr;
  Engine::Text* alfaProton_Power_Val_Txt = nullptr;
  Engine::Text* alfaProton_costImpulse_Val_Txt = nullptr;
  Engine::Text* betta_Proton_Power_Val_Txt = nullptr;
  Engine::Text* betta_Proton_Speed_Val_Txt = nullptr;
  Engine::Text* betta_Proton_costImpulse_Val_Txt = nullptr;
  Engine::Text* gamma_Proton_Power_Val_Txt = nullptr;
  Engine::Text* gamma_Proton_Speed_Val_Txt = nullptr;
  Engine::Text* gamma_Proton_CritPower_Val_Txt = nullptr;
  Engine::Text* gamma_Proton_costImpulse_Val_Txt = nullptr;

  // The kind buttons.
  void ChooseBullet(int blltNum);
  void DefineBullet(int num);
  void CheckApplyBttn();
  // Puts the kind looked at in use; it is paid cell by cell while it fires.
  void PressApplyBttn();
  // The three protons' values, the cost in the current language.
  void AppointAllBaseValue();

  static void ResetStatics();

 protected:
  void Awake() override;
  void OnEnable() override;
};
