#pragma once
#include <array>
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The icon of a data-centre offer: up for 45 seconds with its countdown; a tap opens the offer.
class GoRewardCompLine : public Engine::Component {
 public:
  // The icon is up.
  bool isWork = false;
  Engine::Text* timerRwrd = nullptr;
  // The icon's life in seconds.
  static constexpr int timerAll = 45;
  // Seconds left of the icon.
  static inline int timerNow = 0;
  Engine::Image* mainImage = nullptr;
  // One picture per offer kind.
  std::array<std::string, 4> allSprts;

  // The picture of offer kind num.
  void AppointImage(int num);
  // One second of the icon; at the end it hides itself and the next offer is counted anew.
  void TimerCounter();
  // The icon's tap: the offer panel.
  void PressBttn();

  static void ResetStatics() { timerNow = 0; }

 protected:
  void OnEnable() override;
};
