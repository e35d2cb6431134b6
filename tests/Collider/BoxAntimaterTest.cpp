/*
 * Drives the antimatter box through the catch event and reads what follows: filling, generator
 * level, profit, antimatter speed and the bar. A catch adds its injections times the N13 volume to
 * a running total that is not cleared on a new level. The level rises when the total reaches the
 * sum of the steps so far, and the bar shows only the part inside the current step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ColliderScene.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/EventMaster.h"

namespace {

struct Box : ColliderScene {
  Box() {
    Begin();
    collider().generatorLvl = 0;
    collider().box_Filling_Now = 0;
  }
  BoxAntimater& box() const { return *w.boxAntimater; }
  void Catch(float injections) {
    EventMaster::CaughtAntimatter_Event.Raise(injections);
  }
};

TEST(BoxAntimater, ACatchThatReachesTheStepRaisesTheGenerator) {
  Box s;
  DataBaseCollider& c = s.collider();
  // 90 + 10 lands exactly on the first step of 100, so reaching the step is enough; it need not be
  // passed.
  c.box_Filling_Now = 90;
  s.Catch(10);
  EXPECT_EQ(c.box_Filling_Now, 100.0f);
  EXPECT_EQ(c.generatorLvl, 1);
  EXPECT_EQ(c.collider_AntimaterProfit, 0.2f);
  EXPECT_EQ(s.mn->antimatterSpeed, 0.2f);
  EXPECT_NE(s.box().antimaterSpeedMow->text.find("0.2"), std::string::npos) << s.box().antimaterSpeedMow->text;
  EXPECT_FLOAT_EQ(s.box().fillingImage->fillAmount(), 0.0f);  // the new step starts empty
}

TEST(BoxAntimater, AtMostOneLevelPerCatch) {
  Box s;
  DataBaseCollider& c = s.collider();
  s.Catch(400);  // covers the first two steps (100, then 250 more)
  EXPECT_EQ(c.generatorLvl, 1);
  // The second step already holds 400 - 100 = 300 of its 250, so the bar is capped at full. The
  // next catch raises the level and leaves 401 - 350 = 51 of the third step's 500.
  EXPECT_FLOAT_EQ(s.box().fillingImage->fillAmount(), 1.0f);
  s.Catch(1);
  EXPECT_EQ(c.generatorLvl, 2);
  EXPECT_EQ(c.collider_AntimaterProfit, 0.3f);
  EXPECT_FLOAT_EQ(s.box().fillingImage->fillAmount(), 51.0f / 500.0f);
  s.Catch(1);
  EXPECT_EQ(c.generatorLvl, 2);
}

TEST(BoxAntimater, FillingScalesWithTheN13Volume) {
  Box s;
  DataBaseCollider& c = s.collider();
  c.volume_N13 = 2.5f;
  s.Catch(4);
  EXPECT_EQ(c.box_Filling_Now, 10.0f);
  EXPECT_FLOAT_EQ(s.box().fillingImage->fillAmount(), 0.1f);
}

TEST(BoxAntimater, PastTheLastLevelTheBoxOnlyFills) {
  Box s;
  DataBaseCollider& c = s.collider();
  c.generatorLvl = 59;
  c.collider_AntimaterProfit = 35;
  c.box_Filling_Now = 9e17f;
  s.Catch(1e17f);
  EXPECT_EQ(c.generatorLvl, 59);
  EXPECT_EQ(c.collider_AntimaterProfit, 35.0f);
  // Floats near 1e18 lie about 7e10 apart, so growth is checked rather than an exact sum.
  EXPECT_GT(c.box_Filling_Now, 9e17f);
  EXPECT_FLOAT_EQ(s.box().fillingImage->fillAmount(), 1.0f);
}

TEST(BoxAntimater, RepeatedStartStepsCatchOnce) {
  Box s;
  s.box().Start();  // a cloud load runs it again
  s.box().Start();
  EXPECT_EQ(EventMaster::CaughtAntimatter_Event.CountFor(&s.box()), 1);
  // A second subscription would add these 3 twice and give 6.
  s.Catch(3);
  EXPECT_EQ(s.collider().box_Filling_Now, 3.0f);
}

TEST(BoxAntimater, ResetAfterTheColliderResetDropsTheGeneratorFromTheAntimatterSpeed) {
  Box s;
  DataBaseCollider& c = s.collider();
  c.box_Filling_Now = 120;
  c.generatorLvl = 1;
  c.collider_AntimaterProfit = 0.2f;
  s.hub->Antimater_Speed();
  ASSERT_EQ(s.mn->antimatterSpeed, 0.2f);
  c.ResetGame();
  s.box().ResetGame();
  EXPECT_EQ(s.mn->antimatterSpeed, 0.0f);
  EXPECT_FLOAT_EQ(s.box().fillingImage->fillAmount(), 0.0f);
  EXPECT_EQ(s.box().antimaterSpeedMow->text.find("0.2"), std::string::npos) << s.box().antimaterSpeedMow->text;
}

TEST(BoxAntimater, DestroyedBoxCatchesNothing) {
  Box s;
  // The address of the complete object is taken while the box still exists; after the destruction
  // it serves only as a key to look up listeners.
  const void* key = dynamic_cast<const void*>(&s.box());
  s.scene->Destroy(s.box().gameObject());
  s.Step(0.01);
  EXPECT_EQ(EventMaster::CaughtAntimatter_Event.CountFor(key), 0);
  s.Catch(3);
  EXPECT_EQ(s.collider().box_Filling_Now, 0.0f);
}

}  // namespace
