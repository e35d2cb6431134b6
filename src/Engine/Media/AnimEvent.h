#pragma once
#include <string>

namespace Engine {

// One thing an animation model was told or did, with the game time (seconds) it happened.
struct AnimEvent {
  enum class Kind {
    Trigger,  // Animator::SetTrigger
    Play,     // Animator::Play, Animation::Play
    Enter,    // a state entered by a transition or when a timed state ended
    Stop,     // Animation::Stop, or a clip that ran to its end
  };
  Kind kind = Kind::Trigger;
  std::string name;
  double time = 0.0;
  bool operator==(const AnimEvent&) const = default;
};

}  // namespace Engine
