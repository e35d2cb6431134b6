/*
 * Checks how many drawings a set of five atom levels pays, that a set is paid once, and that a
 * start repairs unusable settings. The scenes are plain hub scenes, so fields are set by hand and
 * the methods called directly.
 */
#include <gtest/gtest.h>

#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/HubScene.h"

namespace {

TEST(CardProgress, DrawingsPerFiveLevels) {
  HubScene s;
  s.cards->drawing_5Atom_11 = 2.9f;
  s.research->more_Drawing_lvl = 3;
  s.cardProgress->DrawingBox();
  // The bonus of 2.9 counts as 2 whole drawings, the research adds 3, and 5 are the base.
  EXPECT_EQ(s.cardProgress->box_FiveLvl, 2 + 3 + 5);
}

TEST(CardProgress, FiveAtomPackPaysOnlyNewFifthLevels) {
  HubScene s;
  s.mn->StartBlock();
  CardProgress& cp = *s.cardProgress;
  cp.box_FiveLvl = 5;
  struct Counter {
    int calls = 0;
    void On() { ++calls; }
  } drawings;
  EventMaster::cardInc_Event.Add(&drawings, &Counter::On);
  s.mn->maxAtomsLVL = 3;  // 4 levels reached: none complete
  cp.FiveAtomPack();
  EXPECT_EQ(cp.allCardDrawing, 0.0f);
  // Levels count from 0, so 14 means 15 levels: 15 / 5 = 3 sets at 5 drawings each make 15.
  s.mn->maxAtomsLVL = 14;  // 15 levels: three fives
  cp.FiveAtomPack();
  EXPECT_EQ(cp.allCardDrawing, 15.0f);
  // The number of sets already paid; it keeps the repeated call below from paying again.
  EXPECT_EQ(cp.drawingGets_lvl, 3);
  cp.FiveAtomPack();
  EXPECT_EQ(cp.allCardDrawing, 15.0f);
  s.mn->maxAtomsLVL = 19;
  cp.FiveAtomPack();
  EXPECT_EQ(cp.allCardDrawing, 20.0f);
  // Four calls, but only the two that paid raised the event.
  EXPECT_EQ(drawings.calls, 2);
  EventMaster::cardInc_Event.Remove(&drawings, &Counter::On);
}

TEST(CardProgress, StartFixesZeroDefaults) {
  HubScene s;
  s.cardProgress->discount_StartGenAntimater = 0;
  s.cardProgress->startGen_Drawing_Cost = -3;
  s.cardProgress->StartBlock();
  EXPECT_EQ(s.cardProgress->discount_StartGenAntimater, 1.0f);
  EXPECT_EQ(s.cardProgress->startGen_Drawing_Cost, 1);
}

}  // namespace
