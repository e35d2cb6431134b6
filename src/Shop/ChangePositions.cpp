/*
 * Writes fixed local scales to up to three fields when CameraSize::LittleProporzia is set, skips
 * unassigned ones, and otherwise leaves their scales untouched.
 */
#include "Shop/ChangePositions.h"

#include "CamSizeTransf/CameraSize.h"
#include "Engine/Core/GameObject.h"

void ChangePositions::ScaleSlots() {
  if (!CameraSize::LittleProporzia) return;
  if (slots) slots->transform.localScale = {1.0f, 1.0f, 0.0f};
  if (reactor) reactor->transform.localScale = {1.0f, 1.0f, 0.0f};
  if (collider_C) collider_C->transform.localScale = {colliderScale, colliderScale, 0.0f};
}
