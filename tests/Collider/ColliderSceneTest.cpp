/*
 * Tests the collider as BuildCollider wires it: the sixteen traps, the info panels with their
 * shared backdrop, and the traps' way into a save record and back. Most tests start from a
 * ColliderScene, whose constructor has already run the start blocks, while the objects on the
 * hidden screen get their start callbacks only once it is shown. The reload test relies on two
 * steps in order: the record first writes its data into the traps, then LoadTraps brings the open
 * count, volumes and full marks in line with it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ColliderScene.h"
#include "Collider/OpenCloseCollider.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/SaveMain.h"

namespace {

TEST(BuildCollider, SixteenTrapsWithOnlyTheNewGameTrapOpenOnAHiddenScreen) {
  ColliderScene s;
  EXPECT_FALSE(s.w.root->activeSelf());
  EXPECT_EQ(s.hub->particleMan, s.w.particleMan);
  EXPECT_EQ(s.hub->openCloseCollider, s.w.openCloseCollider);
  EXPECT_EQ(s.hub->dataBaseCollider, s.w.dataBaseCollider);
  EXPECT_EQ(s.hub->allTraps, s.w.allTraps);
  EXPECT_EQ(s.collider().boxAntimater, s.w.boxAntimater);
  ASSERT_EQ(s.w.allTraps->all_traps.size(), 16u);
  int open = 0;
  for (Trap* t : s.w.allTraps->all_traps) {
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gameObject()->tag, "trap");
    // Counted from the traps' own flags, so the collider's separate counter can be checked against
    // it below.
    open += t->workedTrap ? 1 : 0;
  }
  EXPECT_EQ(open, 1);
  EXPECT_TRUE(s.trap(AllTraps::openTrapOfNewGame).workedTrap);
  EXPECT_EQ(s.collider().allOpenTraps, open);

  // The first showing runs each trap's start step: the open one holds profit 1.
  s.Begin();
  s.ShowCollider();
  EXPECT_EQ(s.trap(AllTraps::openTrapOfNewGame).profit, 1.0);
  // The base volume of level 0, with no technology bonus applied.
  EXPECT_EQ(s.trap(AllTraps::openTrapOfNewGame).volumeTrap, 30.0);
  EXPECT_EQ(s.trap(0).profit, 0.0);
}

// Builds the scene by hand because the hub must already hold its own DataBaseCollider and AllTraps
// when BuildCollider runs. Those two have to be reused, not replaced, or references taken earlier
// would point at objects the collider no longer works with.
TEST(BuildCollider, KeepsTheHubsOwnStateAndTrapList) {
  RegisterGameStatics();
  ColliderScene::ResetColliderStatics();
  Engine::PlayerPrefs::UseMemoryStore();
  {
    Engine::Scene scene(std::make_shared<Engine::ManualClock>());
    Engine::GameObject* managers = scene.CreateObject("Managers");
    LnObj* hub = scene.CreateObject("LnObj", managers)->AddComponent<LnObj>();
    DataBaseCollider* own = scene.CreateObject("DataBaseCollider", managers)->AddComponent<DataBaseCollider>();
    AllTraps* traps = scene.CreateObject("AllTraps", managers)->AddComponent<AllTraps>();
    hub->dataBaseCollider = own;
    hub->allTraps = traps;
    const ColliderWiring w = BuildCollider(scene, *hub, managers);
    EXPECT_EQ(w.dataBaseCollider, own);
    EXPECT_EQ(w.allTraps, traps);
    EXPECT_EQ(traps->all_traps.size(), 16u);
    EXPECT_EQ(own->boxAntimater, w.boxAntimater);
  }
  // The inner block has destroyed the scene by now, so the statics are cleared only after the
  // objects that used them are gone.
  ResetGameStatics();
  ColliderScene::ResetColliderStatics();
}

TEST(OpenCloseCollider, EachPanelOpensAndClosesWithTheBackdrop) {
  ColliderScene s;
  OpenCloseCollider& o = *s.w.openCloseCollider;
  using Op = void (OpenCloseCollider::*)();
  struct Pair {
    Engine::GameObject* panel;
    Op open;
    Op close;
  };
  for (const Pair& p : std::vector<Pair>{
           {o.byTrapsInfo, &OpenCloseCollider::OpenByTrapsPanel, &OpenCloseCollider::CloseByTrapsPanel},
           {o.upTrapsInfo, &OpenCloseCollider::OpenUpTrapsPanel, &OpenCloseCollider::CloseUpTrapsPanel},
           {o.byAttemptInfo, &OpenCloseCollider::OpenByAttemptPanel, &OpenCloseCollider::CloseByAttemptPanel},
           {o.boxInfo, &OpenCloseCollider::OpenBoxPanel, &OpenCloseCollider::CloseBoxPanel},
           {o.carriageInfo, &OpenCloseCollider::OpenCarriagePanel, &OpenCloseCollider::CloseCarriagePanel},
           {o.autoColliderInfo, &OpenCloseCollider::OpenAutoCollPanel, &OpenCloseCollider::CloseAutoCollPanel},
           {o.lerningInfo, &OpenCloseCollider::OpenLearningPanel, &OpenCloseCollider::CloseLearningPanel}}) {
    ASSERT_NE(p.panel, nullptr);
    // All panels share one backdrop, so each pair must leave everything closed before the next
    // begins.
    ASSERT_FALSE(p.panel->activeSelf()) << p.panel->name;
    (o.*p.open)();
    EXPECT_TRUE(p.panel->activeSelf()) << p.panel->name;
    EXPECT_TRUE(o.fakePanel->activeSelf()) << p.panel->name;
    (o.*p.close)();
    EXPECT_FALSE(p.panel->activeSelf()) << p.panel->name;
    EXPECT_FALSE(o.fakePanel->activeSelf()) << p.panel->name;
  }
}

TEST(OpenCloseCollider, FirstRegisteredInstanceStaysUntilItIsDestroyed) {
  ColliderScene s;
  OpenCloseCollider* second = s.Make<OpenCloseCollider>("Second");
  second->StartBlock();
  // The second StartBlock must not take over the registration.
  EXPECT_EQ(OpenCloseCollider::instance, s.w.openCloseCollider);
  s.Begin();
  s.scene->Destroy(s.w.openCloseCollider->gameObject());
  // After a frame the instance is null, not the second object: a surviving duplicate does not move
  // up by itself.
  s.Step(0.01);
  EXPECT_EQ(OpenCloseCollider::instance, nullptr);
}

// The traps written into a record and read back, as a local start or a cloud load does.
TEST(ColliderReload, TrapsComeBackFromTheRecordWithTheirVolumesAndFullMarks) {
  ColliderScene s(/*withSave=*/true);
  s.comp->upPrgs.trapCollider_UpTecno = 3.0;
  // Leaves only the new game's trap open, so the traps opened next are the only additions to the
  // record.
  s.w.allTraps->ResetGame();
  s.OpenTrap(0, 4, 1440);   // full at 480 x 3
  s.OpenTrap(1, 27, 12345);
  s.OpenTrap(2, 2, 0);      // saved as 1
  SaveMain record;
  record.SetTrapsData(s.w.allTraps->all_traps);
  ASSERT_EQ(record.trapStatus.size(), 16u);

  // Another game was running meanwhile.
  for (int i = 0; i < 16; ++i) s.OpenTrap(i, 10, 77);
  // Every trap now differs from the record in level and profit, so a value that the reload fails
  // to write shows up as 10, 77 or a count of 16.
  s.collider().allOpenTraps = 16;

  record.GetTrapsCollider(s.w.allTraps->all_traps);
  s.w.allTraps->LoadTraps();
  // Traps 0, 1 and 2 from the record, and trap 8, which a new game has open.
  EXPECT_EQ(s.collider().allOpenTraps, 4);
  struct Expect {
    int i;
    bool open;
    int level;
    double profit;
    bool full;
  };
  // Trap 0 is full because its profit equals its volume, 480 x 3 = 1440. Trap 1 has the highest
  // level but is far from full, trap 3 was closed when recorded, and trap 8 shows the plain new
  // game trap.
  for (const Expect& e : std::vector<Expect>{{0, true, 4, 1440, true},
                                             {1, true, 27, 12345, false},
                                             {2, true, 2, 1, false},
                                             {3, false, 0, 0, false},
                                             {8, true, 0, 1, false}}) {
    const Trap& t = s.trap(e.i);
    SCOPED_TRACE(e.i);
    EXPECT_EQ(t.workedTrap, e.open);
    EXPECT_EQ(t.levelVolume, e.level);
    EXPECT_EQ(t.profit, e.profit);
    EXPECT_EQ(t.filledVolume, e.full);
    // Volumes are derived from the level and the technology factor of 3, so a closed trap at level
    // 0 still reads 30 x 3 = 90.
    EXPECT_EQ(t.volumeTrap, s.collider().volumeValue_Arr[static_cast<size_t>(e.level)] * 3.0);
  }
  // Trap 1 came back at level 27, the last one, and has to regain the colour that marks it.
  EXPECT_EQ(s.trap(1).trapMainImg->color, s.trap(1).maxLvlClr);
}

}  // namespace
