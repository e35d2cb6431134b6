/*
 * Releases one shot of antimatter: it draws a random direction for each carriage the research
 * level grants, spawns a copy of the template particle along each, and starts the matching
 * carriage turning. The list of angles links the two sides, because a carriage is handed only its
 * index and looks its direction up there while it turns. The list is therefore filled before any
 * carriage is started, and the next shot replaces it.
 */
#include "Collider/AntimaterCreator.h"

#include <algorithm>
#include <string>

#include "Collider/AntmParticle.h"
#include "Collider/Carriage.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/LnObj.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

// The registered instance comes first and the hub's pointer is the fallback; the result may still
// be null, so callers test it.
DataBaseResearh* Research() {
  if (DataBaseResearh::instance) return DataBaseResearh::instance;
  return LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr;
}

int CarriageLvl() {
  const DataBaseResearh* r = Research();
  return r ? r->carriage_lvl : 0;
}

// A copy of the template: its size, picture, shape and catch effect, then a fresh particle.
Engine::GameObject* CopyParticle(const Engine::GameObject& tmpl, Engine::GameObject* parent) {
  Engine::GameObject* o = tmpl.scene().CreateObject(tmpl.name, parent);
  o->tag = tmpl.tag;
  o->rect = tmpl.rect;
  o->transform.localScale = tmpl.transform.localScale;
  if (const auto* img = tmpl.GetComponent<Engine::Image>()) {
    auto* copy = o->AddComponent<Engine::Image>();
    copy->sprite = img->sprite;
    copy->color = img->color;
    copy->raycastTarget = img->raycastTarget;
  }
  if (const auto* shape = tmpl.GetComponent<Engine::CircleCollider2D>()) {
    auto* copy = o->AddComponent<Engine::CircleCollider2D>();
    copy->radius = shape->radius;
    copy->offset = shape->offset;
  }
  Engine::ParticleSystem* ps = nullptr;
  if (const auto* effect = tmpl.GetComponent<Engine::ParticleSystem>()) {
    ps = o->AddComponent<Engine::ParticleSystem>();
    ps->emission = effect->emission;
    ps->duration = effect->duration;
    ps->loop = effect->loop;
    ps->playOnAwake = effect->playOnAwake;
    ps->startLifetime = effect->startLifetime;
  }
  auto* particle = o->AddComponent<AntmParticle>();
  // Points at the copy's own effect, and stays null when the template has none.
  particle->ps = ps;
  o->SetActive(true);
  return o;
}

}  // namespace

void AntimaterCreator::Awake() {
  rectTransform = &gameObject()->rect;
  angles.clear();
  // Carriages 0, 1 and 2 get speeds 9, 15 and 21, so later ones close in on their directions
  // faster.
  for (size_t k = 0; k < allCarriage.size(); ++k)
    if (allCarriage[k]) allCarriage[k]->rotSpeed = 9.0f + 6.0f * static_cast<float>(k);
}

void AntimaterCreator::OnEnable() { ShowCarriages(); }

void AntimaterCreator::ShowCarriages() {
  if (DataBaseResearh* r = Research()) r->ShowCarriages();
}

void AntimaterCreator::EmitAntimater(float injections) {
  ShowCarriages();
  angles.clear();
  // A negative level counts as 0, so a shot has at least one direction; level 2 gives three.
  const int lvl = std::max(0, CarriageLvl());
  for (int i = 0; i <= lvl; ++i) {
    angleX = Engine::Random::Range(0, 360);
    angles.push_back(angleX);
  }
  Engine::GameObject* self = gameObject();
  Engine::GameObject* parent = startTransph ? startTransph : self->parent();
  // Only the particles depend on this. With the parent hidden the angles are still drawn and the
  // carriages still turn.
  const bool onScreen = parent && parent->activeInHierarchy();
  for (size_t k = 0; k < angles.size(); ++k) {
    // The emitter itself is turned to each direction and the particle copies its rotation, so
    // after the shot the emitter is left at the last angle.
    self->transform.localRotationZ = static_cast<float>(angles[k]);
    if (antimaterPrtcl && onScreen) {
      Engine::GameObject* p = CopyParticle(*antimaterPrtcl, parent);
      p->rect.anchoredPosition = self->rect.anchoredPosition;
      p->transform.localRotationZ = self->transform.localRotationZ;
      if (auto* particle = p->GetComponent<AntmParticle>()) particle->injections = injections;
    }
    // Research may give more carriages than the scene holds; the extra particles fly alone.
    if (k < allCarriage.size() && allCarriage[k]) allCarriage[k]->MoveCariage(static_cast<int32_t>(k));
  }
}
