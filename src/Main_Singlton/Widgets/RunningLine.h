#pragma once
#include <array>
#include <cstdint>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// The tip ticker of the main screen: shown for 33 ticks with a new tip, hidden for 33.
class RunningLine : public Engine::Component {
 public:
  static inline RunningLine* runningLine = nullptr;

  // The tips a new player sees first, in order.
  static constexpr std::array<int32_t, 8> scriptedTips{0, 1, 3, 6, 7, 16, 21, 28};
  // Tips beyond these speak of the science lab.
  static constexpr int tipsBeforeLab = 31;

  Engine::GameObject* runningLineGO = nullptr;
  Engine::Text* text = nullptr;
  int32_t timerNow = 0;
  std::array<int32_t, 8> textNumbrs{};
  int32_t fisrtTextNumber = 0;

  void ChangeText();
  // A new tip in the current language.
  void AppoitnText();

  static void ResetStatics() { runningLine = nullptr; }

 protected:
  void Start() override;
  void OnDestroy() override;
};
