// Shots through the collider's screen: the shot button, the auto panel and its loop.
#include <gtest/gtest.h>

#include <vector>

#include "Collider/OpenCloseCollider.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/EventMaster.h"
#include "Math-Text-UI/TXTForm.h"
#include "ShotField.h"

namespace {

// The screen shown, the bottom row open with room for every hit (it catches every particle:
// nothing aimed into the grid gets past it), the base injections set.
struct ShotScreen : ShotField {
  explicit ShotScreen(float injections = 2) {
    DataBaseCollider::colliderOpen = true;
    SetAllTraps(false);
    for (int i = 12; i < 16; ++i) OpenTrap(i, DataBaseCollider::lastVolumeLevel, 1);
    collider().allOpenTraps = 4;
    SetBaseInjections(injections);
    mn->colliderMultiplier = 4;
  }
  void SetBaseInjections(float n) {
    ingections->total_Bonus = n;
    EventMaster::ai_Ups_Event.Raise();
  }
  // Game time moves at most a third of a second a frame: long waits go in short frames.
  void Wait(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) Step(0.05);
  }
  Engine::Button& shot() const { return *pm().startCollBttn; }
  // The press, then the charge's real-time wait that ends with the shot.
  void Shoot() {
    shot().Press();
    Step(ParticleMan::chargeSeconds);
  }
  Engine::Button* PanelButton(const char* name) const {
    Engine::GameObject* o = w.openCloseCollider->autoColliderInfo->Find(std::string("Window/") + name);
    return o ? o->GetComponent<Engine::Button>() : nullptr;
  }
};

TEST(ColliderShot, AShotSpendsItsInjectionsAndEachHitPaysChargeTimesThem) {
  struct Case {
    float attempts;
    float spent;
    double perHit;
  };
  for (const Case& k : std::vector<Case>{{30, 2, 2}, {2, 2, 2}, {0.5f, 0.5f, 0.5}, {0, 0, 0}, {-1, 0, 0}}) {
    SCOPED_TRACE(k.attempts);
    ShotScreen s;
    ParticleMan::oneAtomIncrease = 1.5;
    s.collider().attemtQua = k.attempts;
    s.Shoot();
    EXPECT_EQ(s.collider().attemtQua, k.attempts - k.spent);
    s.Fly();
    const int particles = k.spent > 0 ? 5 : 0;
    EXPECT_EQ(s.ProfitSum(), 4 + particles * 1.5 * k.perHit);
    EXPECT_EQ(s.mn->colliderMultiplier, s.ProfitSum());
    if (k.spent > 0) {
      Engine::Text* expect = s.Label("expect");
      TXTForm::FormStr(expect, static_cast<double>(k.attempts - k.spent));
      EXPECT_EQ(s.pm().attemtQuaNow2Txt->text, expect->text);
    }
  }
}

TEST(ColliderShot, HitsPayTheInjectionsOfTheirOwnShot) {
  ShotScreen s(2);
  s.Shoot();
  ASSERT_EQ(s.burst->inFlight(), 5);
  // More injections bought while the burst flies: they are for the next shot.
  s.SetBaseInjections(7);
  s.Fly();
  EXPECT_EQ(s.ProfitSum(), 4 + 5 * 2.0);
  EXPECT_EQ(s.collider().attemtQua, 28.0f);
  s.Wait(ParticleMan::buttonDelay);
  s.Shoot();
  s.Fly();
  EXPECT_EQ(s.ProfitSum(), 4 + 5 * 2.0 + 5 * 7.0);
  EXPECT_EQ(s.collider().attemtQua, 21.0f);
}

TEST(ColliderShot, TheButtonRestsHalfASecondAndAPressDuringTheChargeFiresNothingMore) {
  ShotScreen s;
  s.shot().Press();
  EXPECT_TRUE(s.pm().collCharge->activeSelf());
  s.shot().Press();
  s.Step(ParticleMan::chargeSeconds);
  EXPECT_FALSE(s.pm().collCharge->activeSelf());
  EXPECT_EQ(s.collider().attemtQua, 28.0f);
  EXPECT_FALSE(s.shot().interactable);
  EXPECT_FALSE(s.shot().Press());
  s.Wait(ParticleMan::buttonDelay);
  EXPECT_TRUE(s.shot().interactable);
  EXPECT_EQ(s.pm().counter, 1);
}

TEST(ColliderShot, TheTenthShotManualOrAutoRecomputesTheMultiplierTheNinthDoesNot) {
  ShotScreen s(1);
  for (int i = 0; i < 9; ++i) {
    s.Shoot();
    s.Wait(ParticleMan::buttonDelay);
    s.Fly();
  }
  EXPECT_EQ(s.pm().counter, 9);
  s.mn->colliderMultiplier = 999;
  // Off screen the auto loop skips the charge and fires at once.
  DataBaseCollider::colliderOpen = false;
  s.pm().StartAutoExperiments();
  EXPECT_EQ(s.pm().counter, 0);
  EXPECT_EQ(s.mn->colliderMultiplier, s.ProfitSum());
}

TEST(ColliderAuto, RunsUntilTheLastAttemptIsSpentThenStopsCleanly) {
  struct Case {
    float attempts;
    int shots;
  };
  // Auto mode takes twice the base (1) per shot, or what is left.
  for (const Case& k : std::vector<Case>{{2.5f, 2}, {0.5f, 1}, {1, 1}, {4, 2}, {0, 0}}) {
    SCOPED_TRACE(k.attempts);
    ShotScreen s(1);
    s.collider().attemtQua = k.attempts;
    s.pm().StartAutoExperiments();
    for (int i = 0; i < 10; ++i) s.Step(0.34);
    EXPECT_EQ(s.collider().attemtQua, 0.0f);
    EXPECT_EQ(s.pm().counter, k.shots);
    EXPECT_FALSE(s.pm().autoColliderStatus);
    EXPECT_TRUE(s.pm().handlTapBttn->interactable);
    s.Fly();
    EXPECT_EQ(s.ProfitSum(), 4 + 5.0 * k.attempts);
    EXPECT_EQ(s.mn->colliderMultiplier, s.ProfitSum());
  }
}

TEST(ColliderAuto, ThePanelStartsClosesAndTheButtonStopsAutoMode) {
  ShotScreen s(1);
  OpenCloseCollider& ocp = *s.w.openCloseCollider;
  s.pm().PressBttnAutoCollider();
  ASSERT_TRUE(ocp.autoColliderInfo->activeSelf());
  ASSERT_NE(s.PanelButton("Close"), nullptr);
  ASSERT_NE(s.PanelButton("Start"), nullptr);
  EXPECT_TRUE(s.PanelButton("Close")->Press());
  EXPECT_FALSE(ocp.autoColliderInfo->activeSelf());
  EXPECT_FALSE(ocp.fakePanel->activeSelf());
  EXPECT_FALSE(s.pm().autoColliderStatus);

  s.pm().PressBttnAutoCollider();
  EXPECT_TRUE(s.PanelButton("Start")->Press());
  EXPECT_FALSE(ocp.autoColliderInfo->activeSelf());
  EXPECT_FALSE(ocp.fakePanel->activeSelf());
  EXPECT_TRUE(s.pm().autoColliderStatus);
  EXPECT_FALSE(s.shot().interactable);
  s.Step(0.05);
  EXPECT_EQ(s.collider().attemtQua, 28.0f);

  // The auto button now switches it off; the loop ends at its next check.
  s.pm().PressBttnAutoCollider();
  EXPECT_FALSE(ocp.autoColliderInfo->activeSelf());
  s.Step(0.7);
  EXPECT_EQ(s.collider().attemtQua, 28.0f);
  EXPECT_TRUE(s.shot().interactable);
}

TEST(ColliderAuto, SwitchedOffAndOnBeforeTheNextCheckRunsOneLoop) {
  ShotScreen s(1);
  DataBaseCollider::colliderOpen = false;
  s.pm().StartAutoExperiments();
  s.pm().PressBttnAutoCollider();
  s.pm().StartAutoExperiments();
  EXPECT_EQ(s.collider().attemtQua, 26.0f);
  // One shot every 0.68 s from here on, not two.
  for (int i = 0; i < 4; ++i) s.Step(0.34);
  EXPECT_EQ(s.collider().attemtQua, 22.0f);
}

TEST(ColliderAuto, EndsWhenEveryOpenTrapIsFullAndDoesNotStartOnFullTraps) {
  ShotScreen s(1);
  s.SetAllTraps(false);
  s.OpenTrap(13, 0, 25);
  s.OpenTrap(14, 0, 25);
  s.collider().allOpenTraps = 2;
  s.mn->colliderMultiplier = 50;
  DataBaseCollider::colliderOpen = false;
  s.pm().StartAutoExperiments();
  for (int i = 0; i < 20 && s.pm().autoColliderStatus; ++i) {
    s.Step(0.34);
    s.Fly();
  }
  EXPECT_FALSE(s.pm().autoColliderStatus);
  EXPECT_TRUE(s.trap(13).filledVolume && s.trap(14).filledVolume);
  // Only what fitted went into the multiplier.
  EXPECT_EQ(s.mn->colliderMultiplier, 60.0);
  const float left = s.collider().attemtQua;
  s.Step(1.0);
  EXPECT_EQ(s.collider().attemtQua, left);
  s.pm().StartAutoExperiments();
  EXPECT_FALSE(s.pm().autoColliderStatus);
  EXPECT_EQ(s.collider().attemtQua, left);
}

}  // namespace
