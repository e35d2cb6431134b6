// The finished event's panels in the main scene: the prize panel's card and its take, paid once
// also across restarts, the medal card's texts and pictures, the gallery's order, and the prize
// wait's countdown. The cycle's fetching runs against a scripted server on loopback.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "EventCycleFixture.h"
#include "Language/Language.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/Save.h"
#include "OnlineControl/BonusForOnlinePoints/MedalInPanel.h"
#include "OnlineControl/BonusForOnlinePoints/MedalOnlinePanel.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"
#include "OnlineControl/GetPrizeForEvent/GetDataAndCalcPrize.h"
#include "OnlineControl/GetPrizeForEvent/PrizePanelOnline.h"
#include "OnlineControl/WaitRewadrForOnlinePanel.h"

namespace {

using namespace EventCycleTest;

// A saved game in a fresh settings store: the player, the dealt-with event and a balance.
void FreshStoreWithSave(int eventNumber, int quants, int points) {
  Engine::PlayerPrefs::UseMemoryStore();
  SaveMain r;
  r.idPlayer = kPlayerId;
  r.playerName = "Player 7";
  r.eventNumber = eventNumber;
  r.quant = quants;
  r.mainOnlineScore = points;
  Engine::PlayerPrefs::SetString("SVM", r.ToJson());
}

// The saved game of the store with another dealt-with event, the rest as it was saved.
void SavedEventNumber(int eventNumber) {
  SaveMain r;
  ASSERT_TRUE(SaveMain::FromJson(Engine::PlayerPrefs::GetString("SVM"), r));
  r.eventNumber = eventNumber;
  Engine::PlayerPrefs::SetString("SVM", r.ToJson());
}

SaveMain Saved() {
  SaveMain r;
  SaveMain::FromJson(Engine::PlayerPrefs::GetString("SVM"), r);
  return r;
}

// The main scene on the store as it stands, its cycle pointed at url (none: no server at all).
struct PrizeScene : MainSceneHarness {
  Engine::GameObject* prize = nullptr;
  Engine::GameObject* wait = nullptr;
  Engine::GameObject* gallery = nullptr;

  explicit PrizeScene(const std::string& url = {}) {
    RegisterGameStatics();
    BuildMain();
    hub->onlineControler->baseUrls = {url, url};
    prize = ocp->onlineLastEventScore;
    wait = ocp->congratulatedEventEnd;
    gallery = ocp->medal_Online_Panel;
    Begin();
  }
  PrizePanelOnline* Prize() const { return prize->GetComponent<PrizePanelOnline>(); }
  MedalInPanel* Card() const { return Prize()->medal; }
  MedalOnlinePanel* Gallery() const { return gallery->GetComponent<MedalOnlinePanel>(); }
  void Take() {
    Engine::GameObject* take = prize->Find("Window/Take");
    ASSERT_NE(take, nullptr);
    ASSERT_TRUE(take->GetComponent<Engine::Button>()->Press());
    scene->Frame();
  }
  const TranslateData& td() const { return *hub->td; }

  void Settle() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int quiet = 0;
    while (quiet < 3 && std::chrono::steady_clock::now() < end) {
      Engine::Net::HttpClient* http = Engine::Net::HttpService::Client();
      if (http->pending() > 0) {
        quiet = 0;
        http->WaitForActivity(20);
      } else {
        ++quiet;
      }
      scene->Frame();
    }
  }
};

ApiResponse EventAnswer(int id) {
  ApiResponse a;
  a.success = true;
  a.data.id = id;
  a.data.type = "GUN";
  a.data.status = "PENDING";
  return a;
}

LastEvent WithMedal(int medal, float percent, double score) {
  LastEvent e(7, score, 100, 3);
  e.lastEvent_MedalNum = medal;
  e.lastEvent_percent = percent;
  return e;
}

TEST(PrizePanel, TheTakePaysTheResultOnceSavesItAndClosesThePanel) {
  FreshStoreWithSave(17, 40, 5);
  {
    PrizeScene s;
    C::thisEvent = EventAnswer(18);
    C::lastEventData = LastEvent(3, 1234.5, 1000, 17);
    s.ocp->OpenLastEventPrizePanel();
    s.scene->Frame();
    ASSERT_TRUE(s.prize->activeInHierarchy());
    const auto lang = static_cast<std::size_t>(Language::langv);
    EXPECT_EQ(s.Prize()->top_TR_Txt->text, s.td().eventEnd_Prize[lang]);
    EXPECT_EQ(s.Prize()->description_TR_Txt->text, s.td().congartulatedeventEnd_Prize[lang]);
    EXPECT_EQ(s.Card()->rank_Txt->text, "3");
    EXPECT_EQ(s.Card()->QuantBonus_Txt->text, "150");
    EXPECT_EQ(s.Card()->PointBonus_Txt->text, "150");

    s.Take();
    EXPECT_EQ(s.mn->quant, 190);
    EXPECT_EQ(s.mn->online_BonusPoints, 155);
    EXPECT_EQ(C::eventNumber, 18);
    EXPECT_FALSE(s.prize->activeInHierarchy());
    // Taken is saved at once, with the event dealt with.
    EXPECT_EQ(Saved().quant, 190);
    EXPECT_EQ(Saved().mainOnlineScore, 155);
    EXPECT_EQ(Saved().eventNumber, 18);

    // A second press (the panel shown again by hand) pays nothing and still closes.
    s.ocp->OpenLastEventPrizePanel();
    s.Take();
    EXPECT_EQ(s.mn->quant, 190);
    EXPECT_EQ(s.mn->online_BonusPoints, 155);
    EXPECT_FALSE(s.prize->activeInHierarchy());
  }
  // The next start from a save that did not keep the dealt-with event: the same result's take
  // pays nothing, and the event is dealt with again.
  SavedEventNumber(17);
  PrizeScene s;
  EXPECT_EQ(s.mn->quant, 190);
  EXPECT_EQ(C::eventNumber, 17);
  C::thisEvent = EventAnswer(18);
  C::lastEventData = LastEvent(3, 1234.5, 1000, 17);
  s.ocp->OpenLastEventPrizePanel();
  s.Take();
  EXPECT_EQ(s.mn->quant, 190);
  EXPECT_EQ(s.mn->online_BonusPoints, 155);
  EXPECT_EQ(C::eventNumber, 18);
  EXPECT_FALSE(s.prize->activeInHierarchy());
}

TEST(PrizePanel, AResultFetchedAgainAfterARestartPaysOnceInAll) {
  ScriptedServer server;
  server.Set(kEvent, 200, Event(18, "PENDING", 500000));
  server.Set(ParticipatePath(), 200, Took(true));
  server.Set(ResultPath(), 200, Result(3, 1234.5, 1000));
  FreshStoreWithSave(17, 40, 5);
  // The result comes and is shown; the game closes before the take.
  {
    PrizeScene s(server.Url());
    s.Settle();
    ASSERT_TRUE(s.prize->activeInHierarchy());
    EXPECT_EQ(s.Card()->rank_Txt->text, "3");
    s.hub->save->SaveMn();
  }
  // The next start fetches it again: shown once more, one history entry, the take pays.
  {
    PrizeScene s(server.Url());
    s.Settle();
    EXPECT_EQ(server.Count(ResultPath()), 2);
    ASSERT_TRUE(s.prize->activeInHierarchy());
    EXPECT_EQ(C::history_online.events.size(), 1u);
    s.Take();
    EXPECT_EQ(s.mn->quant, 190);
    EXPECT_EQ(s.mn->online_BonusPoints, 155);
    EXPECT_EQ(C::eventNumber, 18);
  }
  // A save that lost the dealt-with event asks about 17 again: the paid result is not shown
  // again, pays nothing and is dealt with.
  SavedEventNumber(17);
  PrizeScene s(server.Url());
  s.Settle();
  EXPECT_EQ(server.Count(ResultPath()), 3);
  EXPECT_FALSE(s.prize->activeInHierarchy());
  EXPECT_EQ(s.mn->quant, 190);
  EXPECT_EQ(s.mn->online_BonusPoints, 155);
  EXPECT_EQ(C::eventNumber, 18);
  EXPECT_EQ(C::history_online.events.size(), 1u);
}

TEST(MedalCard, TheCardShowsTheResultAndClampsAStoredMedalButNotItsRankNumber) {
  FreshStoreWithSave(0, 0, 0);
  PrizeScene s;
  const DataBaseGetPrizeOnline& db = *s.hub->dataGetPrizeOnline;
  struct Case {
    const char* what;
    LastEvent result;
    const char* surpassed;
    const char* rankNumber;
    std::size_t medal;  // the medal whose name and pictures show
  } const cases[] = {
      {"place 1 of 200", LastEvent(1, 250.0, 200, 5), "99.50 %", "1", 0},
      {"place 101 of 500", LastEvent(101, 12.0, 500, 5), "79.80 %", "9", 8},
      {"a stored medal 15", WithMedal(15, 40.0f, 3.0), "60.00 %", "16", 12},
      {"a stored medal -2", WithMedal(-2, 40.0f, 3.0), "60.00 %", "-1", 0},
  };
  const auto lang = static_cast<std::size_t>(Language::langv);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    C::lastEventData = c.result;
    s.ocp->OpenLastEventPrizePanel();
    s.scene->Frame();
    const MedalInPanel& card = *s.Card();
    EXPECT_EQ(card.pecent_Txt->text, c.surpassed);
    EXPECT_EQ(card.rang_num_Val_TR_Txt->text, c.rankNumber);
    EXPECT_EQ(card.rank_Txt->text, std::to_string(c.result.lastEvent_rank));
    EXPECT_EQ(card.allusers_Txt->text, std::to_string(c.result.lastEvent_allUsers));
    EXPECT_EQ(card.QuantBonus_Txt->text, std::to_string(c.result.lastEvent_QuantPrize));
    EXPECT_EQ(card.PointBonus_Txt->text, std::to_string(c.result.lastEvent_PointPrize));
    EXPECT_EQ(card.medalName_Tr_Txt->text, s.td().medalOnlineName[c.medal][lang]);
    EXPECT_EQ(card.mainImage1->sprite, db.medalSprt1[c.medal]);
    EXPECT_EQ(card.mainImage2->sprite, db.medalSprt2[c.medal]);
    EXPECT_EQ(card.colorImage1->color, db.medalColor1[c.medal]);
    EXPECT_EQ(card.colorImage2->color, db.medalColor2[c.medal]);
    s.ocp->CloseLastEventPrizePanel();
  }
  EXPECT_EQ(s.Card()->percentTop_Tr_Txt->text, s.td().topInEvent[lang]);

  // Another language: the captions and the medal's name follow.
  C::lastEventData = LastEvent(2, 9.0, 50, 5);
  s.ocp->OpenLastEventPrizePanel();
  s.scene->Frame();
  const int other = Language::langv == 0 ? 2 : 0;
  Language::langv = other;
  EventMaster::changeTranslate_Event.Raise();
  const auto o = static_cast<std::size_t>(other);
  EXPECT_EQ(s.Card()->medalName_Tr_Txt->text, s.td().medalOnlineName[1][o]);
  EXPECT_EQ(s.Card()->position_Tr_Txt->text, s.td().positionEvent[o]);
  EXPECT_EQ(s.Card()->rang_TR_Txt->text, s.td().rang[o]);
  EXPECT_EQ(s.Prize()->top_TR_Txt->text, s.td().eventEnd_Prize[o]);
}

// The scores of the shown gallery cards, top down.
std::vector<std::string> ShownScores(const MedalOnlinePanel& g) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < g.medalGO.size(); ++i)
    if (g.medalGO[i]->activeSelf()) out.push_back(g.medalClass[i]->score_Txt->text);
  return out;
}

TEST(MedalGallery, BestMedalFirstThenTheSmallerShareThenTheOlderResult) {
  FreshStoreWithSave(0, 0, 0);
  PrizeScene s;
  MedalOnlinePanel& g = *s.Gallery();
  ASSERT_GE(g.medalGO.size(), 8u);
  ASSERT_EQ(g.medalGO.size(), g.medalClass.size());

  // An empty history shows no card.
  s.ocp->Open_MedalOnline_Panel();
  s.scene->Frame();
  EXPECT_TRUE(ShownScores(g).empty());
  s.ocp->Close_MedalOnline_Panel();

  C::history_online.events = {WithMedal(7, 15.0f, 1.0), WithMedal(2, 0.3f, 2.0), WithMedal(7, 12.0f, 3.0),
                              WithMedal(7, 12.0f, 4.0), WithMedal(12, 100.0f, 5.0), WithMedal(0, 0.1f, 6.0)};
  s.ocp->Open_MedalOnline_Panel();
  s.scene->Frame();
  EXPECT_EQ(ShownScores(g), (std::vector<std::string>{"6", "2", "3", "4", "1", "5"}));
  EXPECT_EQ(g.top_tr_txt->text, s.td().galeryMedals[static_cast<std::size_t>(Language::langv)]);
}

TEST(MedalGallery, MoreResultsThanCardsShowTheBestOnes) {
  FreshStoreWithSave(0, 0, 0);
  PrizeScene s;
  MedalOnlinePanel& g = *s.Gallery();
  const std::size_t cards = g.medalGO.size();
  // Plain results first, the one gold medal last.
  std::vector<LastEvent> events;
  for (std::size_t i = 0; i < cards + 3; ++i) events.push_back(WithMedal(12, 95.0f, 100.0 + static_cast<double>(i)));
  events.push_back(WithMedal(0, 0.1f, 7.0));
  C::history_online.events = events;
  s.ocp->Open_MedalOnline_Panel();
  s.scene->Frame();
  std::vector<std::string> expected{"7"};
  for (std::size_t i = 0; i + 1 < cards; ++i) expected.push_back(std::to_string(100 + i));
  EXPECT_EQ(ShownScores(g), expected);
}

TEST(PrizeWait, TheCountdownReadsMinutesAndSecondsAndEmptiesOnceTheWaitIsOver) {
  FreshStoreWithSave(0, 0, 0);
  PrizeScene s;
  auto* panel = s.wait->GetComponent<WaitRewadrForOnlinePanel>();
  C::timerForGetPrize = 300;
  s.ocp->OpenEventEndCongratulatedPanel();
  s.scene->Frame();
  const auto lang = static_cast<std::size_t>(Language::langv);
  EXPECT_EQ(panel->congratulated_tr_Txt->text, s.td().congratulated_ACH[lang]);
  EXPECT_EQ(panel->descpript_EventEnd_AwaitPrize_TR_Txt->text, s.td().descpript_EventEnd_AwaitPrize_TR_Txt[lang]);
  EXPECT_EQ(panel->timer_Txt->text, "05 : 00");
  // The wait counts down elsewhere; the panel follows on the one-second tick.
  C::timerForGetPrize = 61;
  s.Ticks(1);
  EXPECT_EQ(panel->timer_Txt->text, "01 : 01");
  C::timerForGetPrize = 0;
  s.Ticks(1);
  EXPECT_EQ(panel->timer_Txt->text, "");
  // Closed, it no longer follows.
  s.ocp->CloseEventEndCongratulatedPanel();
  C::timerForGetPrize = 9;
  s.Ticks(1);
  EXPECT_EQ(panel->timer_Txt->text, "");
}

}  // namespace

namespace {

TEST(PrizeCheckComponent, ARandomResultGetsThePrizeOfItsPlaceAndOpensThePanel) {
  FreshStoreWithSave(0, 0, 0);
  PrizeScene s;
  auto* check = s.scene->CreateObject("PrizeCheck")->AddComponent<GetDataAndCalcPrize>();
  Engine::Random::InitState(7);
  for (int i = 0; i < 50; ++i) {
    check->GetRandomData();
    ASSERT_GE(check->AllUsers, 2);
    ASSERT_LT(check->AllUsers, 1000);
    ASSERT_GE(check->Rate, 1);
    ASSERT_LT(check->Rate, check->AllUsers);
    ASSERT_GE(check->Score, 1.0);
    ASSERT_LE(check->Score, 100000.0);
    const LastEvent same(check->Rate, check->Score, check->AllUsers, 1);
    EXPECT_FLOAT_EQ(check->LeaderPercent, same.lastEvent_percent);
    check->CalckYuorPrize();
    EXPECT_EQ(GetDataAndCalcPrize::quantumPrize, same.lastEvent_QuantPrize);
    EXPECT_EQ(GetDataAndCalcPrize::PointPrize, same.lastEvent_PointPrize);
    EXPECT_GT(GetDataAndCalcPrize::quantumPrize, 0);
  }
  EXPECT_TRUE(s.prize->activeInHierarchy());
  check->LeaderPercent = 10.0f;
  EXPECT_EQ(check->CaclPrizePercentRate(), 1);
  check->LeaderPercent = 100.5f;
  EXPECT_EQ(check->CaclPrizePercentRate(), -1);
  GetDataAndCalcPrize::ResetStatics();
}

}  // namespace
