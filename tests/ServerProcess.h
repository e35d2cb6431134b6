#pragma once
#include <curl/curl.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// Our game server as a real process on a free loopback port, its clock and faults under the
// test's control through its test endpoints. The binary is $NUCLEON_SERVER_BIN when set, else
// the one this build made.
//
//   nucleon-server --listen 127.0.0.1 --port 0 --port-file F --db FILE --test-controls
//                  [--active-seconds N] [--pending-seconds N] [--start-time UNIX]
//
// Test endpoints (only with --test-controls):
//   POST /test/clock?advance=N | /test/clock?set=UNIX, GET /test/clock  -> {"now":UNIX}
//   POST /test/fault?endpoint=E&kind=K[&count=N][&delay=S]   (kind=none clears E)
//     E: event seconds participate previous create set-score top-around top-range score rating all
//     K: drop delay http500 notjson successfalse status203 loneobject
//   POST /test/players?count=N    registers N players with scores in the current event
class ServerProcess {
 public:
  static std::string Binary() {
    if (const char* env = std::getenv("NUCLEON_SERVER_BIN"); env && *env) return env;
#ifdef NUCLEON_SERVER_BINARY
    return NUCLEON_SERVER_BINARY;
#else
    return {};
#endif
  }
  static bool Available() { return !Binary().empty() && std::filesystem::exists(Binary()); }

  // dir holds the database and the port file; kept across Restart.
  explicit ServerProcess(std::vector<std::string> extraArgs = {}, std::filesystem::path dir = {})
      : extra_(std::move(extraArgs)) {
    if (dir.empty()) {
      char tmpl[] = "/tmp/nucleon-server-test-XXXXXX";
      dir = ::mkdtemp(tmpl);
      ownsDir_ = true;
    }
    dir_ = dir;
    Start();
  }
  ~ServerProcess() {
    Stop();
    if (ownsDir_) {
      std::error_code ec;
      std::filesystem::remove_all(dir_, ec);
    }
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  bool running() const { return pid_ > 0 && port_ > 0; }
  int port() const { return port_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  const std::filesystem::path& dir() const { return dir_; }
  std::string DbPath() const { return (dir_ / "server.db").string(); }

  // SIGKILL: no chance to flush or close anything.
  void Kill9() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    port_ = 0;
  }
  void Stop() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    port_ = 0;
  }
  void Restart() {
    Stop();
    Start();
  }

  struct Reply {
    long status = 0;
    std::string body;
  };
  // A blocking request, for the test's own controls and checks.
  Reply Call(const std::string& method, const std::string& pathAndQuery, const std::string& body = {}) const {
    Reply r;
    CURL* c = curl_easy_init();
    if (!c) return r;
    const std::string url = Url() + pathAndQuery;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 10L);
    curl_slist* headers = nullptr;
    if (!body.empty() || method == "POST") {
      headers = curl_slist_append(headers, "Content-Type: application/json");
      curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
      curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
      curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, +[](char* p, size_t s, size_t n, void* u) {
      static_cast<std::string*>(u)->append(p, s * n);
      return s * n;
    });
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.body);
    if (curl_easy_perform(c) == CURLE_OK) curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(c);
    return r;
  }
  void Advance(long long seconds) const { Call("POST", "/test/clock?advance=" + std::to_string(seconds)); }
  void Fault(const std::string& endpoint, const std::string& kind, int count = -1) const {
    std::string q = "/test/fault?endpoint=" + endpoint + "&kind=" + kind;
    if (count >= 0) q += "&count=" + std::to_string(count);
    Call("POST", q);
  }
  void ClearFaults() const { Fault("all", "none"); }

 private:
  void Start() {
    const std::string portFile = (dir_ / "port").string();
    std::error_code ec;
    std::filesystem::remove(portFile, ec);
    std::vector<std::string> args = {Binary(), "--listen", "127.0.0.1", "--port", "0", "--port-file", portFile,
                                     "--db", DbPath(), "--test-controls"};
    args.insert(args.end(), extra_.begin(), extra_.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Its request log goes to a file beside the database, for a failing test to show.
    const std::string log = (dir_ / "server.log").string();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return;
    pid_ = pid;
    // The port file appears once the server listens.
    for (int i = 0; i < 500 && port_ == 0; ++i) {
      std::ifstream in(portFile);
      int p = 0;
      if (in >> p && p > 0) port_ = p;
      else std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  std::vector<std::string> extra_;
  std::filesystem::path dir_;
  bool ownsDir_ = false;
  pid_t pid_ = -1;
  int port_ = 0;
};
