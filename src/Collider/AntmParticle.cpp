/*
 * Moves one released particle along its own up direction and turns its first contact with a
 * carriage into a catch event that carries the injections of its shot. The touched carriage is
 * stopped, and the particle is removed a moment later.
 */
#include "Collider/AntmParticle.h"

#include <cmath>
#include <numbers>

#include "Atoms/FieldSound.h"
#include "Collider/Carriage.h"
#include "Collider/DataBaseCollider.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Main_Singlton/EventMaster.h"

void AntmParticle::Awake() {
  tr = &gameObject()->transform;
  if (!rb) rb = gameObject()->GetComponent<Engine::Rigidbody2D>();
  speed = 5;
  // Scheduled at birth, so a particle that meets no carriage still disappears.
  gameObject()->scene().Destroy(gameObject(), lifeTime);
  firstCollicion = true;
}

void AntmParticle::Update(float deltaTime) {
  const float r = tr->localRotationZ * std::numbers::pi_v<float> / 180.0f;
  // Rotation 0 gives (0, 1) and 90 degrees gives (-1, 0), so positive angles lean left.
  const Engine::Vector2 up{-std::sin(r), std::cos(r)};
  const float step = speed * canvasPerUnit;
  if (rb) {
    rb->velocity = {up.x * step, up.y * step};
  } else {
    Engine::Vector2& at = gameObject()->rect.anchoredPosition;
    at = {at.x + up.x * step * deltaTime, at.y + up.y * step * deltaTime};
  }
}

void AntmParticle::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  if (!firstCollicion || !collision.gameObject || collision.gameObject->tag != "carriage") return;
  EventMaster::CaughtAntimatter_Event.Raise(injections);
  if (auto* carriage = collision.gameObject->GetComponent<Carriage>()) carriage->ChangeStatus();
  if (DataBaseCollider::colliderOpen) {
    FieldSound::Play("AMcollision");
    if (ps) ps->Play();
  }
  gameObject()->scene().Destroy(gameObject(), 0.05f);
  // The object outlives the catch by 0.05 seconds; without this flag a second contact in that time
  // would pay again.
  firstCollicion = false;
}
