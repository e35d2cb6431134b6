#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class ParticleSystem;
class Text;
}  // namespace Engine

// The HUD counter of the neutrinos owned; its button opens the prestige panel.
class NeitrinoBttn : public Engine::Component {
 public:
  Engine::Text* neitrinoQuaTxt = nullptr;
  Engine::ParticleSystem* particleS = nullptr;

  // Rewrites the count and plays the particles (after a prestige).
  void ChangeNeitroinoQua();

 protected:
  void Start() override;

 private:
  void WriteCount();
};
