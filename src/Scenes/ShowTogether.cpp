#include "Scenes/ShowTogether.h"

#include "Engine/Core/GameObject.h"

void ShowTogether::OnEnable() {
  for (Engine::GameObject* t : targets)
    if (t && !t->destroying()) t->SetActive(true);
}

void ShowTogether::OnDisable() {
  // Tearing the scene down is no hiding: the targets may be gone already.
  if (destroying()) return;
  for (Engine::GameObject* t : targets)
    if (t && !t->destroying()) t->SetActive(false);
}
