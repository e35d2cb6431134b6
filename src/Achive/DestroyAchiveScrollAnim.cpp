/*
 * Removes the animator of its own object on request and keeps a flag in PlayerPrefs, so that later
 * starts remove it straight away.
 */
#include "Achive/DestroyAchiveScrollAnim.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/Animator.h"
#include "Engine/Settings/PlayerPrefs.h"

void DestroyAchiveScrollAnim::Start() {
  if (Engine::PlayerPrefs::HasKey(scrollAnimKey)) DestroyAnim();
}

void DestroyAchiveScrollAnim::DestroyAnim() {
  Engine::GameObject* self = gameObject();
  if (!self) return;
  Engine::Animator* anim = self->GetComponent<Engine::Animator>();
  if (!anim) return;
  scene().Destroy(anim);
  // Reached only when an animator was found, so a call without one records nothing.
  Engine::PlayerPrefs::SetFlag(scrollAnimKey);
}
