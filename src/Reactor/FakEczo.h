#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

// The copy of a rod that follows the finger while the rod is dragged.
class FakEczo : public Engine::Component {
 public:
  Engine::GameObject* fakeDragOdj = nullptr;
  Engine::Image* fakeImg = nullptr;

  // true: shows the copy with the picture of a rod of level num; false: hides it.
  void StartObj(bool work, int num);
};
