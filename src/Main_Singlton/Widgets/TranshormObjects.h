#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class GameObject;
}
class ByUransRods;

// The older way into the reactor: its screen and the main screen slide sideways together, one
// step per fixed update.
class TranshormObjects : public Engine::Component {
 public:
  Engine::GameObject* reactor = nullptr;
  ByUransRods* byUransRods = nullptr;
  std::vector<Engine::GameObject*> reactorObj;
  std::vector<Engine::GameObject*> mainObj;
  // Their positions at start.
  std::vector<Engine::Vector2> reactor_vectorsObj;
  std::vector<Engine::Vector2> main_vectorObj;
  int32_t shiftValue = 0;
  int32_t speed = 0;

  void OpenReactor();
  void CloseReactor();

  bool sliding() const { return sliding_; }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  // A new slide replaces the one under way.
  void Slide(int32_t shift, int32_t step);
  void EndSlide();

  bool sliding_ = false;
  int32_t slideShift_ = 0;
  int32_t slideStep_ = 0;
};
