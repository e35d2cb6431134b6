#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <imgui.h>

#include "Engine/Core/Math.h"

namespace Engine {
class GameObject;
}

namespace Frontend {

// The short pictures the front end adds to the model: sparks where a particle system emitted
// (a burst at a merge), and a pulse of an object's scale when its animator is triggered or plays
// a timed state. Their timing comes from the model's logs; their look is the front end's.
class Effects {
 public:
  static constexpr float kPulseSeconds = 0.32f;
  static constexpr std::size_t kMaxSparks = 800;

  // Sparks for a burst of count particles at a window point; unitPx is window pixels per canvas
  // unit (sizes and speeds follow the window).
  void Burst(const void* layer, ImVec2 at, int count, Engine::Color color, float unitPx);
  // Scale factor (1 when still) of an object this frame; reads and consumes its animation logs.
  float PulseOf(const Engine::GameObject& object);

  // Advances sparks and forgets old pulses; now in seconds of real time.
  void Advance(double now);
  void DrawSparks(ImDrawList* list, const void* layer) const;

  std::size_t sparkCount() const { return sparks_.size(); }
  int burstsSeen() const { return burstsSeen_; }
  int pulsesSeen() const { return pulsesSeen_; }
  double now() const { return now_; }

 private:
  struct Spark {
    const void* layer = nullptr;
    ImVec2 pos;
    ImVec2 vel;
    float age = 0.0f;
    float life = 0.5f;
    float size = 4.0f;
    Engine::Color color;
  };
  float Random01();

  std::vector<Spark> sparks_;
  std::unordered_map<const void*, double> pulseStart_;
  double now_ = 0.0;
  double last_ = -1.0;
  std::uint32_t seed_ = 0x9E3779B9u;
  int burstsSeen_ = 0;
  int pulsesSeen_ = 0;
};

}  // namespace Frontend
