/*
 * Dirties static fields across the managers, calls ResetGameStatics and checks that each field is
 * back at its starting value, so state cannot leak from one game or test into the next.
 */
#include <gtest/gtest.h>

#include "Card_Generator/GenerationPogressPanel.h"
#include "ComputerLocation/AllLines.h"
#include "Language/Language.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/AI/AI.h"
#include "Sciens/DataBaseSciens.h"
#include "Scenes/GameStatics.h"

TEST(GameStatics, EveryStaticBackToItsStart) {
  MnPr::cyrcleNum = 4;
  MnPr::timeForCircle = 1;
  Language::langv = 7;
  AI::neironReady = 99;
  DataBaseSciens::sciensOpen = true;
  GenerationPogressPanel::time_generation = 40;
  BonusForOnlinePoints::energy_Multip = 250;
  BonusForOnlinePoints::energy_WorkNum = 1;
  ReactorProgress::ReactorLvl = 3;
  ReactorProgress::reactorlvls_ToFilling->at(5) = 2;
  // The bonus is a derived static: it is worked out here from the fill levels, so the reset has to
  // restore both the levels and the result.
  ReactorProgress::AppointBonus();
  // Stops the test if the bonus never left 1, since the check after the reset would then prove
  // nothing.
  ASSERT_EQ(ReactorProgress::neitrino_Reactor, 16.0f);

  ResetGameStatics();
  EXPECT_EQ(MnPr::cyrcleNum, 0);
  EXPECT_EQ(MnPr::timeForCircle, 0);
  EXPECT_EQ(Language::langv, 0);
  EXPECT_EQ(AI::neironReady, 0);
  EXPECT_FALSE(DataBaseSciens::sciensOpen);
  EXPECT_EQ(GenerationPogressPanel::time_generation, 0);
  EXPECT_EQ(BonusForOnlinePoints::energy_Multip, 1.0f);
  EXPECT_EQ(BonusForOnlinePoints::energy_WorkNum, -1);
  EXPECT_EQ(ReactorProgress::ReactorLvl, 0);
  EXPECT_EQ(ReactorProgress::neitrino_Reactor, 1.0f);
  EXPECT_EQ(ReactorProgress::reactorlvls_ToFilling->at(5), 0);
  EXPECT_EQ(LnObj::sin, nullptr);
  EXPECT_EQ(AllLines::preparedLine_Current, nullptr);
}
