// The online identity: made once from the system's random source, or taken from the record.
#include <set>
#include <string>

#include "Engine/Core/Random.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineIdentityFixture.h"

namespace {

using OnlineIdentityTest::LogLines;
using OnlineIdentityTest::OnlineIdentity;
using OnlineIdentityTest::SignedInService;

using Auth = AuthentificoationForOnline;

TEST_F(OnlineIdentity, AFirstStartMakesAWellFormedUnregisteredIdentityAndRecordsIt) {
  LogLines log;
  // An empty id in the record is what makes this a first start.
  record.idPlayer.clear();
  // A leftover server number, so the zero expected below shows that a new identity really resets
  // it.
  Auth::player_ServerId = 77;
  auth->StartBlock();

  ASSERT_EQ(Auth::playerId.size(), 20u);
  EXPECT_TRUE(Auth::IsWellFormedId(Auth::playerId));
  EXPECT_EQ(Auth::player_ServerId, 0);
  ASSERT_EQ(Auth::playerName.rfind("Player ", 0), 0u);
  // The prefix is seven characters long, so what remains is the number alone; it is checked to be
  // digits before the conversion, which would throw on other text.
  const std::string number = Auth::playerName.substr(7);
  ASSERT_FALSE(number.empty());
  EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos);
  const int n = std::stoi(number);
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 99998);
  // In the record before any save to disk.
  EXPECT_EQ(record.idPlayer, Auth::playerId);
  EXPECT_EQ(record.playerName, Auth::playerName);
  // The id never reaches the log.
  EXPECT_FALSE(log.AnyContains(Auth::playerId));
}

TEST_F(OnlineIdentity, IdsDrawEveryCharacterOfTheAlphabetAndNothingElse) {
  std::set<std::string> ids;
  std::set<char> seen;
  // Each id is checked against the alphabet, so the set of characters seen can reach the
  // alphabet's size only if every one of them occurred.
  for (int i = 0; i < 300; ++i) {
    const std::string id = Auth::GenerateRandomID(Auth::idLength);
    ASSERT_TRUE(Auth::IsWellFormedId(id)) << i;
    ids.insert(id);
    seen.insert(id.begin(), id.end());
  }
  EXPECT_EQ(ids.size(), 300u);
  // 6000 draws miss one of 62 characters with a chance far below 1e-40.
  EXPECT_EQ(seen.size(), Auth::alphabet.size());
}

TEST_F(OnlineIdentity, IdsComeFromTheSystemSourceNotFromTheGamesSeededChance) {
  // The same seed is set before both calls, so ids drawn from the game's generator would come out
  // equal.
  Engine::Random::InitState(12345);
  const std::string first = Auth::GenerateRandomID(Auth::idLength);
  Engine::Random::InitState(12345);
  EXPECT_NE(Auth::GenerateRandomID(Auth::idLength), first);
}

TEST_F(OnlineIdentity, GeneratedIdsHaveTheLengthAskedFor) {
  // A negative length counts as zero and gives an empty id.
  for (int length : {-3, 0, 1, 20, 257}) {
    SCOPED_TRACE(length);
    const std::string id = Auth::GenerateRandomID(length);
    EXPECT_EQ(id.size(), static_cast<size_t>(length < 0 ? 0 : length));
    EXPECT_EQ(id.find_first_not_of(Auth::alphabet), std::string::npos);
  }
}

TEST_F(OnlineIdentity, TheNameNumberRunsFromOneTo99998) {
  for (int drawn : {1, 99998}) {
    // Queues the next integer draw, which forces both ends of the range; random drawing would
    // seldom hit them. Unlike the id, the name does use the game's generator.
    Engine::Random::QueueInt(drawn);
    EXPECT_EQ(Auth::GenerateRandomPlayerName(), "Player " + std::to_string(drawn));
  }
  Engine::Random::InitState(7);
  for (int i = 0; i < 200; ++i) {
    const int n = std::stoi(Auth::GenerateRandomPlayerName().substr(7));
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 99998);
  }
}

struct SavedIdentity {
  const char* what;
  const char* id;
  const char* name;
  int serverId;
};

TEST_F(OnlineIdentity, ASavedIdentityIsAppliedUnchanged) {
  // A saved id is not checked for form: replacing one that looks wrong would cut the player off
  // from the identity already in the record.
  const SavedIdentity cases[] = {
      {"registered", "Ab3dEf6hIj9lMn2pQr5t", "Мария", 48213},
      {"unregistered", "Ab3dEf6hIj9lMn2pQr5t", "Player 17", 0},
      {"empty name stays empty", "Ab3dEf6hIj9lMn2pQr5t", "", 5},
      {"an id of another form is kept", "Xk3bQ9zT1mPa7Lw2", "Old", 9},
      {"even one with other characters", "a b/c?d", "Odd", 3},
  };
  for (const SavedIdentity& c : cases) {
    SCOPED_TRACE(c.what);
    record.idPlayer = c.id;
    record.playerName = c.name;
    record.player_ServerId = c.serverId;
    // Clears what the previous case applied, so the values checked below must have come from the
    // record.
    Auth::ResetStatics();
    auth->StartBlock();
    EXPECT_EQ(Auth::playerId, c.id);
    EXPECT_EQ(Auth::playerName, c.name);
    EXPECT_EQ(Auth::player_ServerId, c.serverId);
    EXPECT_EQ(record.idPlayer, c.id);
    EXPECT_EQ(record.playerName, c.name);
    EXPECT_EQ(record.player_ServerId, c.serverId);
  }
}

TEST_F(OnlineIdentity, WellFormedIdsAreExactlyTwentyAlphabetCharacters) {
  struct Case {
    const char* id;
    bool ok;
  };
  // Length is counted in bytes: the accented letter takes two in UTF-8, so that id has 21 and
  // fails on length as well as on its characters.
  const Case cases[] = {
      {"Ab3dEf6hIj9lMn2pQr5t", true},  {"ZZZZZZZZZZZZZZZZZZZZ", true},   {"Ab3dEf6hIj9lMn2pQr5", false},
      {"Ab3dEf6hIj9lMn2pQr5tu", false}, {"Ab3dEf6hIj9lMn2pQr5/", false}, {"Ab3dEf6hIj9lMn2pQr5 ", false},
      {"Ab3dEf6hIj9lMn2pQr5é", false},  {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Auth::IsWellFormedId(c.id), c.ok) << c.id;
}

TEST_F(OnlineIdentity, TheEventControlerIsFoundOnceWhenTheSceneDidNotSetIt) {
  record.idPlayer = "Ab3dEf6hIj9lMn2pQr5t";
  auth->StartBlock();
  EXPECT_EQ(auth->eventControler, nullptr);  // none in the scene yet

  auto* inScene = s.Make<OnlineEventControler>("OnlineEventControler");
  // The lookup has to find the component on an inactive object too.
  inScene->gameObject()->SetActive(false);
  auth->StartBlock();
  EXPECT_EQ(auth->eventControler, inScene);

  // One set in the scene is kept; no lookup replaces it.
  auto* set = s.Make<OnlineEventControler>("Other");
  // Two controllers now exist, so a repeated lookup could pick the first one and the check below
  // would notice.
  auth->eventControler = set;
  auth->OnlineControlerStart();
  EXPECT_EQ(auth->eventControler, set);
}

TEST_F(OnlineIdentity, TheGamesServicePlayerCanBeTakenAsTheIdentity) {
  // Only the server number is given, to show later that taking the service's player leaves it
  // alone.
  record.player_ServerId = 321;
  auth->StartBlock();
  const std::string own = Auth::playerId;

  auto service = std::make_shared<SignedInService>();
  // A failed sign-in must leave the present identity untouched.
  service->signedIn = false;
  Engine::GamesService::Set(service);
  auth->GetIdFromGooglePlayServises();
  EXPECT_EQ(Auth::playerId, own);

  service->signedIn = true;
  auth->GetIdFromGooglePlayServises();
  // The service's id is taken as it is, though its 12 characters are not the 20 of a generated
  // one.
  EXPECT_EQ(Auth::playerId, "g07123456789");
  EXPECT_EQ(Auth::playerName, "Ada");
  EXPECT_EQ(Auth::player_ServerId, 321);
  // The record is updated together with the statics, so the next save already carries the new id.
  EXPECT_EQ(record.idPlayer, "g07123456789");
}

}  // namespace
