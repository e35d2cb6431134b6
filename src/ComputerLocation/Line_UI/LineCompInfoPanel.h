#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Animation;
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The information panel of one line: its name and picture, its share of the data centre's
// flops income and its fill time. It closes by itself 4 s of real time after it is shown.
class LineCompInfoPanel : public Engine::Component {
 public:
  static constexpr float showSeconds = 4.0f;
  static constexpr float outSeconds = 0.2f;

  Engine::GameObject* thisGo = nullptr;
  Engine::Animation* lineInfoAnimController = nullptr;
  Engine::Text* profitAllPercent_TrTxt = nullptr;
  Engine::Text* fillingSpeed_TrTxt = nullptr;
  Engine::Text* lineName_TrDTxt = nullptr;
  Engine::Text* profitAllPercent_ValTxt = nullptr;
  Engine::Text* fillingSpeed_ValTxt = nullptr;
  Engine::Image* mainImg = nullptr;

  void AppointTranslate();
  void StartAppoints(int hierachyNum);
  // The close button and the end of the wait: the exit animation, then hidden.
  void ClosePanelBttn();
  void DeactivateInfo();
  void ReCalcValueDatas(int hierachyNum);

 protected:
  void OnEnable() override;

 private:
  Engine::Routine ClosePanel();
  Engine::Routine CloseAfterOut();
  bool firstEnabled_ = false;
  bool closing_ = false;
};
