/*
 * Tests the small scene widgets one at a time: fireworks, merge indicator, tile reveal, travelling
 * signal, self-hiding and self-removal. Each test builds its objects by hand, wires the public
 * fields, calls Begin to run the start code and one frame, and then advances the manual clock with
 * Step. The wiring has to be complete before Begin, since that first frame already counts down,
 * reveals a tile or moves the signal on. Random results are either queued in advance or checked by
 * what they may not be.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Atoms/Corefuser.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/Widgets/MergeToggle.h"
#include "Main_Singlton/Widgets/NeuronTiles.h"
#include "Main_Singlton/Widgets/Salut.h"
#include "Main_Singlton/Widgets/SelfDeactivation.h"
#include "Main_Singlton/Widgets/SelfDestroy.h"
#include "Main_Singlton/Widgets/Signal.h"
#include "WidgetsFixture.h"

namespace {

using SceneWidgetsTest = WidgetScene;

TEST_F(SceneWidgetsTest, FireworksBurstAtRandomPlacesAndIntervals) {
  Engine::GameObject* o = scene->CreateObject("Salut");
  Salut* salut = o->AddComponent<Salut>();
  Engine::GameObject* psObj = scene->CreateObject("SalutPS", o);
  salut->salutPS = psObj->AddComponent<Engine::ParticleSystem>();
  // Otherwise the system could be playing from the start, and isPlaying would say nothing about
  // the burst.
  salut->salutPS->playOnAwake = false;
  Begin();
  // The countdown starts at one second and the first frame has already taken its share.
  EXPECT_EQ(salut->time, 1.0f - static_cast<float>(Engine::Time::deltaTime));
  EXPECT_FALSE(salut->salutPS->isPlaying());

  for (int i = 0; i < 9; ++i) Step(0.1);
  EXPECT_FALSE(salut->salutPS->isPlaying()) << "the first burst comes after one second";
  // Queued values are used in the order they are drawn, so x has to come before the interval. The
  // height is not drawn and stays at 7.
  Engine::Random::QueueFloat(1.25f);  // x
  Engine::Random::QueueFloat(2.0f);   // next interval
  Step(0.2);
  EXPECT_TRUE(salut->salutPS->isPlaying());
  EXPECT_EQ(psObj->transform.localPosition.x, 1.25f);
  EXPECT_EQ(psObj->transform.localPosition.y, 7.0f);
  // The new interval replaces the countdown outright; the time by which the last step overshot
  // zero is not carried over.
  EXPECT_EQ(salut->time, 2.0f);
}

TEST_F(SceneWidgetsTest, AutoMergeIndicatorAndManualCaption) {
  Engine::GameObject* o = scene->CreateObject("MergeToggle");
  MergeToggle* t = o->AddComponent<MergeToggle>();
  t->autoMergeON = scene->CreateObject("On", o);
  t->autoMergeOFF = scene->CreateObject("Off", o);
  t->manualText_TXT = Make<Engine::Text>("Manual", t->autoMergeOFF);
  // A static flag shared with the merging code. It is set before Begin because the start state of
  // both objects depends on it.
  Corefuser::autoMergeOn = false;
  Begin();
  EXPECT_FALSE(t->autoMergeON->activeSelf());
  EXPECT_TRUE(t->autoMergeOFF->activeSelf());
  EXPECT_EQ(t->manualText_TXT->text,
            hub->td->manualMerge[static_cast<std::size_t>(Language::langv)]);
  Corefuser::autoMergeOn = true;
  // Brings the two objects in line with the flag after it has changed.
  t->ChangeStatus();
  EXPECT_TRUE(t->autoMergeON->activeSelf());
  EXPECT_FALSE(t->autoMergeOFF->activeSelf());
  Language::langv = 0;
  EventMaster::changeTranslate_Event.Raise();
  EXPECT_EQ(t->manualText_TXT->text, hub->td->manualMerge[0]);
}

TEST_F(SceneWidgetsTest, TilesRevealOneByOneNeverTakingTheLastFirst) {
  Engine::GameObject* o = scene->CreateObject("Tiles");
  NeuronTiles* tiles = o->AddComponent<NeuronTiles>();
  std::vector<Engine::Image*> imgs;
  for (int i = 0; i < 3; ++i) {
    Engine::Image* img = Make<Engine::Image>("Tile" + std::to_string(i), o);
    img->SetEnabled(false);
    imgs.push_back(img);
  }
  // The widget gets its own copy of the list and moves tiles out of it, while imgs keeps the
  // original order for the checks.
  tiles->falseTiles = imgs;
  Begin();
  // The first draw is among the first two; the last tile waits for its turn.
  ASSERT_EQ(tiles->trueTiles.size(), 1u);
  // With three tiles left the draw covers indexes 0 and 1, with two only index 0, and a single
  // tile is simply taken.
  EXPECT_NE(tiles->trueTiles[0], imgs[2]);
  EXPECT_TRUE(tiles->trueTiles[0]->enabled());
  EXPECT_FALSE(imgs[2]->enabled());
  Step(0.05);
  ASSERT_EQ(tiles->trueTiles.size(), 2u);
  EXPECT_NE(tiles->trueTiles[1], imgs[2]) << "two were left: the draw covers only the first";
  Step(0.05);
  ASSERT_EQ(tiles->trueTiles.size(), 3u);
  EXPECT_EQ(tiles->trueTiles[2], imgs[2]);
  EXPECT_TRUE(tiles->falseTiles.empty());
  for (Engine::Image* img : imgs) EXPECT_TRUE(img->enabled());
}

class SignalTest : public WidgetScene {
 protected:
  Signal* signal = nullptr;
  Engine::GameObject* psObj = nullptr;

  void Build(bool loop) {
    Engine::GameObject* o = scene->CreateObject("Signal");
    signal = o->AddComponent<Signal>();
    for (Engine::Vector3 at : {Engine::Vector3{0.0f, 0.0f, 0.0f}, Engine::Vector3{1.0f, 0.0f, 0.0f},
                               Engine::Vector3{1.0f, 0.5f, 0.0f}}) {
      Engine::GameObject* p = scene->CreateObject("Point", o);
      p->transform.localPosition = at;
      signal->points.push_back(p);
    }
    psObj = scene->CreateObject("PS", o);
    // Away from every point, so the later position can only come from the signal itself.
    psObj->transform.localPosition = {5.0f, 5.0f, 0.0f};
    signal->ps = psObj->AddComponent<Engine::ParticleSystem>();
    // Off at first, so that the test can see the signal switch it on.
    signal->ps->emission.enabled = false;
    signal->signalSpeed = 0.3f;
    signal->statusLoop = loop;
    Begin();
  }
};

TEST_F(SignalTest, OnePassThenHidesOrLoops) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "loop" : "once");
    TearDown();
    SetUp();
    Build(loop);
    // Placed on the first point at start, reached at once in the first frame.
    EXPECT_EQ(signal->signalSize, &signal->ps->emission);
    EXPECT_EQ(signal->pointIndex, 1);
    EXPECT_TRUE(signal->ps->emission.enabled);
    // 1 unit at 0.3 per frame: on the second point after 4 frames, then 0.5 up in 2 more.
    for (int f = 0; f < 3; ++f) Step(0.02);
    EXPECT_EQ(signal->pointIndex, 1);
    // Three moves of 0.3f add up to slightly more than 0.9 in float. The fourth would reach 1.2
    // but stops on the point at 1.0.
    EXPECT_FLOAT_EQ(psObj->transform.localPosition.x, 0.90000004f);
    Step(0.02);
    EXPECT_EQ(signal->pointIndex, 2);
    EXPECT_EQ(psObj->transform.localPosition.x, 1.0f);
    Step(0.02);
    Step(0.02);
    // The climb of 0.5 takes a move of 0.3 and a shortened one of 0.2. Then the index wraps,
    // emission stops and the system returns to the first point in both modes; only the object's
    // active state differs.
    EXPECT_EQ(signal->pointIndex, 0);
    EXPECT_FALSE(signal->ps->emission.enabled);
    EXPECT_EQ(psObj->transform.localPosition.x, 0.0f);
    EXPECT_EQ(psObj->transform.localPosition.y, 0.0f);
    EXPECT_EQ(signal->gameObject()->activeSelf(), loop);
  }
}

TEST_F(SceneWidgetsTest, SelfHideAndSelfRemove) {
  Engine::GameObject* a = scene->CreateObject("Hide");
  SelfDeactivation* d = a->AddComponent<SelfDeactivation>();
  Engine::GameObject* b = scene->CreateObject("Remove");
  SelfDestroy* s = b->AddComponent<SelfDestroy>();
  Begin();
  d->Deactivation();
  EXPECT_FALSE(a->activeSelf());
  s->DestroyObj();
  // Removal is only marked here and carried out in the next frame, so b and s must not be used
  // after the Step below.
  EXPECT_TRUE(b->destroying());
  Step(0.02);
  EXPECT_EQ(scene->Find("Remove"), nullptr);
}

}  // namespace
