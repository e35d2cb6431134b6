#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
struct RectTransform;
}  // namespace Engine
class Carriage;

// The emitter at the collider's centre: every shot releases one antimatter particle per
// researched carriage, each in a direction of its own, and sends its carriage after it.
class AntimaterCreator : public Engine::Component {
 public:
  // Parent of the released particles.
  Engine::GameObject* startTransph = nullptr;
  // The particle every release copies; kept hidden.
  Engine::GameObject* antimaterPrtcl = nullptr;
  int32_t angleX = 0;
  Engine::RectTransform* rectTransform = nullptr;
  // The directions of the current shot, in degrees.
  std::vector<int32_t> angles;
  std::vector<Carriage*> allCarriage;
  float angleNow = 0;

  // Once per shot: carriage_lvl + 1 particles, each carriage turning towards its own; each
  // particle keeps the shot's injections. Off the collider's screen no particle is made: they
  // live only there, and a shot on auto far from it would leave a second's worth each time.
  void EmitAntimater(float injections);
  // The research model shows the carriages it has given and hides the others.
  void ShowCarriages();

 protected:
  void Awake() override;
  void OnEnable() override;
};
