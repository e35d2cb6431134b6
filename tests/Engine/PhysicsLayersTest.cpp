/*
 * Shoots balls at each other or at a wall and judges from their final positions whether the two
 * layers collided. World sets up a scene that has already begun, with the physics on its root
 * object; balls and walls are added afterwards. The tests call Step on the world directly and
 * never advance the scene's clock.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/PhysicsWorld2D.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace {

using Engine::Vector2;

struct World {
  Engine::Scene scene{std::make_shared<Engine::ManualClock>()};
  // The initialisers run in declaration order and depend on it: root needs scene, and world needs
  // root.
  Engine::GameObject* root = scene.CreateObject("World");
  Engine::PhysicsWorld2D* world = root->AddComponent<Engine::PhysicsWorld2D>();

  World() {
    root->rect.sizeDelta = {1000.0f, 1000.0f};
    scene.Begin();
  }
  Engine::Rigidbody2D* Ball(Vector2 at, Vector2 v, int layer) {
    Engine::GameObject* o = scene.CreateObject("Ball", root);
    o->rect.anchoredPosition = at;
    auto* rb = o->AddComponent<Engine::Rigidbody2D>();
    rb->velocity = v;
    // The layer belongs to the collider, not to the object or its body.
    o->AddComponent<Engine::CircleCollider2D>()->layer = layer;
    return rb;
  }
};

TEST(PhysicsLayers, IgnoredLayersPassThroughEachOtherOthersStillCollide) {
  struct Case {
    int layerA;
    int layerB;
    bool ignoreAB;
    bool pass;
  };
  for (const Case& k : {Case{1, 1, true, true}, Case{1, 2, true, true}, Case{1, 2, false, false},
                        Case{1, 1, false, false}, Case{3, 4, false, false}}) {
    World w;
    w.world->IgnoreLayerCollision(k.layerA, k.layerB, k.ignoreAB);
    // Asked with the layers swapped, so the setting must hold in both directions.
    EXPECT_EQ(w.world->GetIgnoreLayerCollision(k.layerB, k.layerA), k.ignoreAB);
    Engine::Rigidbody2D* a = w.Ball({-100.0f, 0.0f}, {1000.0f, 0.0f}, k.layerA);
    Engine::Rigidbody2D* b = w.Ball({100.0f, 0.0f}, {-1000.0f, 0.0f}, k.layerB);
    // Ten steps at 1000 units/s cover 200 units. Passing through, a ends at 100 and b at -100;
    // after a collision a is still left of b.
    for (int i = 0; i < 10; ++i) w.world->Step(0.02f);
    const bool passed = a->gameObject()->rect.anchoredPosition.x > b->gameObject()->rect.anchoredPosition.x;
    EXPECT_EQ(passed, k.pass) << k.layerA << "/" << k.layerB << " ignore " << k.ignoreAB;
  }
}

TEST(PhysicsLayers, ABodyOnAnIgnoredLayerPassesAWallAndBadLayersAreRefused) {
  World w;
  Engine::GameObject* wall = w.scene.CreateObject("Wall", w.root);
  auto* box = wall->AddComponent<Engine::BoxCollider2D>();
  box->size = {20.0f, 400.0f};
  box->layer = 5;
  w.world->IgnoreLayerCollision(5, 6);
  Engine::Rigidbody2D* through = w.Ball({-100.0f, 100.0f}, {1000.0f, 0.0f}, 6);
  Engine::Rigidbody2D* stopped = w.Ball({-100.0f, -100.0f}, {1000.0f, 0.0f}, 0);
  // The wall is 20 wide and 400 high, so it blocks both y = 100 and y = -100. Unhindered, a ball
  // gets from -100 to 100.
  for (int i = 0; i < 10; ++i) w.world->Step(0.02f);
  EXPECT_GT(through->gameObject()->rect.anchoredPosition.x, 50.0f);
  EXPECT_LT(stopped->gameObject()->rect.anchoredPosition.x, 0.0f);

  w.world->IgnoreLayerCollision(-1, 40);
  w.world->IgnoreLayerCollision(32, 0);
  EXPECT_FALSE(w.world->GetIgnoreLayerCollision(32, 0));
  // Layer 32 wrapped to five bits would be 0, so a refused call that still had an effect could
  // show up here.
  EXPECT_FALSE(w.world->GetIgnoreLayerCollision(0, 0));
}

}  // namespace
