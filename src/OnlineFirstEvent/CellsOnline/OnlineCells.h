#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The view of one cell of the event's block: its value, element and atoms, its yield range,
// its filled look, its shot effect, its tint and its level pips.
class OnlineCells : public Engine::Component {
 public:
  int32_t numCell = 0;
  Engine::GameObject* thisGo = nullptr;
  Engine::GameObject* ClosedGo = nullptr;
  Engine::Text* costTxt = nullptr;
  Engine::Text* valueTxt = nullptr;
  Engine::Animator* cellStatusAnim = nullptr;
  bool isCell_On = false;
  bool keepAnimatorControllerStateOnDisable = true;
  Engine::Text* atomName_Txt = nullptr;
  Engine::Text* minProfit_Txt = nullptr;
  Engine::Text* maxProfit_Txt = nullptr;
  Engine::GameObject* shotAnim_Go = nullptr;
  Engine::GameObject* critShotAnim_Go = nullptr;
  std::vector<Engine::GameObject*> indicatorLvl;
  std::vector<Engine::Image*> indicator_Image;
  Engine::Image* backgroundCell_Img = nullptr;

  void Appoint_Text(float num);
  void Appoint_Text();
  void Appoint_AtomDatas_Text(float minValue, float maxValue);
  void CellActivationAnim();
  void CellDEActivationAnim();
  void StartAnim_Shot(bool isCrit);
  void ChangeColor(Engine::Color color);
  void IndicatorLvl(int num);
  void AppointStatus(bool isOpen);

 protected:
  void OnEnable() override;
};
