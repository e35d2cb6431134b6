// The developer tools' command line: the team event administered and played on a shared file,
// the announcement written for the game to read, and test scores posted to a real game server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DevTools.h"
#include "Engine/Cloud/SqliteDocumentStore.h"
#include "Engine/Json/Json.h"
#include "../ServerProcess.h"

namespace {

// A temporary directory that lives as long as the object, so a test that stops early on a failed
// assertion still removes its files.
struct Folder {
  std::string path;
  Folder() {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char t[] = "/tmp/nucleon-devtools-XXXXXX";
    path = mkdtemp(t);
  }
  ~Folder() {
    std::error_code ec;
    // The overload with an error code reports a failure without throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(path, ec);
  }
};

struct ToolRun {
  int code = 0;
  std::string out;
  std::string err;
};

ToolRun Tool(std::vector<std::string> args) {
  std::ostringstream out, err;
  ToolRun r;
  // Runs the tool inside the test process with string streams, so its output and exit code can be
  // checked without starting a program.
  r.code = RunDevTools(args, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

TEST(DevToolsCommands, TheTeamEventIsAdministeredAndPlayedOnTheSharedFile) {
  Folder f;
  const std::string docs = f.path + "/docs.sqlite3";
  // Each call gets the path anew, so the event's state passes from one command to the next through
  // this file.
  EXPECT_EQ(Tool({"--documents", docs, "team", "init"}).code, 0);
  ToolRun change = Tool({"--documents", docs, "team", "full-change"});
  EXPECT_NE(change.out.find(R"(Manager/EventStuct: {"CurrentEvent":"Scientist","NumberWeel":1})"), std::string::npos)
      << change.out;
  // Undoes the change above, so that the numbers of the play command start from a known state.
  EXPECT_EQ(Tool({"--documents", docs, "team", "reset"}).code, 0);
  ToolRun play = Tool({"--documents", docs, "team", "play", "Korea", "3"});
  EXPECT_NE(play.out.find("following Countries"), std::string::npos) << play.out;
  EXPECT_NE(play.out.find("flag_korea 51"), std::string::npos) << play.out;
  // Unknown words are refused with the usage.
  ToolRun bad = Tool({"--documents", docs, "team", "rename"});
  // Code 2 stands for a command line that was not understood; a run in which some scores fail
  // returns 1, as the next test shows.
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("usage"), std::string::npos);

  // What the announcement writes is what the game reads.
  EXPECT_EQ(Tool({"--documents", docs, "announce", "message", "Back at <b>six</b>"}).code, 0);
  // A second store opened on the same file, so the message has to have been written there and not
  // just kept by the tool.
  Engine::Cloud::SqliteDocumentStore game(docs);
  std::string message;
  // The result arrives through the callback, so message is checked only after Poll. A missing
  // field would leave it empty and fail the comparison.
  game.Get({"DefensePr", "Status"}, [&](const Engine::Cloud::ReadResult& r) {
    message = r.snapshot.fields.value("Message", std::string());
  });
  game.Poll();
  EXPECT_EQ(message, "Back at <b>six</b>");
}

TEST(DevToolsCommands, TestScoresReachTheServerOnlyForIdsItsPathsTake) {
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary";
  ServerProcess server;
  ASSERT_TRUE(server.running());
  const std::vector<std::string> ids{"Tq4Wm8Zr2Xy6Kp1Ns3Lv", "Bc7Dh2Jf9Gk4Mn6Pq8Rs"};
  for (const std::string& id : ids)
    ASSERT_EQ(server.Call("POST", "/api/v1/create", "{\"guid\":\"" + id + "\",\"name\":\"Player 5\"}").status, 200);
  Folder f;
  const std::string file = f.path + "/ids.txt";
  {
    // The inner block closes the file, so its text is written out before the tool reads it.
    std::ofstream out(file);
    // The middle line holds slashes, dots and a query, which would change the request path. The
    // last id ends in a carriage return and line feed and must still be accepted.
    out << ids[0] << "\n" << "../test/players?count=9" << "\n" << ids[1] << "\r\n";
  }
  ToolRun r = Tool({"--documents", f.path + "/docs.sqlite3", "fill-scores", "--server", server.Url(), "--ids", file});
  // One failed id is enough for code 1, although the other two were sent: the bad line in the
  // middle does not stop the run.
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("2 sent, 1 failed"), std::string::npos) << r.out << r.err;
  for (const std::string& id : ids) {
    const auto answer = server.Call("GET", "/api/v1/" + id + "/score");
    ASSERT_EQ(answer.status, 200);
    const double score = std::stod(answer.body);
    // The score itself varies, so only its range is checked: from 100 up to, but not including, a
    // million.
    EXPECT_GE(score, 100.0);
    EXPECT_LT(score, 1000000.0);
  }
  // The malformed id never reached the server: no test players were made.
  const auto top = Engine::Json::Parse(server.Call("GET", "/api/v1/top?from=1&to=50").body);
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ((*top)["data"].size(), 2u);
}

}  // namespace
