/*
 * Shows or hides a given panel together with the shared backdrop and plays the matching sound. A
 * null panel or backdrop is skipped, and the sound still plays.
 */
#include "Collider/OpenCloseCollider.h"

#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"

void OpenCloseCollider::OpenSound() { FieldSound::Play("menuopen"); }

void OpenCloseCollider::CloseSound() { FieldSound::Play("button"); }

void OpenCloseCollider::Open(Engine::GameObject* panel) {
  if (panel) panel->SetActive(true);
  if (fakePanel) fakePanel->SetActive(true);
  OpenSound();
}

void OpenCloseCollider::Close(Engine::GameObject* panel) {
  if (panel) panel->SetActive(false);
  if (fakePanel) fakePanel->SetActive(false);
  CloseSound();
}
