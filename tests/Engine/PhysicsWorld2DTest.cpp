// The 2D physics: bodies moved on the fixed step inside walls, elastic bounces that never add
// energy, no tunnelling, collision-enter callbacks, and impulses.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/ICollisionEnter2DHandler.h"
#include "Engine/Physics/PhysicsWorld2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "UITestSupport.h"

namespace {

using Engine::BoxCollider2D;
using Engine::CircleCollider2D;
using Engine::GameObject;
using Engine::Rigidbody2D;
using Engine::Vector2;

// Writes down every contact start it hears of.
class Hits : public Engine::Component, public Engine::ICollisionEnter2DHandler {
 public:
  // Holds copies, so a contact can be looked at long after the step that reported it.
  std::vector<Engine::Collision2D> got;
  void OnCollisionEnter2D(const Engine::Collision2D& c) override { got.push_back(c); }
};

// Borrowed pointers, good only as long as the scene keeps the objects.
struct Ball {
  GameObject* obj = nullptr;
  Rigidbody2D* rb = nullptr;
  CircleCollider2D* circle = nullptr;
  Hits* hits = nullptr;
};

class PhysicsFixture : public UITest::UIFixture {
 protected:
  GameObject* field = nullptr;
  Engine::PhysicsWorld2D* world = nullptr;
  // Filled by MakeField in the order left, right, top, bottom; tests rely on 0 being the left wall
  // and 1 the right.
  std::vector<Hits*> wallHits;
  static constexpr float kHalf = 500.0f;

  // A 1000 x 1000 field walled in by boxes of the given thickness just outside it.
  void MakeField(float wall = 200.0f, float bounciness = 1.0f) {
    field = Box("Field", nullptr, {0.0f, 0.0f}, {2.0f * kHalf, 2.0f * kHalf});
    world = field->AddComponent<Engine::PhysicsWorld2D>();
    // Centring each wall half its thickness beyond the edge puts the inner faces at exactly 500.
    // With the default 200 the centres lie at 600, and the length of 1400 closes the corners as
    // well.
    const float off = kHalf + wall * 0.5f;
    const float len = 2.0f * kHalf + 2.0f * wall;
    const struct {
      Vector2 pos, size;
    } walls[] = {{{-off, 0.0f}, {wall, len}}, {{off, 0.0f}, {wall, len}}, {{0.0f, off}, {len, wall}}, {{0.0f, -off}, {len, wall}}};
    for (const auto& w : walls) {
      GameObject* o = Box("Wall", field, w.pos, w.size);
      auto* box = o->AddComponent<BoxCollider2D>();
      box->size = w.size;
      box->bounciness = bounciness;
      wallHits.push_back(o->AddComponent<Hits>());
    }
  }

  Ball MakeBall(Vector2 pos, Vector2 velocity, float radius = 50.0f, float bounciness = 1.0f, GameObject* parent = nullptr) {
    Ball b;
    // No parent means the field, so MakeField has to run first.
    b.obj = Box("Ball", parent ? parent : field, pos, {2.0f * radius, 2.0f * radius});
    b.rb = b.obj->AddComponent<Rigidbody2D>();
    b.rb->velocity = velocity;
    b.circle = b.obj->AddComponent<CircleCollider2D>();
    b.circle->radius = radius;
    b.circle->bounciness = bounciness;
    b.hits = b.obj->AddComponent<Hits>();
    return b;
  }

  // In the field's units, not those of the object's own rect: under the doubled holder further
  // down, 100 here is 50 in the rect.
  Vector2 Pos(const Ball& b) const { return world->PositionOf(*b.obj); }

  // Fixed steps only: frames of exactly one step.
  void Run(double seconds) { Steps(static_cast<int>(std::lround(seconds / 0.02)), 0.02); }
};

float Energy(const std::vector<Ball>& balls) {
  float e = 0.0f;
  for (const Ball& b : balls) e += 0.5f * b.rb->mass * b.rb->velocity.sqrMagnitude();
  return e;
}

TEST_F(PhysicsFixture, ElasticParticlesStayInsideKeepTheirEnergyAndNeverTurnNaN) {
  MakeField();
  // A fixed seed gives the same heap on each run, so a failing step number can be reproduced.
  Engine::Random::InitState(147);
  std::vector<Ball> balls;
  for (int i = 0; i < 30; ++i) {
    // All from one point, as the spawner makes them: the first steps untangle a heap.
    const Vector2 v{Engine::Random::Range(-450.0f, 450.0f), Engine::Random::Range(-450.0f, 450.0f)};
    balls.push_back(MakeBall({Engine::Random::Range(-5.0f, 5.0f), 0.0f}, v, 55.0f));
  }
  scene->Begin();
  const float start = Energy(balls);
  ASSERT_GT(start, 0.0f);
  float most = start;
  // 3000 steps of 0.02 s, one minute of play.
  for (int step = 0; step < 60 * 50; ++step) {
    Step(0.02);
    // The peak is kept over all steps, as energy gained and lost again would escape a check at the
    // end.
    most = std::max(most, Energy(balls));
    for (const Ball& b : balls) {
      const Vector2 p = Pos(b);
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(b.rb->velocity.x) &&
                  std::isfinite(b.rb->velocity.y))
          << "step " << step;
      // Inside the walls, allowing the quarter radius one substep may sink in.
      ASSERT_LE(std::fabs(p.x), kHalf - 55.0f + 14.0f) << "step " << step;
      // The limit is 500 - 55 + 14 = 459; a quarter of the radius of 55 is 13.75, rounded up to
      // 14.
      ASSERT_LE(std::fabs(p.y), kHalf - 55.0f + 14.0f) << "step " << step;
    }
  }
  // The bounds are uneven on purpose of the rule tested: energy may rise by 0.05% at most, but up
  // to 0.5% may be lost.
  EXPECT_LE(most, start * 1.0005f);
  EXPECT_GE(Energy(balls), start * 0.995f);
}

TEST_F(PhysicsFixture, FastParticlesDoNotPassThroughThinOrThickWalls) {
  // At 30000 units/s a ball covers 600 units in one step, more than the way from the centre to a
  // wall and 300 times the thickness of the thin ones.
  const struct {
    float speed;
    float wall;
  } cases[] = {{300.0f, 200.0f}, {3000.0f, 200.0f}, {30000.0f, 200.0f}, {3000.0f, 2.0f}, {30000.0f, 2.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " wall " << c.wall);
    // Restarts the fixture by hand, so each case gets a new scene; the last SetUp is matched by
    // the TearDown that gtest calls itself.
    TearDown();
    SetUp();
    // These point to walls of the scene just torn down, and MakeField only appends, so leaving
    // them would mix old pointers with new.
    wallHits.clear();
    MakeField(c.wall);
    // Diagonal, so it meets walls and corners.
    const Ball b = MakeBall({0.0f, 0.0f}, {c.speed, c.speed * 0.37f});
    scene->Begin();
    for (int step = 0; step < 100; ++step) {
      Step(0.02);
      const Vector2 p = Pos(b);
      ASSERT_LE(std::fabs(p.x), kHalf - 50.0f + 13.0f) << "step " << step;
      ASSERT_LE(std::fabs(p.y), kHalf - 50.0f + 13.0f) << "step " << step;
    }
    // Elastic bounces off fixed walls turn the velocity but keep its length, so the speed is
    // compared, not the components.
    EXPECT_NEAR(b.rb->velocity.magnitude(), Vector2(c.speed, c.speed * 0.37f).magnitude(), c.speed * 1e-4f);
  }
}

TEST_F(PhysicsFixture, AWallHitCallsBackBothSidesOncePerBounce) {
  MakeField();
  // 400 units from the right wall at 1000 units/s: it meets it after 0.4 s, back at the left
  // wall 0.8 s later.
  const Ball b = MakeBall({0.0f, 0.0f}, {1000.0f, 0.0f});
  scene->Begin();
  // The ball touches when its centre reaches 500 - 50 = 450, so at 0.45 s: 0.3 s is still before
  // the hit, and the 0.2 s after it end just past it.
  Run(0.3);
  EXPECT_TRUE(b.hits->got.empty());
  Run(0.2);
  ASSERT_EQ(b.hits->got.size(), 1u);
  const Engine::Collision2D& hit = b.hits->got[0];
  EXPECT_EQ(hit.gameObject, wallHits[1]->gameObject());
  EXPECT_EQ(hit.otherCollider, b.circle);
  // The wall has a collider but no body, so the ball is told of none, while the wall below is told
  // of the ball's.
  EXPECT_EQ(hit.rigidbody, nullptr);
  // Seen from the ball: the normal points off the wall back at it, and the relative velocity is
  // the one before the bounce, although the ball's own velocity has turned by now.
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
  EXPECT_NEAR(hit.relativeVelocity.x, 1000.0f, 1e-3f);
  EXPECT_LT(b.rb->velocity.x, 0.0f);
  ASSERT_EQ(wallHits[1]->got.size(), 1u);
  EXPECT_EQ(wallHits[1]->got[0].gameObject, b.obj);
  EXPECT_EQ(wallHits[1]->got[0].rigidbody, b.rb);
  // Ends at 1.5 s. From wall to wall the centre travels 900 units, so the left wall is met at
  // about 1.35 s and the next hit is not yet due.
  Run(1.0);
  ASSERT_EQ(b.hits->got.size(), 2u);
  EXPECT_EQ(b.hits->got[1].gameObject, wallHits[0]->gameObject());
}

TEST_F(PhysicsFixture, HeadOnEqualParticlesSwapVelocitiesAndEachHearsTheOther) {
  MakeField();
  const Ball a = MakeBall({-200.0f, 0.0f}, {300.0f, 0.0f});
  const Ball b = MakeBall({200.0f, 0.0f}, {-100.0f, 0.0f});
  scene->Begin();
  // The surfaces start 400 - 100 = 300 apart and close at 400 units/s, so they meet at 0.75 s. The
  // remaining 0.25 s is too short for either to reach a wall, which would add a second hit.
  Run(1.0);
  ASSERT_EQ(a.hits->got.size(), 1u);
  ASSERT_EQ(b.hits->got.size(), 1u);
  EXPECT_EQ(a.hits->got[0].gameObject, b.obj);
  EXPECT_EQ(b.hits->got[0].gameObject, a.obj);
  EXPECT_NEAR(a.rb->velocity.x, -100.0f, 1e-3f);
  EXPECT_NEAR(b.rb->velocity.x, 300.0f, 1e-3f);
}

TEST_F(PhysicsFixture, AContactThatLastsIsEnteredOnce) {
  MakeField(200.0f, 0.0f);
  // No bounce, and pushed into the floor every step: it rests there.
  const Ball b = MakeBall({0.0f, -400.0f}, {0.0f, -200.0f}, 50.0f, 0.0f);
  scene->Begin();
  for (int i = 0; i < 100; ++i) {
    // A force lasts for a single step, so it is given again before each one to keep the ball
    // pressed down.
    b.rb->AddForce({0.0f, -5000.0f});
    Step(0.02);
  }
  EXPECT_EQ(b.hits->got.size(), 1u);
  EXPECT_NEAR(Pos(b).y, -kHalf + 50.0f, 3.0f);
}

TEST_F(PhysicsFixture, BodiesOutOfTheSimulationNeitherMoveNorCollideAndDisabledReceiversHearNothing) {
  MakeField();
  Ball still = MakeBall({200.0f, 0.0f}, {0.0f, 0.0f});
  still.rb->simulated = false;
  const Ball mover = MakeBall({-200.0f, 0.0f}, {300.0f, 0.0f});
  // Its centre turns at 450 after 0.3 s and comes back through y = 0 at 1.2 s. By then the mover
  // is at x = 160, farther off than two radii of 50, so the two do not meet.
  Ball deaf = MakeBall({0.0f, 300.0f}, {0.0f, 500.0f});
  deaf.hits->SetEnabled(false);
  // If it were simulated, this velocity would carry it 75 units in 1.5 s, so standing still is a
  // real result.
  still.rb->velocity = {50.0f, 0.0f};
  scene->Begin();
  Run(1.5);
  EXPECT_NEAR(Pos(still).x, 200.0f, 1e-3f);
  EXPECT_TRUE(still.hits->got.empty());
  // It passed right through where the other lies.
  EXPECT_GT(Pos(mover).x, 200.0f);
  for (const auto& hit : mover.hits->got) EXPECT_NE(hit.gameObject, still.obj);
  EXPECT_TRUE(deaf.hits->got.empty());
  EXPECT_LT(deaf.rb->velocity.y, 0.0f);  // it did bounce off the ceiling
}

TEST_F(PhysicsFixture, MovesLandInTheRectOfAScaledParent) {
  MakeField();
  GameObject* holder = Box("Holder", field, {0.0f, 0.0f}, {400.0f, 400.0f});
  // Velocity counts in the field's units: 100 units travelled there are 100 / 2 = 50 in the rect
  // of a child of this doubled parent.
  holder->transform.localScale = {2.0f, 2.0f, 1.0f};
  const Ball b = MakeBall({0.0f, 0.0f}, {100.0f, 0.0f}, 20.0f, 1.0f, holder);
  scene->Begin();
  Run(1.0);
  EXPECT_NEAR(Pos(b).x, 100.0f, 1e-2f);
  EXPECT_NEAR(b.obj->rect.anchoredPosition.x, 50.0f, 1e-2f);
}

TEST(Rigidbody2D, ForcesAndImpulses) {
  const Vector2 nan{std::nanf(""), 0.0f};
  const Vector2 inf{0.0f, INFINITY};
  // An impulse changes the velocity at once by force / mass, so {10, -4} on mass 2 gives {5, -2},
  // while a force leaves it alone until a step. With mass 0 an impulse of 1e-4 gives 1, so the
  // mass is taken as 1e-4 rather than dividing by zero.
  const struct {
    const char* name;
    float mass;
    Vector2 force;
    Engine::ForceMode2D mode;
    Vector2 velocity;
  } cases[] = {
      {"impulse", 2.0f, {10.0f, -4.0f}, Engine::ForceMode2D::Impulse, {5.0f, -2.0f}},
      {"force waits for the step", 2.0f, {10.0f, 0.0f}, Engine::ForceMode2D::Force, {0.0f, 0.0f}},
      {"no mass counts as the smallest", 0.0f, {1e-4f, 0.0f}, Engine::ForceMode2D::Impulse, {1.0f, 0.0f}},
      {"NaN refused", 1.0f, nan, Engine::ForceMode2D::Impulse, {0.0f, 0.0f}},
      {"infinity refused", 1.0f, inf, Engine::ForceMode2D::Force, {0.0f, 0.0f}},
  };
  auto clock = std::make_shared<Engine::ManualClock>();
  Engine::Scene scene(clock);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* rb = scene.CreateObject(c.name)->AddComponent<Rigidbody2D>();
    rb->mass = c.mass;
    // The scene is never stepped here, so a change in velocity can come only from this call.
    rb->AddForce(c.force, c.mode);
    EXPECT_NEAR(rb->velocity.x, c.velocity.x, 1e-3f);
    EXPECT_NEAR(rb->velocity.y, c.velocity.y, 1e-3f);
  }
}

TEST_F(PhysicsFixture, AForceActsOverOneStep) {
  MakeField();
  const Ball b = MakeBall({0.0f, 0.0f}, {0.0f, 0.0f});
  b.rb->mass = 2.0f;
  scene->Begin();
  b.rb->AddForce({100.0f, 0.0f});
  Step(0.02);
  // 100 / 2 * 0.02 = 1.
  EXPECT_NEAR(b.rb->velocity.x, 1.0f, 1e-5f);
  // No new force is added, so the velocity must stay at 1; a force that was not used up would
  // bring it to 2.
  Step(0.02);
  EXPECT_NEAR(b.rb->velocity.x, 1.0f, 1e-5f);
}

}  // namespace
