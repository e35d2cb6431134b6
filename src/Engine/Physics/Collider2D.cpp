/*
 * Numbers colliders from 1 in construction order and looks the body up on each call.
 */
#include "Engine/Physics/Collider2D.h"

#include "Engine/Physics/Rigidbody2D.h"

namespace Engine {

namespace {
std::uint64_t nextColliderId = 1;
}

Collider2D::Collider2D() : id_(nextColliderId++) {}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

}  // namespace Engine
