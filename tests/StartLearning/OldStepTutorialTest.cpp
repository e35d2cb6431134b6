// The old step tutorial: nothing in the game starts it, and a start only marks it finished.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/StartLearning/LearningStartMan.h"
#include "Main_Singlton/StartLearning/LeraningPanel.h"
#include "StartLearning/TutorialScene.h"

namespace {

// A start would store endKey, as the next test shows, so its absence after three ticks means that
// none happened.
TEST(OldStepTutorial, TheGameNeverStartsIt) {
  TutorialScene s;
  s.Ticks(3);
  EXPECT_FALSE(TutorialScene::Key(LearningStartMan::endKey));
  EXPECT_EQ(LearningStartMan::learningProgress, 0);
}

TEST(OldStepTutorial, AStartMarksItFinishedAndHidesItsPanelAndCanvas) {
  // Chosen before StartBlock, so that the key it stores goes to the memory store.
  Engine::PlayerPrefs::UseMemoryStore();
  Engine::Scene scene{std::make_shared<Engine::ManualClock>()};
  Engine::GameObject* canvas = scene.CreateObject("LearningCanvas");
  Engine::GameObject* panelObj = scene.CreateObject("Panel", canvas);
  auto* panel = panelObj->AddComponent<LeraningPanel>();
  auto* man = scene.CreateObject("LearningStartMan")->AddComponent<LearningStartMan>();
  man->learningCanvas = canvas;
  man->panel = panel;
  scene.Begin();
  man->StartBlock();
  // The key's own name is stored as its value, so the comparison is between a string and itself.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(LearningStartMan::endKey), LearningStartMan::endKey);
  EXPECT_FALSE(canvas->activeSelf());
  EXPECT_FALSE(panelObj->activeSelf());
  EXPECT_EQ(LearningStartMan::learningProgress, 0);
}

// A step's panel: its place, the forward button where the step has one, the end button last.
TEST(OldStepTutorial, APanelStepTakesItsPlaceAndButtons) {
  Engine::Scene scene{std::make_shared<Engine::ManualClock>()};
  Engine::GameObject* panelObj = scene.CreateObject("Panel");
  auto* panel = panelObj->AddComponent<LeraningPanel>();
  panel->tr = panelObj;
  for (int i = 0; i < 4; ++i) {
    // The places stand at y 0, 100, 200 and 300, so the panel's y tells which index it took: 200
    // after Begin means index 2.
    Engine::GameObject* place = scene.CreateObject("Place" + std::to_string(i));
    place->rect.anchoredPosition = {0.0f, 100.0f * static_cast<float>(i)};
    panel->trAll.push_back(place);
  }
  panel->forwrdBttn = scene.CreateObject("Forward")->AddComponent<Engine::Button>();
  panel->endLearningBttn = scene.CreateObject("End")->AddComponent<Engine::Button>();
  scene.Begin();
  // Created, it goes to its first place.
  EXPECT_FLOAT_EQ(panelObj->rect.anchoredPosition.y, 200.0f);
  // The tables must already be filled here, because the lines below write to entry 5.
  ASSERT_EQ(panel->numTransphrmPosition.size(), 24u);

  // Step 5 is given place 3, hence y 300, and its true entry in buttonOpenClose shows the forward
  // button.
  panel->numTransphrmPosition[5] = 3;
  panel->buttonOpenClose[5] = true;
  panel->AppointStep(5);
  EXPECT_FLOAT_EQ(panelObj->rect.anchoredPosition.y, 300.0f);
  EXPECT_TRUE(panel->forwrdBttn->gameObject()->activeSelf());
  EXPECT_FALSE(panel->endLearningBttn->gameObject()->activeSelf());

  // The last step swaps the buttons: forward goes away and the end button appears.
  panel->AppointStep(LeraningPanel::lastStep);
  EXPECT_FALSE(panel->forwrdBttn->gameObject()->activeSelf());
  EXPECT_TRUE(panel->endLearningBttn->gameObject()->activeSelf());
  // Out of range: nothing moves.
  panel->AppointStep(LeraningPanel::stepCount);
  // The step before this one left the end button shown, and a step equal to stepCount must not
  // change that.
  EXPECT_TRUE(panel->endLearningBttn->gameObject()->activeSelf());
}

}  // namespace
