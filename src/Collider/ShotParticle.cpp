#include "Collider/ShotParticle.h"

#include "Collider/ShotBurst.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collision2D.h"

void ShotParticle::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  // Two trap boxes touched in the same step still make one hit.
  if (!firstCollicion || !collision.gameObject || !collision.gameObject->CompareTag("trap")) return;
  firstCollicion = false;
  if (burst) burst->Caught(*this, collision.gameObject);
}
