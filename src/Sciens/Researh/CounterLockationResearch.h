#pragma once
#include "Engine/Core/Component.h"
#include "Math-Text-UI/LargeNum.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// A locked location's counter on the research tree: the energy held against the location's price.
class CounterLockationResearch : public Engine::Component {
 public:
  Engine::GameObject* thisGo = nullptr;
  Engine::GameObject* readyAnimGo = nullptr;
  Engine::Text* counterValTxt = nullptr;
  Engine::Image* fillingImg = nullptr;

  // Shown exactly while the location is still locked.
  void OpenCloseGo(bool isLocationOpen);
  void Appoint_Val_Txt(LargeNum litVal, double bigVal);
  void Appoint_Val_Txt(double litVal, double bigVal);
};
