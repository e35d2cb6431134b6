#include "Engine/Physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/ICollisionEnter2DHandler.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/UI/RectUtility.h"

namespace Engine {

namespace {

// Resolution passes per substep: a circle pushed out of one wall into another is settled by
// the second pass.
constexpr int kPasses = 2;
constexpr float kTiny = 1e-6f;

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Vector2 SafeDivide(Vector2 a, Vector2 b) {
  return {std::fabs(b.x) > kTiny ? a.x / b.x : a.x, std::fabs(b.y) > kTiny ? a.y / b.y : a.y};
}

struct Body {
  Rigidbody2D* rb = nullptr;
  Vector2 start;
  Vector2 pos;
  Vector2 v;
  float invMass = 1.0f;
  // Scale of the object's parent relative to the world, to turn a move back into rect units.
  Vector2 parentScale{1.0f, 1.0f};
  float smallestRadius = 0.0f;
  // Where its object lies on the canvas, for its colliders.
  RectUtility::Placement placement;
};

struct Shape {
  Collider2D* collider = nullptr;
  Body* body = nullptr;  // nullptr: static
  bool circle = true;
  Vector2 centre;        // static: in the world; moving: from the body's position
  float radius = 0.0f;
  Vector2 half;          // boxes
  float bounciness = 0.0f;
  int layer = 0;

  Vector2 Centre() const { return body ? body->pos + centre : centre; }
};

struct Contact {
  Shape* a = nullptr;
  Shape* b = nullptr;
  Vector2 relativeVelocity;  // a's minus b's
  Vector2 point;
  Vector2 normal;            // from b towards a
};

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

PairKey KeyOf(const Shape& a, const Shape& b) {
  const std::uint64_t x = a.collider->id();
  const std::uint64_t y = b.collider->id();
  return x < y ? PairKey{x, y} : PairKey{y, x};
}

class Solver {
 public:
  std::vector<Contact> found;
  std::set<PairKey> keys;
  // Every resolved touch, new pair or not.
  std::size_t touches = 0;

  void Touch(Shape& a, Shape& b, Vector2 relativeVelocity, Vector2 point, Vector2 normal) {
    ++touches;
    if (keys.insert(KeyOf(a, b)).second) found.push_back({&a, &b, relativeVelocity, point, normal});
  }

  // A moving circle against a static shape.
  void AgainstStatic(Shape& s, Shape& w) {
    Body& body = *s.body;
    const Vector2 c = s.Centre();
    Vector2 n;
    float depth = 0.0f;
    Vector2 point;
    if (w.circle) {
      const Vector2 d = c - w.centre;
      const float dist = d.magnitude();
      depth = s.radius + w.radius - dist;
      if (depth <= 0.0f) return;
      n = dist > kTiny ? d / dist : Vector2{0.0f, 1.0f};
      point = w.centre + n * w.radius;
    } else {
      const Vector2 lo = w.centre - w.half;
      const Vector2 hi = w.centre + w.half;
      const Vector2 q{std::clamp(c.x, lo.x, hi.x), std::clamp(c.y, lo.y, hi.y)};
      const Vector2 d = c - q;
      const float dist = d.magnitude();
      if (dist > kTiny) {
        depth = s.radius - dist;
        if (depth <= 0.0f) return;
        n = d / dist;
        point = q;
      } else {
        // The centre is inside the box: out through the nearest face.
        const float dx = w.half.x - std::fabs(c.x - w.centre.x);
        const float dy = w.half.y - std::fabs(c.y - w.centre.y);
        if (dx < dy) {
          n = {c.x >= w.centre.x ? 1.0f : -1.0f, 0.0f};
          depth = dx + s.radius;
          point = {w.centre.x + n.x * w.half.x, c.y};
        } else {
          n = {0.0f, c.y >= w.centre.y ? 1.0f : -1.0f};
          depth = dy + s.radius;
          point = {c.x, w.centre.y + n.y * w.half.y};
        }
      }
    }
    const Vector2 before = body.v;
    body.pos += n * depth;
    const float vn = Dot(body.v, n);
    if (vn < 0.0f) body.v -= n * ((1.0f + std::max(s.bounciness, w.bounciness)) * vn);
    Touch(s, w, before, point, n);
  }

  // Two moving circles of different bodies.
  void Between(Shape& a, Shape& b) {
    Body& ba = *a.body;
    Body& bb = *b.body;
    const Vector2 d = a.Centre() - b.Centre();
    const float dist = d.magnitude();
    const float depth = a.radius + b.radius - dist;
    if (depth <= 0.0f) return;
    const Vector2 n = dist > kTiny ? d / dist : Vector2{1.0f, 0.0f};
    const float w = ba.invMass + bb.invMass;
    const Vector2 relative = ba.v - bb.v;
    ba.pos += n * (depth * ba.invMass / w);
    bb.pos -= n * (depth * bb.invMass / w);
    const float vn = Dot(relative, n);
    if (vn < 0.0f) {
      const float j = -(1.0f + std::max(a.bounciness, b.bounciness)) * vn / w;
      ba.v += n * (j * ba.invMass);
      bb.v -= n * (j * bb.invMass);
    }
    Touch(a, b, relative, b.Centre() + n * b.radius, n);
  }
};

void Deliver(Collider2D* self, Collider2D* other, Vector2 relativeVelocity, Vector2 point, Vector2 normal) {
  GameObject* o = self->gameObject();
  if (!o || o->destroying()) return;
  Collision2D c;
  c.gameObject = other->gameObject();
  c.collider = other;
  c.otherCollider = self;
  c.rigidbody = other->attachedRigidbody();
  c.relativeVelocity = relativeVelocity;
  c.point = point;
  c.normal = normal;
  for (ICollisionEnter2DHandler* h : o->GetComponents<ICollisionEnter2DHandler>()) {
    auto* comp = dynamic_cast<Component*>(h);
    if (comp && comp->isActiveAndEnabled() && !comp->destroying()) h->OnCollisionEnter2D(c);
  }
}

// A layer outside the table counts as layer 0.
int LayerOf(const Collider2D& c) {
  return c.layer >= 0 && c.layer < PhysicsWorld2D::layerCount ? c.layer : 0;
}

}  // namespace

void PhysicsWorld2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA >= layerCount || layerB < 0 || layerB >= layerCount) {
    Debug::LogWarning("PhysicsWorld2D.IgnoreLayerCollision: no such layer");
    return;
  }
  const std::uint32_t a = 1u << layerA;
  const std::uint32_t b = 1u << layerB;
  if (ignore) {
    ignored_[layerA] |= b;
    ignored_[layerB] |= a;
  } else {
    ignored_[layerA] &= ~b;
    ignored_[layerB] &= ~a;
  }
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (layerA < 0 || layerA >= layerCount || layerB < 0 || layerB >= layerCount) return false;
  return (ignored_[layerA] >> layerB) & 1u;
}

void PhysicsWorld2D::FixedUpdate() { Step(Time::fixedDeltaTime); }

Vector2 PhysicsWorld2D::PositionOf(const GameObject& object) const {
  const RectUtility::Placement world = RectUtility::PlacementOf(*gameObject());
  return world.CanvasToLocal(RectUtility::PlacementOf(object).pivotPosition);
}

void PhysicsWorld2D::Step(float dt) {
  if (!(dt > 0.0f) || !std::isfinite(dt)) return;
  GameObject* self = gameObject();
  const RectUtility::Placement world = RectUtility::PlacementOf(*self);
  auto relativeScale = [&world](const RectUtility::Placement& p) { return SafeDivide(p.scale, world.scale); };

  // What takes part this step.
  // Placements of the objects' parents, each found once: a burst's bodies share one parent.
  std::unordered_map<const GameObject*, RectUtility::Placement> parents;
  auto placementOf = [&parents](const GameObject& o) {
    const GameObject* parent = o.parent();
    if (!parent) return RectUtility::PlacementOf(o);
    auto it = parents.find(parent);
    if (it == parents.end()) it = parents.emplace(parent, RectUtility::PlacementOf(*parent)).first;
    return RectUtility::ChildPlacement(it->second, o);
  };
  std::vector<std::unique_ptr<Body>> bodies;
  std::unordered_map<const Rigidbody2D*, Body*> byRigidbody;
  auto bodyOf = [&byRigidbody](Rigidbody2D* rb) -> Body* {
    const auto it = byRigidbody.find(rb);
    return it == byRigidbody.end() ? nullptr : it->second;
  };
  for (Rigidbody2D* rb : self->GetComponentsInChildren<Rigidbody2D>()) {
    if (!rb->isActiveAndEnabled() || !rb->simulated || rb->destroying()) continue;
    GameObject* o = rb->gameObject();
    if (o == self) continue;  // the world itself does not move
    auto b = std::make_unique<Body>();
    b->rb = rb;
    b->placement = placementOf(*o);
    b->start = world.CanvasToLocal(b->placement.pivotPosition);
    b->pos = b->start;
    if (!Finite(rb->velocity)) {
      Debug::LogWarning("PhysicsWorld2D: the velocity of '" + o->name + "' was not finite; it stops");
      rb->velocity = Vector2::zero();
    }
    b->invMass = 1.0f / rb->EffectiveMass();
    b->v = rb->velocity + rb->pendingForce_ * (b->invMass * dt);
    rb->pendingForce_ = Vector2::zero();
    if (o->parent()) b->parentScale = relativeScale(parents.at(o->parent()));
    byRigidbody.emplace(rb, b.get());
    bodies.push_back(std::move(b));
  }

  std::vector<Shape> moving;
  std::vector<Shape> fixed;
  for (Collider2D* c : self->GetComponentsInChildren<Collider2D>()) {
    if (!c->isActiveAndEnabled() || c->destroying()) continue;
    Rigidbody2D* rb = c->attachedRigidbody();
    // A body that is not simulated takes its colliders out with it.
    if (rb && (!rb->isActiveAndEnabled() || !rb->simulated)) continue;
    Body* own = rb ? bodyOf(rb) : nullptr;
    const RectUtility::Placement p = own ? own->placement : placementOf(*c->gameObject());
    const Vector2 scale = relativeScale(p);
    const Vector2 pivot = world.CanvasToLocal(p.pivotPosition);
    const Vector2 offset = Vector2::Scale(c->offset, scale);
    Shape s;
    s.collider = c;
    s.bounciness = c->bounciness;
    s.layer = LayerOf(*c);
    if (auto* circle = dynamic_cast<CircleCollider2D*>(c)) {
      s.radius = std::fabs(circle->radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
      Body* body = own;
      if (body) {
        s.body = body;
        s.centre = pivot + offset - body->pos;
        if (s.radius > 0.0f && (body->smallestRadius <= 0.0f || s.radius < body->smallestRadius))
          body->smallestRadius = s.radius;
        moving.push_back(s);
      } else {
        s.centre = pivot + offset;
        fixed.push_back(s);
      }
    } else if (auto* box = dynamic_cast<BoxCollider2D*>(c)) {
      s.circle = false;
      s.centre = pivot + offset;
      s.half = {std::fabs(box->size.x * scale.x) * 0.5f, std::fabs(box->size.y * scale.y) * 0.5f};
      fixed.push_back(s);
    }
  }

  // Substeps short enough that no circle skips over anything.
  int pieces = 1;
  for (const auto& b : bodies) {
    if (b->smallestRadius <= 0.0f) continue;
    const float travel = b->v.magnitude() * dt;
    const float allowed = maxTravel * b->smallestRadius;
    const float need = std::ceil(travel / allowed);
    if (need > static_cast<float>(pieces)) pieces = need >= static_cast<float>(maxSubsteps) ? maxSubsteps : static_cast<int>(need);
  }
  pieces = std::max(pieces, 1);
  const float h = dt / static_cast<float>(pieces);

  // Moving shapes in runs of one layer, so layers that pass through each other cost nothing
  // pair by pair (a burst of particles that ignore one another stays linear).
  std::stable_sort(moving.begin(), moving.end(), [](const Shape& a, const Shape& b) { return a.layer < b.layer; });
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t i = 0; i < moving.size();) {
    std::size_t j = i;
    while (j < moving.size() && moving[j].layer == moving[i].layer) ++j;
    runs.emplace_back(i, j);
    i = j;
  }
  auto ignores = [this](int a, int b) { return ((ignored_[a] >> b) & 1u) != 0; };

  // The static shapes each moving one can reach this step. A shape that no other moving shape
  // can touch keeps its speed or loses some (static contacts never add energy), so it stays
  // within its travel (twice, for the push-outs along the way) plus its radius plus the
  // largest push out of a static shape it may start inside; the others may be struck faster
  // by a body and keep every static shape.
  std::uint32_t moverLayers = 0;
  for (const Shape& m : moving) moverLayers |= 1u << m.layer;
  float largestStatic = 0.0f;
  for (const Shape& w : fixed) largestStatic = std::max(largestStatic, w.circle ? w.radius : std::max(w.half.x, w.half.y));
  std::vector<Shape*> near;
  std::vector<std::size_t> nearStart(moving.size() + 1, 0);
  for (std::size_t i = 0; i < moving.size(); ++i) {
    const Shape& m = moving[i];
    nearStart[i] = near.size();
    const bool alone = (ignored_[m.layer] & moverLayers) == moverLayers;
    const float reach = 2.0f * m.body->v.magnitude() * dt + m.radius + largestStatic + 1.0f;
    const Vector2 c = m.Centre();
    for (Shape& w : fixed) {
      if (ignores(m.layer, w.layer)) continue;
      if (alone) {
        const Vector2 ext = w.circle ? Vector2{w.radius, w.radius} : w.half;
        if (std::fabs(c.x - w.centre.x) > reach + ext.x || std::fabs(c.y - w.centre.y) > reach + ext.y) continue;
      }
      near.push_back(&w);
    }
  }
  nearStart[moving.size()] = near.size();

  Solver solver;
  for (int piece = 0; piece < pieces; ++piece) {
    for (auto& b : bodies) b->pos += b->v * h;
    for (int pass = 0; pass < kPasses; ++pass) {
      // A pass that resolved nothing moved nothing: another would find nothing either.
      if (pass > 0 && solver.touches == 0) break;
      solver.touches = 0;
      for (std::size_t i = 0; i < moving.size(); ++i) {
        for (std::size_t k = nearStart[i]; k < nearStart[i + 1]; ++k) solver.AgainstStatic(moving[i], *near[k]);
      }
      for (std::size_t ra = 0; ra < runs.size(); ++ra) {
        for (std::size_t rb = ra; rb < runs.size(); ++rb) {
          if (ignores(moving[runs[ra].first].layer, moving[runs[rb].first].layer)) continue;
          for (std::size_t i = runs[ra].first; i < runs[ra].second; ++i) {
            for (std::size_t j = ra == rb ? i + 1 : runs[rb].first; j < runs[rb].second; ++j) {
              if (moving[i].body != moving[j].body) solver.Between(moving[i], moving[j]);
            }
          }
        }
      }
    }
  }

  // Back into the objects: the move through their rects, the velocity into the body.
  for (auto& b : bodies) {
    if (!Finite(b->pos) || !Finite(b->v)) {
      Debug::LogWarning("PhysicsWorld2D: '" + b->rb->gameObject()->name + "' left the numbers; it stays where it was");
      b->rb->velocity = Vector2::zero();
      continue;
    }
    b->rb->velocity = b->v;
    const Vector2 move = SafeDivide(b->pos - b->start, b->parentScale);
    b->rb->gameObject()->rect.anchoredPosition += move;
  }

  // Contacts that were not there after the last step have just started.
  std::vector<Contact> started;
  for (const Contact& c : solver.found) {
    if (!contacts_.count(KeyOf(*c.a, *c.b))) started.push_back(c);
  }
  contacts_ = std::move(solver.keys);
  for (const Contact& c : started) {
    Deliver(c.a->collider, c.b->collider, c.relativeVelocity, c.point, c.normal);
    Deliver(c.b->collider, c.a->collider, -c.relativeVelocity, c.point, -c.normal);
  }
}

}  // namespace Engine
