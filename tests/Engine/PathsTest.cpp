/*
 * Exercises how the data folder is chosen, created and reported. ResolveDataDir is tested against
 * a made-up environment, while the other tests set the override, work in a temporary folder and
 * look at real modes on disk. The override stays set until it is cleared, so each test that sets
 * one also holds an OverrideGuard.
 */
#include "Engine/Platform/Paths.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>

namespace Paths = Engine::Paths;
using SettingsTest::LogCapture;
using SettingsTest::TempDir;

namespace {

Paths::EnvLookup Env(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
    auto it = vars.find(std::string(name));
    // A missing name gives nullopt and an empty value an empty string, so the cases can tell unset
    // from empty.
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

// Gives 0 when stat fails, so a folder that was never made fails the comparison with 0700.
unsigned Mode(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

// Leaves no override behind for other tests.
struct OverrideGuard {
  ~OverrideGuard() { Paths::SetDataDirOverride(""); }
};

}  // namespace

TEST(Paths, ResolveDataDirPrecedence) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string overridePath;
    std::string expected;
  };
  const std::map<std::string, std::string> all = {
      {"NUCLEON_DATA_DIR", "/env/dir"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
  // Precedence, highest first: the override, NUCLEON_DATA_DIR, XDG_DATA_HOME, HOME, then a
  // relative fallback. The first two name the folder itself and only lose trailing slashes; the
  // next two are bases that get a subfolder appended.
  const Case cases[] = {
      {all, "/cli/dir", "/cli/dir"},
      {all, "", "/env/dir"},
      {{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "", "/xdg/nucleon"},
      {{{"HOME", "/home/p"}}, "", "/home/p/.local/share/nucleon"},
      // Empty counts as unset; a relative XDG_DATA_HOME is ignored.
      {{{"NUCLEON_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "", "/home/p/.local/share/nucleon"},
      {{{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", "/home/p"}}, "", "/home/p/.local/share/nucleon"},
      {{{"NUCLEON_DATA_DIR", "/env/dir/"}, {"HOME", "/home/p"}}, "", "/env/dir"},
      {{{"XDG_DATA_HOME", "/xdg//"}}, "", "/xdg/nucleon"},
      {{{"HOME", "/"}}, "", "/.local/share/nucleon"},
      {{{"XDG_DATA_HOME", "/"}}, "", "/nucleon"},
      {{}, "", "nucleon-data"},
      {{}, "/only/cli/", "/only/cli"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Paths::ResolveDataDir(Env(c.env), c.overridePath), c.expected);
  }
}

TEST(Paths, DataDirIsCreatedPrivateWithItsParents) {
  TempDir tmp;
  ASSERT_TRUE(tmp.ok());
  OverrideGuard guard;
  const std::string dir = tmp / "a/b/data";
  Paths::SetDataDirOverride(dir + "/");
  // Has to come before the mode checks, which need the folders to exist by the time DataDir
  // returns.
  EXPECT_EQ(Paths::DataDir(), dir);
  EXPECT_EQ(Mode(tmp / "a"), 0700u);
  EXPECT_EQ(Mode(dir), 0700u);
  EXPECT_EQ(Paths::SettingsFile(), dir + "/settings.sqlite3");
  EXPECT_EQ(Paths::LogFile(), dir + "/nucleon.log");

  // An existing folder is used as it is, its mode left alone.
  ASSERT_EQ(chmod(dir.c_str(), 0750), 0);
  EXPECT_EQ(Paths::DataDir(), dir);
  EXPECT_EQ(Mode(dir), 0750u);
}

TEST(Paths, RelativeOverrideIsTakenFromTheWorkingFolder) {
  TempDir tmp;
  ASSERT_TRUE(tmp.ok());
  OverrideGuard guard;
  char cwd[4096];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  ASSERT_EQ(chdir(tmp.path().c_str()), 0);
  Paths::SetDataDirOverride("rel/data");
  // Going back before the override is read is the point of the test: the relative path must have
  // been made absolute when it was set. The working folder is process-wide, so it has to be
  // restored in any case.
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_EQ(Paths::DataDirOverride(), tmp / "rel/data");
  EXPECT_EQ(Paths::DataDir(), tmp / "rel/data");
  EXPECT_EQ(Mode(tmp / "rel/data"), 0700u);
}

TEST(Paths, FolderThatCannotBeMadeIsLoggedAndStillReturned) {
  TempDir tmp;
  ASSERT_TRUE(tmp.ok());
  OverrideGuard guard;
  // A regular file in the place of a parent folder makes creation fail even for root, which
  // permission bits would not.
  SettingsTest::WriteFile(tmp / "file", "not a folder");
  const std::string dir = tmp / "file/data";
  Paths::SetDataDirOverride(dir);
  LogCapture log;
  EXPECT_EQ(Paths::DataDir(), dir);
  const std::vector<std::string> errors = log.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(dir), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("is not a folder"), std::string::npos) << errors[0];

  std::string reason;
  // An existing path counts as success only when it is a folder: the file is refused, the
  // temporary folder accepted.
  EXPECT_FALSE(Paths::CreateDirectories(tmp / "file", 0700, &reason));
  EXPECT_TRUE(Paths::CreateDirectories(tmp.path(), 0700, &reason)) << reason;
}
