// The reactor's builder: managers on the hub, the screen built hidden with its wiring.
#include <gtest/gtest.h>

#include "ReactorTestScene.h"

using ReactorTest::Scene;

TEST(BuildReactor, ManagersAreOnTheHubAndTheScreenStartsHidden) {
  Scene s;
  EXPECT_NE(s.hub->dataBaseReactor, nullptr);
  EXPECT_NE(s.hub->reactorProgres, nullptr);
  EXPECT_NE(s.hub->allSlotsReactorMerge, nullptr);
  EXPECT_NE(s.hub->progressBarRaector, nullptr);
  EXPECT_EQ(s.production->byUransRods, s.buy);
  ASSERT_NE(s.buy->createRod, nullptr);
  EXPECT_FALSE(s.reactor.root->activeSelf());
  ASSERT_EQ(s.reactor.slots.size(), 24u);
  EXPECT_EQ(s.reactor.slots, s.field->slotForMerges);
  // The reactor's price and multiplier texts fill the HUD fields that had none.
  EXPECT_EQ(s.info->costFirstExzo->gameObject()->parent()->name, "BuyRod");
  EXPECT_NE(s.info->rodBonusTxt, nullptr);
  EXPECT_EQ(s.progress->bonusIcons_Go.size(), 6u);
  EXPECT_EQ(s.progress->valueBonus_Txt.size(), 6u);
}

TEST(BuildReactor, TheButtonsRunTheirOperationsOnceTheReactorIsShown) {
  Scene s;
  s.Begin();
  s.mn->prestigeScore = 3000;
  s.reactor.buyButton->Press();
  EXPECT_EQ(s.Rod(0)->number, -1);

  s.Show();
  s.buy->ReactorStart();
  s.reactor.buyButton->Press();
  EXPECT_EQ(s.Rod(0)->number, 0);
  EXPECT_EQ(s.mn->prestigeScore, 500.0f);
}
