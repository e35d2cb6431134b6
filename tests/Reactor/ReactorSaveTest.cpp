// The reactor's fields through the save: open slots, rod levels with their profits, counters.
#include <gtest/gtest.h>

#include "ReactorTestScene.h"

using ReactorTest::Scene;

TEST(ReactorSave, ASavedFieldComesBackWithItsSlotsRodsAndMultiplier) {
  SaveMain r;
  // An entry of -1 means no rod, so only slots 0 and 9 hold one.
  r.rodsNumber.assign(24, -1);
  r.rodsNumber[0] = 4;
  r.rodsNumber[9] = 10;
  r.openSlotsForRods.assign(24, 0);
  for (int i : {0, 1, 2, 3, 9}) r.openSlotsForRods[static_cast<size_t>(i)] = 1;
  r.rodProdLvl = 6;
  r.actionCount = 120;
  r.bonus_Legendary_Reactor = 200;
  Scene s(&r);
  s.Begin();
  EXPECT_TRUE(s.Slot(9)->worked_ReactorSlot);
  EXPECT_TRUE(s.Slot(9)->slotImg->enabled());
  EXPECT_EQ(s.field->maxUransRod, 5);
  EXPECT_EQ(s.Rod(9)->profit_Rod, 172);
  EXPECT_EQ(s.Rod(9)->numberTxt->text, "11");
  // Level 4 is worth 10 and level 10 is worth 172; the stored bonus of 200 acts as a percentage,
  // so their sum of 182 doubles to 364.
  EXPECT_EQ(s.mn->rodsBonus, (10.0 + 172.0) * 2.0);
  EXPECT_EQ(s.db->rodProdLvl, 6);
  EXPECT_EQ(s.db->actionCount, 120);

  // The qualified call bypasses CountingSave's override, which only counts, and writes the real
  // record.
  s.save->Save::SaveMn();
  SaveMain back;
  ASSERT_TRUE(SaveMain::FromJson(Engine::PlayerPrefs::GetString("SVM"), back));
  EXPECT_EQ(back.openSlotsForRods, r.openSlotsForRods);
  EXPECT_EQ(back.rodsNumber, r.rodsNumber);
  EXPECT_EQ(back.rodProdLvl, 6);
  EXPECT_EQ(back.actionCount, 120);
}

TEST(ReactorSave, EmptyOrShortSavedArraysKeepTheScenesSlots) {
  SaveMain r;
  // The array covers slots 0 and 1 only: slot 1 closes, the later ones keep the scene's state, and
  // three open slots remain.
  r.openSlotsForRods = {1, 0};
  r.rodProdLvl = 99;
  Scene s(&r);
  s.Begin();
  EXPECT_TRUE(s.Slot(0)->worked_ReactorSlot);
  EXPECT_FALSE(s.Slot(1)->worked_ReactorSlot);
  EXPECT_TRUE(s.Slot(2)->worked_ReactorSlot);
  EXPECT_EQ(s.field->maxUransRod, 3);
  EXPECT_EQ(s.db->rodProdLvl, 29);
  // Without rods the multiplier is a neutral 1, not 0.
  EXPECT_EQ(s.mn->rodsBonus, 1.0);
}
