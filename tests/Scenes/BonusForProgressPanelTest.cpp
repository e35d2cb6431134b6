// The bonus-for-progress panel as the main scene builds it: the lines find their rows and badges
// when they are first built, every caption is written, a start button is pressable only when its
// press starts a boost, the help pages and their ways out, and the way to the panel from the
// event's screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/SaveMain.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/LineFillingBonus.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineBonusTaskInfo.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/Panel_OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/VisualTimer.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "SceneHarness.h"
#include "Scenes/GameStatics.h"

namespace {

using C = OnlineEventControler;
using Status = Enums::BonusStatus;
using Panel = Panel_OnlineFisrt_BoostForOfflineProgress;

// Gives each test the main scene on an in-memory store, with shortcuts to the bonus lines and
// their panel. Both pointers are only borrowed from the built scene.
struct BonusScene : MainSceneHarness {
  OnlineFisrt_BoostForOfflineProgress* lines = nullptr;
  Panel* panel = nullptr;

  // The stored fills reach the lines only through the preferences, so they must be written before
  // BuildMain and Begin run. With a null argument no save is written and the scene starts as a new
  // game.
  explicit BonusScene(const SaveOnlineFirst_Bonus* stored = nullptr) {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    // One test compares a caption with its English wording, so the language is fixed here.
    Engine::PlayerPrefs::SetInt("Lang", 1);
    if (stored) {
      // The bonus save travels as a string inside the main save: its own JSON fills one field, and
      // the JSON of the whole goes under the "SVM" key.
      SaveMain r;
      r.saveOnlineFirst_BonusForProgress = stored->ToJson();
      Engine::PlayerPrefs::SetString("SVM", r.ToJson());
    }
    BuildMain();
    // Both links are followed before Begin, so building the scene must already have set them.
    lines = hub->mnPr_Online1->offlineProgressBoost;
    panel = lines->panel;
    Begin();
  }
  // The event cycle's answer for a "GUN" event with this status.
  void Answer(const char* status) {
    // An empty response replaces whatever an earlier answer left, so within this helper the status
    // string alone decides which block is started.
    C::thisEvent = ApiResponse{};
    C::curentEventStatus = status;
    // A running event is started through mnPr_Online1, any other status starts the bonus lines
    // directly. Callers count on the lines existing after either path.
    if (C::curentEventStatus == C::active) {
      hub->mnPr_Online1->StartBlock();
    } else {
      lines->StartBlock();
    }
    // Raised after the start block, so a listener that reacts to the status finds the lines
    // already started.
    C::startOnline_Event.Raise(C::curentEventStatus);
  }
  // The order matters to the tests: indices 0 and 1, 2 and 3, 4 and 5 are the two rows of one
  // boost type, and index 3 is the highest atom. Pressable() keeps the same order, so its results
  // can be compared as a whole.
  std::vector<LineFillingBonus*> Rows() const {
    return {panel->modulesLvVisual, panel->technocardsVisual, panel->neironsVisual,
            panel->maxAtomVisual,   panel->knowledgeVisual,   panel->achiveVisual};
  }
  std::vector<bool> Pressable() const {
    std::vector<bool> out;
    // Reads the flag the buttons show, without pressing anything, so a check does not start a
    // boost by itself.
    for (const LineFillingBonus* r : Rows()) out.push_back(r->getBonus_Go->interactable);
    return out;
  }
  OnlineBonusTaskInfo* Help() const {
    // The argument includes inactive objects. The panel is closed in a new scene, and the search
    // has to work there too.
    return ocp->bonusForProgress_Panel->GetComponentInChildren<OnlineBonusTaskInfo>(true);
  }
};

// Checks the wiring in two stages: what building the scene leaves in the rows and badges, then how
// the six boosts are joined to them once an answer has started the lines.
TEST(BonusForProgressPanel, TheLinesFindTheirRowsAndTheBadgesBesideTheGunWhenTheyAreBuilt) {
  BonusScene s;
  ASSERT_NE(s.panel, nullptr);
  EXPECT_EQ(s.panel->gameObject(), s.ocp->bonusForProgress_Panel);
  EXPECT_FALSE(s.ocp->bonusForProgress_Panel->activeSelf());
  const std::vector<LineFillingBonus*> rows = s.Rows();
  // A set drops repeated pointers, so a size of six proves that no two fields of the panel share a
  // row.
  EXPECT_EQ(std::set<LineFillingBonus*>(rows.begin(), rows.end()).size(), 6u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const LineFillingBonus* r = rows[i];
    ASSERT_NE(r, nullptr);
    // Flipping the lowest bit gives the partner's index: 0 and 1 swap, as do 2 and 3, and 4 and 5.
    // For row 3, 3 ^ 1 is 2, the neurons row.
    EXPECT_EQ(r->smegniyBonus_Obj, rows[i ^ 1u]) << "the other row of the same boost type";
    // Row 3 alone carries the atom visuals, and it alone has no object for an empty line.
    EXPECT_EQ(r->atomLineVisual, i == 3);
    EXPECT_EQ(r->atomCircle_Txt != nullptr, i == 3);
    EXPECT_EQ(r->lineClosed_Go != nullptr, i != 3) << "the highest atom is never empty";
    // The cast to const void* lets pointers to unrelated types share one list. atomCircle_Txt and
    // lineClosed_Go are left out because they are rightly null in some rows.
    for (const void* w : {static_cast<const void*>(r->value_Txt), static_cast<const void*>(r->powerForOneLine_Txt),
                          static_cast<const void*>(r->timerForOneLine_Txt), static_cast<const void*>(r->currentPower_Txt),
                          static_cast<const void*>(r->currentTimer_Txt), static_cast<const void*>(r->timer_WorkBonus_Txt),
                          static_cast<const void*>(r->fillingImage), static_cast<const void*>(r->bonusClosed_Go),
                          static_cast<const void*>(r->bonusActive_Go), static_cast<const void*>(r->bonus_Go),
                          static_cast<const void*>(r->getBonus_Go)})
      EXPECT_NE(w, nullptr);
  }
  // The badges belong to the event's own screen, under the gun, and not to the panel. They stay
  // hidden until a boost runs.
  Engine::GameObject* gun = s.scene->Find("OnlineEvent/Screen/Gun");
  ASSERT_NE(gun, nullptr);
  const VisualTimer* badges[] = {s.lines->speedTimer, s.lines->prestigeTimer, s.lines->mevTimer};
  for (const VisualTimer* b : badges) {
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->thisGo, nullptr);
    EXPECT_NE(b->timerTxt, nullptr);
    EXPECT_NE(b->powerTxt, nullptr);
    EXPECT_FALSE(b->thisGo->activeSelf());
    EXPECT_TRUE(b->thisGo->IsChildOf(gun));
  }
  EXPECT_NE(badges[0]->thisGo, badges[1]->thisGo);
  EXPECT_NE(badges[1]->thisGo, badges[2]->thisGo);

  s.Answer("PENDING");
  // A pending event is enough to build the lines. The boosts below are read only if this holds.
  ASSERT_TRUE(s.lines->inizialization);
  const auto boosts = s.lines->Bonuses();
  // Two neighbouring lines share one badge, matching the pairs of Rows(): speed for 0 and 1,
  // prestige for 2 and 3, mev for 4 and 5.
  const VisualTimer* byLine[] = {badges[0], badges[0], badges[1], badges[1], badges[2], badges[2]};
  for (std::size_t i = 0; i < boosts.size(); ++i) {
    // Holds only while Bonuses() returns the boosts in the order of Rows(); a change to either
    // order has to be made in both.
    EXPECT_EQ(boosts[i]->lineVisual, rows[i]) << i;
    EXPECT_EQ(boosts[i]->visualTimer, byLine[i]) << i;
    EXPECT_FALSE(rows[i]->powerForOneLine_Txt->text.empty()) << "what a fill adds, written when the line is built";
  }

  OnlineBonusTaskInfo* help = s.Help();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->infoFrame, s.ocp->bonusForProgressInfo_Panel);
  // The three arrays run in parallel, one entry per row, because a help page is chosen by a single
  // index into all of them.
  EXPECT_EQ(help->infoDescriptionArr.size(), 6u);
  EXPECT_EQ(help->animationsArr.size(), 6u);
  EXPECT_EQ(help->relocButtonsArr.size(), 6u);
}

TEST(BonusForProgressPanel, EveryCaptionIsWrittenWhenThePanelFirstShows) {
  BonusScene s;
  s.Answer("PENDING");
  s.ocp->Open_BonusOnline_ForProgress_Panel();
  s.Step(0.1);
  const auto& t = s.panel->trTexts;
  const Engine::Text* all[] = {
      t.bonusTask, t.timeToENdEvent_OnlineBonus, t.timeToStartvent_OnlineBonus, t.descript_OnlineBonus,
      t.speedGun_OnlineBonus, t.createmodules_OnlineBonus, t.maxAtomCreare, t.prestigeMultiplier_OnlineBonus,
      t.neirons_OnlineBonus, t.technoCards_OnlineBonus, t.mevMultiPlier_OnlineBonus, t.knowledge_OnlineBonus,
      t.achvements_OnlineBonus, t.needModules_OnlineBonus, t.technocard_OnlineBonus, t.needNeirons_OnlineBonus,
      t.needScientist_OnlineBonus, t.achive_OnlineBonus, t.usedBonus_OnlineBonus, t.usedBonus1_OnlineBonus,
      t.usedBonus2_OnlineBonus, t.usedBonus3_OnlineBonus, t.usedBonus4_OnlineBonus, t.usedBonus5_OnlineBonus,
      t.howGetBonus, t.modules_Descript_Bonus, t.technoCards_Descript_Bonus, t.neirons_Descript_Bonus,
      t.maxAtom_Descript_Bonus, t.knowledge_Descript_Bonus, t.achive_Descript_Bonus, t.achiveBonus,
      t.modules_goToLocation_Bonus, t.technoCardsgoToLocation_Bonus, t.neirons_goToLocation_Bonus,
      t.maxAtom_goToLocation_Bonus, t.knowledge_goToLocation_Bonus, t.achive_goToLocation_Bonus, t.rank1_Bonus,
      t.rank2_Bonus, t.rank3_Bonus};
  // Two captions tied to the same label would both pass the checks for null and empty text, since
  // the later text simply replaces the earlier. Counting distinct pointers catches that.
  std::set<const Engine::Text*> distinct;
  for (std::size_t i = 0; i < std::size(all); ++i) {
    ASSERT_NE(all[i], nullptr) << i;
    EXPECT_FALSE(all[i]->text.empty()) << i;
    distinct.insert(all[i]);
  }
  EXPECT_EQ(distinct.size(), std::size(all)) << "one label per caption";
  EXPECT_EQ(t.bonusTask->text, "ONLINE: Bonus tasks");
  // The panel holds two countdown objects and shows one of them by status: this one for PENDING,
  // the other for ACTIVE.
  EXPECT_TRUE(s.panel->beforeTxt_GO->activeSelf()) << "the next event's start countdown";
  EXPECT_FALSE(s.panel->afterTxt_GO->activeSelf());
}

TEST(BonusForProgressPanel, AStartButtonIsPressableOnlyWhileItsPressStartsABoost) {
  // Modules, technocards and the highest atom have fills; the other three lines stay at zero. In
  // row order that makes 0, 1 and 3 startable once the event runs.
  SaveOnlineFirst_Bonus stored;
  stored.modules_QuaFills = 2;
  stored.technocards_QuaFills = 3;
  stored.maxAtom_QuaFills = 1;
  BonusScene s(&stored);
  s.Answer("PENDING");
  s.ocp->Open_BonusOnline_ForProgress_Panel();
  s.Step(0.1);
  // The fills are already loaded at this point, so it is the pending status that keeps every
  // button locked.
  const std::vector<bool> none(6, false);
  EXPECT_EQ(s.Pressable(), none) << "no boost starts before the event does";

  // The event starts under the open panel: the filled lines can start, the empty ones cannot.
  s.Answer("ACTIVE");
  s.Step(0.1);
  EXPECT_EQ(s.Pressable(), (std::vector<bool>{true, true, false, true, false, false}));

  ASSERT_TRUE(s.panel->modulesLvVisual->getBonus_Go->Press());
  s.Step(0.1);
  EXPECT_EQ(s.lines->modulesLvlBonus->statusBonus, Status::working);
  EXPECT_TRUE(s.lines->speedTimer->thisGo->activeSelf());
  // A running boost locks its own row and its partner, here 0 and 1. Row 3 belongs to another
  // boost type and stays pressable.
  EXPECT_EQ(s.Pressable(), (std::vector<bool>{false, false, false, true, false, false}))
      << "its partner waits while it runs";

  // Ended, its row is used and its partner can start again.
  s.Ticks(3);
  // Three ticks are enough to run this boost out.
  EXPECT_EQ(s.lines->modulesLvlBonus->statusBonus, Status::end);
  // The modules row had two fills, yet it does not become pressable again: one run uses up the
  // whole line. Technocards, locked only by the running partner, is free again.
  EXPECT_EQ(s.Pressable(), (std::vector<bool>{false, true, false, true, false, false}));
  EXPECT_TRUE(s.panel->modulesLvVisual->bonusClosed_Go->activeSelf());

  // The event ends under the open panel.
  C::curentEventStatus = C::pending;
  // Raised by hand instead of through Answer, so no start block runs again and the open panel has
  // to react to the event itself.
  C::startOnline_Event.Raise(C::curentEventStatus);
  s.Step(0.1);
  // Rows 1 and 3 were pressable a moment ago, so this shows that the end of the event locks them.
  EXPECT_EQ(s.Pressable(), none);
}

TEST(BonusForProgressPanel, OpenedBeforeTheLinesExistItShowsNothingToStartThenFillsThem) {
  BonusScene s;
  // Only the status is set. Without Answer no start block runs, so the event counts as active
  // while the lines do not exist yet.
  C::curentEventStatus = C::active;
  s.ocp->Open_BonusOnline_ForProgress_Panel();
  for (int i = 0; i < 10; ++i) s.Step(0.05);
  EXPECT_EQ(s.Pressable(), std::vector<bool>(6, false));
  // A locked button must also refuse the press, not merely look locked, because there is no line
  // behind it to start.
  for (LineFillingBonus* r : s.Rows()) EXPECT_FALSE(r->getBonus_Go->Press());
  EXPECT_FALSE(s.lines->inizialization);

  s.Answer("ACTIVE");
  // The panel was already open when the lines appeared, so it is closed and opened again to go
  // through its opening with the lines in place.
  s.ocp->Close_BonusOnline_ForProgress_Panel();
  s.ocp->Open_BonusOnline_ForProgress_Panel();
  s.Step(0.1);
  EXPECT_EQ(s.panel->maxAtomVisual->value_Txt->text, "1") << "the first element of the first circle";
  EXPECT_TRUE(s.panel->modulesLvVisual->lineClosed_Go->activeSelf()) << "no module in use";
  // Nothing was stored for this scene, so any amount above zero was gained after the lines were
  // started.
  EXPECT_GT(s.lines->maxAtomFillings->currentFilling, 0.0) << "the shown panel fills on the fixed step";
}

TEST(BonusForProgressPanel, TheHelpShowsOnePageAndItsWayOutClosesThePanel) {
  BonusScene s;
  s.Answer("PENDING");
  s.ocp->Open_BonusOnline_ForProgress_Panel();
  s.Step(0.1);
  OnlineBonusTaskInfo* help = s.Help();
  // Looked up below the neurons row, which is index 2 in Rows(); the same index must select the
  // page in all three help arrays.
  Engine::GameObject* helpButton = s.panel->neironsVisual->gameObject()->Find("Help");
  ASSERT_NE(helpButton, nullptr);
  ASSERT_TRUE(helpButton->GetComponent<Engine::Button>()->Press());
  EXPECT_TRUE(help->infoFrame->activeSelf());
  // Going through all six indices checks both sides: page 2 is on, and the other five are off in
  // each array.
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(help->infoDescriptionArr[i]->activeSelf(), i == 2) << i;
    EXPECT_EQ(help->animationsArr[i]->activeSelf(), i == 2) << i;
    EXPECT_EQ(help->relocButtonsArr[i]->activeSelf(), i == 2) << i;
  }
  // Closing the help leaves the panel.
  ASSERT_TRUE(help->infoFrame->Find("Window/Close")->GetComponent<Engine::Button>()->Press());
  EXPECT_FALSE(help->infoFrame->activeSelf());
  EXPECT_TRUE(s.ocp->bonusForProgress_Panel->activeSelf());

  // The stars are earned with the achievements: their page leads to that panel.
  help->ActivateInfoFrame(5);
  // Page 5 belongs to the achievements row. Its button has to close the help and the bonus panel
  // as well as open the achievements.
  ASSERT_TRUE(help->relocButtonsArr[5]->GetComponent<Engine::Button>()->Press());
  EXPECT_FALSE(s.ocp->bonusForProgress_Panel->activeSelf());
  EXPECT_FALSE(help->infoFrame->activeSelf());
  EXPECT_TRUE(s.ocp->achivePanel->activeSelf());
  // One info panel gave way to another, so the flag must still say that a panel is open.
  EXPECT_TRUE(s.ocp->infoPanelOpen);
}

TEST(BonusForProgressPanel, TheEventScreenHasTheWayToThePanel) {
  BonusScene s;
  s.Answer("ACTIVE");
  // The event's screen is opened through the transition first, so the button is pressed on a
  // screen that is shown.
  s.hub->transitionTo->OpenOnlineFisrt();
  s.Step(0.1);
  Engine::GameObject* open = s.scene->Find("OnlineEvent/Screen/Actions/BonusForProgress");
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(open->GetComponent<Engine::Button>()->Press());
  EXPECT_TRUE(s.ocp->bonusForProgress_Panel->activeSelf());
  // The counterpart of the PENDING case: an active event switches the panel to its other countdown
  // object.
  EXPECT_TRUE(s.panel->afterTxt_GO->activeSelf()) << "the running event's end countdown";
}

}  // namespace
