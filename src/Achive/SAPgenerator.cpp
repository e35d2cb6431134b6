/*
 * Builds each copy by hand from the template: placement first, then an image and a text if the
 * template has them, and finally a timed destruction. Other components of the template are not
 * carried over.
 */
#include "Achive/SAPgenerator.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

void SAPgenerator::SapInstantiation() {
  Engine::GameObject* self = gameObject();
  if (!sapAnimPref || !self) return;
  Engine::GameObject* copy = scene().CreateObject(sapAnimPref->name, self);
  copy->transform = sapAnimPref->transform;
  copy->rect = sapAnimPref->rect;
  if (const auto* img = sapAnimPref->GetComponent<Engine::Image>()) {
    auto* c = copy->AddComponent<Engine::Image>();
    c->sprite = img->sprite;
    c->color = img->color;
    // The copy must not catch clicks meant for what lies beneath it.
    c->raycastTarget = false;
  }
  if (const auto* txt = sapAnimPref->GetComponent<Engine::Text>()) {
    auto* c = copy->AddComponent<Engine::Text>();
    c->text = txt->text;
    c->color = txt->color;
    c->fontSize = txt->fontSize;
  }
  copy->SetActive(true);
  scene().Destroy(copy, lifetime);
}
