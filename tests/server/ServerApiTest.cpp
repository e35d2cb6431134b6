// Every endpoint of the game's API through real HTTP against a nucleon-server process.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "ServerTestSupport.h"

using namespace ServerTest;

namespace {

// Events of 1000 s with gaps of 500 s; the clock in event 1.
class ServerApi : public ::testing::Test {
 protected:
  // One cycle is 1500 s: event 1 runs from the origin to +1000, event 2 from +1500 to +2500, and
  // event 3 starts at +3000. The clock values in the tests rest on these numbers.
  ServerProcess server{{"--active-seconds", "1000", "--pending-seconds", "500", "--start-time",
                        std::to_string(kOrigin)}};
  // Declared after server because it is built from it and sends its requests there.
  Api api{server};
  void SetUp() override {
    REQUIRE_SERVER(server);
    api.SetClock(kOrigin + 10);
  }
  // Returns the whole log, or an empty string if the file cannot be opened.
  std::string Log() const {
    std::ifstream in(server.dir() / "server.log");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

TEST_F(ServerApi, RegistrationGivesIdsFromOneAndARenameKeepsTheId) {
  const std::string a = Guid(1), b = Guid(2);
  EXPECT_EQ(api.Register(a, "Player 17"), 1);
  EXPECT_EQ(api.Register(b, "Player 18"), 2);
  // The guid decides who the player is: the same one with a new name gives id 1 again, not 3.
  EXPECT_EQ(api.Register(a, "  Neutron7  "), 1);  // trimmed, as the game trims it
  // The rows list players with a score, so the new name can be read back only after an upload.
  ASSERT_EQ(api.SetScore(a, "5"), 200);
  const Json rows = api.Around(a, 0, 0);
  ASSERT_EQ(rows["data"].size(), 1u);
  EXPECT_EQ(rows["data"][0]["user"]["name"], "Neutron7");

  const Json reg = Parse(api.Post("/api/v1/create", R"({"guid":")" + b + R"(","name":"Player 18"})").body);
  // Compared as a list, so the order of the keys in the answer counts too.
  EXPECT_EQ(Keys(reg), (std::vector<std::string>{"success", "message", "data"}));
  EXPECT_EQ(reg["success"], true);
}

TEST_F(ServerApi, ScoreRowsAndParticipationFollowTheEvents) {
  const std::string me = Guid(1);
  api.Register(me, "Player 1");
  // The second argument picks the event: false asks about the current one, true about the previous
  // one.
  EXPECT_FALSE(api.Participated(me, false));
  EXPECT_EQ(api.Around(me, 29, 10)["data"], Json::array());  // no score yet: empty, success true
  EXPECT_EQ(api.Around(me, 29, 10)["success"], true);

  // The plus stands unescaped in the query. Decoding it to a space, as form data does, would turn
  // the value into "1E 20" and break the number.
  const auto upload = api.Post("/api/v1/" + me + "/set-score?value=1E+20");  // the game's exponent form
  EXPECT_EQ(upload.status, 200);
  EXPECT_EQ(Parse(upload.body)["success"], true);
  EXPECT_TRUE(api.Participated(me, false));
  EXPECT_FALSE(api.Participated(me, true));
  const Json row = api.Around(me, 29, 10)["data"][0];
  EXPECT_EQ(Keys(row), (std::vector<std::string>{"user", "score", "rating", "usersCount"}));
  EXPECT_EQ(Keys(row["user"]), (std::vector<std::string>{"id", "name"}));
  EXPECT_EQ(row["score"].get<double>(), 1e20);
  EXPECT_EQ(row["rating"], 1);
  EXPECT_EQ(row["usersCount"], 1);
  // Score and rating answer with the bare number, without the success, message and data wrapper of
  // the other answers.
  EXPECT_EQ(api.Get("/api/v1/" + me + "/score").body, "1e+20");
  EXPECT_EQ(api.Get("/api/v1/" + me + "/rating").body, "1");
  ASSERT_EQ(api.SetScore(me, "0.5"), 200);  // the latest value counts, even a lower one
  EXPECT_EQ(api.Get("/api/v1/" + me + "/score").body, "0.5");

  // The gap after event 1: event 2 is pending, event 1 is the previous one.
  api.SetClock(kOrigin + 1000);
  // At exactly +1000 event 1 is already over, so its end does not belong to it. The same score now
  // counts for the previous event and no longer for the current one.
  EXPECT_TRUE(api.Participated(me, true));
  EXPECT_FALSE(api.Participated(me, false));
  const Json prev = api.GetJson("/api/v1/" + me + "/top?top=0&bottom=0&prev=true");
  ASSERT_EQ(prev["data"].size(), 1u);
  EXPECT_EQ(prev["data"][0]["score"].get<double>(), 0.5);
  EXPECT_EQ(prev["data"][0]["rating"], 1);
  EXPECT_EQ(prev["data"][0]["usersCount"], 1);
  // No event runs: the upload is refused and nothing is stored.
  const auto refused = api.Post("/api/v1/" + me + "/set-score?value=9");
  // A well-formed upload from a known player gets 200 with success false here. Malformed input
  // gets 400 and an unknown player 203, so a client has to look at both the status and the success
  // field.
  EXPECT_EQ(refused.status, 200);
  EXPECT_EQ(Parse(refused.body)["success"], false);
  EXPECT_FALSE(Parse(refused.body)["message"].get<std::string>().empty());
  EXPECT_EQ(api.Around(me, 0, 0)["data"], Json::array());

  // Event 2 runs: event 1 is still the previous one; event 3 has none of the player's.
  api.SetClock(kOrigin + 1500);
  EXPECT_TRUE(api.Participated(me, true));
  EXPECT_EQ(api.Around(me, 0, 0, true)["data"][0]["score"].get<double>(), 0.5);
  // Two cycles of 1500 s: event 3 begins and event 2 becomes the previous one. The 0.5 from event
  // 1 is now two events back and no longer reported.
  api.SetClock(kOrigin + 3000);
  EXPECT_FALSE(api.Participated(me, true));
  EXPECT_EQ(api.Around(me, 0, 0, true)["data"], Json::array());
}

TEST_F(ServerApi, UnknownPlayersGetStatus203AndNothingIsStored) {
  const std::string stranger = Guid(9);
  // The id has the right form and is merely not registered, which is why the answer is 203 and not
  // the 400 for malformed ids.
  for (const std::string& path : {"/api/v1/" + stranger + "/participate?prev=True",
                                  "/api/v1/" + stranger + "/top?top=29&bottom=10",
                                  "/api/v1/" + stranger + "/score", "/api/v1/" + stranger + "/rating"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(api.Get(path).status, 203);
  }
  const auto upload = api.Post("/api/v1/" + stranger + "/set-score?value=3");
  EXPECT_EQ(upload.status, 203);
  EXPECT_EQ(Parse(upload.body)["success"], false);
  EXPECT_EQ(api.ByPlace(1, 10)["data"], Json::array());
  // Id 1 is still free, so neither the reads nor the upload created a player.
  EXPECT_EQ(api.Register(stranger, "Player 9"), 1);  // the upload registered nobody
}

TEST_F(ServerApi, TiesGoToWhoReachedTheScoreFirst) {
  const std::string a = Guid(1), b = Guid(2), c = Guid(3);
  const int ia = api.Register(a, "Player 1"), ib = api.Register(b, "Player 2"), ic = api.Register(c, "Player 3");
  api.SetScore(a, "10");
  api.SetScore(b, "10");
  api.SetScore(c, "20");
  // With 20 for c and 10 for both others, the order is c, a, b. If a repeated value renewed the
  // time, a would fall behind b here.
  api.SetScore(a, "10");  // the same value again keeps a's earlier claim
  EXPECT_EQ(Ids(api.ByPlace(1, 3)), (std::vector<int>{ic, ia, ib}));
  EXPECT_EQ(Places(api.ByPlace(1, 3)), (std::vector<int>{1, 2, 3}));
  api.SetScore(a, "5");
  // Dropping to 5 gave up the earlier claim, so reaching 10 again counts from now and the order
  // becomes c, b, a.
  api.SetScore(a, "10");  // back to 10, but now after b
  EXPECT_EQ(Ids(api.ByPlace(1, 3)), (std::vector<int>{ic, ib, ia}));
  EXPECT_EQ(api.Get("/api/v1/" + a + "/rating").body, "3");
}

TEST_F(ServerApi, RowsAroundAndByPlaceStopAtTheListsEdges) {
  // 50 seeded players hold places 1..50 with scores 50..1; the player comes in at place 6.
  ASSERT_EQ(Parse(api.Post("/test/players?count=50").body)["data"], 50);
  const std::string me = Guid(1);
  const int myId = api.Register(me, "Player 1");
  // 45.5 lies between 46 and 45: the scores 50 to 46 stay above it, which gives place 6 of 51.
  api.SetScore(me, "45.5");

  // Asks for 29 rows above and 10 below. Only five exist above, so the answer is places 1 to 16;
  // rows lacking on one side are not made up on the other.
  const Json around = api.Around(me, 29, 10);
  std::vector<int> expected;
  for (int p = 1; p <= 16; ++p) expected.push_back(p);  // 5 above, the player, 10 below
  EXPECT_EQ(Places(around), expected);
  // Index 5 is the player's own row, behind the five above it.
  EXPECT_EQ(around["data"][5]["user"]["id"], myId);
  EXPECT_EQ(around["data"][5]["usersCount"], 51);

  const std::string last = "seed0000000000000050";  // the seeding's last player, place 51
  expected.clear();
  // 51 - 29 = 22, so 30 rows up to and including the last place, with nothing below.
  for (int p = 51 - 29; p <= 51; ++p) expected.push_back(p);
  EXPECT_EQ(Places(api.Around(last, 29, 10)), expected);
  EXPECT_EQ(Places(api.Around(me, 0, 0)), (std::vector<int>{6}));

  // Both ends are inclusive. For {0, 0} the start reads as 1 while the end stays 0, so the range
  // is empty; like a range past the last place, this is a success with an empty array and not an
  // error.
  struct Range {
    long long from, to;
    std::vector<int> places;
  };
  const Range ranges[] = {{0, 3, {1, 2, 3}},  // place 0 reads as place 1
                          {49, 60, {49, 50, 51}},
                          {51, 51, {51}},
                          {52, 100, {}},
                          {0, 0, {}}};
  for (const Range& r : ranges) {
    SCOPED_TRACE(std::to_string(r.from) + ".." + std::to_string(r.to));
    const Json a = api.ByPlace(r.from, r.to);
    EXPECT_EQ(a["success"], true);
    EXPECT_TRUE(a["data"].is_array());
    EXPECT_EQ(Places(a), r.places);
  }
  // One answer holds at most 200 rows.
  api.Post("/test/players?count=250");
  EXPECT_EQ(api.ByPlace(1, 100000)["data"].size(), 200u);
  // The cap cuts the list at its end: the 200 rows are places 1 to 200.
  EXPECT_EQ(api.ByPlace(1, 100000)["data"][199]["rating"], 200);
}

TEST_F(ServerApi, BadInputIsRefusedWith400AndChangesNothing) {
  const std::string me = Guid(1);
  ASSERT_EQ(api.Register(me, "Player 1"), 1);
  // The baseline that the checks after the loop compare with: one player, id 1, score 7.
  ASSERT_EQ(api.SetScore(me, "7"), 200);
  const std::string base = "/api/v1/" + me;
  // Takes the name as Json so that a case can send the number 42 where a string belongs; dump()
  // also does the quoting.
  auto create = [](const std::string& guid, const Json& name) { return Json{{"guid", guid}, {"name", name}}.dump(); };
  struct Case {
    const char* method;
    std::string path;
    std::string body;
  };
  // Ids need exactly 20 letters or digits, so a 20-character id with a hyphen or underscore fails
  // too. Free names need 4 to 11 characters, while "Player N" has a rule of its own with N from 1
  // to 99998. Numbers are taken strictly: nan, inf, hex, a leading space, trailing text and an
  // overflowing exponent are refused, though C's strtod would take several of them.
  const Case cases[] = {
      {"POST", "/api/v1/create", "not json"},
      {"POST", "/api/v1/create", "[1,2]"},
      {"POST", "/api/v1/create", R"({"name":"Player 2"})"},
      {"POST", "/api/v1/create", create("short", "Player 2")},
      {"POST", "/api/v1/create", create("ABCDEFGHIJ-123456789", "Player 2")},
      {"POST", "/api/v1/create", create(Guid(2) + "x", "Player 2")},
      {"POST", "/api/v1/create", create(Guid(2), 42)},
      {"POST", "/api/v1/create", R"({"guid":")" + Guid(2) + R"("})"},
      {"POST", "/api/v1/create", create(Guid(2), "abc")},           // too short
      {"POST", "/api/v1/create", create(Guid(2), "abcdefghijkl")},  // too long
      {"POST", "/api/v1/create", create(Guid(2), "two words")},
      {"POST", "/api/v1/create", create(Guid(2), "under_score")},
      {"POST", "/api/v1/create", create(Guid(2), "Игрок")},
      {"POST", "/api/v1/create", create(Guid(2), "4dm1n")},   // reads as admin
      {"POST", "/api/v1/create", create(Guid(2), "ADMIN7")},  // admint holds admin
      {"POST", "/api/v1/create", create(Guid(2), "<b>x</b>")},
      {"POST", "/api/v1/create", create(Guid(2), "Player 0")},
      {"POST", "/api/v1/create", create(Guid(2), "Player 99999")},
      {"POST", base + "/set-score", ""},
      {"POST", base + "/set-score?value=", ""},
      {"POST", base + "/set-score?value=abc", ""},
      {"POST", base + "/set-score?value=nan", ""},
      {"POST", base + "/set-score?value=inf", ""},
      {"POST", base + "/set-score?value=1e999", ""},
      {"POST", base + "/set-score?value=0x10", ""},
      {"POST", base + "/set-score?value=%205", ""},
      {"POST", base + "/set-score?value=5;drop", ""},
      {"POST", "/api/v1/short/set-score?value=5", ""},
      {"POST", "/api/v1/" + std::string(19, 'a') + "_/set-score?value=5", ""},
      {"POST", "/api/v1/%27%20OR%201=1--xxxxxxxxxx/set-score?value=5", ""},
      {"GET", base + "/participate", ""},
      {"GET", base + "/participate?prev=yes", ""},
      {"GET", base + "/top?bottom=10", ""},
      {"GET", base + "/top?top=-1&bottom=10", ""},
      {"GET", base + "/top?top=abc&bottom=10", ""},
      {"GET", base + "/top?top=29&bottom=201", ""},
      {"GET", base + "/top?top=0&bottom=0&prev=maybe", ""},
      {"GET", "/api/v1/top?to=10", ""},
      {"GET", "/api/v1/top?from=-1&to=10", ""},
      {"GET", "/api/v1/top?from=1&to=x", ""},
      {"GET", "/api/v1/top?from=5&to=2", ""},
      {"GET", "/api/v1/top?from=1e3&to=2000", ""},
      {"GET", "/api/v1/top?from=0&to=99999999999999", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + c.body);
    const auto r = server.Call(c.method, c.path, c.body);
    EXPECT_EQ(r.status, 400);
    const Json a = Parse(r.body);
    // Stops the test if the body is no object, since the lookups below need one. Refusals carry
    // the same wrapper as successes, with a message.
    ASSERT_TRUE(a.is_object());
    EXPECT_EQ(a["success"], false);
    EXPECT_FALSE(a["message"].get<std::string>().empty());
  }
  // Nothing changed: the one player, the one score, the next id unused.
  EXPECT_EQ(api.Get(base + "/score").body, "7");
  EXPECT_EQ(api.ByPlace(1, 10)["data"].size(), 1u);
  EXPECT_EQ(api.ByPlace(1, 10)["data"][0]["user"]["name"], "Player 1");
  // Several refused registrations used Guid(2). Getting id 2 now shows that none of them stored
  // the player or used up an id.
  EXPECT_EQ(api.Register(Guid(2), "Player 2"), 2);
}

TEST_F(ServerApi, NamesWithinTheRulesAreAccepted) {
  // Marks the accepted edges: 4 and 11 characters, and the highest player number. "Player 99998"
  // has 12 characters, so the length limit for free names does not apply to that form. Only the
  // padded name is stored differently from how it was sent.
  const struct {
    const char* sent;
    const char* stored;
  } names[] = {{"  abcd  ", "abcd"},    {"abcdefghijk", "abcdefghijk"}, {"Player.1", "Player.1"},
               {"Player 1", "Player 1"}, {"Player 99998", "Player 99998"}, {"N@m3!$|.", "N@m3!$|."}};
  int n = 0;
  for (const auto& name : names) {
    SCOPED_TRACE(name.sent);
    const std::string guid = Guid(++n);
    // A fresh guid per name makes the ids count up with n, so the loop also shows that each name
    // registered a new player.
    ASSERT_EQ(api.Register(guid, name.sent), n);
    api.SetScore(guid, "1");
    EXPECT_EQ(api.Around(guid, 0, 0)["data"][0]["user"]["name"], name.stored);
  }
}

TEST_F(ServerApi, UnknownPathsAnswer404AndTestControlsNeedTheirFlag) {
  for (const char* path : {"/api/v1/nothing", "/api/v2/event", "/", "/api/v1/event/extra"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(api.Get(path).status, 404);
  }
  // The path exists for POST alone; a GET on it counts as an unknown path and gets 404.
  EXPECT_EQ(api.Get("/api/v1/create").status, 404);

  // The same server without --test-controls: its test endpoints do not exist.
  char tmpl[] = "/tmp/nucleon-server-plain-XXXXXX";
  const std::string dir = ::mkdtemp(tmpl);
  const std::string portFile = dir + "/port";
  pid_t pid = -1;
  // Port 0 lets the system choose a free port, which the server then writes to the port file, so
  // parallel runs do not collide.
  std::vector<std::string> args = {ServerProcess::Binary(), "--port", "0", "--port-file", portFile,
                                   "--db", dir + "/plain.db"};
  std::vector<char*> argv;
  // argv points into the strings of args, so args must stay unchanged until the process has been
  // spawned. The null pointer added afterwards ends the list, as posix_spawn requires.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Sends the child's output and errors to /dev/null, which keeps them out of the test's own
  // output.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  int port = 0;
  // Waits up to 5 s, 500 tries of 10 ms. While the file is absent or still empty the extraction
  // fails and port stays 0, which keeps the loop going.
  for (int i = 0; i < 500 && port == 0; ++i) {
    std::ifstream in(portFile);
    if (!(in >> port)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_GT(port, 0);
  ServerProcess::Reply r;
  {
    // Borrow the request helper by pointing a second handle's calls at the plain server.
    CURL* c = curl_easy_init();
    for (const char* path : {"/test/clock", "/test/players?count=3", "/test/fault?endpoint=all&kind=drop"}) {
      const std::string url = "http://127.0.0.1:" + std::to_string(port) + path;
      curl_easy_setopt(c, CURLOPT_URL, url.c_str());
      // An empty body turns the request into a POST, the method the test controls are called with
      // elsewhere.
      curl_easy_setopt(c, CURLOPT_POSTFIELDS, "");
      curl_easy_setopt(c, CURLOPT_TIMEOUT, 10L);
      // The unary plus turns the lambda into a plain function pointer, which a variadic call
      // needs. Returning the full size tells libcurl the data was taken; a smaller number would
      // abort the transfer.
      curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, +[](char*, size_t s, size_t n, void*) { return s * n; });
      // Stays 0 when the request itself fails, so a connection error cannot pass for the expected
      // 404.
      long status = 0;
      if (curl_easy_perform(c) == CURLE_OK) curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
      EXPECT_EQ(status, 404) << path;
    }
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, nullptr);
    // The handle is reused and would go on sending POST without this.
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    // The counter-check: a normal endpoint answers 200, so the 404s above come from the absent
    // controls and not from a server that serves nothing.
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/api/v1/event";
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    long status = 0;
    if (curl_easy_perform(c) == CURLE_OK) curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    EXPECT_EQ(status, 200);
    curl_easy_cleanup(c);
  }
  ::kill(pid, SIGTERM);
  // waitpid collects the child, so the exit status is known and the process has ended before its
  // directory is removed.
  int wstatus = 0;
  ::waitpid(pid, &wstatus, 0);
  EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0) << "SIGTERM ends it cleanly";
  std::error_code ec;
  // The error_code overload reports a failure instead of throwing, so a leftover file does not
  // fail the test.
  std::filesystem::remove_all(dir, ec);
}

TEST_F(ServerApi, TheLogHasOneLinePerRequestWithoutIdsOrNames) {
  // A distinctive id and name, so finding either in the log can only mean that it was written
  // there.
  const std::string me = "Qz7Ka9PLm2Xc4RtVb8Nw";
  api.Register(me, "Secretname");
  api.SetScore(me, "3");
  api.Get("/api/v1/" + me + "/participate?prev=True");
  api.Around(me, 29, 10);
  // With the previous event asked for, the same path is logged under the route "previous", apart
  // from the "top-around" of the line above.
  api.Around(me, 0, 0, true);
  api.Get("/api/v1/" + me + "/score");
  api.Get("/api/v1/" + me + "/rating");
  api.Get("/api/v1/" + me + "/top?top=x&bottom=1");  // refused
  api.Get("/api/v1/" + me + "/nothing");             // unknown
  api.Get("/api/v1/event");
  server.Stop();  // the log is complete once the process has ended
  const std::string log = Log();
  EXPECT_EQ(log.find(me), std::string::npos);
  EXPECT_EQ(log.find("Secretname"), std::string::npos);

  std::istringstream lines(log);
  std::string line;
  // A multiset keeps duplicates, so the count of 1 expected below fails for a request logged twice
  // as well as for one not logged.
  std::multiset<std::string> routes;
  while (std::getline(lines, line)) {
    const Json j = Parse(line);
    if (!j.is_object()) continue;  // the start-up note
    // The exact key list keeps out further fields, such as one holding the raw path with its id.
    EXPECT_EQ(Keys(j), (std::vector<std::string>{"time", "method", "route", "status", "ms"})) << line;
    routes.insert(j["route"].get<std::string>() + " " + std::to_string(j["status"].get<int>()));
  }
  for (const char* expected : {"create 200", "set-score 200", "participate 200", "top-around 200", "previous 200",
                               "score 200", "rating 200", "top-around 400", "unknown 404", "event 200"})
    EXPECT_EQ(routes.count(expected), 1u) << expected;
}

TEST_F(ServerApi, SeveralClientsAtOnceLoseNothing) {
  // 8 * 15 = 120 players, which stays below the 200 rows one answer can hold, so a single ByPlace
  // call can show them all.
  constexpr int kThreads = 8, kEach = 15;
  std::vector<std::thread> threads;
  // t is copied into the thread; by reference it would change, or be gone, while the thread still
  // runs.
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        // i stays below 100, so t * 100 + i differs for each player across the threads.
        const std::string guid = Guid(t * 100 + i);
        if (api.Register(guid, "Player " + std::to_string(t * 100 + i + 1)) > 0)
          api.SetScore(guid, std::to_string(t * 100 + i));
      }
    });
  for (std::thread& t : threads) t.join();
  const Json all = api.ByPlace(1, 200);
  ASSERT_EQ(all["data"].size(), static_cast<size_t>(kThreads * kEach));
  const std::vector<int> ids = Ids(all);
  // A set drops duplicates, so equal sizes mean that no id was given out twice.
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
  // The highest score comes from the last player of the last thread: 7 * 100 + 14 = 714.
  EXPECT_EQ(all["data"][0]["score"].get<double>(), (kThreads - 1) * 100 + kEach - 1);
}

TEST(ServerStop, SigtermEndsItPromptlyWithAnIdleConnectionOpen) {
  ServerProcess server;
  REQUIRE_SERVER(server);
  // A client that keeps its connection for another request, as the game's HTTP client does.
  const int sock = RawConnect(server.port(), "GET /api/v1/event HTTP/1.1\r\nHost: localhost\r\n\r\n");
  ASSERT_GE(sock, 0);
  char buf[512];
  // Waiting for the first bytes of the answer makes sure the server has accepted and served the
  // connection before it is told to stop.
  ASSERT_GT(::recv(sock, buf, sizeof buf, 0), 0);

  const auto start = std::chrono::steady_clock::now();
  server.Stop();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The socket is closed after this check, so the server has to end with the client still
  // connected instead of waiting for it to leave.
  EXPECT_LT(seconds, 2.0);
  ::close(sock);
}

TEST(ServerStop, APostWithoutLengthHasNoBodyAndIsAnsweredAtOnce) {
  ServerProcess server({"--start-time", std::to_string(kOrigin)});
  REQUIRE_SERVER(server);
  const auto start = std::chrono::steady_clock::now();
  // The request has neither a Content-Length nor a chunked body. A server that waited for one
  // would hang here, as nothing further is sent.
  const int sock = RawConnect(server.port(),
                              "POST /test/clock?advance=60 HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
  ASSERT_GE(sock, 0);
  std::string reply;
  char buf[512];
  // Reads until recv returns 0. "Connection: close" in the request makes the server end the
  // connection after its answer; without it the loop would wait for more.
  for (ssize_t n; (n = ::recv(sock, buf, sizeof buf, 0)) > 0;) reply.append(buf, static_cast<size_t>(n));
  ::close(sock);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
  // rfind with position 0 tests whether the reply begins with this text.
  EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
}

TEST(ServerCommandLine, HelpAndBadOptions) {
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary";
  const std::string bin = ServerProcess::Binary();
  // Runs the binary through the shell with its output discarded and returns the exit code, or -1
  // if it did not exit normally.
  auto exitCode = [&](const std::string& args) {
    const int status = std::system((bin + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(exitCode("--help"), 0);
  EXPECT_NE(exitCode("--bogus"), 0);
  // Ports end at 65535.
  EXPECT_NE(exitCode("--port 70000"), 0);
  EXPECT_NE(exitCode("--active-seconds 0"), 0);
  // The option stands last, without the value it needs.
  EXPECT_NE(exitCode("--start-time"), 0);
}

TEST(ServerRestart, AKilledServerKeepsPlayersScoresAndItsSchedule) {
  // No --start-time: the first start fixes the schedule and the database keeps it.
  ServerProcess server;
  REQUIRE_SERVER(server);
  Api api{server};
  // Read before the clock is moved, as the reference for both schedule checks after the restart.
  const Json before = api.GetJson("/api/v1/event");
  api.Post("/test/players?count=20");
  const std::string me = Guid(1);
  const int id = api.Register(me, "Player 1");
  api.SetScore(me, "12.25");
  api.Post("/test/clock?advance=3600");
  const Json rowsBefore = api.Around(me, 29, 10);

  // What is compared below has to come from what the server had stored by this moment.
  server.Kill9();
  server.Restart();
  ASSERT_TRUE(server.running());
  EXPECT_EQ(api.Around(me, 29, 10), rowsBefore);
  // The restarted server recognises the guid and returns the old id instead of handing out the
  // next one.
  EXPECT_EQ(api.Register(me, "Player 1"), id);
  EXPECT_EQ(api.GetJson("/api/v1/event")["data"]["startTime"], before["data"]["startTime"]);
  // The hour advanced before the kill still counts: 5000 seconds left before would now read 1400.
  // The start time stays put, so the schedule was not begun anew.
  EXPECT_EQ(api.GetJson("/api/v1/event")["data"]["secondsUntilEventCompletion"],
            before["data"]["secondsUntilEventCompletion"].get<int>() - 3600);
  // A score uploaded after the restart lands on the same rating.
  api.SetScore(me, "100");
  EXPECT_EQ(api.Get("/api/v1/" + me + "/rating").body, "1");
  // The 20 seeded players and this one; the upload after the restart replaced the old score and
  // added no second row.
  EXPECT_EQ(api.ByPlace(1, 100)["data"].size(), 21u);
}

}  // namespace
