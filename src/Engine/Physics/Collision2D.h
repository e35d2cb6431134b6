#pragma once
#include "Engine/Core/Math.h"

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// What a receiver learns about the start of a contact; "other" is the partner.
struct Collision2D {
  GameObject* gameObject = nullptr;    // the other object
  Collider2D* collider = nullptr;      // the other collider
  Collider2D* otherCollider = nullptr; // the receiver's own collider
  Rigidbody2D* rigidbody = nullptr;    // the other body (nullptr: static)
  // Own velocity minus the other's, just before the contact was resolved.
  Vector2 relativeVelocity;
  // Where they touch, and the normal pointing from the other towards the receiver.
  Vector2 point;
  Vector2 normal;
};

}  // namespace Engine
