/*
 * Turns one shot into a burst of particles and reports their trap hits to ParticleMan. On a live
 * field Fire launches pooled particles, which come back through Caught when they strike a trap or
 * through FixedUpdate when they leave or grow too old. Otherwise Fire traces each straight path
 * against the open traps' boxes and reports the hits before it returns. The pool_ list keeps every
 * particle made and free_ those at rest, so their difference in size is the number in flight.
 */
#include "Collider/ShotBurst.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Collider/ParticleMan.h"
#include "Collider/ShotParticle.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/PhysicsWorld2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectUtility.h"

namespace {

using Engine::GameObject;
using Engine::RectUtility;
using Engine::Vector2;

}  // namespace

int ShotBurst::inFlight() const { return static_cast<int>(pool_.size() - free_.size()); }

// Reuses a resting particle or makes a new one. Either way it is inactive, and Fire must set its
// state before activating it.
ShotParticle* ShotBurst::Take() {
  if (!free_.empty()) {
    ShotParticle* p = free_.back();
    free_.pop_back();
    return p;
  }
  GameObject* o = scene().CreateObject("ShotParticle", particlesParent);
  o->SetActive(false);
  o->rect.anchorMin = o->rect.anchorMax = {0.5f, 0.5f};
  o->rect.sizeDelta = {radius * 2.0f, radius * 2.0f};
  auto* img = o->AddComponent<Engine::Image>();
  img->sprite = "collider_particle";
  img->color = Engine::Color{0.55f, 0.85f, 1.0f, 1.0f};
  img->raycastTarget = false;
  auto* rb = o->AddComponent<Engine::Rigidbody2D>();
  auto* circle = o->AddComponent<Engine::CircleCollider2D>();
  circle->radius = radius;
  circle->layer = particleLayer;
  auto* p = o->AddComponent<ShotParticle>();
  p->burst = this;
  p->rb = rb;
  pool_.push_back(p);
  return p;
}

void ShotBurst::Recycle(ShotParticle& particle) {
  if (particle.rb) particle.rb->velocity = Vector2::zero();
  // A particle listed twice in free_ could be taken twice for one burst, and inFlight would count
  // wrongly.
  particle.gameObject()->SetActive(false);
  // Kept once, whatever took it out.
  if (std::find(free_.begin(), free_.end(), &particle) == free_.end()) free_.push_back(&particle);
}

void ShotBurst::Fire(int count, float injections) {
  if (count <= 0) return;
  // The particles of a burst start at the same point, so without this they would knock each other
  // off course.
  if (world) world->IgnoreLayerCollision(particleLayer, particleLayer);
  const bool live = world && particlesParent && world->isActiveAndEnabled();
  const Vector2 from = world ? world->PositionOf(*gameObject()) : Vector2::zero();

  RectUtility::Placement parent;
  if (live) parent = RectUtility::PlacementOf(*particlesParent);
  // Particles are anchored at their parent's centre, while the emitter's position is measured from
  // the parent's pivot. This is the offset between the two: for a parent 800 wide with pivot x 0
  // it is 400, so an emitter at 500 gives an anchored x of 100.
  const Vector2 anchor{parent.size.x * (0.5f - parent.pivot.x), parent.size.y * (0.5f - parent.pivot.y)};
  const Vector2 at = live ? parent.CanvasToLocal(RectUtility::PlacementOf(*gameObject()).pivotPosition) : Vector2::zero();

  const Engine::Rect target =
      aim.width > 0.0f || aim.height > 0.0f || !world ? aim : RectUtility::LocalRect(*world->gameObject());
  const std::vector<TrapBox> boxes = live ? std::vector<TrapBox>{} : OpenTrapBoxes();
  for (int i = 0; i < count; ++i) {
    const float x = Engine::Random::Range(target.xMin(), target.xMax());
    const float y = Engine::Random::Range(target.yMin(), target.yMax());
    Vector2 dir = Vector2{x, y} - from;
    const float length = dir.magnitude();
    // A target almost on top of the emitter has no usable direction, so the particle goes straight
    // up instead of dividing by a length near zero.
    dir = length > 1e-3f ? dir / length : Vector2{0.0f, 1.0f};
    if (!live) {
      if (GameObject* trap = FirstTrapOnPath(boxes, from, dir); trap && particleMan)
        particleMan->OnParticleCollision(trap, injections);
      continue;
    }
    ShotParticle* p = Take();
    p->injections = injections;
    // A reused particle still holds its last flight's age and a spent hit flag. Without this reset
    // it could be removed early or strike a trap without reporting it.
    p->age = 0;
    p->firstCollicion = true;
    p->gameObject()->rect.anchoredPosition = at - anchor;
    p->rb->velocity = dir * speed;
    p->gameObject()->SetActive(true);
  }
}

void ShotBurst::Caught(ShotParticle& particle, GameObject* trap) {
  if (particleMan) particleMan->OnParticleCollision(trap, particle.injections);
  Recycle(particle);
}

// Takes out particles that left the field or outlived lifetime. Recycle changes free_ but not
// pool_, so the loop over pool_ stays valid. The particlesParent pointer must stay set once
// particles exist, as it is used here unchecked.
void ShotBurst::FixedUpdate() {
  if (!world || pool_.size() == free_.size()) return;
  const Engine::Rect bounds = RectUtility::LocalRect(*world->gameObject());
  const RectUtility::Placement field = RectUtility::PlacementOf(*world->gameObject());
  const RectUtility::Placement parent = RectUtility::PlacementOf(*particlesParent);
  for (ShotParticle* p : pool_) {
    if (!p->gameObject()->activeSelf()) continue;
    p->age += Engine::Time::fixedDeltaTime;
    const Vector2 pos = field.CanvasToLocal(RectUtility::ChildPlacement(parent, *p->gameObject()).pivotPosition);
    const bool out = pos.x < bounds.xMin() - margin || pos.x > bounds.xMax() + margin ||
                     pos.y < bounds.yMin() - margin || pos.y > bounds.yMax() + margin;
    if (out || p->age >= lifetime) Recycle(*p);
  }
}

std::vector<ShotBurst::TrapBox> ShotBurst::OpenTrapBoxes() const {
  std::vector<TrapBox> out;
  if (!world) return out;
  GameObject* field = world->gameObject();
  // The list also takes in closed traps, which may open later. Whether a box counts is therefore
  // tested on each call below.
  if (!trapBoxesFound_) {
    trapBoxesFound_ = true;
    for (Engine::BoxCollider2D* box : field->GetComponentsInChildren<Engine::BoxCollider2D>(true))
      if (box->gameObject()->CompareTag("trap")) trapBoxes_.push_back(box);
  }
  const RectUtility::Placement placement = RectUtility::PlacementOf(*field);
  for (Engine::BoxCollider2D* box : trapBoxes_) {
    GameObject* o = box->gameObject();
    if (!box->enabled() || !o->activeSelf()) continue;
    const Vector2 at = o->parent() == field
                           ? placement.CanvasToLocal(RectUtility::ChildPlacement(placement, *o).pivotPosition)
                           : world->PositionOf(*o);
    // Growing the box by the radius lets the particle be traced as a point: a box 100 wide with
    // radius 14 gets a half width of 64.
    out.push_back({o, at + box->offset, Vector2{box->size.x * 0.5f + radius, box->size.y * 0.5f + radius}});
  }
  return out;
}

// Cuts the path by each box's x and y ranges; it meets the box when the two distance intervals
// overlap. From (0, 0) straight up, a box centred at (10, 200) with half size 64 spans x from -54
// to 74, which contains 0, and is entered at distance 136.
GameObject* ShotBurst::FirstTrapOnPath(const std::vector<TrapBox>& boxes, Vector2 from, Vector2 dir) {
  GameObject* best = nullptr;
  float bestT = std::numeric_limits<float>::infinity();
  for (const TrapBox& b : boxes) {
    const Vector2 c = b.centre;
    const Vector2 half = b.half;
    GameObject* o = b.trap;
    // Starting at zero rules out boxes behind the emitter; one that already surrounds it is met at
    // distance 0.
    float tMin = 0.0f;
    float tMax = std::numeric_limits<float>::infinity();
    bool miss = false;
    for (int axis = 0; axis < 2 && !miss; ++axis) {
      const float o0 = axis == 0 ? from.x : from.y;
      const float d = axis == 0 ? dir.x : dir.y;
      const float lo = (axis == 0 ? c.x - half.x : c.y - half.y);
      const float hi = (axis == 0 ? c.x + half.x : c.y + half.y);
      // A path parallel to this axis's edges never crosses them, so it only has to lie between
      // them. This also avoids dividing by almost zero.
      if (std::fabs(d) < 1e-6f) {
        miss = o0 < lo || o0 > hi;
        continue;
      }
      float t0 = (lo - o0) / d;
      float t1 = (hi - o0) / d;
      if (t0 > t1) std::swap(t0, t1);
      tMin = std::max(tMin, t0);
      tMax = std::min(tMax, t1);
      miss = tMin > tMax;
    }
    if (!miss && tMin < bestT) {
      bestT = tMin;
      best = o;
    }
  }
  return best;
}
