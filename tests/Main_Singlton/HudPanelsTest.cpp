// The HUD panels in the main scene: reset countdown, sorting, antimatter breakdown, quant balance
// and where the new HUD items sit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/Corefuser.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/Little/AntimaterInfoPanel.h"
#include "Main_Singlton/Little/AntimaterInfoPanelTR.h"
#include "Main_Singlton/Little/QuantsRestVisual.h"
#include "Main_Singlton/Little/ResetGameInfoPanel.h"
#include "Main_Singlton/Little/Sorts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/GameStatics.h"
#include "Scenes/MainScene.h"
#include "Shop/GiftShops.h"
#include "Shop/LocationLoader.h"
#include "Shop/ShopPanel.h"
#include "SceneHarness.h"

namespace {

using Engine::GameObject;

// The full main scene on a memory store, with shortcuts to the reset panel, the HUD items and the
// atom slots. Each test builds its own, so panel state does not carry over.
struct HudScene : MainSceneHarness {
  GameObject* resetPanel = nullptr;
  ResetGameInfoPanel* reset = nullptr;

  // setup runs on the settings store before the scene starts.
  template <class F>
  explicit HudScene(F setup) {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    // Runs after the switch to the memory store and before the scene is built, because panels read
    // stored switches while they start; a key written later would come too late for them.
    setup();
    BuildMain();
    resetPanel = ocp->reset_Game_WarningPanel;
    // A missing panel leaves reset null, so a test can report it with an assertion instead of
    // crashing in this constructor.
    reset = resetPanel ? resetPanel->GetComponent<ResetGameInfoPanel>() : nullptr;
    scene->Frame();
  }
  HudScene() : HudScene([] {}) {}

  GameObject* Hud(const std::string& path) const { return main.hudCanvas->Find(path); }
  std::vector<Atom*>& Atoms() const { return hub->allSlots->atoms; }
};

// Raises the main timer event directly, so countdowns advance by an exact number of ticks without
// any waiting.
void Ticks(int n) {
  for (int i = 0; i < n; ++i) EventMaster::timerMain_Event.Raise();
}

TEST(HudPanelsReset, ButtonComesOnOnTheEighthTickAndEveryOpeningRestartsTheCountdown) {
  HudScene s;
  ASSERT_NE(s.reset, nullptr);
  ASSERT_NE(s.reset->resetBttn, nullptr);
  // The second pass opens the panel after a finished countdown, which shows that opening locks the
  // button and restarts the timer at 7.
  for (int opening = 0; opening < 2; ++opening) {
    s.ocp->OpenWarningResetPanel();
    ASSERT_TRUE(s.resetPanel->activeInHierarchy());
    EXPECT_FALSE(s.reset->resetBttn->interactable);
    const std::string atSeven = s.reset->timerText->text;
    EXPECT_NE(atSeven.find('7'), std::string::npos) << atSeven;
    EXPECT_FALSE(s.reset->descriptTextText->activeSelf());
    // Seven ticks are still one too few: the button stays locked and the timer text stays visible.
    // The eighth unlocks the button and swaps the timer for the description.
    Ticks(7);
    EXPECT_FALSE(s.reset->resetBttn->interactable) << "opening " << opening;
    EXPECT_NE(s.reset->timerText->text, atSeven);
    EXPECT_TRUE(s.reset->timerText->gameObject()->activeSelf());
    Ticks(1);
    EXPECT_TRUE(s.reset->resetBttn->interactable);
    EXPECT_TRUE(s.reset->descriptTextText->activeSelf());
    EXPECT_FALSE(s.reset->timerText->gameObject()->activeSelf());
    // The warning stands alone: the only texts left are the title, the warning and the button.
    std::vector<std::string> shown;
    // Hidden texts are not returned, so the timer text must be missing from this list. The
    // parent's name is added because a name such as Text or Label says little alone.
    for (const Engine::Text* t : s.resetPanel->GetComponentsInChildren<Engine::Text>()) {
      const Engine::GameObject* g = t->gameObject();
      shown.push_back((g->parent() ? g->parent()->name + "/" : "") + g->name);
    }
    // Sorted so that the comparison does not depend on the order of the objects in the panel.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"Description/Text", "ResetButton/Label", "ResetGamePanel/Title"}));
    s.ocp->CloseWarningResetPanel();
    // A closed panel no longer counts.
    Ticks(3);
    // Counting from 7, the eight ticks end at -1, and the three ticks after closing must not move
    // it.
    EXPECT_EQ(s.reset->timerNow, -1);
  }
}

TEST(HudPanelsReset, ResetButtonRunsTheFullResetOnlyAfterTheCountdown) {
  HudScene s;
  s.hub->mnPr->quant = 40;
  // Any stored key would do here: it is a marker that shows whether the settings store was wiped.
  Engine::PlayerPrefs::SetInt("displayDatas", 1);
  s.ocp->OpenWarningResetPanel();
  // A button that is not interactable refuses the press and returns false, so the reset does not
  // run and the marker key survives.
  EXPECT_FALSE(s.reset->resetBttn->Press());
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("displayDatas"));
  Ticks(8);
  ASSERT_TRUE(s.reset->resetBttn->Press());
  // The full reset wipes the settings store and keeps the quants.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("displayDatas"));
  EXPECT_EQ(s.hub->mnPr->quant, 40);
  EXPECT_FALSE(s.resetPanel->activeSelf());
  // After the reset the panel is closed and the button locked again, so another reset needs a new
  // countdown.
  EXPECT_FALSE(s.reset->resetBttn->interactable);
}

// Writes every slot, with -1 (empty) for those beyond the list, so atoms the scene started with
// cannot disturb the expected order.
void SetLevels(HudScene& s, const std::vector<int>& levels) {
  for (std::size_t i = 0; i < s.Atoms().size(); ++i) s.Atoms()[i]->AtomData(i < levels.size() ? levels[i] : -1);
}

// Reads the first n slots in order; n must not exceed the number of slots.
std::vector<int> Levels(HudScene& s, std::size_t n) {
  std::vector<int> out;
  for (std::size_t i = 0; i < n; ++i) out.push_back(s.Atoms()[i]->number);
  return out;
}

TEST(HudPanelsSort, ButtonSortsHighestFirstWithEmptySlotsLastButNotDuringAutoMerge) {
  HudScene s;
  Engine::Button* button = s.Hud("SortButton")->GetComponent<Engine::Button>();
  ASSERT_NE(button, nullptr);
  SetLevels(s, {5, -1, 3, 3});
  // While auto-merge is on, the button leaves the slots as they are. The flag is static, so it is
  // switched back by hand.
  Corefuser::autoMergeOn = true;
  button->Press();
  EXPECT_EQ(Levels(s, 4), (std::vector<int>{5, -1, 3, 3}));
  Corefuser::autoMergeOn = false;
  SetLevels(s, {5, -1, 3, 3, -1, 7});
  button->Press();
  // The seven comes from the sixth slot, and the two gaps move behind the threes. The seventh
  // entry was empty from the start.
  EXPECT_EQ(Levels(s, 7), (std::vector<int>{7, 5, 3, 3, -1, -1, -1}));
  EXPECT_TRUE(s.Atoms()[0]->atomTxt->enabled());
  // The sixth slot held the seven before the sort, so its level text has to be hidden now that it
  // is empty.
  EXPECT_FALSE(s.Atoms()[5]->atomTxt->enabled());
}

TEST(HudPanelsSort, AutoSortRewritesOnlyTheSlotsThatChange) {
  HudScene s;
  Sorts* sorts = s.Hud("SortButton")->GetComponent<Sorts>();
  SetLevels(s, {5, -1, 3, 3});
  const LargeNum marker(7.0f, 77);
  // Writing a slot's level also replaces its profit, so a slot that still holds this odd value
  // afterwards was not written.
  for (Atom* a : s.Atoms()) a->profit = marker;
  // Outside auto-merge it does nothing.
  sorts->AutoSortAtoms();
  EXPECT_EQ(Levels(s, 4), (std::vector<int>{5, -1, 3, 3}));
  Corefuser::autoMergeOn = true;
  sorts->AutoSortAtoms();
  Corefuser::autoMergeOn = false;
  EXPECT_EQ(Levels(s, 4), (std::vector<int>{5, 3, 3, -1}));
  // {5, -1, 3, 3} becomes {5, 3, 3, -1}: the second and fourth slots change, while the first keeps
  // its 5 and the third its 3. All slots after these four must stay untouched too.
  const std::vector<bool> rewritten{false, true, false, true};
  for (std::size_t i = 0; i < s.Atoms().size(); ++i) {
    const bool expected = i < rewritten.size() && rewritten[i];
    EXPECT_EQ(!(s.Atoms()[i]->profit.vaL == marker.vaL && s.Atoms()[i]->profit.poW == marker.poW), expected) << "slot " << i;
  }
}

TEST(HudPanelsBreakdown, StoredSwitchDecidesTheMergeDataOnlyWhenPresent) {
  struct Case {
    const char* name;
    int stored;  // -1: no key
    bool shown;
  };
  // Only a stored 1 turns the data on. A missing key and a value such as 2 both count as off.
  for (const Case c : {Case{"no key", -1, false}, Case{"off", 0, false}, Case{"on", 1, true}, Case{"odd", 2, false}}) {
    // A new scene for each case, since the stored value is picked up as the scene starts.
    HudScene s([&] {
      if (c.stored >= 0) Engine::PlayerPrefs::SetInt("displayDatas", c.stored);
    });
    AntimaterInfoPanel* info = s.hub->antimaterInfoPanel;
    EXPECT_EQ(info->displayDatas, c.shown) << c.name;
    EXPECT_EQ(info->displayDataGO->activeSelf(), c.shown) << c.name;
    EXPECT_EQ(info->glowGO->activeSelf(), c.shown) << c.name;
  }
}

TEST(HudPanelsBreakdown, SwitchStoresItsStateAndToggleShowsTheValues) {
  HudScene s;
  AntimaterInfoPanel* info = s.hub->antimaterInfoPanel;
  // The switch lives in the breakdown, so it only takes taps while that is shown.
  EXPECT_FALSE(info->thisGo->activeSelf());
  // Pressing the header button shows the breakdown, which starts hidden.
  s.Hud("Header/AntimatterInfoButton")->GetComponent<Engine::Button>()->Press();
  ASSERT_TRUE(info->thisGo->activeSelf());
  // Opening it writes the values: nothing else may have changed a rate meanwhile.
  EXPECT_EQ(info->reserch_Val_Txt->text.rfind("+", 0), 0u);
  EXPECT_NE(info->collider_Val_Txt->text.find("/sec"), std::string::npos);
  EXPECT_EQ(info->complineMer_Val_Txt->text.rfind("+", 0), 0u);
  // The switch is the button on the object that holds the glow.
  Engine::Button* sw = info->glowGO->parent()->GetComponent<Engine::Button>();
  ASSERT_NE(sw, nullptr);
  sw->Press();
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("displayDatas"), 1);
  EXPECT_TRUE(info->displayDataGO->activeSelf());
  sw->Press();
  // Switching off stores a 0 and does not rely on removing the key.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("displayDatas"), 0);
  EXPECT_FALSE(info->glowGO->activeSelf());
  info->AppointValue();
  EXPECT_EQ(info->reserch_Val_Txt->text.front(), '+');
  EXPECT_NE(info->reserch_Val_Txt->text.find("/sec"), std::string::npos);
  // The merge value is an amount for each merge and not a rate, so it carries no "/sec".
  EXPECT_EQ(info->complineMer_Val_Txt->text.find("/sec"), std::string::npos);
}

TEST(HudPanelsBreakdown, LabelsFollowTheLanguage) {
  HudScene s;
  AntimaterInfoPanelTR* tr = s.hub->antimaterInfoPanel->translateBlock;
  const TranslateData& td = *s.hub->td;
  EXPECT_EQ(tr->topTxt->text, td.antimaterMiner[static_cast<std::size_t>(Language::langv)]);
  // Picks a language that differs from the current one, so that unchanged labels cannot pass.
  const int other = Language::langv == 1 ? 0 : 1;
  Language::Lang(other);
  // The labels are rewritten by the handler of this event, so it is raised after the language has
  // been set.
  EventMaster::changeTranslate_Event.Raise();
  EXPECT_EQ(tr->topTxt->text, td.antimaterMiner[static_cast<std::size_t>(other)]);
  EXPECT_EQ(tr->onlineMerTxt->text, td.onlineBonus[static_cast<std::size_t>(other)]);
  EXPECT_EQ(tr->inputValueTxt->text, td.displayOnScreen[static_cast<std::size_t>(other)]);
}

TEST(HudPanelsQuants, BalanceFollowsTheQuantsAndOpensTheQuantaSectionOfTheRegionsShop) {
  // Both regions are tried, because each has its own shop component and its own panel.
  for (const bool russia : {false, true}) {
    HudScene s;
    QuantsRestVisual* rest = s.Hud("QuantsBalance")->GetComponent<QuantsRestVisual>();
    s.hub->IncreaseQuants(25);
    const std::string shown = rest->quantsRest->text;
    EXPECT_NE(shown.find("25"), std::string::npos) << shown;
    // Set after the scene is built, so the button has to look up the region when pressed and not
    // when the scene starts.
    LocationLoader::isRussia = russia;
    s.Hud("QuantsBalance")->GetComponent<Engine::Button>()->Press();
    ShopPanel* shop = russia ? s.hub->shopRu : s.hub->shopAll;
    GameObject* panel = russia ? s.ocp->shopPanel_RU : s.ocp->shopPanel;
    EXPECT_TRUE(panel->activeSelf()) << russia;
    // Section 1 is the quanta section; opening it must leave section 0 hidden.
    EXPECT_TRUE(shop->storeSections[1]->activeSelf());
    EXPECT_FALSE(shop->storeSections[0]->activeSelf());
    // The gift marker sits on the balance.
    GameObject* beacon = s.Hud("QuantsBalance/Beacon");
    const auto& beacons = s.hub->giftShop->beaconMain;
    EXPECT_NE(std::find(beacons.begin(), beacons.end(), beacon), beacons.end());
  }
}

// A HUD item's rect in canvas units from the bottom-left corner.
struct Rect {
  float x0, y0, x1, y1;
};

// Assumes a canvas of 1080 by 1920 and takes the anchored position as the item's centre; anchorMax
// and the pivot are not looked at. Anchor (0.5, 0), position (0, 100) and size (200, 80) give x
// from 440 to 640 and y from 60 to 140.
Rect Of(const GameObject* o) {
  const auto& r = o->rect;
  const float ax = r.anchorMin.x * 1080.0f + r.anchoredPosition.x;
  const float ay = r.anchorMin.y * 1920.0f + r.anchoredPosition.y;
  return {ax - r.sizeDelta.x / 2, ay - r.sizeDelta.y / 2, ax + r.sizeDelta.x / 2, ay + r.sizeDelta.y / 2};
}

// The comparisons are strict, so items that merely share an edge do not overlap.
bool Overlap(Rect a, Rect b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

TEST(HudPanelsLayout, NewItemsCoverNoOtherHudItemNorTheField) {
  HudScene s;
  const std::vector<std::string> mine{"QuantsBalance", "SortButton"};
  for (const std::string& name : mine) {
    const GameObject* o = s.Hud(name);
    ASSERT_NE(o, nullptr) << name;
    const Rect r = Of(o);
    EXPECT_GE(r.x0, 0.0f);
    EXPECT_LE(r.x1, 1080.0f);
    for (const GameObject* other : s.main.hudCanvas->children()) {
      if (other == o || !other->activeSelf()) continue;
      // Compares the two new items with each other only once: SortButton is checked against
      // QuantsBalance, and the reverse pair is skipped.
      if (std::find(mine.begin(), mine.end(), other->name) != mine.end() && other->name >= name) continue;
      EXPECT_FALSE(Overlap(r, Of(other))) << name << " covers " << other->name;
    }
    // The field's cells reach from 265 to 1515 units above the bottom edge.
    EXPECT_LE(r.y1, 265.0f) << name;
  }
  // The breakdown's toggle sits in the header beside its other items.
  const GameObject* toggle = s.Hud("Header/AntimatterInfoButton");
  // Only siblings inside the header are compared, so their rects share the same frame of
  // reference.
  for (const GameObject* other : s.Hud("Header")->children()) {
    if (other == toggle) continue;
    EXPECT_FALSE(Overlap(Of(toggle), Of(other))) << other->name;
  }
}

}  // namespace
