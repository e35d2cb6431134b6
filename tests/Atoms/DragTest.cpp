#include <gtest/gtest.h>

#include "Atoms/FieldScene.h"

namespace {

// Drags from one slot: every move runs the tracking, which scans with the copy's position of
// the previous move, so each point is sent twice (the second scan sees the copy there).
struct Drag {
  FieldScene& f;
  Slot* source;
  Drag(FieldScene& scene, int from) : f(scene), source(scene.slot[static_cast<size_t>(from)]) {
    // The copy starts far from every slot.
    f.fake->fakeDragOdj->transform.localPosition = {100.0f, 100.0f, 0.0f};
    const Engine::Vector2 p = f.ScreenAt(f.SlotPos(from));
    source->OnBeginDrag(p);
    source->OnDrag(p);
  }
  void To(Engine::Vector3 world) {
    const Engine::Vector2 p = f.ScreenAt(world);
    source->OnDrag(p);
    source->OnDrag(p);
  }
  void Release(Engine::Vector3 world) { source->OnEndDrag(f.ScreenAt(world)); }
};

Engine::Vector3 Offset(Engine::Vector3 p, float dx) { return {p.x + dx, p.y, 0.0f}; }

TEST(DragMerge, DistanceRulesForTargets) {
  struct Case {
    int targetLevel;  // level in slot 1 (-1 empty)
    float distance;   // from slot 1 at release
    int slot0After, slot1After;
  };
  const Case cases[] = {
      {3, 1.3f, -1, 4},   // same level: taken within 1.45
      {7, 1.3f, 3, 7},    // another level: not between 1.2 and 1.45
      {7, 1.1f, 7, 3},    // another level within 1.2: swap
      {-1, 1.3f, 3, -1},  // an empty slot: not between 1.2 and 1.45
      {-1, 1.1f, -1, 3},  // an empty slot within 1.2: move
      {3, 1.5f, 3, 3},    // same level too far
  };
  for (const Case& c : cases) {
    FieldScene f;
    f.Start();
    f.Layout({3, c.targetLevel});
    FieldScene::Rolls({false, false, false, false});
    Drag d(f, 0);
    const Engine::Vector3 at = Offset(f.SlotPos(1), c.distance);
    d.To(at);
    d.Release(at);
    EXPECT_EQ(f.Level(0), c.slot0After) << c.targetLevel << " at " << c.distance;
    EXPECT_EQ(f.Level(1), c.slot1After) << c.targetLevel << " at " << c.distance;
    EXPECT_EQ(f.fuser->slotSwipe2, nullptr);
    EXPECT_FALSE(f.fake->Dragging());
    EXPECT_FALSE(f.slot[0]->firstSvipeClick);
    EXPECT_EQ(f.atom[0]->atomImge->color, Engine::Color::white());
    EXPECT_EQ(f.slot[1]->gameObject()->transform.localScale.x, 1.0f);
    for (Atom* a : f.atom) EXPECT_FALSE(a->sameObjImg->activeSelf());
  }
}

TEST(DragMerge, TrackingMarksTheSourceTheTargetAndEqualLevels) {
  FieldScene f;
  f.Start();
  f.Layout({3, 3, 5, 3});
  f.slot[2]->PressSlot();  // a tap choice, dropped when the drag starts
  ASSERT_TRUE(f.atom[2]->conturImg->activeSelf());
  Drag d(f, 0);
  EXPECT_EQ(f.fuser->slot1, nullptr);
  EXPECT_FALSE(f.atom[2]->conturImg->activeSelf());
  EXPECT_EQ(f.fuser->slotSwipe1, f.slot[0]);
  EXPECT_TRUE(f.slot[0]->firstSvipeClick);
  EXPECT_FLOAT_EQ(f.atom[0]->atomImge->color.a, 0.3f);
  EXPECT_TRUE(f.fake->Dragging());
  EXPECT_EQ(f.fake->fakeTxt->text, "Be");
  EXPECT_TRUE(f.atom[1]->sameObjImg->activeSelf());
  EXPECT_TRUE(f.atom[3]->sameObjImg->activeSelf());
  EXPECT_FALSE(f.atom[2]->sameObjImg->activeSelf());
  // The copy follows the finger in world units.
  const Engine::Vector3 copy = f.fake->fakeDragOdj->WorldPosition();
  EXPECT_NEAR(copy.x, f.SlotPos(0).x, 1e-4);
  EXPECT_NEAR(copy.y, f.SlotPos(0).y, 1e-4);

  // Over slot 1 (same level): its contour and name label show.
  d.To(f.SlotPos(1));
  EXPECT_EQ(f.fuser->slotSwipe2, f.slot[1]);
  EXPECT_TRUE(f.atom[1]->conturImg->activeSelf());
  EXPECT_EQ(f.atom[1]->atomChosenNameTxt->text, "Beryllium");

  // Over slot 2 (another level, close): it grows and slot 1 loses its contour.
  d.To(f.SlotPos(2));
  EXPECT_EQ(f.fuser->slotSwipe2, f.slot[2]);
  EXPECT_FALSE(f.atom[1]->conturImg->activeSelf());
  EXPECT_FLOAT_EQ(f.slot[2]->gameObject()->transform.localScale.x, 1.1f);

  // Away from every slot: the last target stays set, its highlight is gone.
  const Engine::Vector3 between{0.0f, 4.5f, 0.0f};
  d.To(between);
  EXPECT_EQ(f.fuser->slotSwipe2, f.slot[2]);
  EXPECT_FLOAT_EQ(f.slot[2]->gameObject()->transform.localScale.x, 1.0f);

  // Releasing there still acts on that target: a swap.
  d.Release(between);
  EXPECT_EQ(f.Level(0), 5);
  EXPECT_EQ(f.Level(2), 3);
}

TEST(DragMerge, ReleaseBetweenSlotsMergesIntoTheLastTarget) {
  FieldScene f;
  f.Start();
  f.Layout({3, 3});
  f.mn->antimatterForMerge = 1.0f;
  FieldScene::Rolls({false, false, false, false});
  Drag d(f, 0);
  d.To(f.SlotPos(1));
  const Engine::Vector3 between{0.0f, 4.5f, 0.0f};
  d.To(between);
  f.Played();
  d.Release(between);
  EXPECT_EQ(f.Level(0), -1);
  EXPECT_EQ(f.Level(1), 4);
  EXPECT_EQ(AtomCreater::atomQua, 1);
  EXPECT_EQ(f.mn->maxAtomsLVL, 4);
  EXPECT_FLOAT_EQ(f.mn->antimatterScore, 1.0f);
  EXPECT_FALSE(f.atom[1]->conturImg->activeSelf());
  EXPECT_EQ(f.slot[1]->mergeAnim->mergeAnim->TriggerCount("Merge_it"), 1);
  const std::vector<std::string> played = FieldScene::Played();
  EXPECT_EQ(FieldScene::Count(played, "corefuse"), 1);
  EXPECT_EQ(FieldScene::Count(played, "newatom"), 1);
}

TEST(DragMerge, NothingMovesWhileAutoMergeRuns) {
  FieldScene f;
  f.Start();
  f.Layout({3, 3, -1});
  Corefuser::autoMergeOn = true;
  Drag d(f, 0);
  d.To(f.SlotPos(2));
  d.Release(f.SlotPos(2));
  EXPECT_EQ(f.Levels()[0], 3);
  EXPECT_EQ(f.Levels()[2], -1);
  EXPECT_FALSE(f.fake->Dragging());
  EXPECT_FALSE(f.slot[0]->firstSvipeClick);
  Corefuser::autoMergeOn = false;
}

TEST(DragMerge, EmptySourceIgnoresTheGesture) {
  FieldScene f;
  f.Start();
  Drag d(f, 5);
  EXPECT_FALSE(f.fake->Dragging());
  EXPECT_EQ(f.fuser->slotSwipe1, nullptr);
}

TEST(DragMerge, DisablingTheSourceEndsTheDrag) {
  FieldScene f;
  f.Start();
  f.Layout({3, 3});
  Drag d(f, 0);
  ASSERT_TRUE(f.fake->Dragging());
  f.slot[0]->SetEnabled(false);
  EXPECT_EQ(f.fuser->slotSwipe1, nullptr);
  EXPECT_FALSE(f.slot[0]->firstSvipeClick);
  EXPECT_FALSE(f.fake->Dragging());
  EXPECT_EQ(f.atom[0]->atomImge->color, Engine::Color::white());
  EXPECT_FALSE(f.atom[1]->sameObjImg->activeSelf());
}

TEST(DragMerge, ATapDuringADragCancelsIt) {
  FieldScene f;
  f.Start();
  f.Layout({3, 3, 5});
  Drag d(f, 0);
  d.To(f.SlotPos(1));
  f.slot[2]->PressSlot();
  EXPECT_FALSE(f.fake->Dragging());
  EXPECT_EQ(f.fuser->slotSwipe1, nullptr);
  EXPECT_EQ(f.fuser->slotSwipe2, nullptr);
  EXPECT_FALSE(f.atom[1]->conturImg->activeSelf());
  EXPECT_EQ(f.atom[0]->atomImge->color, Engine::Color::white());
  EXPECT_EQ(f.fuser->slot1, f.slot[2]);
}

}  // namespace
