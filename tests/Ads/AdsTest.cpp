/*
 * Follows the shared reward through its cool-down, payout and restart, and checks that the service
 * registers itself once. Time moves only through Ticks, one second each, so timer, text and button
 * look can be checked on the exact second. Receiver stands in for a boost: it asks the service for
 * a reward and is paid through RewardBonus. rewardStatusRaises counts how often the service
 * announces a change.
 */
#include <gtest/gtest.h>

#include "Ads/RewardScene.h"

namespace {

// Counts its payouts and checks they come before ShowReward returns.
class Receiver : public IGetingRewardBonus {
 public:
  int paid = 0;
  bool noStand = false;
  void ShowRewardAds() override {
    // The second argument asks for a one-off reward, which leaves the shared cool-down alone.
    if (noStand) {
      Ads::instance->ShowReward(this, true);
    } else {
      Ads::instance->ShowReward(this);
    }
    // Copied right after ShowReward returns, so a payout that came later would leave 0 here while
    // paid still went up.
    paidBeforeReturn = paid;
  }
  void RewardBonus() override { ++paid; }
  int paidBeforeReturn = 0;
};

bool FirstBlockUsable(const RewardScene& s) {
  for (const Engine::Button* b : s.firstBlock)
    if (!b->interactable) return false;
  return true;
}

}  // namespace

// The first cool-down is 30 seconds, not the 60 that follow a request, and it does not lock the
// buttons in firstBlock. The end is announced once, on the tick that takes the timer from 1 to 0.
TEST(Ads, FirstCoolDownRunsThirtyTicksThenLightsTheSharedButtonOnce) {
  RewardScene s;
  s.Start();
  EXPECT_FALSE(s.ads->rewardTime);
  EXPECT_EQ(s.ads->timerReward, 30);
  EXPECT_EQ(s.coolDownTxt->text, "00 : 30");
  EXPECT_FLOAT_EQ(s.bttnImg->color.a, 0.15f);
  EXPECT_FLOAT_EQ(s.bttnImg->color.r, 0.2f);
  EXPECT_FALSE(s.shine->activeSelf());
  EXPECT_TRUE(FirstBlockUsable(s));

  s.Ticks(29);
  EXPECT_FALSE(s.ads->rewardTime);
  EXPECT_EQ(s.coolDownTxt->text, "00 : 01");
  EXPECT_EQ(s.rewardStatusRaises, 0);

  s.Ticks(1);
  EXPECT_TRUE(s.ads->rewardTime);
  EXPECT_EQ(s.ads->timerReward, 0);
  EXPECT_FLOAT_EQ(s.bttnImg->color.a, 1.0f);
  EXPECT_FLOAT_EQ(s.bttnImg->color.b, 0.6f);
  EXPECT_TRUE(s.shine->activeSelf());
  EXPECT_EQ(s.coolDownTxt->text, "");
  EXPECT_EQ(s.rewardStatusRaises, 1);
  EXPECT_TRUE(FirstBlockUsable(s));

  // Nothing more happens while the reward waits.
  s.Ticks(100);
  EXPECT_EQ(s.rewardStatusRaises, 1);
  EXPECT_TRUE(s.ads->rewardTime);
  EXPECT_TRUE(s.ads->CheckRewardStatus());
}

// Three announcements are expected: one for each of the two requests and one when the cool-down
// ends. The second request comes with 40 seconds left and sets the timer back to 60, so 1 + 58 + 1
// more ticks are needed.
TEST(Ads, SharedRewardIsPaidAtOnceAndEveryRequestRestartsTheSixtySecondCoolDown) {
  RewardScene s;
  s.Start();
  s.Ticks(30);
  ASSERT_TRUE(s.ads->rewardTime);
  const int raisesBefore = s.rewardStatusRaises;

  Receiver r;
  r.ShowRewardAds();
  EXPECT_EQ(r.paidBeforeReturn, 1);
  // The service still points at the receiver after paying it.
  EXPECT_EQ(s.ads->rewardBonus, &r);
  EXPECT_FALSE(s.ads->rewardTime);
  EXPECT_EQ(s.ads->timerReward, 60);
  EXPECT_FLOAT_EQ(s.bttnImg->color.a, 0.15f);
  EXPECT_FALSE(s.shine->activeSelf());
  EXPECT_FALSE(FirstBlockUsable(s));
  EXPECT_EQ(s.rewardStatusRaises, raisesBefore + 1);

  // A second request while cooling down is still paid and starts the 60 s again.
  s.Ticks(20);
  EXPECT_EQ(s.ads->timerReward, 40);
  EXPECT_EQ(s.coolDownTxt->text, "00 : 40");
  r.ShowRewardAds();
  EXPECT_EQ(r.paid, 2);
  EXPECT_EQ(s.ads->timerReward, 60);
  EXPECT_EQ(s.coolDownTxt->text, "00 : 40") << "the text follows on the next tick";
  s.Ticks(1);
  EXPECT_EQ(s.coolDownTxt->text, "00 : 59");

  s.Ticks(58);
  EXPECT_FALSE(s.ads->rewardTime);
  s.Ticks(1);
  EXPECT_TRUE(s.ads->rewardTime);
  EXPECT_TRUE(FirstBlockUsable(s));
  EXPECT_EQ(s.rewardStatusRaises, raisesBefore + 3);
}

// With 10 ticks gone the timer stands at 20 and must go on to 19 as if nothing had been asked.
// With 30 gone the reward is available and has to stay so.
TEST(Ads, OneOffRewardIsPaidWithoutTouchingTheCoolDownOrTheButtons) {
  struct Case {
    int ticksBefore;  // 10: cooling down; 30: available
  };
  for (const Case c : {Case{10}, Case{30}}) {
    SCOPED_TRACE(c.ticksBefore);
    RewardScene s;
    s.Start();
    s.Ticks(c.ticksBefore);
    const bool available = s.ads->rewardTime;
    const int timer = s.ads->timerReward;
    const int raises = s.rewardStatusRaises;
    // One button off and one on: a service that set them all alike would change one of the two.
    s.firstBlock[0]->interactable = false;  // whatever their state, they stay so

    Receiver r;
    r.noStand = true;
    r.ShowRewardAds();
    EXPECT_EQ(r.paidBeforeReturn, 1);
    EXPECT_EQ(s.ads->rewardBonus, &r);
    EXPECT_EQ(s.ads->rewardTime, available);
    EXPECT_EQ(s.ads->timerReward, timer);
    EXPECT_EQ(s.rewardStatusRaises, raises);
    EXPECT_FALSE(s.firstBlock[0]->interactable);
    EXPECT_TRUE(s.firstBlock[1]->interactable);
    s.Ticks(1);
    EXPECT_EQ(s.ads->timerReward, timer > 0 ? timer - 1 : 0);
  }
}

// Removing the spare service must not clear the registration, while removing the registered one
// must, so that nothing keeps a pointer to a destroyed object.
TEST(Ads, FirstServiceCreatedStaysRegisteredUntilItIsDestroyed) {
  RewardScene s;
  Ads* second = s.Make<Ads>("SecondAds");
  s.Start();
  EXPECT_EQ(Ads::instance, s.ads);
  s.scene->Destroy(second->gameObject());
  // The zero-length step lets the destruction take effect without a second passing.
  s.Step(0.0);
  EXPECT_EQ(Ads::instance, s.ads);
  s.scene->Destroy(s.ads->gameObject());
  s.Step(0.0);
  EXPECT_EQ(Ads::instance, nullptr);
  // The destroyed service no longer counts down on the tick.
  s.Ticks(2);
}
