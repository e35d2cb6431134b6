#pragma once
#include <span>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// One row of the running online bonuses list: a running line's factor, time left and bar.
class LineOfBonusLists : public Engine::Component {
 public:
  Engine::GameObject* thisObj = nullptr;
  // Every write is skipped while the row is hidden.
  bool isOpenObj = false;
  Engine::Text* percent_Txt = nullptr;
  Engine::Text* timer_Txt = nullptr;
  Engine::Image* fillingImg = nullptr;

  void OpenCloseObject(bool isOpen);
  // The factor `value` of line `num` in that line's way.
  void AppontData(int num, float value);
  // The time left; a row whose time is out hides.
  void AppointText_Timer(int timer);
  // The bar: time left over the duration of the running level.
  void FillingImg(double nowVal, std::span<const int> maxTimer, int numInArray);
};
