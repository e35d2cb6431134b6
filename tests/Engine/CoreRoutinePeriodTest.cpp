// A loop of waits keeps its period whatever the frame length: the once-a-second income of the
// game must not lose a tick every few seconds.
#include "CoreTestSupport.h"
#include "Engine/Core/Routine.h"

#include <stdexcept>

#include "Engine/Core/Event.h"

namespace {

class Ticker : public Engine::Component {
 public:
  explicit Ticker(bool realTime) : realTime_(realTime) {}
  int ticks = 0;
  void Start() override { StartCoroutine(Loop()); }

 private:
  Engine::Routine Loop() {
    for (;;) {
      if (realTime_) {
        co_await Engine::WaitForSecondsRealtime{1.0f};
      } else {
        co_await Engine::WaitForSeconds{1.0f};
      }
      ++ticks;
    }
  }
  bool realTime_;
};

class RoutinePeriod : public CoreTest::SceneFixture {};

TEST_F(RoutinePeriod, LoopsOfWaitsDoNotDrift) {
  struct Case { double frame; bool realTime; };
  for (Case c : {Case{1.0 / 30, true}, Case{1.0 / 60, true}, Case{0.07, true}, Case{0.25, true},
                 Case{1.0 / 30, false}, Case{0.07, false}}) {
    scene = std::make_unique<Engine::Scene>(clock);
    auto* t = scene->CreateObject("ticker")->AddComponent<Ticker>(c.realTime);
    scene->Begin();
    const int frames = static_cast<int>(600.0 / c.frame);
    Steps(frames, c.frame);
    const double played = frames * c.frame;
    EXPECT_NEAR(t->ticks, played, 1.0) << "frame " << c.frame << (c.realTime ? " real" : " game");
  }
}

TEST_F(RoutinePeriod, ALongHitchIsNotReplayedForever) {
  auto* t = scene->CreateObject("ticker")->AddComponent<Ticker>(true);
  scene->Begin();
  Steps(10, 0.1);  // one second
  Step(60.0);      // a minute-long stall
  Steps(20, 0.1);
  // The stall pays at most a few seconds of catch-up, then the loop runs at its own pace again.
  EXPECT_LE(t->ticks, 1 + 1 + 6 + 3);
  EXPECT_GE(t->ticks, 3);
}

}  // namespace

namespace {

struct Thrower {
  int calls = 0;
  void Fail() {
    ++calls;
    throw std::runtime_error("boom");
  }
  void Count() { ++calls; }
};

TEST(EventFailure, AFailingHandlerIsLoggedAndTheOthersStillRun) {
  Engine::Event<> ev;
  Thrower a, b;
  ev.Add(&a, &Thrower::Fail);
  ev.Add(&b, &Thrower::Count);
  std::vector<std::string> errors;
  Engine::Debug::SetStderr(false);
  Engine::Debug::SetSink([&](Engine::Debug::Level l, std::string_view m) {
    if (l == Engine::Debug::Level::Error) errors.emplace_back(m);
  });
  ev.Raise();
  ev.Raise();
  Engine::Debug::SetSink({});
  Engine::Debug::SetStderr(true);
  EXPECT_EQ(a.calls, 2);
  EXPECT_EQ(b.calls, 2);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

}  // namespace
