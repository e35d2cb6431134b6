/*
 * Builds small UI trees with the fixture's Box helper, drives the widgets through their public
 * calls and checks the resulting values, return codes and callbacks. Most tests attach lambdas
 * that append to a local vector or counter, so one comparison shows how many notifications came,
 * in what order and with what value. Several checks come in pairs: a change made by code and the
 * same change made by the user's path, which the interactable flag can refuse. Tests that depend
 * on a running scene call Begin first, and those that destroy something call Step before looking
 * at the result.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "UITestSupport.h"

using namespace Engine;

namespace {

class UIWidgetsTest : public UITest::UIFixture {};

// A receiver whose listener must stop once it is destroyed.
class ClickCounter : public Component {
 public:
  int clicks = 0;
  // Registers this component as the listener's owner. The owner is what RemoveListener matches and
  // what ties the listener's life to the component. Calling Listen twice adds two separate
  // listeners, so one press then counts twice.
  void Listen(Button& b) {
    b.onClick.AddListener(this, [this] { ++clicks; });
  }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Button

TEST_F(UIWidgetsTest, ButtonPressRunsListenersOnlyWhenPressable) {
  struct Case {
    const char* name;
    bool interactable;
    bool objectActive;
    bool parentActive;
    bool componentEnabled;
    // The two group fields belong to the inner CanvasGroup on the panel. The last group field
    // belongs to the outer one, which can lock the button through the panel unless the inner group
    // ignores its parents.
    bool groupInteractable;
    bool groupIgnoresParents;
    bool outerGroupInteractable;
    bool runs;
  };
  // The first row is the baseline that runs. The next six each change one condition and expect a
  // refusal. The last row locks the outer group but sets the inner group's ignoreParentGroups, so
  // the press goes through again.
  const Case cases[] = {
      {"all on", true, true, true, true, true, false, true, true},
      {"not interactable", false, true, true, true, true, false, true, false},
      {"object inactive", true, false, true, true, true, false, true, false},
      {"parent inactive", true, true, false, true, true, false, true, false},
      {"component disabled", true, true, true, false, true, false, true, false},
      {"group locks", true, true, true, true, false, false, true, false},
      {"outer group locks through", true, true, true, true, true, false, false, false},
      {"inner group ignores the locked outer one", true, true, true, true, true, true, false, true},
  };
  scene->Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* outer = Box("Outer", nullptr, {}, {500, 500});
    outer->AddComponent<CanvasGroup>()->interactable = c.outerGroupInteractable;
    GameObject* panel = Box("Panel", outer, {}, {400, 400});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->interactable = c.groupInteractable;
    group->ignoreParentGroups = c.groupIgnoresParents;
    GameObject* bo = Box("Button", panel, {}, {100, 50});
    auto* button = bo->AddComponent<Button>();
    int runs = 0;
    // The listeners add different amounts so that the sum tells which of them ran: 11 means each
    // ran once, while 1 or 10 would mean that only one did.
    button->onClick.AddListener([&] { ++runs; });
    button->onClick.AddListener([&] { runs += 10; });

    // The states are applied after the whole tree is built and the scene is running, so the press
    // has to judge the current state and not the one at creation.
    button->interactable = c.interactable;
    bo->SetActive(c.objectActive);
    panel->SetActive(c.parentActive);
    button->SetEnabled(c.componentEnabled);

    // The return value and the listeners must agree: a refused press returns false and leaves runs
    // at 0.
    EXPECT_EQ(button->Press(), c.runs);
    EXPECT_EQ(runs, c.runs ? 11 : 0) << "both listeners run, in order, or none";
    // Each case builds its own tree, so the old one is destroyed and the scene stepped before the
    // next case starts.
    scene->Destroy(outer);
    Step();
  }
}

TEST_F(UIWidgetsTest, ButtonListenersAreRemovedByOwnerAndDroppedWhenTheOwnerIsDestroyed) {
  GameObject* bo = Box("Button", nullptr, {}, {100, 50});
  auto* button = bo->AddComponent<Button>();
  auto* kept = Box("Kept", nullptr, {}, {})->AddComponent<ClickCounter>();
  auto* removed = Box("Removed", nullptr, {}, {})->AddComponent<ClickCounter>();
  auto* destroyed = Box("Destroyed", nullptr, {}, {})->AddComponent<ClickCounter>();
  kept->Listen(*button);
  removed->Listen(*button);
  // The second registration is deliberate. There are now four listeners: one for kept, two for
  // removed and one for destroyed. Removing by owner must take both of the middle ones and leave
  // 2.
  removed->Listen(*button);
  destroyed->Listen(*button);
  scene->Begin();

  button->onClick.RemoveListener(removed);
  EXPECT_EQ(button->onClick.GetListenerCount(), 2) << "both of the owner's listeners go";
  // This points into the component itself, so it is read only before the component's object is
  // destroyed below.
  int* destroyedClicks = &destroyed->clicks;
  EXPECT_TRUE(button->Press());
  EXPECT_EQ(*destroyedClicks, 1);

  // Nobody calls RemoveListener for this owner. The listener has to go because its owner is gone,
  // otherwise the next press would run a lambda holding a dangling this.
  scene->Destroy(destroyed->gameObject());
  Step();
  EXPECT_EQ(button->onClick.GetListenerCount(), 1) << "a destroyed owner's listener is forgotten";
  EXPECT_TRUE(button->Press());
  // kept heard both presses so far. removed stayed at 0 because its listeners were taken off
  // before the first press.
  EXPECT_EQ(kept->clicks, 2);
  EXPECT_EQ(removed->clicks, 0);

  button->onClick.RemoveAllListeners();
  EXPECT_TRUE(button->Press()) << "a press with no listeners still counts as a press";
  EXPECT_EQ(kept->clicks, 2);
}

TEST_F(UIWidgetsTest, ListenersAddedOrRemovedDuringAClickTakeEffectFromTheNextClick) {
  auto* button = Box("Button", nullptr, {}, {100, 50})->AddComponent<Button>();
  std::vector<std::string> calls;
  // Only the address of this int matters: it serves as an owner key for AddListener and
  // RemoveListener, which shows that an owner need not be a component here.
  int owner = 0;
  // This listener changes the list while the list is being run. The lambda it adds must not run in
  // the same press, and the owned listener it removes must still run, which gives exactly "first"
  // and then "owned".
  button->onClick.AddListener([&] {
    calls.push_back("first");
    button->onClick.AddListener([&] { calls.push_back("added"); });
    button->onClick.RemoveListener(&owner);
  });
  button->onClick.AddListener(&owner, [&] { calls.push_back("owned"); });
  button->Press();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "owned"}));
  calls.clear();
  // Clears both the first listener and the one it added during the press. Without this the second
  // press would record their calls next to "again".
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([&] { calls.push_back("again"); });
  button->Press();
  EXPECT_EQ(calls, (std::vector<std::string>{"again"}));
}

// ---------------------------------------------------------------------------------------------
// Toggle

TEST_F(UIWidgetsTest, ToggleNotifiesOnEveryChangeByCodeOrTapAndNeverForTheSameValue) {
  GameObject* to = Box("Toggle", nullptr, {}, {100, 100});
  auto* toggle = to->AddComponent<Toggle>();
  auto* check = Box("Check", to, {}, {80, 80})->AddComponent<Image>();
  // The graphic is the image the toggle switches on and off with its value, so check->enabled()
  // stands for what the player sees.
  toggle->graphic = check;
  scene->Begin();
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

  toggle->SetIsOn(false);  // already off
  EXPECT_TRUE(seen.empty());
  toggle->SetIsOn(true);
  // Setting the same value again must add nothing, so the list below holds a single true.
  toggle->SetIsOn(true);
  EXPECT_EQ(seen, std::vector<bool>{true});
  EXPECT_TRUE(check->enabled()) << "the check mark shows while on";

  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->enabled()) << "silent changes still update the picture";
  EXPECT_EQ(seen.size(), 1u);

  // The toggle was silently switched off above, so this press turns it on. The list then holds two
  // trues in a row, because the silent false between them was not reported.
  EXPECT_TRUE(toggle->Press());
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
  // The flag blocks only the user's path: Press returns false and leaves the value on, while
  // SetIsOn below still switches it off and notifies.
  toggle->interactable = false;
  EXPECT_FALSE(toggle->Press());
  EXPECT_TRUE(toggle->isOn());
  toggle->SetIsOn(false);  // code may still change a locked toggle
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
}

TEST_F(UIWidgetsTest, ToggleGroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
  GameObject* go = Box("Group", nullptr, {}, {300, 100});
  auto* group = go->AddComponent<ToggleGroup>();
  Toggle* t[3];
  std::vector<std::string> events;
  for (int i = 0; i < 3; ++i) {
    t[i] = Box("T" + std::to_string(i), go, {}, {100, 100})->AddComponent<Toggle>();
    t[i]->SetGroup(group);
    // Records events as index plus sign, such as "0+" for the first toggle going on. The index is
    // captured by value because the loop variable changes and ends before the callbacks run, while
    // events outlives them.
    t[i]->onValueChanged.AddListener([&events, i](bool on) {
      events.push_back(std::to_string(i) + (on ? "+" : "-"));
    });
  }
  scene->Begin();
  // All three toggles are off up to here. With switching off not allowed, the group turns on the
  // first one and does so with a callback.
  Step();  // the group's Start: one must be on
  EXPECT_TRUE(t[0]->isOn());
  EXPECT_EQ(events, std::vector<std::string>{"0+"});

  events.clear();
  t[2]->SetIsOn(true);
  EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"})) << "the others go off first, with callbacks";
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{t[2]});

  events.clear();
  // The group refuses to be left with nothing on. The toggle ends up on again and reports "2+", so
  // a listener can get a true although the value was already true before the call.
  t[2]->SetIsOn(false);
  EXPECT_TRUE(t[2]->isOn()) << "the last one on stays on";
  EXPECT_EQ(events, std::vector<std::string>{"2+"});
  // A tap on the only active toggle counts as a press and returns true, but the toggle stays on
  // just as it does for SetIsOn(false).
  EXPECT_TRUE(t[2]->Press());
  EXPECT_TRUE(t[2]->isOn());

  group->allowSwitchOff = true;
  events.clear();
  t[2]->SetIsOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(events, std::vector<std::string>{"2-"});

  // Permission to switch everything off does not permit two toggles on at once: silently turning
  // on the first one still turns the second one off.
  t[1]->SetIsOnWithoutNotify(true);
  t[0]->SetIsOnWithoutNotify(true);
  EXPECT_FALSE(t[1]->isOn()) << "silent changes keep the group's rule too";
  events.clear();
  // The false argument asks for no callbacks, so the first toggle goes off and events stays empty.
  group->SetAllTogglesOff(false);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_TRUE(events.empty());

  // A destroyed member leaves the group; a destroyed group leaves its members ungrouped.
  scene->Destroy(t[1]->gameObject());
  Step();
  EXPECT_EQ(group->toggles().size(), 2u);
  // Destroys only the group component, not its object, so the remaining toggles live on and must
  // see a null group instead of a stale pointer.
  scene->Destroy(group);
  Step();
  EXPECT_EQ(t[0]->group(), nullptr);
  // With no group left, turning on one toggle no longer turns off the other.
  t[0]->SetIsOn(true);
  t[2]->SetIsOn(true);
  EXPECT_TRUE(t[0]->isOn() && t[2]->isOn());
}

// ---------------------------------------------------------------------------------------------
// Slider

TEST_F(UIWidgetsTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
  struct Case {
    float min, max;
    bool whole;
    // start is set silently before the change, input goes through SetValue, and expected is both
    // the final value and, when fires is true, the one value reported.
    float start, input, expected;
    bool fires;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // An input of 4.4 in whole-number mode rounds to 4, which is the start value, so nothing fires.
  // Negative infinity clamps to the lower end like any too small number, while NaN is ignored and
  // leaves 0.5 in place.
  const Case cases[] = {
      {0, 1, false, 0.0f, 0.25f, 0.25f, true},
      {0, 1, false, 0.0f, 2.0f, 1.0f, true},
      {0, 1, false, 0.5f, -3.0f, 0.0f, true},
      {0, 1, false, 1.0f, 7.0f, 1.0f, false},  // clamped to what it already is
      {0, 10, true, 0.0f, 2.5f, 2.0f, true},   // half to even
      {0, 10, true, 0.0f, 3.5f, 4.0f, true},
      {0, 10, true, 4.0f, 4.4f, 4.0f, false},
      {-5, 5, false, 0.0f, -inf, -5.0f, true},
      {0, 1, false, 0.5f, std::nanf(""), 0.5f, false},
  };
  auto* slider = Box("Slider", nullptr, {}, {400, 40})->AddComponent<Slider>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " whole " << c.whole << " input " << c.input);
    // One slider serves all cases, and the listener of the previous case refers to a vector that
    // ended with that loop pass. It has to go before any setter below can notify.
    slider->onValueChanged.RemoveAllListeners();
    // Whole-number mode is off and the range is wide while the new limits are set, so each case
    // starts from the same state whatever range the previous case left behind.
    slider->SetWholeNumbers(false);
    slider->SetMinValue(-100);
    slider->SetMaxValue(100);
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    // The start value is set silently and before the listener is added, so seen holds only what
    // SetValue reports.
    slider->SetValueWithoutNotify(c.start);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider->SetValue(c.input);
    EXPECT_EQ(slider->value(), c.expected);
    EXPECT_EQ(seen, c.fires ? std::vector<float>{c.expected} : std::vector<float>{});
  }
}

TEST_F(UIWidgetsTest, SliderRangeChangesReclampAndPointerSetsTheValueAlongItsDirection) {
  GameObject* so = Box("Slider", nullptr, {100, 0}, {400, 40});  // spans x -100..300
  auto* slider = so->AddComponent<Slider>();
  GameObject* fillArea = scene->CreateObject("FillArea", so);
  // The fill area is stretched over the whole slider, so the fill's anchors inside it can be read
  // directly as fractions of the slider's length.
  fillArea->rect.anchorMin = {0, 0};
  fillArea->rect.anchorMax = {1, 1};
  GameObject* fill = scene->CreateObject("Fill", fillArea);
  slider->fillRect = fill;
  slider->SetMaxValue(10);
  slider->SetValue(8);
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  // The value was 8 in the range 0 to 10. Lowering the maximum to 5 pulls it down to 5, and
  // listeners hear of it although nobody called SetValue.
  slider->SetMaxValue(5);
  EXPECT_EQ(slider->value(), 5.0f);
  EXPECT_EQ(seen, std::vector<float>{5.0f}) << "a range change that moves the value notifies";
  EXPECT_EQ(slider->normalizedValue(), 1.0f);
  // A normalized 0.4 in the range 0 to 5 gives the value 2, and the fill's right anchor moves to
  // the same 0.4.
  slider->SetNormalizedValue(0.4f);
  EXPECT_EQ(slider->value(), 2.0f);
  EXPECT_EQ(fill->rect.anchorMax.x, 0.4f) << "the fill runs to the value";

  struct Case {
    Slider::Direction dir;
    float x;
    float expected;
  };
  // The slider is 400 wide and starts at x -100. A point at x 200 lies 300 / 400 = 0.75 along it,
  // which gives 0.75 * 5 = 3.75 from left to right and 0.25 * 5 = 1.25 from right to left. A point
  // at x 900 lies past the end and clamps to 5.
  const Case cases[] = {
      {Slider::Direction::LeftToRight, -100.0f, 0.0f}, {Slider::Direction::LeftToRight, 200.0f, 3.75f},
      {Slider::Direction::LeftToRight, 900.0f, 5.0f},  {Slider::Direction::RightToLeft, 200.0f, 1.25f},
      {Slider::Direction::RightToLeft, 300.0f, 0.0f},
  };
  for (const Case& c : cases) {
    slider->SetDirection(c.dir);
    EXPECT_TRUE(slider->SetValueFromCanvasPoint({c.x, 0.0f}));
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << "x " << c.x;
  }
  // The last case left the direction right to left and the value 0. The fill's left anchor is one
  // minus the position, so an empty fill sits at 1, the right edge.
  EXPECT_FLOAT_EQ(fill->rect.anchorMin.x, 1.0f - 0.0f) << "a right-to-left fill grows from the right";

  slider->interactable = false;
  // In the current direction x -100 is the far end and would give 5, so a value that stays 0 shows
  // the pointer was really refused.
  EXPECT_FALSE(slider->SetValueFromCanvasPoint({-100.0f, 0.0f}));
  EXPECT_EQ(slider->value(), 0.0f);
  slider->SetValue(3);  // code is not locked out
  EXPECT_EQ(slider->value(), 3.0f);

  // Minimum and maximum are now both 5. The position would be a division by a zero width, and the
  // slider reports 0 for it.
  slider->SetMinValue(5);
  EXPECT_EQ(slider->normalizedValue(), 0.0f) << "an empty range has no position";
}

// ---------------------------------------------------------------------------------------------
// InputField

TEST_F(UIWidgetsTest, InputFieldFiltersTypingByContentTypeAndLimitInCodePoints) {
  using CT = InputField::ContentType;
  struct Case {
    const char* name;
    CT type;
    // A limit of 0 means no limit.
    int limit;
    // Each string goes in with its own AppendInput call, so a filter has to judge a new character
    // against the text already kept and not only against its own piece.
    std::vector<std::string> typed;
    std::string expected;
  };
  // In the separator case " a" loses its leading space and becomes "A", two spaces shrink to one,
  // and the apostrophe right after the space is dropped. Then "b'c" becomes "B'c", and the second
  // apostrophe of that word is dropped, leaving "A B'cd". In the invalid UTF-8 case a lone lead
  // byte at the end of one call is not kept to be joined with the next call, so only the complete
  // é is added.
  const std::vector<Case> cases = {
      {"standard keeps anything printable", CT::Standard, 0, {"a b", "\t\n", "!?"}, "a b!?"},
      {"integer: digits and one leading minus", CT::IntegerNumber, 0, {"-", "1-2", "a3", "-"}, "-123"},
      {"integer: no minus after digits", CT::IntegerNumber, 0, {"4", "-5"}, "45"},
      {"alphanumeric is ASCII only", CT::Alphanumeric, 0, {"ab_1", " Z9", "é"}, "ab1Z9"},
      {"name capitalises words", CT::Name, 0, {"jOHN", " ", "smith"}, "John Smith"},
      {"name: no leading, double or adjacent separators", CT::Name, 0, {" a", "  ", "'", "b'c", "'d"}, "A B'cd"},
      {"name: cyrillic letters get cased too", CT::Name, 0, {"иван", " ", "ПЕТРОВ"}, "Иван Петров"},
      {"name drops digits and symbols", CT::Name, 0, {"r2d2", "!"}, "Rd"},
      {"limit counts characters, not bytes", CT::Standard, 3, {"привет"}, "при"},
      {"limit with emoji", CT::Standard, 2, {"😀", "a", "b"}, "😀a"},
      {"limit across calls", CT::IntegerNumber, 4, {"12", "x", "345"}, "1234"},
      {"invalid UTF-8 bytes are skipped", CT::Standard, 0, {"a\xff\xc3", "\xc3\xa9", "\xe2\x82"}, "aé"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* field = Box("Field", nullptr, {}, {300, 60})->AddComponent<InputField>();
    // The type and the limit are set before typing, because both act on input as it arrives.
    field->contentType = c.type;
    field->characterLimit = c.limit;
    for (const std::string& s : c.typed) field->AppendInput(s);
    EXPECT_EQ(field->text(), c.expected);
    scene->Destroy(field->gameObject());
  }
}

TEST_F(UIWidgetsTest, InputFieldNotifiesEditsMirrorsItsLabelsAndEndsEditing) {
  GameObject* fo = Box("Field", nullptr, {}, {300, 60});
  auto* field = fo->AddComponent<InputField>();
  auto* label = Box("Text", fo, {}, {300, 60})->AddComponent<Text>();
  auto* hint = Box("Placeholder", fo, {}, {300, 60})->AddComponent<Text>();
  // The field writes its text into this label and shows the placeholder only while the text is
  // empty.
  field->textComponent = label;
  field->placeholder = hint;
  field->characterLimit = 5;
  scene->Begin();
  std::vector<std::string> changes, ends;
  field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
  field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
  EXPECT_TRUE(hint->enabled());

  EXPECT_TRUE(field->AppendInput("жук"));
  // Empty input changes nothing, so the call returns false and no change is reported; the list
  // below holds only the two real edits.
  EXPECT_FALSE(field->AppendInput(""));
  EXPECT_TRUE(field->Backspace());
  EXPECT_EQ(field->text(), "жу") << "backspace removes a whole character";
  EXPECT_EQ(label->text, "жу");
  EXPECT_FALSE(hint->enabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"жук", "жу"}));

  field->SetText("abcdefgh");
  EXPECT_EQ(field->text(), "abcde") << "text from code obeys the limit too";
  // The text is cut to "abcde" first and compared afterwards. The result equals the current text,
  // so the count stays at 3: two edits from typing and one from the first SetText.
  field->SetText("abcdefgh");  // same result: no change
  EXPECT_EQ(changes.size(), 3u);
  // The silent clear reports nothing but still brings the placeholder back.
  field->SetTextWithoutNotify("");
  EXPECT_EQ(changes.size(), 3u);
  EXPECT_TRUE(hint->enabled());
  EXPECT_FALSE(field->Backspace());

  field->ActivateInputField();
  EXPECT_TRUE(field->isFocused());
  field->AppendInput("ok");
  // Submitting ends the focus and reports the final text once. The deactivation that follows finds
  // no edit to end and must not report it a second time.
  field->SubmitEdit();
  EXPECT_FALSE(field->isFocused());
  field->DeactivateInputField();  // not focused any more: nothing
  EXPECT_EQ(ends, std::vector<std::string>{"ok"});

  // A locked field refuses typing, erasing and focus, and keeps its text.
  field->interactable = false;
  EXPECT_FALSE(field->AppendInput("x"));
  EXPECT_FALSE(field->Backspace());
  field->ActivateInputField();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "ok");

  field->interactable = true;
  field->ActivateInputField();
  // Deactivating the object while the field has focus must also report the end of the edit, so the
  // unchanged "ok" appears a second time in ends.
  fo->SetActive(false);
  EXPECT_FALSE(field->isFocused()) << "hiding the field ends the edit";
  EXPECT_EQ(ends, (std::vector<std::string>{"ok", "ok"}));
}

// ---------------------------------------------------------------------------------------------
// Image

TEST_F(UIWidgetsTest, ImageFillAmountIsClampedToTheUnitRange) {
  const float inf = std::numeric_limits<float>::infinity();
  // NaN counts as empty and becomes 0, so it can't reach later fill arithmetic. A tiny positive
  // amount such as 1e-30 is kept exactly and is not rounded to 0.
  const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f},  {1.5f, 1.0f},
                                           {-0.1f, 0.0f}, {inf, 1.0f}, {-inf, 0.0f}, {std::nanf(""), 0.0f},
                                           {1e-30f, 1e-30f}};
  auto* image = Box("Image", nullptr, {}, {10, 10})->AddComponent<Image>();
  EXPECT_EQ(image->fillAmount(), 1.0f) << "full by default";
  for (auto [in, out] : cases) {
    image->SetFillAmount(in);
    EXPECT_EQ(image->fillAmount(), out) << "input " << in;
  }
}
