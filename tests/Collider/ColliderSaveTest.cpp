// A save written while a shot's particles are still flying, and the game that loads it.
#include <gtest/gtest.h>

#include <vector>

#include "Collider/AllTraps.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/ParticleMan.h"
#include "Collider/ShotBurst.h"
#include "Collider/Trap.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/SaveTestSupport.h"

namespace {

// A game with the collider's screen switched on, used both for the game that saves and for the one
// that loads. Its accessors go through the hub, so each instance reads its own objects.
struct ColliderGame : SaveTest::GameScene {
  ColliderGame() {
    // The screen on, so the traps take their start step and the burst flies.
    for (Engine::GameObject* o = pm().startCollider->gameObject(); o; o = o->parent()) o->SetActive(true);
    Step(0.02);
  }
  ParticleMan& pm() const { return *hub().particleMan; }
  DataBaseCollider& collider() const { return *hub().dataBaseCollider; }
  ShotBurst& burst() const { return *pm().startCollider->GetComponent<ShotBurst>(); }
  std::vector<double> Profits() const {
    std::vector<double> p;
    for (const Trap* t : hub().allTraps->all_traps) p.push_back(t->profit);
    return p;
  }
  double ProfitSum() const {
    double sum = 0;
    for (double p : Profits()) sum += p;
    return sum;
  }
};

TEST(ColliderSave, AShotInFlightIsSpentOnceAndTheLoadedTrapsAndMultiplierAgree) {
  // One store serves both games, which is how the second finds the first one's save.
  Engine::PlayerPrefs::UseMemoryStore();
  float attemptsAfterShot = 0;
  std::vector<double> savedProfits;
  double savedMultiplier = 0;
  {
    ColliderGame g;
    // The bottom row at the last volume level has room for every hit, so no profit is lost to a
    // full trap.
    for (int i = 12; i < 16; ++i) {
      Trap* t = g.hub().allTraps->all_traps[static_cast<size_t>(i)];
      t->workedTrap = true;
      t->levelVolume = DataBaseCollider::lastVolumeLevel;
      t->Start();
    }
    // The four traps opened above and the one of a new game.
    g.collider().allOpenTraps = 5;
    g.hub().CalcMultiplierCollider();
    ASSERT_EQ(g.collider().attemtQua, 30.0f);

    g.pm().StartColliders();
    // The shot leaves when the charge ends; the save must fall after the attempts are spent and
    // before the last particle lands.
    g.Step(ParticleMan::chargeSeconds);
    attemptsAfterShot = g.collider().attemtQua;
    ASSERT_LT(attemptsAfterShot, 30.0f);
    ASSERT_GT(g.burst().inFlight(), 0);
    g.save().SaveMn();
    // Copied with no frame since SaveMn, so these values match the record; later hits change only
    // the running game.
    savedProfits = g.Profits();
    savedMultiplier = g.mn().colliderMultiplier;
    while (g.burst().inFlight() > 0) g.Step(0.02);
    // The burst went on landing after the save.
    EXPECT_GT(g.ProfitSum(), savedMultiplier);
    EXPECT_EQ(g.mn().colliderMultiplier, g.ProfitSum());
  }
  ColliderGame back;
  // Particles in flight at the save are not restored: their attempts stay spent, and the profits
  // are those already landed.
  EXPECT_EQ(back.collider().attemtQua, attemptsAfterShot);
  EXPECT_EQ(back.Profits(), savedProfits);
  EXPECT_EQ(back.mn().colliderMultiplier, savedMultiplier);
  EXPECT_EQ(back.ProfitSum(), savedMultiplier);
  EXPECT_EQ(back.burst().inFlight(), 0);
  // The loaded game shoots as any other.
  back.pm().StartColliders();
  back.Step(ParticleMan::chargeSeconds);
  EXPECT_LT(back.collider().attemtQua, attemptsAfterShot);
  while (back.burst().inFlight() > 0) back.Step(0.02);
  EXPECT_EQ(back.mn().colliderMultiplier, back.ProfitSum());
}

}  // namespace
