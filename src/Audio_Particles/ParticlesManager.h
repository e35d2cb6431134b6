#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class ParticleSystem;
struct Transform;
}  // namespace Engine

// The scene's register of its shared particle effects and where they sit.
class ParticlesManager : public Engine::Component {
 public:
  static inline ParticlesManager* instance = nullptr;

  std::vector<Engine::ParticleSystem*> particles;
  std::vector<Engine::Transform*> transforms;

  static void ResetStatics();

 protected:
  void Start() override;
  void OnDestroy() override;
};
