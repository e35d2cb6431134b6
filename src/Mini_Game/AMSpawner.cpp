/*
 * Builds the mini game's particles one at a time from a hidden template. Enabling the spawner
 * draws how many to make and starts SpawnAM, which calls itself again after each pause until the
 * count runs out or the round stops. AMCount and allAtoms are static and shared: AMMovement and
 * MiniGameManager take the round as cleared only when the list is empty and the count is used up.
 */
#include "Mini_Game/AMSpawner.h"

#include <string>

#include "Card_Generator/TotalCardBonus.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectUtility.h"
#include "Main_Singlton/LnObj.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalManag.h"
#include "Medals/MedalsIcon.h"
#include "Mini_Game/AMMovement.h"
#include "Mini_Game/MiniGameManager.h"

namespace {

using Engine::GameObject;

// Needs an opened medal and uses left on the first icon. Any missing link counts as not usable,
// which leaves the spawn interval as it is.
bool FirstMedalUsable() {
  LnObj* hub = LnObj::sin;
  const DataMedals* data = DataMedals::instanse != nullptr ? DataMedals::instanse : (hub ? hub->dataMedals : nullptr);
  if (data == nullptr || data->allOpenMedals <= 0) return false;
  MedalManag* manag = hub != nullptr ? hub->medalManag : nullptr;
  if (manag == nullptr || manag->medalsIcons_MD.empty() || manag->medalsIcons_MD[0] == nullptr) return false;
  return manag->medalsIcons_MD[0]->numberUses > 0;
}

// The kinds of component a particle template is made of, copied with their settings.
void CopyComponents(const GameObject& from, GameObject& to) {
  // Copies only the fields named here, so a new setting on one of these components must be added
  // to reach the particles. Of AMMovement just the speed is taken: its pointers are looked up and
  // its impulse drawn when the copy first goes live.
  for (const auto& c : from.components()) {
    if (const auto* img = dynamic_cast<const Engine::Image*>(c.get())) {
      auto* copy = to.AddComponent<Engine::Image>();
      copy->sprite = img->sprite;
      copy->color = img->color;
      copy->type = img->type;
      copy->fillMethod = img->fillMethod;
      copy->fillOrigin = img->fillOrigin;
      copy->fillClockwise = img->fillClockwise;
      copy->preserveAspect = img->preserveAspect;
      copy->raycastTarget = img->raycastTarget;
      copy->SetFillAmount(img->fillAmount());
      copy->SetEnabled(img->enabled());
    } else if (const auto* rb = dynamic_cast<const Engine::Rigidbody2D*>(c.get())) {
      auto* copy = to.AddComponent<Engine::Rigidbody2D>();
      copy->mass = rb->mass;
      copy->simulated = rb->simulated;
      copy->velocity = rb->velocity;
    } else if (const auto* circle = dynamic_cast<const Engine::CircleCollider2D*>(c.get())) {
      auto* copy = to.AddComponent<Engine::CircleCollider2D>();
      copy->radius = circle->radius;
      copy->offset = circle->offset;
      copy->bounciness = circle->bounciness;
      copy->SetEnabled(circle->enabled());
    } else if (const auto* box = dynamic_cast<const Engine::BoxCollider2D*>(c.get())) {
      auto* copy = to.AddComponent<Engine::BoxCollider2D>();
      copy->size = box->size;
      copy->offset = box->offset;
      copy->bounciness = box->bounciness;
      copy->SetEnabled(box->enabled());
    } else if (const auto* ps = dynamic_cast<const Engine::ParticleSystem*>(c.get())) {
      auto* copy = to.AddComponent<Engine::ParticleSystem>();
      copy->emission = ps->emission;
      copy->duration = ps->duration;
      copy->loop = ps->loop;
      copy->playOnAwake = ps->playOnAwake;
      copy->startLifetime = ps->startLifetime;
      copy->maxParticles = ps->maxParticles;
      copy->simulationSpeed = ps->simulationSpeed;
      copy->SetEnabled(ps->enabled());
    } else if (const auto* am = dynamic_cast<const AMMovement*>(c.get())) {
      auto* copy = to.AddComponent<AMMovement>();
      copy->speed = am->speed;
    } else {
      Engine::Debug::LogWarning("AMSpawner: the particle template holds a component that is not copied");
    }
  }
}

// A copy of the template's object and everything below it, built hidden.
GameObject* CopyTree(Engine::Scene& scene, const GameObject& from, GameObject* parent, bool root) {
  // The root is switched off before it gets any component, so no part of the copy goes live until
  // MakeParticle has placed it. Children take over the template's own active flag, which has no
  // effect while the root is off.
  GameObject* to = scene.CreateObject(from.name, parent);
  if (root) to->SetActive(false);
  to->tag = from.tag;
  to->transform = from.transform;
  to->rect = from.rect;
  CopyComponents(from, *to);
  for (const GameObject* child : from.children()) CopyTree(scene, *child, to, false);
  if (!root) to->SetActive(from.activeSelf());
  return to;
}

}  // namespace

// Forgets the particles without destroying their objects.
void AMSpawner::ResetStatics() {
  AMCount = 0;
  allAtoms.clear();
}

void AMSpawner::OnEnable() {
  // A spawn still pending from a round closed a moment ago must not run beside this one.
  CancelInvoke("SpawnAM");
  const TotalCardBonus* cards = LnObj::sin != nullptr ? LnObj::sin->cardBonus : nullptr;
  // The card bonus loses its fraction: a draw of 20 with a bonus of 2.9 makes 22 particles.
  AMCount = Engine::Random::Range(lowerLimit, upperLimit) +
            static_cast<int>(cards != nullptr ? cards->miniGame_MoreBalls_1 : 0.0f);
  // At 0.04 s, 20 particles appear within 19 * 0.04 = 0.76 s, against 9.5 s at the default 0.5 s.
  if (FirstMedalUsable()) timer = medalTimer;
  SpawnAM();
}

void AMSpawner::SpawnAM() {
  MiniGameManager* game = MiniGameManager::sin;
  // The call after the last particle ends here, and it is what lights the medal button: the
  // catch-all is offered only once spawning is over. The round must already be marked as playing
  // when the spawner is enabled, or nothing is made.
  if (AMCount <= 0 || game == nullptr || !game->playOn) {
    if (game != nullptr) game->CheckMedal();
    return;
  }
  if (GameObject* particle = MakeParticle()) allAtoms.push_back(particle);
  // Counts down even when no particle could be made, so the chain of calls still ends.
  AMCount -= 1;
  Invoke("SpawnAM", [this] { SpawnAM(); }, timer);
}

GameObject* AMSpawner::MakeParticle() {
  if (AMPref == nullptr || spawnPoint == nullptr) {
    Engine::Debug::LogWarning("AMSpawner: no particle template or spawn point in the scene");
    return nullptr;
  }
  GameObject* p = CopyTree(scene(), *AMPref, spawnPoint, true);
  // At the spawner's place, unrotated: the pivot put where the spawner's pivot is.
  const Engine::RectUtility::Placement parent = Engine::RectUtility::PlacementOf(*spawnPoint);
  const Engine::Vector2 at = parent.CanvasToLocal(Engine::RectUtility::PlacementOf(*gameObject()).pivotPosition);
  Engine::RectTransform& rt = p->rect;
  rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
  // The anchor sits at the parent's centre while the point is measured from the parent's pivot, so
  // the gap is taken off. For a parent 800 wide with pivot 0, the anchor is at 400 and a point at
  // 500 becomes 100.
  const Engine::Vector2 anchor{parent.size.x * (0.5f - parent.pivot.x), parent.size.y * (0.5f - parent.pivot.y)};
  rt.anchoredPosition = at - anchor;
  p->transform.localRotationZ = 0.0f;
  // Shown last, because this launches the particle, which must start from its final place.
  p->SetActive(true);
  return p;
}
