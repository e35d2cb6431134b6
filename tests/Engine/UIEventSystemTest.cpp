/*
 * Drives the UI event system with scripted pointer, wheel and keyboard input and checks which
 * objects react. Each test builds its boxes on the fixture's canvas, begins the scene, and then
 * feeds an EventSystem in screen coordinates converted from canvas ones by Screen(). Reactions are
 * observed through button and field listeners, or through a probe component that logs its
 * callbacks in the order they come. Together the tests cover one gesture from press to release:
 * click, drag, cancel, and the loss of its target halfway.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/IDragHandler.h"
#include "Engine/UI/IPointerClickHandler.h"
#include "Engine/UI/IPointerDownHandler.h"
#include "Engine/UI/IPointerUpHandler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "UITestSupport.h"

using namespace Engine;

namespace {

using Log = std::vector<std::string>;

// A field slot: takes every pointer callback and writes them down with the x of the pointer.
class SlotProbe : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler,
                  public IDragHandler {
 public:
  // The log is not owned and must outlive every callback. Two probes may share one, which puts
  // their calls in a single order.
  SlotProbe(Log* log, std::string id) : log_(log), id_(std::move(id)) {}
  void OnPointerDown(Vector2 p) override { Add("down", p); }
  void OnPointerUp(Vector2 p) override { Add("up", p); }
  void OnPointerClick(Vector2 p) override { Add("click", p); }
  void OnBeginDrag(Vector2 p) override { Add("begin", p); }
  void OnDrag(Vector2 p) override { Add("drag", p); }
  void OnEndDrag(Vector2 p) override { Add("end", p); }

 private:
  // x is cut to a whole number: a press at canvas x 0 is screen x 540 and logs "s:down@540".
  void Add(const char* what, Vector2 p) { log_->push_back(id_ + ":" + what + "@" + std::to_string(int(p.x))); }
  Log* log_;
  std::string id_;
};

class UIEventSystemTest : public UITest::UIFixture {
 protected:
  // The fixture's screen matches the canvas: screen = canvas + (540, 960).
  static Vector2 Screen(float cx, float cy) { return {cx + 540.0f, cy + 960.0f}; }
};

}  // namespace

TEST_F(UIEventSystemTest, ATapClicksWhenReleasedOverTheSameButtonAndMovesWithoutADragReceiverStillCount) {
  GameObject* a = Box("A", nullptr, {-200, 0}, {200, 100});
  auto* buttonA = a->AddComponent<Button>();
  auto* buttonB = Box("B", nullptr, {200, 0}, {200, 100})->AddComponent<Button>();
  int clicksA = 0, clicksB = 0;
  buttonA->onClick.AddListener([&] { ++clicksA; });
  buttonB->onClick.AddListener([&] { ++clicksB; });
  scene->Begin();
  EventSystem events(*scene);

  EXPECT_EQ(events.PointerDown(Screen(-200, 0)), a);
  // The release is 10 pixels off in x and y but still over A, so it counts as a click.
  events.PointerUp(Screen(-190, 10));
  EXPECT_EQ(clicksA, 1);

  events.PointerDown(Screen(-200, 0));
  events.PointerMove(Screen(200, 0));  // far, but nothing here takes drags
  events.PointerUp(Screen(200, 0));
  EXPECT_EQ(clicksA, 1) << "released over another button: no click";
  EXPECT_EQ(clicksB, 0) << "and the other button was never pressed";

  events.PointerDown(Screen(-200, 0));
  events.PointerMove(Screen(200, 0));
  // Leaving the button does not end the press; what counts is where the pointer is at release.
  events.PointerMove(Screen(-180, 0));
  events.PointerUp(Screen(-180, 0));
  EXPECT_EQ(clicksA, 2) << "back over the pressed button before release";

  events.PointerDown(Screen(-200, 0));
  events.Cancel();
  events.PointerUp(Screen(-200, 0));
  EXPECT_EQ(clicksA, 2) << "a cancelled gesture clicks nothing";

  // y 500 lies far outside both boxes, which are 100 high around y 0.
  EXPECT_EQ(events.PointerDown(Screen(0, 500)), nullptr) << "no UI there: the tap is the world's";
  events.PointerUp(Screen(0, 500));
}

TEST_F(UIEventSystemTest, DragOnASlotRunsItsCallbacksInOrderPastTheThreshold) {
  Log log;
  GameObject* slot = Box("Slot", nullptr, {0, 0}, {200, 200});
  slot->AddComponent<SlotProbe>(&log, "s");
  Box("Other", nullptr, {300, 0}, {200, 200})->AddComponent<SlotProbe>(&log, "o");
  scene->Begin();
  EventSystem events(*scene);

  events.PointerDown(Screen(0, 0));
  events.PointerMove(Screen(6, 0));  // below the 10-pixel threshold
  EXPECT_FALSE(events.dragging());
  // This move, 20 from the press, passes the threshold, so it causes both the begin and the first
  // drag, each at 540 + 20 = 560.
  events.PointerMove(Screen(20, 0));
  events.PointerMove(Screen(300, 0));  // over the other slot: the drag stays with its source
  events.PointerUp(Screen(300, 0));
  // There is no click, as the release is over the other slot, and that slot logs nothing at all.
  // The up comes before the end of the drag.
  EXPECT_EQ(log, (Log{"s:down@540", "s:begin@560", "s:drag@560", "s:drag@840", "s:up@840", "s:end@840"}));

  log.clear();
  events.PointerDown(Screen(0, 0));
  events.PointerMove(Screen(30, 0));
  events.PointerUp(Screen(30, 0));
  // A single move of 30 is enough for begin and drag. The click falls between the up and the end.
  EXPECT_EQ(log, (Log{"s:down@540", "s:begin@570", "s:drag@570", "s:up@570", "s:click@570", "s:end@570"}))
      << "a receiver that takes both the press and the drag still gets the click over itself";
}

TEST_F(UIEventSystemTest, DraggingAButtonInAListScrollsTheListAndCancelsThePress) {
  GameObject* view = Box("View", nullptr, {}, {400, 300});
  view->AddComponent<Image>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = scene->CreateObject("Content", view);
  // Hung from the top edge of the view and 900 high. The view shows 300, which leaves 600 to
  // scroll, so the offsets of 60 and 110 below reach no limit.
  content->rect = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 900}};
  scroll->content = content;
  GameObject* row = Box("Row", content, {}, {400, 100});
  row->rect.anchorMin = row->rect.anchorMax = {0.5f, 1};
  // The view is 300 high around 0, so its top is at 150, and 150 - 250 = -100.
  row->rect.anchoredPosition = {0, -250};  // centred 250 below the top: canvas y -100
  auto* button = row->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  scene->Begin();
  EventSystem events(*scene);

  events.PointerDown(Screen(0, -100));
  EXPECT_EQ(events.pressedObject(), row);
  // The row's button takes the press but no drags, so the drag goes to the ScrollRect on an object
  // above it.
  EXPECT_EQ(events.dragObject(), view);
  // This move of 40 passes the threshold and starts the drag at y -60 without shifting the
  // content. The next one, to y 0, shifts it by 60.
  events.PointerMove(Screen(0, -60));
  events.PointerMove(Screen(0, 0));
  EXPECT_TRUE(scroll->dragging());
  // The drag starts where the threshold was passed, as in the engine we imitate.
  EXPECT_EQ(content->rect.anchoredPosition.y, 60.0f) << "the content follows the finger up";
  // The button lost its press when the drag began, so the release below has nothing to click.
  EXPECT_EQ(events.pressedObject(), nullptr);
  events.PointerUp(Screen(0, -100));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(scroll->dragging());

  // A wheel over the list scrolls it too.
  events.Scroll(Screen(0, 0), {0, 50});
  // The wheel adds its 50 to the 60 left by the drag.
  EXPECT_EQ(content->rect.anchoredPosition.y, 110.0f);
}

TEST_F(UIEventSystemTest, HigherSortingOrderCanvasesLieOnTopAndDestroyedTargetsDropOut) {
  GameObject* overlay = scene->CreateObject("Overlay");
  auto* overlayCanvas = overlay->AddComponent<Canvas>();
  GameObject* low = Box("Low", nullptr, {}, {300, 300});
  low->AddComponent<Button>();
  GameObject* high = scene->CreateObject("High", overlay);
  // The same size as Low, so both cover the centre and the canvas order alone decides the hit.
  high->rect.sizeDelta = {300, 300};
  high->AddComponent<Button>();
  scene->Begin();
  EventSystem events(*scene);

  EXPECT_EQ(events.RaycastScreen(Screen(0, 0)), high) << "equal orders: the later root is on top";
  overlayCanvas->sortingOrder = -1;
  EXPECT_EQ(events.RaycastScreen(Screen(0, 0)), low);
  // Listed from back to front: the overlay, now at -1, comes before the fixture's canvas.
  EXPECT_EQ(events.CanvasRoots(), (std::vector<GameObject*>{overlay, canvas}));
  overlay->SetActive(false);
  // 5 would put the overlay on top if it were active, so the hit on Low shows that the inactive
  // state wins.
  overlayCanvas->sortingOrder = 5;
  EXPECT_EQ(events.RaycastScreen(Screen(0, 0)), low) << "an inactive canvas takes nothing";

  Log log;
  GameObject* slot = Box("Slot", nullptr, {0, 400}, {100, 100});
  slot->AddComponent<SlotProbe>(&log, "s");
  events.PointerDown(Screen(0, 400));
  events.PointerMove(Screen(40, 400));
  // Destroyed while it is both the pressed and the dragged object. The later move and release must
  // not call into it, so the log gets no up and no end.
  scene->Destroy(slot);
  Step();
  events.PointerMove(Screen(60, 400));
  events.PointerUp(Screen(60, 400));
  EXPECT_EQ(log, (Log{"s:down@540", "s:begin@580", "s:drag@580"})) << "nothing reaches a destroyed slot";
  EXPECT_FALSE(events.pressed());
}

TEST_F(UIEventSystemTest, TappingAFieldGivesItTheKeyboardAndTappingElsewhereEndsTheEdit) {
  // Covers the whole canvas, so a tap beside the field still hits some UI. The field is made after
  // it and lies on top.
  Box("Background", nullptr, {}, {1080, 1920})->AddComponent<Image>();
  GameObject* fo = Box("Name", nullptr, {0, 300}, {400, 80});
  auto* field = fo->AddComponent<InputField>();
  field->characterLimit = 4;
  std::vector<std::string> ends;
  field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
  scene->Begin();
  EventSystem events(*scene);

  EXPECT_FALSE(events.TypeText("x")) << "no field has the keyboard";
  events.PointerDown(Screen(0, 300));
  events.PointerUp(Screen(0, 300));
  EXPECT_EQ(events.focusedInput(), field);
  // "Nova!" has five characters and the limit is 4, so the field takes "Nova"; the backspace then
  // leaves "Nov".
  EXPECT_TRUE(events.TypeText("Nova!"));
  EXPECT_TRUE(events.Backspace());
  EXPECT_EQ(field->text(), "Nov");

  events.PointerDown(Screen(0, -400));  // the background
  // Checked before the release: the press elsewhere is what ends the edit and reports the text.
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"Nov"});
  events.PointerUp(Screen(0, -400));
  EXPECT_EQ(events.focusedInput(), nullptr);
  EXPECT_FALSE(events.Submit());

  events.PointerDown(Screen(0, 300));
  events.PointerUp(Screen(0, 300));
  EXPECT_TRUE(events.Submit());
  // The field kept its text, so the second edit, with nothing typed, reports "Nov" again.
  EXPECT_EQ(ends, (std::vector<std::string>{"Nov", "Nov"}));
  EXPECT_EQ(events.focusedInput(), nullptr) << "submitting drops the keyboard";
}
