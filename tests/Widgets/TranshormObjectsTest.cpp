/*
 * Tests the slide that brings the reactor in from the side while the main screen moves out by the
 * same distance. Opening checks the scientist rank, then sets the open flag, shows the reactor and
 * moves the rects in fixed steps; closing runs the same way back. The tests watch the second
 * reactor rect, which rests at -1080 when closed and at 0 when open. Log lines are collected
 * through a sink, which is in place before the scene begins so that the start message is caught.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Widgets/TranshormObjects.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/DataBaseReactor.h"
#include "WidgetsFixture.h"

namespace {

// The old reactor slide with two reactor rects and one main-screen rect, the two panels it may
// open and the rod buyer it wakes.
class TranshormObjectsTest : public WidgetScene {
 protected:
  TranshormObjects* slide = nullptr;
  OpenClosePanels* ocp = nullptr;
  ByUransRods* rods = nullptr;
  Engine::GameObject* reactor = nullptr;
  std::vector<std::string> logged;

  void SetUp() override {
    WidgetScene::SetUp();
    Engine::Debug::SetSink([this](Engine::Debug::Level, std::string_view m) { logged.emplace_back(m); });
    ocp = Make<OpenClosePanels>("Panels");
    hub->openClosePanels = ocp;
    ocp->warningSciensePanel = scene->CreateObject("Warning");
    ocp->learningReactor = scene->CreateObject("LearningReactor");
    ocp->warningSciensePanel->SetActive(false);
    ocp->learningReactor->SetActive(false);
    rods = Make<ByUransRods>("Rods");
    reactor = scene->CreateObject("Reactor");
    // Starts hidden, as opening is expected to show it and the end of closing to hide it.
    reactor->SetActive(false);
    slide = Make<TranshormObjects>("Slide");
    slide->reactor = reactor;
    slide->byUransRods = rods;
    // The order matters: index 1, at -1080, is the rect whose arrival at 0 the tests check.
    for (float x : {1000.0f, -1080.0f}) {
      Engine::GameObject* o = scene->CreateObject("R", reactor);
      o->rect.anchoredPosition = {x, 10.0f};
      slide->reactorObj.push_back(o);
    }
    Engine::GameObject* m = scene->CreateObject("Main");
    m->rect.anchoredPosition = {5.0f, 0.0f};
    slide->mainObj.push_back(m);
    Begin();
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it has to be removed before the fixture goes
    // away.
    Engine::Debug::SetSink({});
    WidgetScene::TearDown();
  }

  float X(std::size_t i) const { return slide->reactorObj[i]->rect.anchoredPosition.x; }
  float MainX() const { return slide->mainObj[0]->rect.anchoredPosition.x; }
  // Fixed steps until the slide ends; how many it took (the first step comes with the call).
  int RunSlide() {
    int steps = 0;
    // The cap keeps a slide that misses its target from hanging the test; a result of 1000 means
    // it did not end.
    while (slide->sliding() && steps < 1000) {
      Step(0.02);
      ++steps;
    }
    return steps;
  }
  void Rank(int r) { mn->scienistStatusNow = static_cast<MnPr::SceinistStatus>(r); }
};

TEST_F(TranshormObjectsTest, StartNotesItselfAndKeepsTheStartPositions) {
  EXPECT_EQ(slide->shiftValue, 1080);
  EXPECT_EQ(slide->speed, 35);
  // Start positions are kept in the same order as the object lists, so an index means the same
  // rect in both.
  ASSERT_EQ(slide->reactor_vectorsObj.size(), 2u);
  EXPECT_EQ(slide->reactor_vectorsObj[1].x, -1080.0f);
  ASSERT_EQ(slide->main_vectorObj.size(), 1u);
  EXPECT_EQ(slide->main_vectorObj[0].x, 5.0f);
  bool noted = false;
  for (const std::string& l : logged) noted = noted || l.find("TranshormObjects") != std::string::npos;
  EXPECT_TRUE(noted);
}

TEST_F(TranshormObjectsTest, TooLowARankOnlyWarns) {
  for (int rank : {0, 1}) {
    SCOPED_TRACE(rank);
    Rank(rank);
    slide->OpenReactor();
    EXPECT_TRUE(ocp->warningSciensePanel->activeSelf());
    // Hidden again by hand, so that the second rank has to raise the warning itself.
    ocp->warningSciensePanel->SetActive(false);
    EXPECT_FALSE(DataBaseReactor::reactorOpen);
    EXPECT_FALSE(reactor->activeSelf());
    EXPECT_FALSE(slide->sliding());
    EXPECT_EQ(X(1), -1080.0f);
  }
}

TEST_F(TranshormObjectsTest, OpensInSteps_ThenWakesTheRods_AndClosesBack) {
  // Rank 2 is the lowest that opens the reactor; 0 and 1 are refused above.
  Rank(2);
  // A value that starting the rod buyer overwrites, so the 0 found later shows that it was
  // started.
  rods->costBy = 123.0f;
  slide->OpenReactor();
  EXPECT_TRUE(ocp->learningReactor->activeSelf()) << "the reactor tutorial on the first opening";
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("reactorFirstOpen"));
  EXPECT_TRUE(DataBaseReactor::reactorOpen);
  EXPECT_TRUE(reactor->activeSelf());
  EXPECT_EQ(slide->speed, 60);
  // -1080 + 60 = -1020. The whole way of 1080 takes 18 steps of 60, and the call itself makes the
  // first.
  EXPECT_EQ(X(1), -1020.0f) << "the first step at once";
  EXPECT_EQ(RunSlide(), 18) << "17 more steps of 60, then the fixed step that finds it there";
  EXPECT_EQ(X(1), 0.0f);
  EXPECT_EQ(X(0), 2080.0f);
  EXPECT_EQ(MainX(), 1085.0f) << "the main screen moves with it";
  EXPECT_EQ(rods->costBy, 0.0f) << "the rod buyer has been started";

  slide->CloseReactor();
  // The flag drops with the call, while the reactor object is checked for being hidden after the
  // slide has ended.
  EXPECT_FALSE(DataBaseReactor::reactorOpen);
  EXPECT_EQ(slide->speed, -60);
  RunSlide();
  EXPECT_EQ(X(1), -1080.0f);
  EXPECT_EQ(MainX(), 5.0f);
  EXPECT_FALSE(reactor->activeSelf());

  ocp->learningReactor->SetActive(false);
  // The key stored by the first opening keeps the tutorial panel closed this time.
  slide->OpenReactor();
  EXPECT_FALSE(ocp->learningReactor->activeSelf()) << "the tutorial only once";
}

// The slide stops on its target even when it does not lie on its grid of steps: turned round
// half way, or started from a place the steps never reach.
TEST_F(TranshormObjectsTest, EveryslideEndsOnItsTarget) {
  Rank(5);
  slide->OpenReactor();
  // With the step made by the call, this is five steps of 60, so the rect turns round at -780.
  for (int i = 0; i < 4; ++i) Step(0.02);
  slide->CloseReactor();
  RunSlide();
  EXPECT_FALSE(slide->sliding());
  EXPECT_EQ(X(1), -1080.0f);
  EXPECT_EQ(MainX(), 5.0f);
  EXPECT_FALSE(reactor->activeSelf());

  // From -1055, 17 steps lead to -35 and the next would land on 25, passing 0 without touching it.
  slide->reactorObj[1]->rect.anchoredPosition.x = -1080.0f + 25.0f;
  slide->OpenReactor();
  EXPECT_LT(RunSlide(), 1000);
  EXPECT_EQ(X(1), 0.0f);
  slide->reactorObj[1]->rect.anchoredPosition.x = 1500.0f;  // beyond the target
  // Opening normally adds to x, which from 1500 would lead away from 0 for good, so the slide
  // needs its own end for this case.
  slide->OpenReactor();
  EXPECT_LT(RunSlide(), 1000);
  EXPECT_EQ(X(1), 0.0f);
}

}  // namespace
