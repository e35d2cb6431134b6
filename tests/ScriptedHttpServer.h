/*
 * Runs a small HTTP server on its own thread for the lifetime of the object. The thread takes one
 * connection at a time, reads the request, records it, then picks the scripted answer and closes
 * the socket unless the answer is held. Tests script answers and read the record from their own
 * thread, so both are guarded by one mutex. An answer must be scripted before its request arrives,
 * or the request gets the 404.
 */
#pragma once
// Scripted answers on 127.0.0.1, so the game's online code runs against a real socket. Each
// request gets a route (its target, or what the given route function makes of it); a route
// answers from its queue, whose last answer repeats; a route without answers gets 404 (the
// route's path without its query is tried too). A dropped answer closes the connection
// unanswered; a held one never answers, so only the client's time-out ends it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ScriptedHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    bool drop = false;
    // Checked before drop, so an answer with both set is held. In either case status and body go
    // unused.
    bool hold = false;
  };
  // One request as the server saw it.
  struct Seen {
    std::string method;
    std::string target;
    std::string route;
    std::string contentType;
    std::string body;
  };
  using RouteFn = std::function<std::string(const std::string& target)>;

  // The route function is called on the server's thread, so whatever it captures must outlive the
  // server.
  explicit ScriptedHttpServer(RouteFn route = {}) : route_(std::move(route)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    // The port stays 0, which lets the system pick a free one; getsockname then reads it back for
    // Url.
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 16);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~ScriptedHttpServer() {
    // The order matters: the thread must have ended before its sockets are closed, as it still
    // uses fd_ and held_.
    stop_ = true;
    thread_.join();
    for (int c : held_) ::close(c);
    ::close(fd_);
  }
  ScriptedHttpServer(const ScriptedHttpServer&) = delete;
  ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void Script(const std::string& route, std::vector<Reply> replies) {
    std::lock_guard lock(m_);
    script_[route] = std::deque<Reply>(replies.begin(), replies.end());
  }
  void Set(const std::string& route, Reply reply) { Script(route, {std::move(reply)}); }
  void Set(const std::string& route, int status, const std::string& body) { Set(route, Reply{status, body}); }

  std::vector<Seen> Requests() const {
    std::lock_guard lock(m_);
    return seen_;
  }
  // Requests whose route begins with prefix.
  int Count(const std::string& prefix) const {
    std::lock_guard lock(m_);
    int n = 0;
    for (const Seen& s : seen_) n += s.route.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  std::vector<std::string> Routes() const {
    std::lock_guard lock(m_);
    std::vector<std::string> r;
    for (const Seen& s : seen_) r.push_back(s.route);
    return r;
  }
  // The targets (path and query) in the order they came.
  std::vector<std::string> Log() const {
    std::lock_guard lock(m_);
    std::vector<std::string> r;
    for (const Seen& s : seen_) r.push_back(s.target);
    return r;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The short wait makes the loop look at stop_ about every 10 ms while idle.
      if (::poll(&p, 1, 10) <= 0) continue;
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::string in;
      char buf[4096];
      size_t headEnd = std::string::npos;
      size_t want = 0;
      for (;;) {
        if (headEnd == std::string::npos) {
          headEnd = in.find("\r\n\r\n");
          // The full length is the head, 4 bytes of blank line and the body: a head of 100 bytes
          // with a length of 20 needs 124.
          if (headEnd != std::string::npos) want = headEnd + 4 + ContentLength(in.substr(0, headEnd));
        }
        if (headEnd != std::string::npos && in.size() >= want) break;
        pollfd q{c, POLLIN, 0};
        if (::poll(&q, 1, 2000) <= 0) break;
        const ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        in.append(buf, static_cast<size_t>(n));
      }
      Seen s;
      const size_t sp1 = in.find(' ');
      const size_t sp2 = sp1 == std::string::npos ? sp1 : in.find(' ', sp1 + 1);
      if (sp2 != std::string::npos) {
        s.method = in.substr(0, sp1);
        s.target = in.substr(sp1 + 1, sp2 - sp1 - 1);
      }
      s.route = route_ ? route_(s.target) : s.target;
      s.contentType = Header(in.substr(0, headEnd == std::string::npos ? in.size() : headEnd), "content-type");
      if (headEnd != std::string::npos) s.body = in.substr(headEnd + 4);
      Reply reply{404, "{}"};
      {
        std::lock_guard lock(m_);
        // Recorded before the answer is sent, so a client that has its answer will find its
        // request in the record.
        seen_.push_back(s);
        auto it = script_.find(s.route);
        if (it == script_.end()) it = script_.find(s.route.substr(0, s.route.find('?')));
        if (it != script_.end() && !it->second.empty()) {
          reply = it->second.front();
          // The last answer is never removed: 500 then 200 gives 500, 200, 200 and so on.
          if (it->second.size() > 1) it->second.pop_front();
        }
      }
      if (reply.hold) {
        held_.push_back(c);
        continue;
      }
      if (!reply.drop) {
        const std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: " +
                                std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
        ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
      }
      ::close(c);
    }
  }
  static std::string Header(const std::string& head, const std::string& lowerName) {
    std::string lower = head;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The leading line break keeps the name from matching the tail of a longer one. The copy has
    // the same offsets, so the value is cut from the original with its case kept.
    const size_t at = lower.find("\r\n" + lowerName + ":");
    if (at == std::string::npos) return {};
    size_t from = at + 2 + lowerName.size() + 1;
    while (from < head.size() && head[from] == ' ') ++from;
    const size_t end = head.find("\r\n", from);
    return head.substr(from, end == std::string::npos ? std::string::npos : end - from);
  }
  static size_t ContentLength(const std::string& head) {
    const std::string v = Header(head, "content-length");
    return v.empty() ? 0 : static_cast<size_t>(std::stoul(v));
  }

  RouteFn route_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex m_;
  std::map<std::string, std::deque<Reply>> script_;
  std::vector<Seen> seen_;
  // Used by the server's thread alone until the destructor has joined it, so it needs no lock.
  std::vector<int> held_;
};
