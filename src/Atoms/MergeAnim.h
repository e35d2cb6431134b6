#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Animator;
}

// The merge animation of one slot.
class MergeAnim : public Engine::Component {
 public:
  Engine::Animator* mergeAnim = nullptr;

  // Sets the animator's speed when it differs, then fires "Merge_it".
  void StartAnimation(float speed);
  // Fires "MergeStop"; called by the animation.
  void MergeStop();

 protected:
  void Start() override;
};
