#include "Sciens/Researh/Paralax.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectUtility.h"

Engine::Vector2 Paralax::Follow(Engine::Vector2 reference) const {
  const float px = slower ? reference.x / paralxEff : reference.x * paralxEff;
  const float py = slower ? reference.y / paralxEff : reference.y * paralxEff;
  return {px + static_cast<float>(personalCorrectX), py + static_cast<float>(personalCorrectY)};
}

void Paralax::Update(float) {
  if (!referenceObj) return;
  // The tree lives on a canvas: its reference's place there stands for the world position.
  const Engine::Vector2 at = Engine::RectUtility::PlacementOf(*referenceObj).pivotPosition;
  Engine::GameObject* self = gameObject();
  self->rect.anchoredPosition = Follow(at);
  self->transform.localPosition.z = 0.0f;
}
