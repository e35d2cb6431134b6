/*
 * Runs the TXTForm overloads that take a text widget against a real Engine::Text inside a small
 * scene. The fixture builds the scene anew for each test, and the tests read the result back from
 * the label's text. They cover what a widget adds to plain formatting: null pointers, text that
 * must survive, reuse of the buffer and the reset when the scene ends.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/LargeNum.h"
#include "Math-Text-UI/NumberFormatFixture.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

class TXTFormWidgetTest : public NumberFormatFixture {
 protected:
  void SetUp() override {
    NumberFormatFixture::SetUp();
    scene_ = std::make_unique<Engine::Scene>(std::make_shared<Engine::ManualClock>());
    label = scene_->CreateObject("EnergyText")->AddComponent<Engine::Text>();
    scene_->Begin();
  }
  void TearDown() override {
    // The scene goes before the base fixture is torn down; label dangles from here on.
    scene_.reset();
    NumberFormatFixture::TearDown();
  }

  std::unique_ptr<Engine::Scene> scene_;
  // Not owned; valid while scene_ lives.
  Engine::Text* label = nullptr;
};

TEST_F(TXTFormWidgetTest, MembersWriteIntoTheWidget) {
  TXTForm::numberFormat = 1;
  TXTForm::FormStr(label, LargeNum(1, 9), 1e9);
  EXPECT_EQ(label->text, "1.00E+9");
  TXTForm::numberFormat = 2;
  TXTForm::FormStr(label, LargeNum(1, 9), 1e9);
  EXPECT_EQ(label->text, "1.0B");
  TXTForm::StringNumberFormat(label, 12375.0, '+', "/sec");
  EXPECT_EQ(label->text, "+12.38K/sec");
  TXTForm::FormStringTwoValue(label, 2250000.0, 1500.0);
  EXPECT_EQ(label->text, "1.5K/2.25M");
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit, so a lost field would show.
  TXTForm::FormatToStringTime4(label, 90061);
  EXPECT_EQ(label->text, "01:01:01:01");
}

TEST_F(TXTFormWidgetTest, FieldKeepsItsTextWhereTheRuleWritesNothing) {
  label->text = "12.5K";
  TXTForm::numberFormat = 2;
  TXTForm::FormStr(label, std::numeric_limits<double>::infinity());
  EXPECT_EQ(label->text, "12.5K");
  TXTForm::Percent(label, 1500, " %", '<');
  EXPECT_EQ(label->text, "12.5K");
  // Zero is different from the cases above: it clears the field.
  TXTForm::FormStrFloat7(label, 0, " u");
  EXPECT_EQ(label->text, "");
}

TEST_F(TXTFormWidgetTest, NullWidgetIsSkipped) {
  Engine::Text* none = nullptr;
  TXTForm::FormStr(none, 5.0);
  TXTForm::FormStr(none, LargeNum(5, 3));
  TXTForm::FormStringTwoValue(none, 5, 3);
  TXTForm::FormatToStringTime(none, 5, 3);
  TXTForm::Percent(none, 5, "%", '<');
  // Reaching this line without a crash is the whole check.
  SUCCEED();
}

TEST_F(TXTFormWidgetTest, TheWidgetsTextBufferIsReused) {
  // Reserved before the pointer is taken, since growth would move the buffer and fail the
  // comparison.
  label->text.reserve(64);
  const char* buffer = label->text.data();
  TXTForm::numberFormat = 1;
  for (int i = 0; i < 50; ++i) {
    TXTForm::FormStr(label, LargeNum(1.0f + 0.1f * static_cast<float>(i), 10 * i));
    TXTForm::FormStr(label, 1234.5 * i);
    TXTForm::FormStringTwoValue(label, LargeNum(5, i), LargeNum(2, i));
  }
  EXPECT_EQ(label->text.data(), buffer);
}

// The scene's teardown resets the option like every other static of the game.
TEST_F(TXTFormWidgetTest, SceneTeardownResetsTheOption) {
  // Any value but 0 works here, otherwise the reset could not be seen.
  TXTForm::numberFormat = 1;
  scene_.reset();
  EXPECT_EQ(TXTForm::numberFormat, 0);
}

}  // namespace
