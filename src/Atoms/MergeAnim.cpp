#include "Atoms/MergeAnim.h"

#include "Engine/Media/Animator.h"

void MergeAnim::Start() {
  // A slot hidden mid-animation keeps its pose instead of snapping back.
  if (mergeAnim != nullptr) mergeAnim->keepAnimatorStateOnDisable = true;
}

void MergeAnim::StartAnimation(float speed) {
  if (mergeAnim == nullptr) return;
  if (mergeAnim->speed != speed) mergeAnim->speed = speed;
  mergeAnim->SetTrigger("Merge_it");
}

void MergeAnim::MergeStop() {
  if (mergeAnim != nullptr) mergeAnim->SetTrigger("MergeStop");
}
