/*
 * Checks where UI rectangles end up in canvas units and which object a tap at a given point
 * reaches. Raycast returns the topmost object that catches the point, while HitTest climbs from
 * there to an object that can act on the tap, or gives null. The tests build small trees in the
 * fixture's scene, where creation order matters: a later sibling covers an earlier one, and a
 * child covers its parent. The second test flips flags one after another on the same tree, so its
 * later checks rest on the state left by earlier ones.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/IDragHandler.h"
#include "Engine/UI/IPointerClickHandler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRaycaster.h"
#include "UITestSupport.h"

using namespace Engine;

namespace {

class UIHitTestTest : public UITest::UIFixture {};

// A game-side receiver, like a field slot.
class TapTarget : public Component, public IPointerClickHandler, public IDragHandler {
 public:
  // Empty because the tests ask which object is picked and deliver no click. The drag methods are
  // not overridden, so the defaults inherited from IDragHandler apply.
  void OnPointerClick(Vector2) override {}
};

}  // namespace

TEST_F(UIHitTestTest, WorldRectFollowsAnchorsPivotsPositionsAndScalesDownTheHierarchy) {
  struct Case {
    const char* name;
    // size is added to the span between the anchors, so on a stretched axis a negative value is a
    // margin: 1080 - 40 = 1040 wide.
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    // Lower-left corner, then width and height, with y pointing up. For the top-left case the
    // anchor (-540, 960) plus (20, -30) puts the pivot at (-520, 930), and 50 units hang below it,
    // so y is 880.
    Rect expected;
  };
  // The canvas is 1080 x 1920 with its origin at the centre.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {200, 100}, {0, 0, 200, 100}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {-520, -930, 1040, 1860}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {-520, 880, 100, 50}},
      {"right edge, pivot on the right", {1, 0}, {1, 1}, {1, 0.5f}, {-5, 0}, {50, -100}, {485, -910, 50, 1820}},
  };
  for (const Case& c : cases) {
    GameObject* o = scene->CreateObject(c.name, canvas);
    o->rect = {c.anchorMin, c.anchorMax, c.pivot, c.pos, c.size};
    EXPECT_EQ(WorldRectInCanvas(*o), c.expected) << c.name;
  }

  // Nested: a panel in the bottom-right corner, a bar stretched across its middle.
  GameObject* panel = scene->CreateObject("Panel", canvas);
  panel->rect = {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {300, 200}};
  GameObject* bar = scene->CreateObject("Bar", panel);
  // The bar is 300 - 20 = 280 wide. Its pivot lies 10 above the panel's middle at (380, -850), so
  // it spans x 240..520 and y -860..-820.
  bar->rect = {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 10}, {-20, 40}};
  EXPECT_EQ(WorldRectInCanvas(*panel), (Rect{230, -950, 300, 200}));
  EXPECT_EQ(WorldRectInCanvas(*bar), (Rect{240, -860, 280, 40}));
  // The local rect is measured from the object's own pivot, so neither the parent nor the position
  // enters into it.
  EXPECT_EQ(RectUtility::LocalRect(*bar), (Rect{-140, -20, 280, 40}));

  // Scale applies around the pivot, to the object and everything below it.
  GameObject* scaled = Box("Scaled", nullptr, {}, {200, 200});
  scaled->transform.localScale = {2.0f, 0.5f, 1.0f};
  // The parent's scale reaches both offset and size: (50, 50) becomes (100, 25) and 20 x 20
  // becomes 40 x 10, which gives the corner (80, 20).
  GameObject* inner = Box("Inner", scaled, {50, 50}, {20, 20});
  EXPECT_EQ(WorldRectInCanvas(*scaled), (Rect{-200, -50, 400, 100}));
  EXPECT_EQ(WorldRectInCanvas(*inner), (Rect{80, 20, 40, 10}));

  // The root is the whole canvas whatever its own rect says, sized by its Canvas.
  canvas->rect.sizeDelta = {10, 10};
  EXPECT_EQ(WorldRectInCanvas(*canvas), (Rect{-540, -960, 1080, 1920}));
  Screen::SetResolution(2160, 3840);
  EXPECT_EQ(WorldRectInCanvas(*canvas), (Rect{-540, -960, 1080, 1920})) << "a sharper screen keeps canvas units";
  // This screen has two pixels per canvas unit and its origin at the lower left, so x is 2160 / 2
  // - 540 = 540 and y is 0 - 960.
  EXPECT_EQ(RectUtility::ScreenToCanvas(*bar, {2160, 0}), (Vector2{540, -960}));
}

TEST_F(UIHitTestTest, TopMostTargetWinsAndLockedWidgetsStillCoverWhatIsBelow) {
  GameObject* panel = Box("Panel", nullptr, {}, {800, 800});
  panel->AddComponent<Image>();  // background: catches taps between the buttons
  GameObject* under = Box("Under", panel, {0, 0}, {200, 100});
  under->AddComponent<Button>();
  // Created after Under, so it lies on top where the two overlap. It spans x -50..150 and Under
  // -100..100.
  GameObject* over = Box("Over", panel, {50, 0}, {200, 100});
  auto* overButton = over->AddComponent<Button>();
  GameObject* label = Box("Label", over, {0, 0}, {200, 100});
  auto* labelText = label->AddComponent<Text>();
  GameObject* slot = Box("Slot", panel, {0, -300}, {100, 100});
  // Slot has no Image or Text, so the receiver component alone makes it a target.
  auto* tap = slot->AddComponent<TapTarget>();
  scene->Begin();

  const Vector2 overlap{50, 0};
  const Vector2 underOnly{-80, 0};
  const Vector2 background{300, 300};
  const Vector2 outside{500, 500};

  EXPECT_EQ(UIRaycaster::Raycast(*canvas, overlap), label) << "a child lies over its parent";
  EXPECT_EQ(UIRaycaster::HitTest(*canvas, overlap), over) << "the tap goes up from the label to its button";
  EXPECT_EQ(UIRaycaster::HitTest(*canvas, underOnly), under);
  EXPECT_EQ(UIRaycaster::Raycast(*canvas, background), panel);
  EXPECT_EQ(UIRaycaster::HitTest(*canvas, background), nullptr) << "the background takes the tap and does nothing";
  EXPECT_EQ(UIRaycaster::Raycast(*canvas, outside), nullptr);
  EXPECT_EQ(UIRaycaster::HitTest(*canvas, {0, -300}), slot) << "any pointer receiver counts";

  labelText->raycastTarget = false;
  EXPECT_EQ(UIRaycaster::Raycast(*canvas, overlap), over) << "a label that ignores taps is looked through";

  // Raycast and HitTest part here: the locked button still catches the point, and the search does
  // not go on to Under beneath it.
  overButton->interactable = false;
  EXPECT_EQ(UIRaycaster::Raycast(*canvas, overlap), over);
  EXPECT_EQ(UIRaycaster::HitTest(*canvas, overlap), nullptr) << "a locked button swallows the tap";
  // Unlocked again, so the next null result can come from the group alone.
  overButton->interactable = true;
  auto* group = over->AddComponent<CanvasGroup>();
  group->interactable = false;
  EXPECT_EQ(UIRaycaster::HitTest(*canvas, overlap), nullptr);
  // Unlike interactable, this takes Over and its label out of the raycast, so the point falls
  // through to the sibling below.
  group->blocksRaycasts = false;
  EXPECT_EQ(UIRaycaster::HitTest(*canvas, overlap), under) << "a group that lets taps through";
  group->SetEnabled(false);
  EXPECT_EQ(UIRaycaster::HitTest(*canvas, overlap), over) << "a disabled group has no say";
  over->SetActive(false);
  EXPECT_EQ(UIRaycaster::HitTest(*canvas, overlap), under) << "inactive objects are not there";

  tap->SetEnabled(false);
  EXPECT_EQ(UIRaycaster::Raycast(*canvas, {0, -300}), panel) << "a disabled receiver catches nothing";
  // Under is still active itself, but an inactive parent takes its whole subtree out of the
  // raycast.
  panel->SetActive(false);
  EXPECT_EQ(UIRaycaster::Raycast(*canvas, underOnly), nullptr);
}

TEST_F(UIHitTestTest, MasksClipTapsAndNestedAnchorsPlaceTheTargets) {
  // A bottom-right panel holding a stretched bar with a button at its right end.
  GameObject* panel = scene->CreateObject("Panel", canvas);
  panel->rect = {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {300, 200}};  // x 230..530, y -950..-750
  panel->AddComponent<Image>();
  GameObject* bar = scene->CreateObject("Bar", panel);
  bar->rect = {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 10}, {-20, 40}};  // x 240..520, y -860..-820
  bar->AddComponent<RectMask2D>();
  GameObject* end = scene->CreateObject("End", bar);
  end->rect = {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {30, 0}, {60, 60}};  // x 490..550, y -870..-810
  end->AddComponent<Button>();
  scene->Begin();

  struct Case {
    Vector2 point;
    GameObject* hit;
  };
  // The mask decides by the bar's rect, x 240..520 and y -860..-820, even for points that are
  // inside the button. The last point lies one unit left of the panel's edge at 230.
  const Case cases[] = {
      {{500, -840}, end},     // inside the bar and the button
      {{545, -840}, nullptr}, // button only, outside the bar's mask and the panel
      {{500, -865}, panel},   // button only, below the bar: masked, the panel catches it
      {{300, -840}, panel},   // the bar itself has no target
      {{229, -840}, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UIRaycaster::Raycast(*canvas, c.point), c.hit) << c.point.x << ", " << c.point.y;
  }
  // At y -865 the point is below the bar's edge at -860 yet inside the button, which lies over the
  // panel as its descendant.
  bar->GetComponent<RectMask2D>()->SetEnabled(false);
  EXPECT_EQ(UIRaycaster::Raycast(*canvas, {500, -865}), end) << "without the mask the button reaches out";
}
