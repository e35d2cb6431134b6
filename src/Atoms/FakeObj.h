#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The copy of an atom that follows the finger while it is dragged. fakeImg being enabled is the
// sign that a drag runs.
class FakeObj : public Engine::Component {
 public:
  Engine::GameObject* fakeDragOdj = nullptr;
  Engine::Image* fakeImg = nullptr;
  Engine::Text* fakeTxt = nullptr;
  Engine::Image* glow = nullptr;
  Engine::GameObject* atomNameGO = nullptr;
  Engine::Text* atomNameTr = nullptr;

  // true: shows the copy of an atom of level num; false: hides it.
  void StartObj(bool work, int num);
  // A drag is in progress.
  bool Dragging() const;
};
