/*
 * Binds a loopback socket to a port the system picks and serves connections one at a time on a
 * background thread, which the constructor starts and the destructor joins. The reply's status and
 * body are set before the thread starts and stay unchanged, so only the stop flag and the request
 * counter need to be atomic.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

// Answers every connection on 127.0.0.1 with one canned reply and counts the requests, so the
// game's HTTP paths run against a real socket.
class CannedHttpServer {
 public:
  explicit CannedHttpServer(int status, std::string body = "ok", std::string path = "/")
      : status_(status), body_(std::move(body)), path_(std::move(path)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 4);
    // Port 0 was bound, so the real port must be read back before Url() can name it.
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] {
      while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        // The 20 ms limit lets the thread see stop_ even when no client connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) continue;
        std::string in;
        char buf[2048];
        // Reading ends at the blank line after the headers; a client that closes or stays silent
        // for 2 s is still counted and answered.
        while (in.find("\r\n\r\n") == std::string::npos) {
          pollfd q{c, POLLIN, 0};
          if (::poll(&q, 1, 2000) <= 0) break;
          const ssize_t n = ::recv(c, buf, sizeof buf, 0);
          if (n <= 0) break;
          in.append(buf, static_cast<size_t>(n));
        }
        // Counted before the reply goes out, so a client that has its answer finds itself in the
        // count.
        ++requests;
        const std::string out = "HTTP/1.1 " + std::to_string(status_) + " X\r\nContent-Length: " +
                                std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
        ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
        ::close(c);
      }
    });
  }
  ~CannedHttpServer() {
    stop_ = true;
    // The join comes before the close, so the thread does not poll a closed descriptor.
    thread_.join();
    ::close(fd_);
  }
  CannedHttpServer(const CannedHttpServer&) = delete;
  CannedHttpServer& operator=(const CannedHttpServer&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + path_; }
  std::atomic<int> requests{0};

 private:
  int status_;
  std::string body_;
  std::string path_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
