#pragma once
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"

// Tells another component when its object is shown and hidden: a screen whose component lives
// among the managers follows the screen's own object.
class ShownHidden : public Engine::Component {
 public:
  std::function<void()> onShown;
  std::function<void()> onHidden;

 protected:
  void OnEnable() override {
    if (onShown) onShown();
  }
  // At teardown the other side may already be freed.
  void OnDisable() override {
    if (onHidden && !gameObject()->scene().tearingDown()) onHidden();
  }
};
