// The window's mouse and keys through the engine's EventSystem, in window pixels.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/IDragHandler.h"
#include "Engine/UI/IPointerUpHandler.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "FrontendTestSupport.h"
#include "frontend/InputMapper.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;

// Writes what it receives, with the screen positions.
class Recorder : public Engine::Component,
                 public Engine::IPointerClickHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IDragHandler {
 public:
  // Recorders may share one log, so the order of its lines is the order of the calls across all
  // the objects in the scene. The log is borrowed and belongs to the fixture.
  explicit Recorder(std::vector<std::string>* log, std::string id) : log_(log), id_(std::move(id)) {}
  void OnPointerClick(Vector2 p) override { Add("click", p); }
  void OnPointerUp(Vector2 p) override { Add("up", p); }
  void OnBeginDrag(Vector2 p) override { Add("begin", p); }
  void OnDrag(Vector2 p) override { Add("drag", p); }
  void OnEndDrag(Vector2 p) override { Add("end", p); }

 private:
  // Positions are cut to whole numbers, which gives lines such as "a:drag@580,970" that compare
  // exactly.
  void Add(const char* what, Vector2 p) {
    log_->push_back(id_ + ":" + what + "@" + std::to_string(static_cast<int>(p.x)) + "," +
                    std::to_string(static_cast<int>(p.y)));
  }
  std::vector<std::string>* log_;
  std::string id_;
};

// At 540 x 960 a window pixel is two screen pixels and two canvas units; the canvas centre is
// the window point (270, 480) and the screen point (540, 960).
class InputMapperTest : public ::testing::Test {
 protected:
  // A mapper starts without the fixture's mapping, so it is handed over here, before any test
  // sends an event in window pixels.
  InputMapperTest() : root(f.Canvas("Canvas")), input(*f.scene) { input.SetMapping(f.mapping); }
  // Slots are 180 units wide, so two of them at -100 and 100 cover -190 to -10 and 10 to 190 and
  // do not overlap.
  GameObject* Slot(const char* id, float canvasX) {
    GameObject* o = f.Box(id, root, {canvasX, 0}, {180, 180});
    f.Picture(o);
    o->AddComponent<Recorder>(&log, id);
    return o;
  }
  // Window point of a canvas point.
  static Vector2 W(float cx, float cy = 0) { return {270.0f + cx / 2.0f, 480.0f - cy / 2.0f}; }
  void Down(Vector2 w) { input.MouseDown(w.x, w.y); }
  void Move(Vector2 w) { input.MouseMove(w.x, w.y); }
  void Up(Vector2 w) { input.MouseUp(w.x, w.y); }

  // Has to stay ahead of root and input: members are initialised in declaration order, and both
  // are built from this scene. Destruction runs the other way, so the mapper is gone before the
  // scene it refers to.
  FrontendTest::SceneFixture f;
  GameObject* root;
  Frontend::InputMapper input;
  std::vector<std::string> log;
};

// Up is reported before click, and both carry the release point: canvas x 8 is window x 274, which
// is screen x 548. No begin or drag line may appear.
TEST_F(InputMapperTest, ATapUnderTheDragThresholdClicks) {
  Slot("a", 0);
  f.scene->Begin();
  Down(W(0));
  Move(W(8));  // 4 window pixels are 8 screen pixels: under the phone's 10
  Up(W(8));
  EXPECT_EQ(log, (std::vector<std::string>{"a:up@548,960", "a:click@548,960"}));
}

// The first move goes 20 screen pixels, past the threshold, so begin and drag both fire at the new
// point 460 and not at the press point 440. Canvas (40, 10) is window (290, 475) and screen (580,
// 970): y grows downwards in the window and upwards on the screen. The release adds up and then
// end, without another drag, and slot b hears nothing.
TEST_F(InputMapperTest, DragsArriveInScreenPixels) {
  Slot("a", -100);
  Slot("b", 100);
  f.scene->Begin();
  Down(W(-100));
  Move(W(-80));
  Move(W(40, 10));
  Up(W(100, 10));  // released over the other slot: no tap
  EXPECT_EQ(log, (std::vector<std::string>{"a:begin@460,960", "a:drag@460,960", "a:drag@580,970", "a:up@640,970",
                                           "a:end@640,970"}));
  EXPECT_FALSE(input.events().dragging());
}

TEST_F(InputMapperTest, ScaledWindowsMapToTheSameTargets) {
  // The same layout in a window twice as large: the same canvas points, the same objects.
  FrontendTest::SceneFixture big(1080, 1920);
  GameObject* canvas = big.Canvas("Canvas");
  GameObject* a = big.Box("A", canvas, {-200, 300}, {100, 100});
  big.Picture(a);
  auto* button = a->AddComponent<Engine::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // Made after the larger fixture and bound to its scene, so the mapper of the base fixture takes
  // no part in these presses.
  Frontend::InputMapper bigInput(*big.scene);
  bigInput.SetMapping(big.mapping);
  big.scene->Begin();
  // Canvas (-200, 300) is window (540 - 200, 960 - 300) here: one window pixel per unit.
  bigInput.MouseDown(340.0f, 660.0f);
  bigInput.MouseUp(340.0f, 660.0f);
  EXPECT_EQ(clicks, 1);
  // The button covers canvas x from -250 to -150. Window x 400 is canvas -140, ten units past its
  // right edge.
  bigInput.MouseDown(340.0f + 60.0f, 660.0f);
  bigInput.MouseUp(340.0f + 60.0f, 660.0f);
  EXPECT_EQ(clicks, 1) << "just outside";
}

// The button handles taps but not drags, so a drag that starts on it goes to the nearest parent
// that does, the list.
TEST_F(InputMapperTest, ADragTakenByAParentCancelsTheChildsTap) {
  GameObject* list = f.Box("List", root, {0, 0}, {600, 600});
  f.Picture(list);
  list->AddComponent<Recorder>(&log, "list");
  GameObject* item = f.Box("Item", list, {0, 0}, {200, 100});
  f.Picture(item);
  auto* button = item->AddComponent<Engine::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  f.scene->Begin();
  Down(W(0));
  Up(W(0));
  EXPECT_EQ(clicks, 1);
  // Drops whatever the plain tap wrote, so the last comparison sees the drag alone.
  log.clear();
  Down(W(0));
  Move(W(0, 40));
  EXPECT_EQ(input.pressedObject(), nullptr) << "the press is over: no pressed look";
  Up(W(0, 40));
  EXPECT_EQ(clicks, 1);
  // The list gets no up line, because the press belonged to the item and ended when the list took
  // the drag.
  EXPECT_EQ(log, (std::vector<std::string>{"list:begin@540,1000", "list:drag@540,1000", "list:end@540,1000"}));
}

// Cancel sends up and end at the last known point, canvas 30 or screen 570. The release that
// follows finds no gesture and adds no line.
TEST_F(InputMapperTest, FocusLostEndsTheGestureWithoutATap) {
  Slot("a", 0);
  f.scene->Begin();
  Down(W(0));
  Move(W(30));
  input.Cancel();
  Up(W(30));
  EXPECT_EQ(log, (std::vector<std::string>{"a:begin@570,960", "a:drag@570,960", "a:up@570,960", "a:end@570,960"}));
}

TEST_F(InputMapperTest, TypingGoesToTheFieldBeingEdited) {
  GameObject* fieldObj = f.Box("Field", root, {0, 200}, {400, 100});
  f.Picture(fieldObj);
  auto* field = fieldObj->AddComponent<Engine::InputField>();
  // The limit counts characters and not bytes: two are in after the first text, so the second
  // gives three of its four and the last "!" is dropped. Text still returns true for a text that
  // was cut short.
  field->characterLimit = 5;
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
  Slot("elsewhere", 0);
  f.scene->Begin();
  EXPECT_FALSE(input.Text("x")) << "no field is being edited";
  Down(W(0, 200));
  Up(W(0, 200));
  // Fatal on purpose, since the typing checks that follow mean nothing unless the tap gave this
  // field the focus.
  ASSERT_EQ(input.focusedField(), field);
  EXPECT_TRUE(input.Text("Añ"));
  EXPECT_TRUE(input.Text("Яz!!"));  // the limit keeps five characters
  EXPECT_EQ(field->text(), "AñЯz!");
  EXPECT_TRUE(input.Backspace());
  EXPECT_EQ(field->text(), "AñЯz");
  // Escape ends the edit (and reports it, so the panel stays open); the next Escape does not.
  EXPECT_TRUE(input.Escape());
  EXPECT_EQ(ended, (std::vector<std::string>{"AñЯz"}));
  EXPECT_FALSE(input.Escape());
  // A press elsewhere ends an edit too; Enter submits.
  Down(W(0, 200));
  Up(W(0, 200));
  EXPECT_TRUE(input.Enter());
  // One report came from Escape and one from Enter. The Escape that found no edit open added none.
  EXPECT_EQ(ended.size(), 2u);
  Down(W(0, 200));
  Up(W(0, 200));
  // The press alone ends the edit, before any release, so the field is already unfocused in the
  // next check.
  Down(W(0, 0));
  EXPECT_EQ(input.focusedField(), nullptr);
  EXPECT_EQ(ended.size(), 3u);
  Up(W(0, 0));
}

// The slider spans canvas -200 to 200, so a press at -100 gives 100 / 400 = 0.25 and a move to 100
// gives 0.75. At 500 the pointer has left the slider, yet the drag still holds it and the value
// stops at 1.
TEST_F(InputMapperTest, SliderFollowsPressAndDrag) {
  GameObject* s = f.Box("Slider", root, {0, 0}, {400, 40});
  f.Picture(s);
  auto* slider = s->AddComponent<Engine::Slider>();
  f.scene->Begin();
  Down(W(-100));
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  Move(W(100));
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  Move(W(500));
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  Up(W(500));
}

TEST_F(InputMapperTest, WheelScrollsTheViewUnderThePointer) {
  GameObject* view = f.Box("View", root, {0, 0}, {400, 400});
  f.Picture(view);
  auto* scroll = view->AddComponent<Engine::ScrollRect>();
  scroll->horizontal = false;
  // Without limits at the content's edges the offsets are plain multiples of the wheel step.
  scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
  GameObject* content = f.Box("Content", view, {0, 0}, {400, 1200});
  scroll->content = content;
  f.scene->Begin();
  input.wheelStep = 50.0f;
  const Vector2 over = W(0);
  input.Wheel(over.x, over.y, 0.0f, -2.0f);  // towards the player: further down the list
  // Two notches down at 50 units each raise the content by 100; the notch back up takes 50 off
  // again.
  EXPECT_FLOAT_EQ(content->rect.anchoredPosition.y, 100.0f);
  input.Wheel(over.x, over.y, 0.0f, 1.0f);
  EXPECT_FLOAT_EQ(content->rect.anchoredPosition.y, 50.0f);
  // Canvas x 800 is window x 670, well outside the view's 400 units, so the content must stay at
  // 50.
  const Vector2 away = W(800);
  input.Wheel(away.x, away.y, 0.0f, 1.0f);
  EXPECT_FLOAT_EQ(content->rect.anchoredPosition.y, 50.0f);
}

}  // namespace
