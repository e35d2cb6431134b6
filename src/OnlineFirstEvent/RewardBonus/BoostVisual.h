#pragma once
#include <cstdint>

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// Where a boost shows that it runs.
struct BoostVisual {
  Engine::GameObject* visual_Go = nullptr;
  Engine::Text* timerBonus_Txt = nullptr;

  // The seconds left, written only while the boost runs.
  void AppointText(int32_t timer, bool isActive);
  void OpenCloseObject(bool isOpen);
};
