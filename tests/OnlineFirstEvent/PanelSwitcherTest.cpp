// The online event screen's switchboard: each operation flips its own panel and nothing else,
// and the visual options never open under the visual-type panel.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "SceneHarness.h"

namespace {

using Switch = OpenClose_OnlineFirst_Panel;
using PanelField = Engine::GameObject* Switch::*;

// Pairs one switchboard operation with the single panel it must flip. The lambdas capture nothing,
// so they convert to the plain function pointer, and the pointer to member lets a test read the
// panel from whichever Switch it holds.
struct Op {
  const char* name;
  void (*open)(Switch&);
  PanelField panel;
};
// Open_Visual_Type_Panel is left out on purpose: it flips both visual_Type_Panel and animationGo,
// so it would fail the one-operation, one-panel check and has a test of its own.
const Op kOps[] = {
    {"OpenHire_Gun_ScientistLearnPanel", [](Switch& s) { s.OpenHire_Gun_ScientistLearnPanel(); },
     &Switch::hire_Gun_Scientist_LearnPanel},
    {"Open_RwrdContracts_Panel", [](Switch& s) { s.Open_RwrdContracts_Panel(); }, &Switch::rewardContract_LearnPanel},
    {"Open_Rate_Panel", [](Switch& s) { s.Open_Rate_Panel(); }, &Switch::rate_LearnPanel},
    {"Open_ChooseBullet_Panel", [](Switch& s) { s.Open_ChooseBullet_Panel(); }, &Switch::bulletChosePanel_LearnPanel},
    {"Open_Prestige_Panel", [](Switch& s) { s.Open_Prestige_Panel(); }, &Switch::prestige_Panel},
    {"Open_Offline_Prestige_Panel", [](Switch& s) { s.Open_Offline_Prestige_Panel(); }, &Switch::prestige_offline_Panel},
    {"Open_Visual_Panel", [](Switch& s) { s.Open_Visual_Panel(); }, &Switch::visual_Panel},
    {"Open_LohProtonInfo_Panel", [](Switch& s) { s.Open_LohProtonInfo_Panel(); }, &Switch::lohProtonInfo_Panel},
    {"Open_OnlineOne_5x60sec_Panel", [](Switch& s) { s.Open_OnlineOne_5x60sec_Panel(); }, &Switch::OnlineOne_5x60sec_Panel},
};
// The order here fixes the index of each panel in States(). A panel named in kOps has to be listed
// here too, because SetUp creates objects just for these fields and Shown() dereferences the field
// without a null check.
const PanelField kAllPanels[] = {
    &Switch::hire_Gun_Scientist_LearnPanel, &Switch::rewardContract_LearnPanel, &Switch::rate_LearnPanel,
    &Switch::bulletChosePanel_LearnPanel,   &Switch::prestige_Panel,            &Switch::prestige_offline_Panel,
    &Switch::visual_Panel,                  &Switch::lohProtonInfo_Panel,       &Switch::OnlineOne_5x60sec_Panel,
    &Switch::visual_Type_Panel,             &Switch::animationGo,
};

struct PanelSwitcherTest : ::testing::Test {
  SceneHarness h;
  Switch* sw = nullptr;

  void SetUp() override {
    h.NewScene();
    Engine::GameObject* root = h.scene->CreateObject("OnlineFirstPanels");
    sw = root->AddComponent<Switch>();
    int n = 0;
    for (PanelField f : kAllPanels) {
      Engine::GameObject* p = h.scene->CreateObject("panel" + std::to_string(n++), root);
      // Each panel starts hidden, so the first call of an operation has to show it and the second
      // has to hide it.
      p->SetActive(false);
      sw->*f = p;
    }
    h.Begin();
  }

  bool Shown(PanelField f) const { return (sw->*f)->activeSelf(); }
  // A snapshot of every listed panel, which lets one comparison catch a side effect on a panel the
  // operation has no business with.
  std::vector<bool> States() const {
    std::vector<bool> s;
    for (PanelField f : kAllPanels) s.push_back(Shown(f));
    return s;
  }
};

TEST_F(PanelSwitcherTest, EachOperationTogglesOnlyItsPanel) {
  for (const Op& op : kOps) {
    SCOPED_TRACE(op.name);
    // Taken before the call, so the expectation is the present state with just this operation's
    // entry changed to shown.
    std::vector<bool> expected = States();
    op.open(*sw);
    for (size_t i = 0; i < std::size(kAllPanels); ++i) {
      if (kAllPanels[i] == op.panel) {
        EXPECT_TRUE(Shown(kAllPanels[i]));
        expected[i] = true;
      }
    }
    EXPECT_EQ(States(), expected);
    op.open(*sw);
    EXPECT_FALSE(Shown(op.panel));
  }
  // Inside the loop the closing call is checked on its own panel alone, and the next snapshot
  // would absorb anything else left open. This last comparison catches such leftovers.
  EXPECT_EQ(States(), std::vector<bool>(std::size(kAllPanels), false));
}

TEST_F(PanelSwitcherTest, VisualTypePanelTogglesItselfAndTheAnimationApart) {
  // The animation starts on while the panel is hidden, so the two run in opposite phase:
  // hidden/on, shown/off, hidden/on. Code that gave both objects the same state would fail here.
  sw->animationGo->SetActive(true);
  sw->Open_Visual_Type_Panel();
  EXPECT_TRUE(sw->visual_Type_Panel->activeSelf());
  EXPECT_FALSE(sw->animationGo->activeSelf());
  sw->Open_Visual_Type_Panel();
  EXPECT_FALSE(sw->visual_Type_Panel->activeSelf());
  EXPECT_TRUE(sw->animationGo->activeSelf());
}

TEST_F(PanelSwitcherTest, OpeningVisualOptionsClosesTheVisualTypePanelOverThem) {
  struct Case {
    const char* name;
    bool visualShown, typeShown, animShown;
    bool visualAfter, typeAfter, animAfter;
  };
  // The first two rows differ in the animation's starting state, and it ends true from false and
  // false from true, which proves it is flipped and not set to a fixed value.
  const Case cases[] = {
      // Opening over a shown type panel hides it and flips the animation.
      {"open over type panel", false, true, false, true, false, true},
      {"open over type panel, animation on", false, true, true, true, false, false},
      // Opening with the type panel hidden, or closing the options, leaves both alone.
      {"open alone", false, false, true, true, false, true},
      {"close with type panel shown", true, true, false, false, true, false},
      {"close alone", true, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three states are written directly, so a case doesn't depend on what the one before it
    // left behind.
    sw->visual_Panel->SetActive(c.visualShown);
    sw->visual_Type_Panel->SetActive(c.typeShown);
    sw->animationGo->SetActive(c.animShown);
    sw->Open_Visual_Panel();
    EXPECT_EQ(sw->visual_Panel->activeSelf(), c.visualAfter);
    EXPECT_EQ(sw->visual_Type_Panel->activeSelf(), c.typeAfter);
    EXPECT_EQ(sw->animationGo->activeSelf(), c.animAfter);
  }
}

TEST_F(PanelSwitcherTest, FirstStartedSwitchboardStaysRegisteredUntilDestroyed) {
  // This second switchboard competes for the static instance. Its StartBlock runs while the first
  // one is registered and must not replace it.
  Switch* second = h.scene->CreateObject("other")->AddComponent<Switch>();
  sw->StartBlock();
  second->StartBlock();
  EXPECT_EQ(Switch::instance, sw);
  sw->StartBlock();
  EXPECT_EQ(Switch::instance, sw);

  h.scene->Destroy(sw->gameObject());
  // The check waits for one step after Destroy, so the release of the instance need not be
  // immediate.
  h.Step(0.02);
  EXPECT_EQ(Switch::instance, nullptr);
  // With the instance empty again, the same call that was ignored before now registers the second
  // switchboard.
  second->StartBlock();
  EXPECT_EQ(Switch::instance, second);
}

TEST_F(PanelSwitcherTest, APanelMissingFromTheLayoutIsSkipped) {
  // Without a type panel there is nothing to close, so opening the visual options must also leave
  // the animation hidden.
  sw->visual_Type_Panel = nullptr;
  sw->Open_Visual_Panel();
  EXPECT_TRUE(sw->visual_Panel->activeSelf());
  EXPECT_FALSE(sw->animationGo->activeSelf());
  sw->rate_LearnPanel = nullptr;
  sw->Open_Rate_Panel();
  // The two flips are independent: the missing type panel is skipped, yet the animation still goes
  // from hidden to shown.
  sw->Open_Visual_Type_Panel();
  EXPECT_TRUE(sw->animationGo->activeSelf());
}

TEST(PanelSwitcherInMainScene, TheLoaderRegistersTheHubsSwitchboard) {
  MainSceneHarness m;
  m.BuildMain();
  m.Begin();
  // Without this check the comparison below could pass with both pointers null.
  ASSERT_NE(m.hub->openCloseOnline, nullptr);
  EXPECT_EQ(Switch::instance, m.hub->openCloseOnline);
}

}  // namespace
