#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// A lock switch on the online event screen that keeps its quant-spending buttons unpressable
// until the player opens it, so quants are not spent by a stray tap.
class QuantaLock : public Engine::Component {
 public:
  // The closed and the open lock symbol.
  Engine::GameObject* lockCloseIcon = nullptr;
  Engine::GameObject* lockOpenIcon = nullptr;
  bool lockClose = true;
  // A lock picture over each locked button, and the objects carrying those buttons, in the
  // same order.
  std::vector<Engine::GameObject*> lockImageList;
  std::vector<Engine::GameObject*> QuantaButtonsList;

  // The lock switch's press handler.
  void LockButton();
  void LockClose();
  void LockOpen();

 protected:
  // Every newly made lock starts closed; the lock is not saved.
  void Awake() override { LockClose(); }

 private:
  void Apply(bool closed);
};
