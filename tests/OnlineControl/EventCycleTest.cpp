// The online event cycle in the main scene against a scripted server: discovery, the
// countdowns and their resyncs, the event's end and the previous event's result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventCycleFixture.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LocationButton.h"
#include "Main_Singlton/Loader.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"

namespace {

using namespace EventCycleTest;

// The candidates are tried in list order, and a 200 alone is not enough: the body must parse as
// the game's envelope. The imposter answers 200 with HTML, so a check of the status code alone
// would settle on it.
TEST(EventCycleDiscovery, TheFirstCandidateThatAnswersWithTheEnvelopeIsTheServer) {
  ScriptedServer good;
  ScriptedServer imposter;  // answers 200, but not as the game server
  good.Set(kEvent, 200, Event(17, "ACTIVE", 5000));
  imposter.Set(kEvent, 200, "<html>ok</html>");
  struct Case {
    const char* what;
    std::vector<std::string> candidates;
    int goodDiscoveries;
  } const cases[] = {
      {"first dead, second answers", {DeadUrl(), good.Url()}, 1},
      {"a 200 that is not the envelope does not count", {imposter.Url(), good.Url()}, 1},
      {"the first answers: the second is never asked", {good.Url(), imposter.Url()}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both servers outlive the scenes of the loop and their counters keep adding up, so each case
    // compares against the counts taken just before its own scene starts.
    const int before = good.Count(kEvent);
    const int imposterBefore = imposter.Count(kEvent);
    {
      // The inner block ends the scene before the next case builds its own, since the cycle keeps
      // its state in the statics of C.
      CycleScene s(good.Url(), {}, c.candidates);
      s.Settle();
      EXPECT_EQ(C::mainUrl, good.Url());
      // The discovery's request, then the main poll's.
      EXPECT_EQ(good.Count(kEvent) - before, 2);
      EXPECT_EQ(C::curentEventStatus, "ACTIVE");
      // This holds in the last case alone, where the good server comes first. Asking all the
      // candidates and then picking one would raise the imposter's count here.
      if (c.candidates[1] == imposter.Url()) {
        EXPECT_EQ(imposter.Count(kEvent), imposterBefore);
      }
    }
  }
}

// Starts the cycle through the normal path, then calls both entry points again. A second start
// would show in three ways: more event requests, an overwritten prize wait, or a second tick
// handler.
TEST(EventCycleDiscovery, TheIdentityStartsTheCycleOncePerRun) {
  ScriptedServer server;
  server.Set(kEvent, 200, Event(17, "PENDING", 500000));
  CycleScene s(server.Url(), {17, 0, "", ""});
  s.Settle();
  ASSERT_TRUE(s.cycle->started);
  EXPECT_EQ(C::instance, s.cycle);
  // One request from discovery and one from the main poll, as in the discovery test above. The
  // same total further down shows that the repeated calls asked for nothing.
  EXPECT_EQ(server.Count(kEvent), 2);
  // Twelve is an arbitrary marker, unlike the 300 seconds of a full wait, so a start that set the
  // wait again would be noticed.
  C::timerForGetPrize = 12;
  s.hub->authentificoation->OnlineControlerStart();
  s.hub->authentificoation->StartBlock();
  s.Settle();
  EXPECT_EQ(server.Count(kEvent), 2);
  EXPECT_EQ(C::timerForGetPrize, 12);
  // One tick handler: the start countdown steps by one per tick.
  const int before = C::curentTimeToStart;
  // Two subscribed handlers would take the countdown down by two in this single tick.
  s.TicksSettled(1);
  EXPECT_EQ(C::curentTimeToStart, before - 1);
}

TEST(EventCycleDiscovery, WhenNoCandidateAnswersItTriesAgainEverySixtySeconds) {
  ScriptedServer server;
  server.Set(kEvent, 200, "{\"hello\":1}");  // JSON, but no envelope
  CycleScene s(server.Url(), {}, {DeadUrl(), server.Url()});
  s.Settle();
  EXPECT_TRUE(C::mainUrl.empty());
  // A failed discovery ends before the main poll, so the server sees one request here and not the
  // usual two.
  EXPECT_EQ(server.Count(kEvent), 1);
  // The wait is split around the 60 second mark: nothing may be sent after 59 seconds, and the
  // further 1.5 seconds carry the clock past the retry. The answer is swapped in between, so the
  // retry is the first request to see a valid envelope.
  s.Wait(59.0);
  EXPECT_EQ(server.Count(kEvent), 1);
  server.Set(kEvent, 200, Event(3, "PENDING", 500000));
  s.Wait(1.5);
  EXPECT_EQ(C::mainUrl, server.Url());
  EXPECT_EQ(C::curentEventStatus, "PENDING");
  // The game went on: the tick still runs.
  const int before = C::curentTimeToStart;
  s.TicksSettled(2);
  EXPECT_EQ(C::curentTimeToStart, before - 2);
}

TEST(EventCycleAnswer, ActiveAndPendingAnswersSetTheirCountdowns) {
  // A pending answer counts to the completion of the next event, and the start lies 432000 seconds
  // (five days) before that: 500000 gives 68000, while 4000 gives -428000, which is stored as it
  // is. An active answer goes into the end countdown unchanged.
  struct Case {
    const char* what;
    std::string answer;
    std::string status;
    int toEnd, toStart;
    bool eventStarted;
    int linesStarted;
  } const cases[] = {
      {"active: the event starts the lines itself", Event(17, "ACTIVE", 5000), "ACTIVE", 5000, 0, true, 1},
      {"pending: five days before completion", Event(17, "PENDING", 500000), "PENDING", 0, 68000, false, 1},
      {"pending with less than five days: no start countdown", Event(17, "PENDING", 4000), "PENDING", 0, 4000 - 432000,
       false, 1},
      {"another status starts only the lines", Event(17, "CLOSED", 900), "CLOSED", 0, 0, false, 1},
      {"another type changes nothing", Event(17, "ACTIVE", 5000, "RACE"), "", 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedServer server;
    server.Set(kEvent, 200, c.answer);
    server.Set(ParticipatePath(), 200, Took(false));
    CycleScene s(server.Url(), {17, 0, "", ""});
    s.Settle();
    // The answer is stored even when its type is not handled; in the "RACE" case the status stays
    // empty and no countdown is set.
    ASSERT_TRUE(C::thisEvent.has_value());
    EXPECT_EQ(C::curentEventStatus, c.status);
    EXPECT_EQ(C::curentTimeToEnd, c.toEnd);
    EXPECT_EQ(C::curentTimeToStart, c.toStart);
    EXPECT_EQ(s.manager->eventWork, c.eventStarted);
    // The score sender's instance exists just in the case that started the event, so it doubles as
    // a sign that the start ran through.
    EXPECT_EQ(GetPaleyerDatasInServer::instance != nullptr, c.eventStarted);
    EXPECT_EQ(s.lines->startCount, c.linesStarted);
    EXPECT_EQ(C::CheckOnlineStatus_Gun(), c.eventStarted);
    // A handled status is raised exactly once. The ignored type must raise nothing, or listeners
    // would react to an event that the cycle did not take up.
    if (c.status.empty())
      EXPECT_TRUE(s.raised.empty());
    else
      EXPECT_EQ(s.raised, std::vector<std::string>{c.status});
    // Countdowns step while they are above zero. After three ticks 5000 reads 4997, but 0 and
    // -428000 stay where they are, so a start time already past does not run further down.
    s.TicksSettled(3);
    EXPECT_EQ(C::curentTimeToEnd, c.toEnd > 0 ? c.toEnd - 3 : c.toEnd);
    EXPECT_EQ(C::curentTimeToStart, c.toStart > 0 ? c.toStart - 3 : c.toStart);
  }
}

// Builds the expected text with the game's own formatter, so the menu test checks which countdown
// is shown and does not depend on how the time is written.
std::string Clock(int seconds) {
  std::string t;
  TXTForm::FormatToStringTime4(t, static_cast<double>(seconds));
  return t;
}

TEST(EventCycleAnswer, TheLocationMenuShowsTheCountdownOfTheStatus) {
  ScriptedServer server;
  // Three seconds keep the event short enough to run out within the test: one tick below leaves
  // two, and the later two ticks end it.
  server.Set(kEvent, 200, Event(17, "ACTIVE", 3));
  server.Set(ParticipatePath(), 200, Took(false));
  CycleScene s(server.Url(), {17, 0, "", ""});
  s.Settle();
  LocationButton* menu = s.scene->Find("LocationMenuCanvas")->GetComponentInChildren<LocationButton>(true);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->isActiveAndEnabled());
  EXPECT_TRUE(menu->event_LockIcon->activeSelf());
  EXPECT_TRUE(menu->eventActive_Go->activeSelf());
  EXPECT_EQ(menu->timerEvent_Txt->text, Clock(3));
  s.TicksSettled(1);
  // The menu writes before the cycle counts, so it is one tick behind at most.
  EXPECT_EQ(menu->timerEvent_Txt->text, Clock(C::curentTimeToEnd + 1));

  // The end: the pending marker, then the next event's start countdown.
  C::timerForGetPrize = 0;
  // 432000 + 7200 seconds to completion make a start countdown of 7200. With the prize wait set to
  // zero above, the next event is asked for as soon as the current one ends.
  server.Set(kEvent, 200, Event(18, "PENDING", 432000 + 7200));
  s.TicksSettled(2);
  EXPECT_EQ(C::curentEventStatus, "PENDING");
  EXPECT_TRUE(menu->eventPending_Go->activeSelf());
  EXPECT_FALSE(menu->eventActive_Go->activeSelf());
  // The extra ticks let the menu write the new countdown. They also explain the loose bound of
  // 7190 below, as a few seconds of the 7200 are already gone.
  s.TicksSettled(2);
  EXPECT_EQ(menu->timerEvent_Txt->text, Clock(C::curentTimeToStart + 1));
  EXPECT_GT(C::curentTimeToStart, 7190);
}

// A reload of the save must decide by the running status. The stored answer keeps its old "ACTIVE"
// after the countdown has ended, so deciding by that would start a finished event again.
TEST(EventCycleAnswer, ACloudReloadRestartsTheEventOnlyWhileItStillRuns) {
  ScriptedServer server;
  server.Set(kEvent, 200, Event(17, "ACTIVE", 2));
  server.Set(ParticipatePath(), 200, Took(false));
  CycleScene s(server.Url(), {17, 0, "", ""});
  s.Settle();
  ASSERT_TRUE(C::CheckOnlineStatus_Gun());
  // The flag is cleared by hand so that its return to true can come from nothing but the reload;
  // the same is done below for the opposite outcome.
  s.manager->eventWork = false;
  Loader::loader->LoadGame();
  EXPECT_TRUE(s.manager->eventWork);

  // The event ended since its answer came: the stored answer still says "ACTIVE". (The reload
  // took the record's countdown; the running one is put back.)
  C::curentTimeToEnd = 2;
  C::timerForGetPrize = 0;
  // A failing server keeps the next event from replacing the stored answer, which is what leaves
  // the status "PENDING" beside a stored "ACTIVE".
  server.Set(kEvent, 500, "down");
  s.TicksSettled(2);
  ASSERT_EQ(C::curentEventStatus, "PENDING");
  ASSERT_EQ(C::thisEvent->data.status, "ACTIVE");
  EXPECT_FALSE(C::CheckOnlineStatus_Gun());
  s.manager->eventWork = false;
  Loader::loader->LoadGame();
  EXPECT_FALSE(s.manager->eventWork);
}

TEST(EventCycleAnswer, TheTimeAwayPaysTheOfflinePrestigeOnlyFromThreeMinutesOn) {
  // The time away is the saved end countdown of 5000 less the server's seconds. 1400 left means
  // 3600 away, all of it paid. The limit of 180 is inclusive: 4820 left gives 180 and pays, 4821
  // gives 179 and does not. 6000 left gives a negative gap, which pays nothing.
  struct Case {
    int secondsLeft;
    int calls;
    double paid;
  } const cases[] = {{1400, 1, 3600.0}, {4850, 0, 0.0}, {4820, 1, 180.0}, {4821, 0, 0.0}, {6000, 0, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsLeft);
    ScriptedServer server;
    server.Set(kEvent, 200, Event(17, "ACTIVE", c.secondsLeft));
    CycleScene s(server.Url(), {17, 5000, "", ""});
    s.Settle();
    EXPECT_EQ(s.prestige->offlineBonusCalls, c.calls);
    EXPECT_DOUBLE_EQ(s.prestige->offlineSecondsPaid, c.paid);
    // The server's value replaces the saved countdown whether or not a bonus was paid.
    EXPECT_EQ(C::curentTimeToEnd, c.secondsLeft);
  }
}

// The gap is 2147483647 - (-2147483647) = 4294967294, which would turn into -2 in 32 bits and pay
// nothing. The payment above 2.0e9 shows that it stays large and positive.
TEST(EventCycleAnswer, AGapBeyondThirtyTwoBitsIsClampedNotWrapped) {
  ScriptedServer server;
  server.Set(kEvent, 200, Event(17, "ACTIVE", -2147483647));
  CycleScene s(server.Url(), {17, 2147483647, "", ""});
  s.Settle();
  ASSERT_EQ(s.prestige->offlineBonusCalls, 1);
  EXPECT_GT(s.prestige->offlineSecondsPaid, 2.0e9);
  EXPECT_EQ(C::curentTimeToEnd, -2147483647);
}

// Both countdowns feed one step counter, and a resync goes out at each 60th step. With one
// running, 120 ticks give two resyncs and 119 give one. With both running a tick counts two steps,
// so 90 ticks make 180 steps and three resyncs.
TEST(EventCycleResync, EverySixtyStepsSoEveryThirtySecondsWhileBothCountdownsRun) {
  struct Case {
    const char* what;
    int savedToEnd;
    std::string answer;
    int ticks;
    int resyncs;
  } const cases[] = {
      {"active only: every 60 s", 0, Event(17, "ACTIVE", 5000), 120, 2},
      {"pending only: every 60 s", 0, Event(17, "PENDING", 500000), 119, 1},
      {"a saved end countdown and a pending event: every 30 s", 5000, Event(17, "PENDING", 500000), 90, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedServer server;
    server.Set(kEvent, 200, c.answer);
    // 490000 is well above the five days, so a resync leaves a long countdown in either status:
    // 490000 to the end, or 58000 to the start. No countdown runs out and changes the step rate
    // midway.
    server.Set(kSeconds, 200, Seconds(490000));
    CycleScene s(server.Url(), {17, c.savedToEnd, "", ""});
    s.Settle();
    s.TicksSettled(c.ticks);
    EXPECT_EQ(server.Count(kSeconds), c.resyncs);
  }
}

TEST(EventCycleResync, TheServersSecondsSetTheCountdownsOfTheStoredStatus) {
  ScriptedServer server;
  server.Set(kEvent, 200, Event(17, "PENDING", 500000));
  // 440000 - 432000 = 8000: a resync takes off the same five days as the first answer does.
  server.Set(kSeconds, 200, Seconds(440000));
  CycleScene s(server.Url(), {17, 0, "", ""});
  s.Settle();
  // The resync falls on the 60th tick and its answer arrives after that tick's step, so exactly
  // 8000 is expected.
  s.TicksSettled(60);
  EXPECT_EQ(C::curentTimeToStart, 8000);

  // A refusal or an unreadable answer changes nothing.
  server.Set(kSeconds, 200, "{\"success\":false,\"message\":\"no\",\"data\":1}");
  // Sixty more ticks bring the next resync round. The refusal carries data of 1, which must not be
  // used; the countdown has just gone down by its own 60 steps.
  s.TicksSettled(60);
  EXPECT_EQ(C::curentTimeToStart, 8000 - 60);
  server.Set(kSeconds, 500, "oops");
  s.TicksSettled(60);
  EXPECT_EQ(C::curentTimeToStart, 8000 - 120);
}

// Losing focus sends nothing, regaining it sends one seconds request. The answer of 1400 against
// the running 5000 means 3600 seconds away, the same sum that a saved countdown would give at the
// start.
TEST(EventCycleFocus, RegainedFocusAsksForTheSecondsAndPaysTheTimeAway) {
  ScriptedServer server;
  server.Set(kEvent, 200, Event(17, "ACTIVE", 5000));
  CycleScene s(server.Url(), {17, 0, "", ""});
  s.Settle();
  ASSERT_EQ(C::curentTimeToEnd, 5000);
  server.Set(kSeconds, 200, Seconds(1400));
  s.scene->SendApplicationFocus(false);
  s.Settle();
  EXPECT_EQ(server.Count(kSeconds), 0);
  s.scene->SendApplicationFocus(true);
  s.Settle();
  EXPECT_EQ(server.Count(kSeconds), 1);
  EXPECT_EQ(C::curentTimeToEnd, 1400);
  EXPECT_EQ(s.prestige->offlineBonusCalls, 1);
  EXPECT_DOUBLE_EQ(s.prestige->offlineSecondsPaid, 3600.0);
}

TEST(EventCycleEnd, TheEndLeavesTheEventScreenWaitsForThePrizesAndFindsTheNextEvent) {
  ScriptedServer server;
  server.Set(kEvent, 200, Event(17, "ACTIVE", 3));
  server.Set(ParticipatePath(), 200, Took(true));
  server.Set(ResultPath(), 200, Result(3, 1234.5, 1000));
  CycleScene s(server.Url(), {17, 0, "", ""});
  s.Settle();
  ASSERT_EQ(C::curentEventStatus, "ACTIVE");
  // Stands for a player who is inside the event location when the event ends; the end has to close
  // it.
  DataBaseOnlineFirst::locationOpen = true;
  // The next event is put in place before the countdown runs out, so an end chain that skipped the
  // prize wait would pick it up at once and fail the request counts below.
  server.Set(kEvent, 200, Event(18, "PENDING", 500000));
  s.TicksSettled(3);

  EXPECT_FALSE(DataBaseOnlineFirst::locationOpen);
  EXPECT_EQ(C::curentEventStatus, "PENDING");
  EXPECT_EQ(s.raised, (std::vector<std::string>{"ACTIVE", "PENDING"}));
  EXPECT_TRUE(s.endPanel->activeSelf());
  const int asked = server.Count(kEvent);

  // The prize wait: 300 s of real time, one second at a time.
  for (int i = 0; i < 299; ++i) s.Step(1.0);
  s.Settle();
  EXPECT_EQ(server.Count(kEvent), asked);
  EXPECT_TRUE(s.endPanel->activeSelf());
  // The first second completes the wait, the second one leaves the chain room to close the panel
  // and fetch the next event with its follow-up requests.
  s.Wait(1.0);
  s.Wait(1.0);
  EXPECT_FALSE(s.endPanel->activeSelf());
  EXPECT_EQ(server.Count(kEvent), asked + 1);
  EXPECT_EQ(C::timerForGetPrize, 0);

  // Event 18: the finished event's save is gone, its result is in and on the prize panel.
  EXPECT_EQ(C::thisEvent->data.id, 18);
  EXPECT_FALSE(s.manager->eventWork);
  // The new id 18 differs from the event played so far, so the event lines are reset, once. Being
  // pending, event 18 does not start the event work.
  EXPECT_EQ(s.lines->resetCount, 1);
  ASSERT_EQ(C::history_online.events.size(), 1u);
  EXPECT_EQ(C::history_online.events[0].lastEvent_eventNUm, 17);
  EXPECT_EQ(C::history_online.events[0].lastEvent_rank, 3);
  EXPECT_EQ(C::lastEventData.lastEvent_QuantPrize, 150);
  EXPECT_TRUE(s.prizePanel->activeSelf());
  EXPECT_FALSE(s.hub->save->SVM.historyParticipations_Online.empty());
  // Until the prize is taken the finished event stays the one to deal with.
  EXPECT_EQ(C::eventNumber, 17);
  // The next event's own countdown runs.
  EXPECT_EQ(C::curentEventStatus, "PENDING");
  // 500000 - 432000 = 68000, less at most the one tick that may have passed since the answer.
  EXPECT_GE(C::curentTimeToStart, 68000 - 1);
  EXPECT_LE(C::curentTimeToStart, 68000);
}

// An unusable answer at the end of an event must not end the chain: it is asked again at intervals
// of 60 seconds until an event comes, and the stored event stays in place meanwhile.
TEST(EventCycleEnd, AnUnreadableOrRefusedNextEventIsAskedAgainAfterAMinute) {
  ScriptedServer server;
  server.Set(kEvent, 200, Event(17, "ACTIVE", 2));
  CycleScene s(server.Url(), {17, 0, "", ""});
  s.Settle();
  C::timerForGetPrize = 0;  // as at a second end in one run: no prize wait
  server.Set(kEvent, 200, "not json");
  int before = server.Count(kEvent);
  s.TicksSettled(2);
  EXPECT_EQ(server.Count(kEvent), before + 1);
  // Each pass sets the body for the next retry and checks both sides of the minute. The pass after
  // it, or the good answer below, shows that the chain also went on after that body.
  for (const char* bad : {"not json", "{\"success\":false,\"message\":\"later\"}", "{\"success\":false}"}) {
    SCOPED_TRACE(bad);
    server.Set(kEvent, 200, bad);
    before = server.Count(kEvent);
    s.Wait(59.0);
    EXPECT_EQ(server.Count(kEvent), before);
    s.Wait(1.0);
    EXPECT_EQ(server.Count(kEvent), before + 1);
    // A refusal carries no event: the stored one stays.
    EXPECT_EQ(C::thisEvent->data.id, 17);
  }
  server.Set(kEvent, 200, Event(18, "ACTIVE", 7000));
  server.Set(ParticipatePath(), 200, Took(false));
  s.Wait(60.0);
  EXPECT_EQ(C::thisEvent->data.id, 18);
  EXPECT_EQ(C::curentEventStatus, "ACTIVE");
  EXPECT_EQ(C::curentTimeToEnd, 7000);
  // The player did not take part in the finished event, so there is no prize to wait for and the
  // number moves straight on to 18.
  EXPECT_EQ(C::eventNumber, 18);
}

// The local countdown can end before the server has changed the event. Asking then repeats once a
// minute, and it stops when the same id comes back with another status.
TEST(EventCycleEnd, TheSameEventStillActiveIsAskedAboutUntilTheServerMovesOn) {
  ScriptedServer server;
  server.Set(kEvent, 200, Event(17, "ACTIVE", 2));
  CycleScene s(server.Url(), {17, 0, "", ""});
  s.Settle();
  C::timerForGetPrize = 0;
  server.Set(kEvent, 200, Event(17, "ACTIVE", 1));
  s.TicksSettled(2);
  // The end chain's request and the change check's.
  const int asked = server.Count(kEvent);
  s.Wait(60.0);
  EXPECT_EQ(server.Count(kEvent), asked + 1);
  // Same id, new status: this counts as the change. 450000 - 432000 leaves 18000 to the start.
  server.Set(kEvent, 200, Event(17, "PENDING", 450000));
  s.Wait(60.0);
  EXPECT_EQ(C::curentEventStatus, "PENDING");
  EXPECT_EQ(C::curentTimeToStart, 18000);
  // One more minute without a request: of the two requests after the count was taken, one saw the
  // old answer and one the change, and the polling ended there.
  s.Wait(60.0);
  EXPECT_EQ(server.Count(kEvent), asked + 2);
}

TEST(EventCycleNewEvent, ANewIdResetsTheEventSaveAndTheLinesBeforeTheAnswerIsHandled) {
  ScriptedServer server;
  server.Set(kEvent, 200, Event(17, "ACTIVE", 5000));
  server.Set(ParticipatePath(), 200, Took(false));
  CycleScene s(server.Url(), {16, 0, "{\"score_Mev\":99}", ""});
  // Checked before any answer is processed, so the empty record further down is the work of the
  // new id and not of loading the save.
  ASSERT_EQ(s.hub->save->SVM.saveOnlineFirst, "{\"score_Mev\":99}");
  s.Settle();
  EXPECT_TRUE(s.hub->save->SVM.saveOnlineFirst.empty());
  EXPECT_EQ(s.lines->resetCount, 1);
  // Reset first, then started: the event runs on a fresh record.
  EXPECT_TRUE(s.manager->eventWork);
  EXPECT_EQ(C::eventNumber, 17);
}

TEST(EventCycleParticipation, EachAnswerDecidesWhetherThePreviousResultIsFetched) {
  // An event number of 17 means that event 16 is dealt with, 16 that it is still open. It stays
  // open while a prize waits to be taken or the answer could not be read. The 203 case carries a
  // body that says the player took part, so the status code has to win over the body.
  struct Case {
    const char* what;
    ScriptedServer::Reply participation;
    int eventNumber;
    int resultRequests;
    size_t history;
  } const cases[] = {
      {"203: the server does not know the player", {203, Took(true), false}, 17, 0, 0},
      {"refused", {200, Took(true, false), false}, 17, 0, 0},
      {"did not take part", {200, Took(false), false}, 17, 0, 0},
      {"took part", {200, Took(true), false}, 16, 1, 1},
      {"unreadable: asked again at the next new-event answer", {200, "garbage", false}, 16, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedServer server;
    server.Set(kEvent, 200, Event(17, "ACTIVE", 5000));
    server.Set(ParticipatePath(), c.participation);
    server.Set(ResultPath(), 200, Result(51, 10.0, 1000));
    CycleScene s(server.Url(), {16, 0, "", ""});
    s.Settle();
    EXPECT_EQ(server.Count(ParticipatePath()), 1);
    EXPECT_EQ(C::eventNumber, c.eventNumber);
    EXPECT_EQ(server.Count(ResultPath()), c.resultRequests);
    ASSERT_EQ(C::history_online.events.size(), c.history);
    // The panel opens together with the history entry, and stays closed in the cases without a
    // result.
    EXPECT_EQ(s.prizePanel->activeSelf(), c.history == 1);
    if (c.history == 1) {
      EXPECT_EQ(C::lastEventData.lastEvent_eventNUm, 16);
      // Place 51 among 1000 players gives medal number 6.
      EXPECT_EQ(C::lastEventData.lastEvent_MedalNum, 6);
    }
  }
}

TEST(EventCycleParticipation, AFailedRequestIsRepeatedTenSecondsLater) {
  ScriptedServer server;
  server.Set(kEvent, 200, Event(17, "ACTIVE", 5000));
  // The last member makes the request itself fail, although the server still counts it. Unlike an
  // unreadable answer, this is repeated on a timer: nothing after nine seconds, the second request
  // at the tenth.
  server.Set(ParticipatePath(), ScriptedServer::Reply{200, "", true});
  CycleScene s(server.Url(), {16, 0, "", ""});
  s.Settle();
  EXPECT_EQ(server.Count(ParticipatePath()), 1);
  s.Wait(9.0);
  EXPECT_EQ(server.Count(ParticipatePath()), 1);
  server.Set(ParticipatePath(), 200, Took(false));
  s.Wait(1.0);
  EXPECT_EQ(server.Count(ParticipatePath()), 2);
  EXPECT_EQ(C::eventNumber, 17);
}

// Two numbers are kept apart: the event still to be dealt with (16) and the event being played
// (17). Were the reset tied to the first, each answer for 17 would wipe the player's progress as
// long as the result of 16 is missing.
TEST(EventCycleParticipation, APendingResultNeverCostsTheProgressOfTheEventBeingPlayed) {
  // Took part in 16, but the result cannot be fetched: 16 stays to be dealt with.
  ScriptedServer server;
  server.Set(kEvent, 200, Event(17, "ACTIVE", 5000));
  server.Set(ParticipatePath(), 200, Took(true));
  server.Set(ResultPath(), 500, "down");
  {
    CycleScene s(server.Url(), {16, 0, "", ""});
    s.Settle();
    EXPECT_EQ(C::eventNumber, 16);
    // The first answer for 17 resets once, which is right, as nothing of 17 has been played yet.
    EXPECT_EQ(s.lines->resetCount, 1);
    // The player plays event 17 and the game saves.
    MnPr_OnlineFirst::score_Mev = 5.0;
    s.hub->save->SaveMn();
    // Kept as the reference: the second answer must leave the saved text identical, not merely the
    // score in memory.
    const std::string played = s.hub->save->SVM.saveOnlineFirst;
    ASSERT_NE(played.find("\"score_Mev\":5"), std::string::npos);
    // The same event answered again in this run: nothing reset.
    s.cycle->StartCoroutine(s.cycle->GetEventData_Current());
    s.Settle();
    EXPECT_EQ(s.lines->resetCount, 1);
    EXPECT_EQ(s.hub->save->SVM.saveOnlineFirst, played);
    EXPECT_EQ(MnPr_OnlineFirst::score_Mev, 5.0);
  }
  // The next start: 17's progress stays; 16 is asked about again and this time its result comes.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("OnlineEventPlayed"), 17);
  // The result can now be fetched. The new scene gets 16 as the event to deal with, the progress
  // of 17 as its record and 17 as the played event, which is the state the first run left behind.
  server.Set(ResultPath(), 200, Result(2, 99.0, 10));
  CycleScene s(server.Url(), {16, 0, "{\"score_Mev\":5}", "", 17});
  s.Settle();
  // The answer's id equals the played event, so nothing is reset even though 16 is still open. The
  // event then starts from the saved score of 5.
  EXPECT_EQ(s.lines->resetCount, 0);
  EXPECT_EQ(s.hub->save->SVM.saveOnlineFirst, "{\"score_Mev\":5}");
  EXPECT_TRUE(s.manager->eventWork);
  EXPECT_EQ(s.manager->saveDataOnlineFirst.score_Mev, 5.0);
  ASSERT_EQ(C::history_online.events.size(), 1u);
  EXPECT_EQ(C::history_online.events[0].lastEvent_eventNUm, 16);
  EXPECT_TRUE(s.prizePanel->activeSelf());
}

TEST(EventCycleHistory, AResultFetchedTwiceEntersTheHistoryOnce) {
  ScriptedServer server;
  server.Set(kEvent, 200, Event(17, "ACTIVE", 5000));
  server.Set(ParticipatePath(), 200, Took(true));
  server.Set(ResultPath(), 200, Result(1, 500.0, 40));
  CycleScene s(server.Url(), {16, 0, "", ""});
  s.Settle();
  ASSERT_EQ(C::history_online.events.size(), 1u);
  // Closed by hand, so that finding it open again proves that the second fetch showed it.
  s.prizePanel->SetActive(false);
  // Asked again (the prize was not taken): the panel shows it again, the history keeps one.
  s.cycle->StartCoroutine(s.cycle->GetPlayerInfo_LastEvent());
  s.Settle();
  EXPECT_EQ(server.Count(ResultPath()), 2);
  EXPECT_EQ(C::history_online.events.size(), 1u);
  EXPECT_TRUE(s.prizePanel->activeSelf());
  // The saved text is parsed again because a duplicate could sit in the save while the list in
  // memory looks right.
  const LastEventHistory again = LastEventHistory::Load(s.hub->save->SVM.historyParticipations_Online);
  EXPECT_EQ(again.events.size(), 1u);
}

TEST(EventCycleFailures, ADeadOrBrokenServerNeverStopsTheGame) {
  // Four kinds of failure: an error status, a failed request, valid JSON of the wrong shape, and a
  // refusal that still carries an event. The last one must not bring in its id 1 or its 9 seconds.
  for (const ScriptedServer::Reply& reply : {ScriptedServer::Reply{500, "x", false}, ScriptedServer::Reply{200, "", true},
                                             ScriptedServer::Reply{200, "[1,2]", false},
                                             ScriptedServer::Reply{200, Event(1, "ACTIVE", 9, "GUN", false), false}}) {
    SCOPED_TRACE(reply.body);
    ScriptedServer server;
    server.Set(kEvent, 200, Event(17, "ACTIVE", 5000));
    server.Set(kSeconds, reply);
    server.Set(ParticipatePath(), reply);
    server.Set(ResultPath(), reply);
    CycleScene s(server.Url(), {16, 0, "", ""});
    s.Settle();
    // The event answer is broken only after the first one was taken in, so there is a running
    // countdown to protect.
    server.Set(kEvent, reply);
    // 61 ticks go one past the resync at the 60th step, and the focus change below sends another
    // seconds request. Both fail, so the countdown has moved by its own 61 steps alone.
    s.TicksSettled(61);
    s.scene->SendApplicationFocus(false);
    s.scene->SendApplicationFocus(true);
    s.Settle();
    EXPECT_EQ(C::curentTimeToEnd, 5000 - 61);
    EXPECT_EQ(C::curentEventStatus, "ACTIVE");
  }
}

}  // namespace
