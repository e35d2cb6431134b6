/*
 * Follows antimatter particles from their release to a catch or to their end. Queued random angles
 * fix the directions, the emission gives each researched carriage one particle, and timed steps
 * let the carriages turn and meet them. A catch raises the shared event, which fills the box and
 * is counted by the fixture. One test calls the collision handler directly and needs no flight.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ColliderScene.h"
#include "Collider/AntimaterCreator.h"
#include "Collider/AntmParticle.h"
#include "Collider/Carriage.h"
#include "Engine/Core/Random.h"
#include "Main_Singlton/EventMaster.h"

namespace {

struct Field : ColliderScene {
  int catches = 0;

  Field() {
    clearRandomQueue = true;
    Begin();
    ShowCollider();
    // The resource state's one-second tick needs the whole game; a flight needs none of it.
    mn->gameObject()->SetActive(false);
    EventMaster::CaughtAntimatter_Event.Add(this, &Field::OnCatch);
    collider().box_Filling_Now = 0;
    collider().generatorLvl = 0;
  }
  ~Field() { EventMaster::CaughtAntimatter_Event.Remove(this, &Field::OnCatch); }
  void OnCatch(float) { ++catches; }

  AntimaterCreator& creator() const { return *hub->antimaterCreator; }
  Carriage& carriage(int k) const { return *creator().allCarriage[static_cast<size_t>(k)]; }
  // Skips hidden particles and those already marked for destruction, which may still be listed as
  // children.
  std::vector<AntmParticle*> Flying() const {
    std::vector<AntmParticle*> out;
    for (Engine::GameObject* o : creator().startTransph->children())
      if (auto* p = o->GetComponent<AntmParticle>(); p && o->activeSelf() && !o->destroying()) out.push_back(p);
    return out;
  }
  void Emit(std::vector<int> angles, float injections = 1) {
    // The emission draws its angles from this queue, so they go in first, one for each researched
    // carriage and in carriage order.
    for (int a : angles) Engine::Random::QueueInt(a);
    creator().EmitAntimater(injections);
    scene->Frame();
  }
  void Fly(double seconds) {
    // Whole steps of a sixtieth of a second: 0.9 seconds make 54 steps and 0.2 make 12.
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) Step(1.0 / 60.0);
  }
};

TEST(AntimaterCreator, EachShotReleasesOneParticlePerResearchedCarriage) {
  struct Case {
    int carriageLvl;
    std::vector<int> angles;
  };
  for (const Case& c : std::vector<Case>{{0, {90}}, {2, {10, 200, 300}}}) {
    Field s;
    // The level counts from zero, so level 2 means carriages 0, 1 and 2. It is written without a
    // recalculation, so the emission has to show the right carriages itself.
    s.research->carriage_lvl = c.carriageLvl;
    ASSERT_EQ(s.pm().antimaterPart, &s.creator());
    s.Emit(c.angles);
    EXPECT_EQ(s.creator().angles.size(), c.angles.size());
    for (size_t k = 0; k < c.angles.size(); ++k) EXPECT_EQ(s.creator().angles[k], c.angles[k]);
    EXPECT_EQ(s.Flying().size(), c.angles.size()) << c.carriageLvl;
    for (size_t k = 0; k < s.creator().allCarriage.size(); ++k) {
      const bool researched = static_cast<int>(k) <= c.carriageLvl;
      Carriage& cart = s.carriage(static_cast<int>(k));
      EXPECT_EQ(cart.gameObject()->activeSelf(), researched) << k;
      EXPECT_EQ(cart.catchActive, researched) << k;
      if (researched) {
        EXPECT_EQ(cart.num, static_cast<int32_t>(k));
      }
      // Holds for unresearched carriages too: 9, 15, 21 and so on.
      EXPECT_FLOAT_EQ(cart.rotSpeed, 9.0f + 6.0f * static_cast<float>(k));
    }
  }
}

TEST(AntimaterCreator, ACarriageMeetsItsParticleAndTheBoxFillsOnce) {
  Field s;
  s.collider().volume_N13 = 2;
  s.collider().box_Filling_Now = 80;
  // 10 injections at volume 2 add 20 to the 80 in the box, exactly the first step of 100. The
  // angle 90 also explains the final rotation: 90 + 180 = 270.
  s.Emit({90}, 10);
  s.Fly(1.2);
  EXPECT_EQ(s.catches, 1);
  EXPECT_EQ(s.collider().box_Filling_Now, 100.0f);
  // The catch completes the generator's first step.
  EXPECT_EQ(s.collider().generatorLvl, 1);
  EXPECT_EQ(s.collider().collider_AntimaterProfit, 0.2f);
  EXPECT_FALSE(s.carriage(0).catchActive);
  // Turned to face away from its particle's path, on the orbit the particle crosses.
  EXPECT_NEAR(s.carriage(0).gameObject()->transform.localRotationZ, 270.0f, 1.0f);
  EXPECT_TRUE(s.Flying().empty());
}

TEST(AntmParticle, AnUncaughtParticleIsGoneAfterASecond) {
  Field s;
  s.Emit({0});
  s.carriage(0).catchActive = false;  // left where it waits, below the centre
  // The two flights bracket the lifetime: still there at 0.9 seconds, gone by 1.1.
  s.Fly(0.9);
  EXPECT_EQ(s.Flying().size(), 1u);
  s.Fly(0.2);
  EXPECT_TRUE(s.Flying().empty());
  EXPECT_EQ(s.catches, 0);
}

TEST(AntmParticle, OnlyTheFirstTouchOfACarriageCatches) {
  Field s;
  s.research->carriage_lvl = 1;
  s.Emit({0, 180});
  AntmParticle* p = s.Flying().front();
  Engine::Collision2D trap;
  trap.gameObject = s.trap(0).gameObject();
  // A trap is no carriage, so this touch must not use up the particle's single catch.
  p->OnCollisionEnter2D(trap);
  EXPECT_EQ(s.catches, 0);
  EXPECT_TRUE(p->firstCollicion);

  Engine::Collision2D cart;
  cart.gameObject = s.carriage(0).gameObject();
  p->OnCollisionEnter2D(cart);
  // The first touch cleared the flag, so the repeated one must not raise the event or fill the box
  // again.
  p->OnCollisionEnter2D(cart);
  EXPECT_EQ(s.catches, 1);
  EXPECT_FALSE(p->firstCollicion);
  // The catch stops the carriage that made it; the other still turns towards its particle.
  EXPECT_FALSE(s.carriage(0).catchActive);
  EXPECT_TRUE(s.carriage(1).catchActive);
}

}  // namespace
