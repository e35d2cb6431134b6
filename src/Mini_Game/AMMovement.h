#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Physics/ICollisionEnter2DHandler.h"
#include "Engine/UI/IPointerDownHandler.h"

namespace Engine {
class Image;
class ParticleSystem;
class Rigidbody2D;
}  // namespace Engine

// One particle of the mini game: launched in a random direction, glows at every collision,
// caught by a tap.
class AMMovement : public Engine::Component,
                   public Engine::ICollisionEnter2DHandler,
                   public Engine::IPointerDownHandler {
 public:
  Engine::Rigidbody2D* amRB = nullptr;
  // The launch impulse.
  float x = 0.0f;
  float y = 0.0f;
  Engine::ParticleSystem* amPS = nullptr;
  Engine::Image* amSprite = nullptr;
  // The largest launch impulse per axis.
  float speed = 450.0f;
  Engine::Image* amGlow = nullptr;
  // Antimatter for catching it: 20 s of the production at the moment it appeared.
  float bonusForDestr = 0.0f;

  static constexpr float glowTime = 0.05f;
  static constexpr float destroyDelay = 0.35f;
  static constexpr float worthSeconds = 20.0f;

  // The player caught it.
  void Catch();
  void RestoreGlow();
  // Taken away without a catch (or by the medal, which pays for it itself): the effect plays,
  // it fades and goes.
  void DestroyAllAtoms();
  void DestroyAM();

  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
  // A touch catches it at once: a tap that waited for the release would miss a moving particle.
  void OnPointerDown(Engine::Vector2 screenPos) override;

  // Caught or on its way out: taps and collisions no longer reach it.
  bool Gone() const;

 protected:
  // Made live the first time it is shown, so the hidden template never launches.
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Born();
  void SetAlpha(Engine::Image* image, float alpha);
  void LetTapsThrough();
  bool born_ = false;
};
