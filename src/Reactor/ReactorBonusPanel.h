#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Text;
}  // namespace Engine
class ReactorResourseBttn;
class UpSomeLvlRods;

// The bonus choice of a full reactor: one of six resources is strengthened and, below the last
// level, the reactor rises one level.
class ReactorBonusPanel : public Engine::Component {
 public:
  // The bonus pressed last.
  static inline int choosingBonus = 0;
  bool appointNumBonus = false;
  std::vector<ReactorResourseBttn*> bonusBttn;
  Engine::Text* bonusDescript_TxtTr = nullptr;
  Engine::GameObject* approvalBlock_Go = nullptr;
  Engine::ParticleSystem* ps_Field = nullptr;
  Engine::GameObject* ps_Field_transporm = nullptr;
  Engine::Text* chooseBonus_TxtTr = nullptr;
  Engine::Text* confirmBonus_TxtTr = nullptr;
  UpSomeLvlRods* upSomeLvlPanel = nullptr;

  // After a bonus button's PressBttn: marks it, moves the effect there, shows its description
  // and the confirmation.
  void Press_On_Bonus();
  void CloseApprovalPanel();
  // The confirm button: the chosen bonus, the level-up below the last level, the confirmation.
  void Reactor_Get_Bonus();
  // The field emptied before a level-up: no rods, production level 0, multiplier 1.
  void ResetRaectorFunc_BeforeUP();
  void AppointTranslate();

  static void ResetStatics() { choosingBonus = 0; }

 protected:
  void Start() override;
  void OnEnable() override;
};
