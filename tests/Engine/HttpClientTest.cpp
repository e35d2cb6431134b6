// The HTTP client against a tiny server on 127.0.0.1 run on a thread of the test.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Scene.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/HttpService.h"

namespace {

using Engine::Net::HttpClient;
using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;
using Engine::Net::HttpResult;

// Answers each connection with one canned reply; a held reply waits until Release().
class TinyServer {
 public:
  // Tests fill this by position as {status, reason, body, hold}, so the member order matters;
  // leaving out the last one gives an immediate reply.
  struct Reply {
    int status = 200;
    std::string reason = "OK";
    std::string body;
    bool hold = false;
  };

  explicit TinyServer(Reply reply) : reply_(std::move(reply)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel pick a free port, so several servers can live side by side;
    // getsockname then has to read the real number back for Url().
    addr.sin_port = 0;
    ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, once the socket listens and port_ is known, because Run() uses the socket from
    // its first pass.
    thread_ = std::thread([this] { Run(); });
  }
  // The order matters: raise the flag, wake a Serve() that is holding its reply, join, and only
  // then close the socket that Run() polls.
  ~TinyServer() {
    {
      // Changing the flag under the mutex keeps the wake-up from slipping between the waiter's
      // check of its predicate and its going to sleep.
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
    ::close(listen_);
  }

  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      released_ = true;
    }
    cv_.notify_all();
  }
  // Returns a copy, since the server thread may append to the list as soon as the lock is gone.
  std::vector<std::string> Requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

 private:
  // Serves one connection at a time on this single thread. While a reply is held, further
  // connections wait in the listen backlog and their requests do not show up in Requests().
  void Run() {
    for (;;) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stop_) return;
      }
      pollfd p{listen_, POLLIN, 0};
      // The 20 ms limit bounds how long the destructor waits in join(), as stop_ is looked at
      // again after each timeout.
      if (::poll(&p, 1, 20) <= 0) continue;
      const int fd = ::accept(listen_, nullptr, nullptr);
      if (fd < 0) continue;
      Serve(fd);
      ::close(fd);
    }
  }

  void Serve(int fd) {
    std::string in;
    char buf[4096];
    std::size_t headerEnd = std::string::npos;
    std::size_t need = 0;
    // Reads until the blank line and then need more bytes. For a 12-byte body the target is
    // headerEnd + 4 + 12, where 4 is the length of the CRLF pair that ends the headers.
    while (headerEnd == std::string::npos || in.size() < headerEnd + 4 + need) {
      pollfd p{fd, POLLIN, 0};
      // Two seconds of silence, an error or a closed peer ends the reading; whatever has come in
      // is still recorded below.
      if (::poll(&p, 1, 2000) <= 0) break;
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      in.append(buf, static_cast<std::size_t>(n));
      if (headerEnd == std::string::npos && (headerEnd = in.find("\r\n\r\n")) != std::string::npos) {
        // Only a match before the end of the headers counts, so the same words in a body are
        // ignored. The 16 skips "Content-Length: ", and stoul stops at the carriage return after
        // the digits.
        const std::size_t cl = in.find("Content-Length: ");
        if (cl != std::string::npos && cl < headerEnd) need = std::stoul(in.substr(cl + 16));
      }
    }
    // The request is logged before the hold, so a test can see through Requests() that it has
    // arrived while its answer is still outstanding.
    std::unique_lock<std::mutex> lock(mutex_);
    requests_.push_back(in);
    // Waiting gives up the mutex, which lets Requests() and Release() run in the meantime.
    if (reply_.hold) cv_.wait(lock, [this] { return released_ || stop_; });
    // On shutdown the connection is closed by Run() without any reply.
    if (stop_) return;
    // Sending may block, so it happens outside the lock; reply_ needs none, as it does not change
    // after construction.
    lock.unlock();
    const std::string out = "HTTP/1.1 " + std::to_string(reply_.status) + " " + reply_.reason +
                            "\r\nContent-Length: " + std::to_string(reply_.body.size()) +
                            "\r\nConnection: close\r\n\r\n" + reply_.body;
    ::send(fd, out.data(), out.size(), MSG_NOSIGNAL);
  }

  Reply reply_;
  int listen_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool stop_ = false;
  // Stays true once set, so after Release() later requests are answered at once.
  bool released_ = false;
  std::vector<std::string> requests_;
};

// A port on which nothing listens.
int ClosedPort() {
  // Binds to a port chosen by the kernel, notes the number and closes the socket without ever
  // calling listen, so a connection there is refused.
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(s);
  return ntohs(addr.sin_port);
}

// Polls until done() or a generous deadline; the waits are on the sockets, not sleeps.
bool PumpUntil(HttpClient& client, const std::function<bool()>& done, double seconds = 10.0) {
  // Uses real, monotonic time because the sockets do. done() is tested before the deadline, so a
  // condition that already holds succeeds without polling.
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    client.WaitForActivity(20);
    client.Poll();
  }
  return true;
}

// Gives an empty optional if no answer came in time, hence the ASSERT_TRUE in callers before they
// dereference it. Requests bound to fail must also get a non-zero id and report through the
// handler.
std::optional<HttpResponse> SendAndWait(HttpClient& client, HttpRequest request) {
  std::optional<HttpResponse> got;
  const auto id = client.Send(std::move(request), [&](const HttpResponse& r) { got = r; });
  EXPECT_NE(id, 0u);
  EXPECT_TRUE(PumpUntil(client, [&] { return got.has_value(); }));
  return got;
}

// The cases 399 and 400 sit on either side of the border between Success and ProtocolError.
TEST(HttpClient, StatusCodesGiveTheirResultClass) {
  struct Case {
    int status;
    const char* reason;
    const char* body;
    HttpResult result;
  } const cases[] = {
      {200, "OK", "{\"ip\":\"1.2.3.4\"}", HttpResult::Success},
      {204, "No Content", "", HttpResult::Success},
      {399, "Odd", "x", HttpResult::Success},
      {400, "Bad Request", "bad", HttpResult::ProtocolError},
      {404, "Not Found", "none here", HttpResult::ProtocolError},
      {503, "Service Unavailable", "{\"success\":false}", HttpResult::ProtocolError},
  };
  HttpClient client;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // A server has one canned reply, so each case gets its own, while the client is shared and
    // must work on after error answers.
    TinyServer server({c.status, c.reason, c.body});
    const auto r = SendAndWait(client, HttpRequest::Get(server.Url("/api")));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->result, c.result);
    EXPECT_EQ(r->responseCode, c.status);
    EXPECT_EQ(r->text, c.body);  // the body is kept for error answers too
    if (c.result == HttpResult::Success) {
      EXPECT_EQ(r->error, "");
    } else {
      // For the 404 case the error must contain both "404" and "Not Found"; the rest of its
      // wording is left open.
      EXPECT_NE(r->error.find(std::to_string(c.status)), std::string::npos) << r->error;
      EXPECT_NE(r->error.find(c.reason), std::string::npos) << r->error;
    }
    EXPECT_EQ(client.pending(), 0u);
  }
}

// Compares substrings of the raw request as the server received it, so header order and extra
// headers do not matter.
TEST(HttpClient, SendsMethodHeadersAndBodyAsAsked) {
  struct Case {
    const char* name;
    HttpRequest request;
    std::vector<std::string> expected;
    std::vector<std::string> absent;
  };
  // Must exist before the cases are built, since their URLs contain its port.
  TinyServer server({200, "OK", "done"});
  std::vector<Case> cases;
  cases.push_back({"get with a header",
                   HttpRequest::Get(server.Url("/a?x=1")).SetHeader("Authorization", "Bearer t0k"),
                   {"GET /a?x=1 HTTP/1.1\r\n", "Authorization: Bearer t0k\r\n"},
                   {"Content-Length"}});
  // The body is 12 bytes long, and the leading blank line in the last expected part pins it right
  // behind the headers. "Expect: 100" must be absent because this server never sends an interim
  // 100 reply.
  cases.push_back({"post of json",
                   HttpRequest::PostJson(server.Url("/score"), "{\"score\":42}"),
                   {"POST /score HTTP/1.1\r\n", "Content-Type: application/json\r\n", "Content-Length: 12\r\n",
                    "\r\n\r\n{\"score\":42}"},
                   {"Expect: 100"}});
  // Even without a body the length has to be stated as 0.
  cases.push_back({"post of an empty form",
                   HttpRequest::PostEmptyForm(server.Url("/participate")),
                   {"POST /participate HTTP/1.1\r\n", "Content-Type: application/x-www-form-urlencoded\r\n",
                    "Content-Length: 0\r\n"},
                   {}});
  HttpClient client;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const auto r = SendAndWait(client, cases[i].request);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->result, HttpResult::Success);
    const auto seen = server.Requests();
    // The list grows over all cases, so case i finds its request at index i. The exact count also
    // shows that nothing was sent twice, and it guards the indexing below.
    ASSERT_EQ(seen.size(), i + 1);
    for (const std::string& part : cases[i].expected) EXPECT_NE(seen[i].find(part), std::string::npos) << seen[i];
    for (const std::string& part : cases[i].absent) EXPECT_EQ(seen[i].find(part), std::string::npos) << seen[i];
  }
}

TEST(HttpClient, FailuresWithoutAnAnswerAreConnectionErrors) {
  TinyServer silent({200, "OK", "too late", /*hold=*/true});
  struct Case {
    const char* name;
    HttpRequest request;
  };
  HttpRequest slow = HttpRequest::Get(silent.Url("/slow"));
  // Far below the 10 seconds PumpUntil allows, so it is the request's own timeout that ends the
  // wait.
  slow.timeoutSeconds = 0.2f;
  const Case cases[] = {
      {"timed out", slow},
      {"refused", HttpRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/")},
      {"a scheme other than http", HttpRequest::Get("file:///etc/hostname")},
      {"not an address", HttpRequest::Get("http://")},
  };
  HttpClient client;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = SendAndWait(client, c.request);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->result, HttpResult::ConnectionError);
    EXPECT_EQ(r->responseCode, 0);
    EXPECT_FALSE(r->error.empty());
  }
  silent.Release();
}

// Covers three ways to drop a request: by id, by owner, and by destroying the client.
TEST(HttpClient, CancelledRequestsNeverAnswer) {
  TinyServer server({200, "OK", "late", /*hold=*/true});
  // Declared outside the inner block because the handlers refer to it and the client must be gone
  // before it is checked.
  int answers = 0;
  {
    HttpClient client;
    const auto byId = client.Send(HttpRequest::Get(server.Url("/1")), [&](const HttpResponse&) { ++answers; });
    // Only the address of this variable matters; it serves as the owner key for CancelAllOf.
    int owner = 0;
    client.Send(HttpRequest::Get(server.Url("/2")), &owner, [&](const HttpResponse&) { ++answers; });
    const auto kept = client.Send(HttpRequest::Get(server.Url("/3")), [&](const HttpResponse&) { ++answers; });
    // Makes sure at least one request is really on the wire. Waiting for all three would time out,
    // since the server holds the first it accepts.
    ASSERT_TRUE(PumpUntil(client, [&] { return !server.Requests().empty(); }));

    EXPECT_TRUE(client.Cancel(byId));
    EXPECT_FALSE(client.Cancel(byId));
    client.CancelAllOf(&owner);
    EXPECT_EQ(client.pending(), 1u);
    EXPECT_TRUE(client.IsPending(kept));
    server.Release();
    // Destroying the client takes the last one with it, answered or not.
  }
  EXPECT_EQ(answers, 0);
}

TEST(HttpClient, HandlersMaySendAndCancelFromInsidePoll) {
  TinyServer quick({200, "OK", "hi"});
  // A separate server is needed: on a shared one the held reply would block the quick ones behind
  // it.
  TinyServer held({200, "OK", "late", /*hold=*/true});
  HttpClient client;
  std::vector<std::string> order;
  const auto second = client.Send(HttpRequest::Get(held.Url("/second")), [&](const HttpResponse&) { order.push_back("second"); });
  client.Send(HttpRequest::Get(quick.Url("/first")), [&](const HttpResponse& r) {
    order.push_back("first:" + r.text);
    EXPECT_TRUE(client.Cancel(second));
    client.Send(HttpRequest::Get(quick.Url("/third")), [&](const HttpResponse& r3) { order.push_back("third:" + r3.text); });
  });
  // The third request is sent inside the first one's handler, and the condition is tested only
  // between polls, so the count cannot be seen as zero before the third is answered.
  ASSERT_TRUE(PumpUntil(client, [&] { return client.pending() == 0; }));
  held.Release();
  EXPECT_EQ(order, (std::vector<std::string>{"first:hi", "third:hi"}));
}

// A component that asks once and counts its answers.
class Asker : public Engine::Component {
 public:
  // These fields are filled in after AddComponent and must be set before the first frame runs
  // Start().
  std::string url;
  int* answers = nullptr;
  std::thread::id* answeredOn = nullptr;

 protected:
  void Start() override {
    // Passing this as owner ties the request to the component, so the handler, which uses its
    // members, is not called after the component is destroyed.
    Engine::Net::HttpService::Client()->Send(HttpRequest::Get(url), this, [this](const HttpResponse& r) {
      if (r.result == HttpResult::Success) ++*answers;
      *answeredOn = std::this_thread::get_id();
    });
  }
};

// Members are built in declared order, each from the one before. The destructor body runs ahead of
// their destruction, so the statics are reset while the scene still exists.
struct ServiceScene {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  Engine::Scene scene{clock};
  Engine::Net::HttpService* service = scene.CreateObject("Http")->AddComponent<Engine::Net::HttpService>();
  ~ServiceScene() { Engine::Net::HttpService::ResetStatics(); }

  // Frames until done(); the client waits on its sockets between frames.
  bool FramesUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      // The check is needed because instance is null once the service has been destroyed.
      if (Engine::Net::HttpService::instance) Engine::Net::HttpService::instance->client.WaitForActivity(20);
      clock->Advance(0.016);
      scene.Frame();
    }
    return true;
  }
};

TEST(HttpService, AnswersArriveInTheFrameLoopOnTheMainThread) {
  TinyServer server({200, "OK", "fine"});
  ServiceScene s;
  int answers = 0;
  std::thread::id answeredOn;
  auto* asker = s.scene.CreateObject("Asker")->AddComponent<Asker>();
  asker->url = server.Url("/");
  asker->answers = &answers;
  asker->answeredOn = &answeredOn;
  EXPECT_EQ(Engine::Net::HttpService::Client(), nullptr);  // registered when created
  ASSERT_TRUE(s.FramesUntil([&] { return answers == 1; }));
  // The server has its own thread, but the handler must run on the thread that calls Frame().
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_EQ(Engine::Net::HttpService::instance, s.service);
}

TEST(HttpService, DestroyingTheAskerOrTheServiceCancelsItsRequests) {
  for (const bool destroyService : {false, true}) {
    SCOPED_TRACE(destroyService ? "service destroyed" : "asker destroyed");
    TinyServer server({200, "OK", "late", /*hold=*/true});
    ServiceScene s;
    int answers = 0;
    std::thread::id answeredOn;
    auto* asker = s.scene.CreateObject("Asker")->AddComponent<Asker>();
    asker->url = server.Url("/");
    asker->answers = &answers;
    asker->answeredOn = &answeredOn;
    // Waits until the server holds the request, so that the destruction below hits one in flight
    // rather than one not yet sent.
    ASSERT_TRUE(s.FramesUntil([&] { return !server.Requests().empty(); }));
    ASSERT_EQ(s.service->client.pending(), 1u);

    if (destroyService) {
      s.scene.Destroy(s.service->gameObject());
      s.scene.Frame();
      EXPECT_EQ(Engine::Net::HttpService::instance, nullptr);
    } else {
      // The service outlives the asker in this branch, so its client can still be asked for the
      // pending count.
      HttpClient& client = s.service->client;
      s.scene.Destroy(asker->gameObject());
      s.scene.Frame();
      EXPECT_EQ(client.pending(), 0u);
    }
    server.Release();
    // Keeps framing after the release to give a late answer the chance to come through; without
    // this the zero below would prove little.
    for (int i = 0; i < 20; ++i) {
      if (Engine::Net::HttpService::instance) Engine::Net::HttpService::instance->client.WaitForActivity(10);
      s.clock->Advance(0.016);
      s.scene.Frame();
    }
    EXPECT_EQ(answers, 0);
  }
}

}  // namespace
