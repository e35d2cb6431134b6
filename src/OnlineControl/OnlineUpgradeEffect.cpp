/*
 * Shows a short wave by copying a template's placement and, if it has one, its image into a new
 * child object, which the scene destroys after lifetime.
 */
#include "OnlineControl/OnlineUpgradeEffect.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Image.h"

void OnlineUpgradeEffect::MakeWave() {
  Engine::GameObject* self = gameObject();
  if (!wavePref || !self) return;
  Engine::GameObject* wave = scene().CreateObject(wavePref->name, self);
  wave->transform = wavePref->transform;
  wave->rect = wavePref->rect;
  if (const auto* img = wavePref->GetComponent<Engine::Image>()) {
    auto* c = wave->AddComponent<Engine::Image>();
    c->sprite = img->sprite;
    c->color = img->color;
    // The wave lies over controls, and must not catch their clicks.
    c->raycastTarget = false;
  }
  wave->SetActive(true);
  scene().Destroy(wave, lifetime);
}
