#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class ChooseQuanityToBy;
class EnergoGun;
class UpGunBlockVis;

// The gun's upgrade panel: the gun's six values, one upgrade row each, the player's MeV, the
// quant lock and the buy-amount control.
class UpgradeGunPanel : public Engine::Component {
 public:
  // The panel's quant buttons are locked.
  static inline bool lockQuantBttn = true;

  ::ChooseQuanityToBy* chooseQuaToBy_Univers = nullptr;
  Engine::Text* gunLvl_Txt = nullptr;
  Engine::Text* crit_Chance_Txt = nullptr;
  Engine::Text* crit_Power_Txt = nullptr;
  Engine::Text* doubleHit_Chance_Txt = nullptr;
  Engine::Text* accuracy_Txt = nullptr;
  Engine::Text* destroyChance_Txt = nullptr;
  Engine::Text* scoreMev_Txt = nullptr;
  EnergoGun* gun = nullptr;
  UpGunBlockVis* gunLvl_BL = nullptr;
  UpGunBlockVis* crit_Chance_BL = nullptr;
  UpGunBlockVis* crit_Power_BL = nullptr;
  UpGunBlockVis* doubleHit_BL = nullptr;
  UpGunBlockVis* accuracy_BL = nullptr;
  UpGunBlockVis* destroyChance_BL = nullptr;
  Engine::GameObject* lockCloseIcon = nullptr;
  Engine::GameObject* lockOpenIcon = nullptr;
  Engine::GameObject* bulletCritPower_GO = nullptr;
  bool subscribleEvent = false;

  // Every event start: buttons, texts, MeV, and the subscriptions once per run.
  void StartBlock();
  void CheckAllQuantBttn();
  void AllTexts();
  void ApppointMeVScore();
  void AppointText_GunLvl();
  void AppointText_CritChance();
  void AppointText_CritPower();
  void AppointText_DoubleHit();
  void AppointText_Accuracy();
  void AppointText_DestroyChance();
  // The buy amount after the one the control shows (one, ten, a hundred, max, then one again).
  void ChooseQuanityToBy(int value);
  // Only the highlight.
  void Choose_QuaToBy(int val);
  // The lock button.
  void LockQuantBttn();
  void LockOpen();

  static void ResetStatics() { lockQuantBttn = true; }
};
