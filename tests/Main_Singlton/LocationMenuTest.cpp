// The location menu: its lock icons, the module generator's countdown and attention sign, the
// online event's status, and the whole trip through taps on the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Card_Generator/CardProgress.h"
#include "Card_Generator/EnergoCard.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectUtility.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/LocationsScene.h"
#include "OnlineControl/OnlineEventControler.h"
#include "Reactor/DataBaseReactor.h"

namespace {

using Engine::PlayerPrefs;

TEST(LocationMenu, LockIconsFollowTheUnlockFlagsOnEveryNewLocation) {
  LocationsScene s;
  LocationButton* menu = s.MainMenu();
  // A new game: the lab and the module generator are open, the rest locked.
  EXPECT_FALSE(menu->scince_LockIcon->activeSelf());
  EXPECT_FALSE(menu->card_LockIcon->activeSelf());
  EXPECT_TRUE(menu->computer_LockIcon->activeSelf());
  EXPECT_TRUE(menu->reactor_LockIcon->activeSelf());
  EXPECT_TRUE(menu->collider_LockIcon->activeSelf());

  s.research->reactorResearchOpen = true;
  s.research->cardGeneratorOpen = false;
  // The icons are refreshed by this event; setting the flags alone does not tell the menu. The
  // computer icon stays on because its flag was not touched.
  EventMaster::openNewLocation_Event.Raise();
  EXPECT_FALSE(menu->reactor_LockIcon->activeSelf());
  EXPECT_TRUE(menu->card_LockIcon->activeSelf());
  EXPECT_TRUE(menu->computer_LockIcon->activeSelf());
}

TEST(LocationMenu, TheModuleGeneratorShowsItsCountdownThenTheWaitingCard) {
  LocationsScene s;
  LocationButton* menu = s.MainMenu();
  EnergoCard* card = s.hub->cardProgress->newCard;
  // No bonuses on the card means there is nothing to collect, so the sign must stay off although
  // no generation is running.
  card->bonusQuanity = 0;
  s.Ticks(1);
  EXPECT_FALSE(menu->attentionGo->activeSelf());

  LocationButton::applyCard = true;
  // 125 seconds are 2 minutes and 5 seconds, shown as "02 : 05" with spaces round the colon,
  // unlike the event timer's format.
  GenerationPogressPanel::time_generation = 125;
  s.Ticks(1);
  EXPECT_FALSE(LocationButton::applyCard) << "a running generation waits for a new card";
  EXPECT_EQ(menu->timerCardReady->text, "02 : 05");
  EXPECT_FALSE(menu->attentionGo->activeSelf());

  GenerationPogressPanel::time_generation = 0;
  // The sign needs all three conditions together: no time left, a card with bonuses, and applyCard
  // false, which the running generation above has seen to.
  card->bonusQuanity = 2;
  s.Ticks(1);
  EXPECT_TRUE(menu->attentionGo->activeSelf());
  EXPECT_TRUE(menu->timerCardReady->text.empty());

  // The event hides the sign at once. The card still has its 2 bonuses, so on the next tick it is
  // applyCard alone that keeps the sign hidden.
  EventMaster::applyCard_Event.Raise();
  EXPECT_TRUE(LocationButton::applyCard);
  EXPECT_FALSE(menu->attentionGo->activeSelf());
  s.Ticks(1);
  EXPECT_FALSE(menu->attentionGo->activeSelf()) << "the applied card no longer waits";
}

TEST(LocationMenu, TheOnlineEntryShowsTheEventsStatusAndTime) {
  struct Case {
    const char* status;
    bool indicator, active, pending, open;
    const char* timer;
  };
  // 3661 seconds are 1 hour, 1 minute and 1 second, giving "01:01:01"; 125 seconds give "02:05",
  // without an hours part below one hour. FINISHED empties the timer, while an empty status leaves
  // the old text alone.
  const Case cases[] = {
      {"ACTIVE", true, true, false, true, "01:01:01"},
      {"PENDING", true, false, true, false, "02:05"},
      {"FINISHED", false, false, false, false, ""},
      {"", false, false, false, false, "untouched"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // A new scene for each case, so no icon or text is carried over from the status before.
    LocationsScene s;
    LocationButton* menu = s.MainMenu();
    menu->timerEvent_Txt->text = "untouched";
    // These are statics shared by all scenes, so each case sets both times and the status again
    // before raising the event.
    OnlineEventControler::curentTimeToEnd = 3661;
    OnlineEventControler::curentTimeToStart = 125;
    OnlineEventControler::curentEventStatus = c.status;
    OnlineEventControler::startOnline_Event.Raise(c.status);
    // The icons are read right after the event, before any tick; the time text is read after one.
    EXPECT_EQ(menu->event_LockIcon->activeSelf(), c.indicator);
    EXPECT_EQ(menu->eventActive_Go->activeSelf(), c.active);
    EXPECT_EQ(menu->eventPending_Go->activeSelf(), c.pending);
    EXPECT_EQ(menu->eventOpen_LockIcon->activeSelf(), c.open);
    // The open and closed icons are opposites, so exactly one of them shows in each case.
    EXPECT_EQ(menu->eventClosed_LockIcon->activeSelf(), !c.open);
    s.Ticks(1);
    EXPECT_EQ(menu->timerEvent_Txt->text, c.timer);
  }
  // An event past its end shows no negative time.
  LocationsScene s;
  OnlineEventControler::curentEventStatus = "ACTIVE";
  // The remaining time can pass zero while the status is still ACTIVE; the text then stops at
  // "00:00".
  OnlineEventControler::curentTimeToEnd = -40;
  s.Ticks(1);
  EXPECT_EQ(s.MainMenu()->timerEvent_Txt->text, "00:00");
}

TEST(LocationMenu, AHiddenMenuFollowsNoTickAndIsResetWhenShownAgain) {
  LocationsScene s;
  LocationButton* menu = s.MainMenu();
  s.research->reactorResearchOpen = true;
  PlayerPrefs::SetString("reactorFirstOpen", "reactorFirstOpen");
  menu->AnimOpen();
  // Index 2 leads to the reactor, which the next line confirms before the rest relies on it.
  menu->AnotherLocation(2);
  ASSERT_TRUE(DataBaseReactor::reactorOpen);
  // The hidden menu has no handler left on the timer, which is why the tick below leaves its text
  // empty although 61 seconds are running.
  EXPECT_EQ(EventMaster::timerMain_Event.CountFor(menu), 0);
  GenerationPogressPanel::time_generation = 61;
  s.Ticks(1);
  EXPECT_TRUE(menu->timerCardReady->text.empty());

  // The reactor's own menu follows instead, and the main one is closed and current once back.
  LocationButton* own = s.MenuUnder(s.tr->CanvasReactor->gameObject());
  EXPECT_EQ(own->timerCardReady->text, "01 : 01");
  own->AnimOpen();
  own->ToMainScene();
  // Exactly 2, not at least 2: if showing the menu again added its handlers twice, the count would
  // be higher.
  EXPECT_EQ(EventMaster::timerMain_Event.CountFor(menu), 2);
  EXPECT_FALSE(menu->isFrameOpen);
  EXPECT_FALSE(menu->toRight_bttn->activeSelf());
  // The menu was deaf while hidden and no tick has passed since, so being shown must itself
  // refresh the text.
  EXPECT_EQ(menu->timerCardReady->text, "01 : 01");
}

// The whole trip by taps, in a phone-sized window.
class LocationsByTaps : public ::testing::Test {
 protected:
  // The window size is set before the scene and its event system are built, so both start with the
  // phone-sized screen.
  LocationsByTaps() {
    Engine::Screen::SetResolution(540, 960);
    s = std::make_unique<LocationsScene>();
    events = std::make_unique<Engine::EventSystem>(*s->scene);
  }
  // The event system was built on the scene, so it goes first. The screen size is global and is
  // put back for the tests that follow.
  ~LocationsByTaps() override {
    events.reset();
    s.reset();
    Engine::Screen::SetResolution(1080, 1920);
  }
  // A tap in the middle of the object; returns what took it.
  Engine::GameObject* Tap(const Engine::GameObject* o) {
    // The object's rectangle is in canvas units and the event system takes screen points, so the
    // centre is converted first. At 540 by 960 the two differ if the canvas is scaled.
    const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(*o);
    const Engine::Vector2 p = Engine::RectUtility::CanvasToScreen(*o, r.center());
    events->PointerDown(p);
    // The object that took the tap may not be the one aimed at, for example when a panel covers
    // it. Callers compare the two to prove that the button can be reached.
    Engine::GameObject* hit = events->PointerUp(p);
    s->Step(0.05);
    return hit;
  }
  std::unique_ptr<LocationsScene> s;
  std::unique_ptr<Engine::EventSystem> events;
};

TEST_F(LocationsByTaps, FromTheFieldToTheReactorAndBack) {
  s->research->reactorResearchOpen = true;
  // Find also returns inactive objects: the entries are found here while the closed menu still
  // hides them.
  Engine::GameObject* menuCanvas = s->scene->Find("LocationMenuCanvas");
  Engine::GameObject* toggle = menuCanvas->Find("LocationMenu/LocationMenuButton");
  Engine::GameObject* entries = menuCanvas->Find("LocationMenu/Frame/Entries");
  // Tap dereferences its argument, so a wrong path has to end the test here.
  ASSERT_NE(toggle, nullptr);
  ASSERT_NE(entries, nullptr);
  EXPECT_FALSE(entries->activeInHierarchy());

  EXPECT_EQ(Tap(toggle), toggle);
  ASSERT_TRUE(entries->activeInHierarchy());
  Engine::GameObject* reactorEntry = entries->Find("Reactor");
  EXPECT_EQ(Tap(reactorEntry), reactorEntry);
  EXPECT_TRUE(DataBaseReactor::reactorOpen);
  EXPECT_FALSE(s->main.hudCanvas->activeInHierarchy());
  EXPECT_FALSE(menuCanvas->activeInHierarchy());
  // The gift panel of the first visit is on top; its button leads on.
  Engine::GameObject* take = s->ocp->openNewLoactionBonusPanel->Find("Take");
  EXPECT_EQ(Tap(take), take);
  EXPECT_FALSE(s->ocp->openNewLoactionBonusPanel->activeSelf());
  // Closed by a direct call, not a tap, to leave the reactor's own menu free for the next step.
  s->ocp->CloseLearingReactorPanal();

  // The reactor canvas carries its own menu with the same child names, so the paths are looked up
  // under it and not under the hidden main one.
  Engine::GameObject* reactor = s->tr->CanvasReactor->gameObject();
  Engine::GameObject* own = reactor->Find("LocationMenu/LocationMenuButton");
  EXPECT_EQ(Tap(own), own);
  Engine::GameObject* home = reactor->Find("LocationMenu/Frame/Entries/MainField");
  EXPECT_EQ(Tap(home), home);
  EXPECT_TRUE(DataBase::mainscene);
  EXPECT_FALSE(reactor->activeSelf());
  EXPECT_TRUE(s->main.hudCanvas->activeInHierarchy());
  // The field takes taps again.
  EXPECT_EQ(Tap(s->main.createButton->gameObject()), s->main.createButton->gameObject());
}

TEST_F(LocationsByTaps, ALockedEntryShowsTheAccessPanelOverTheOpenMenu) {
  // 1e7 is shown as 20.00 % below, a fifth of the way, so the entry cannot be bought yet.
  s->Energy(1e7);
  Engine::GameObject* menuCanvas = s->scene->Find("LocationMenuCanvas");
  Tap(menuCanvas->Find("LocationMenu/LocationMenuButton"));
  Engine::GameObject* entry = menuCanvas->Find("LocationMenu/Frame/Entries/DataCentre");
  EXPECT_EQ(Tap(entry), entry);
  ASSERT_TRUE(s->ocp->warningSciensePanel->activeInHierarchy());
  EXPECT_EQ(s->access->progressPercent->text, "20.00 %");
  // Nothing under the panel takes the tap meant for its enter button.
  Tap(s->ocp->warningSciensePanel->Find("Enter"));
  // The result of the tap above is not compared, since the button may refuse it; what counts is
  // that nothing was unlocked.
  EXPECT_FALSE(s->research->compLineResearched) << "not usable below the price";
  Engine::GameObject* close = s->ocp->warningSciensePanel->Find("Close");
  EXPECT_EQ(Tap(close), close);
  EXPECT_FALSE(s->ocp->infoPanelOpen);
  // Closing the panel must not close the menu beneath it, so the player is back at the list of
  // entries.
  EXPECT_TRUE(menuCanvas->Find("LocationMenu/Frame/Entries")->activeInHierarchy());
}

}  // namespace
