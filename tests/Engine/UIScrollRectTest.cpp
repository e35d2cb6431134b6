/*
 * Checks the scroll view's normalised position, its change event, and its behaviour under
 * dragging, flinging and direct scrolling. Tests of the event and of motion over time need Begin
 * and then Step, since the event, the spring and the inertia advance with frames. Setting a
 * position, dragging and ScrollBy move the content at once. The tests read the content's own y,
 * which is 0 at the top and grows to 600 at the bottom, while the normalised value runs from 1 to
 * 0.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/UI/RectUtility.h"
#include "Engine/UI/ScrollRect.h"
#include "UITestSupport.h"

using namespace Engine;

namespace {

// A 400 x 300 view (canvas y -150..150) over a 400 x 900 column hanging from its top edge:
// 600 units can be hidden.
class UIScrollRectTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    // Must come first: it creates the scene and the canvas that Box hangs the view on.
    UIFixture::SetUp();
    view = Box("View", nullptr, {}, {400, 300});
    scroll = view->AddComponent<ScrollRect>();
    content = scene->CreateObject("Content", view);
    content->rect = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 900}};
    scroll->content = content;
    // The listener holds this, and the fixture outlives it because TearDown drops the scene first.
    scroll->onValueChanged.AddListener([this](Vector2 p) { seen.push_back(p); });
  }
  // Turns canvas units into screen pixels. A plain shift is enough because the fixture's screen
  // has one pixel per unit. Inside this class the name hides Engine::Screen.
  static Vector2 Screen(float cx, float cy) { return {cx + 540.0f, cy + 960.0f}; }
  float y() const { return content->rect.anchoredPosition.y; }

  GameObject* view = nullptr;
  GameObject* content = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<Vector2> seen;
};

}  // namespace

TEST_F(UIScrollRectTest, NormalisedPositionComesFromWhereTheContentSitsAndSettingItMovesTheContent) {
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "top edge shown";
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f) << "content no wider than the view";
  struct Case {
    float set, position, expected;
  };
  // The position is (1 - value) * 600, so 0.25 gives 450. Values outside 0..1 are clamped before
  // the content moves.
  const Case cases[] = {{0.0f, 600, 0.0f}, {0.25f, 450, 0.25f}, {1.5f, 0, 1.0f}, {-2.0f, 600, 0.0f}, {1.0f, 0, 1.0f}};
  for (const Case& c : cases) {
    scroll->SetVerticalNormalizedPosition(c.set);
    EXPECT_EQ(y(), c.position) << "set " << c.set;
    EXPECT_EQ(scroll->verticalNormalizedPosition(), c.expected) << "set " << c.set;
  }
  // The value is derived from the rect when asked for, so a direct move shows without any call to
  // the view.
  content->rect.anchoredPosition.y = 300;  // code moving the content directly
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.5f);

  // A short content counts as filling the view; where it sits decides 0 or 1.
  content->rect.sizeDelta.y = 200;
  content->rect.anchoredPosition.y = 0;
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  content->rect.anchoredPosition.y = -50;  // pulled down
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  scroll->SetVerticalNormalizedPosition(1.0f);
  EXPECT_EQ(y(), 0.0f) << "with nothing hidden, any position puts it back where it rests";
}

TEST_F(UIScrollRectTest, ValueChangedFiresFromLateUpdateOncePerFrameOfChange) {
  scene->Begin();
  Step();
  EXPECT_TRUE(seen.empty()) << "the first frame only records the start";
  scroll->SetVerticalNormalizedPosition(0.5f);
  // Two changes within one frame produce one event, which carries the last value.
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_TRUE(seen.empty()) << "not at once";
  Step();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (Vector2{0.0f, 0.25f}));
  Step();
  EXPECT_EQ(seen.size(), 1u);
  // The hidden length becomes 1500 - 300 = 1200 while y stays 450, so the value rises from 0.25 to
  // 0.625 though nothing scrolled.
  content->rect.sizeDelta.y = 1500;  // more rows: the position changes with the content
  Step();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].y, 1.0f - 450.0f / 1200.0f);
}

TEST_F(UIScrollRectTest, PullingPastTheTopOvershootsThenSpringsBack) {
  scene->Begin();
  Step();
  scroll->OnBeginDrag(Screen(0, 0));
  scroll->OnDrag(Screen(0, -200));  // pulling down at the top
  // Elastic: 200 units of pull show as 300 * (1 - 1 / (1 + 200 * 0.55 / 300)).
  const float rubber = 300.0f * (1.0f - 1.0f / (1.0f + 200.0f * 0.55f / 300.0f));
  EXPECT_NEAR(y(), -rubber, 1e-3);
  EXPECT_GT(scroll->verticalNormalizedPosition(), 1.07f) << "past the top, as the paging of lists expects";
  Step();
  ASSERT_FALSE(seen.empty());
  EXPECT_GT(seen.back().y, 1.07f);
  Step();
  EXPECT_NEAR(y(), -rubber, 1e-3) << "held while the finger stays";

  scroll->OnEndDrag(Screen(0, -200));
  // Two seconds of frames for the spring to bring the content home and the velocity to drop to
  // exactly 0.
  Steps(100);
  EXPECT_NEAR(y(), 0.0f, 0.5f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3);
  EXPECT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(UIScrollRectTest, AFlingCarriesOnAfterReleaseAndClampedMovementStopsAtTheEnds) {
  scene->Begin();
  scroll->SetVerticalNormalizedPosition(0.5f);  // y 300
  Step();
  scroll->OnBeginDrag(Screen(0, 0));
  // The pointer rises 20 units per 0.02 s frame, a raw speed of 1000 units per second. A Step
  // after each move lets the view measure that speed. In total y goes from 300 to 400.
  for (int i = 1; i <= 5; ++i) {
    scroll->OnDrag(Screen(0, 20.0f * i));
    Step();
  }
  EXPECT_EQ(y(), 400.0f);
  EXPECT_GT(scroll->velocity().y, 500.0f);
  scroll->OnEndDrag(Screen(0, 100));
  Step();
  const float afterOne = y();
  EXPECT_GT(afterOne, 400.0f) << "inertia";
  Steps(500);
  EXPECT_EQ(scroll->velocity().y, 0.0f) << "it slows to a stop";
  EXPECT_GT(y(), afterOne);
  // The half unit is the tolerance for where the content settles.
  EXPECT_LE(y(), 600.5f) << "and never rests past the bottom end";

  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->SetVerticalNormalizedPosition(1.0f);
  scroll->ScrollBy({0, -100});
  EXPECT_EQ(y(), 0.0f) << "clamped at the top";
  scroll->ScrollBy({0, 10000});
  EXPECT_EQ(y(), 600.0f) << "clamped at the bottom";
  scroll->horizontal = false;
  // The sideways 50 outweighs the vertical 10 and replaces it, so y is 600 - 50 = 550 rather than
  // 610 clamped to 600.
  scroll->ScrollBy({-50, 10});  // a vertical-only view takes the larger sideways turn as vertical
  EXPECT_EQ(y(), 550.0f);
  EXPECT_EQ(content->rect.anchoredPosition.x, 0.0f);
}
