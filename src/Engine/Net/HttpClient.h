#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"

namespace Engine::Net {

// How a request ended.
enum class HttpResult {
  InProgress,
  Success,          // an answer with a status below 400
  ConnectionError,  // no answer: refused, unreachable, timed out, cancelled by the transport
  ProtocolError,    // an answer with a status of 400 or above
};

enum class HttpMethod { Get, Post };

// One request as the caller describes it. A timeout of 0 or less waits without limit.
struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  float timeoutSeconds = 0.0f;

  static HttpRequest Get(std::string url);
  // A POST whose body is JSON text (Content-Type: application/json).
  static HttpRequest PostJson(std::string url, std::string json);
  // A POST of an empty form (Content-Type: application/x-www-form-urlencoded, no body).
  static HttpRequest PostEmptyForm(std::string url);

  HttpRequest& SetHeader(std::string name, std::string value);
};

struct HttpResponse {
  HttpResult result = HttpResult::InProgress;
  long responseCode = 0;  // 0 when no answer came
  std::string text;       // the answer's body
  std::string error;      // empty on success
};

// Requests over libcurl's multi interface. Nothing runs on another thread: transfers advance and
// completion handlers run only inside Poll(), which the caller runs once per frame on the main
// thread (HttpService does this from the scene's frame loop).
//
// A request may name an owner (normally the component that made it). When the scene destroys a
// component, every request it owns is cancelled and its handler never runs; destroying the client
// cancels every request the same way.
class HttpClient {
 public:
  using RequestId = std::uint64_t;
  using Handler = std::function<void(const HttpResponse&)>;

  // Answers above this size end the request as a connection error instead of filling memory.
  static constexpr std::size_t kMaxResponseBytes = 16u * 1024u * 1024u;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a request; 0 when it could not even be started (the handler is not called then).
  RequestId Send(HttpRequest request, Handler handler) { return SendOwned(std::move(request), nullptr, std::move(handler)); }
  template <class T>
  RequestId Send(HttpRequest request, const T* owner, Handler handler) {
    return SendOwned(std::move(request), owner ? detail::ReceiverKey(owner) : nullptr, std::move(handler));
  }

  // Stops a request without running its handler; false when it was not pending.
  bool Cancel(RequestId id);
  // Stops every request of this owner (as the scene does when the owner is destroyed).
  template <class T>
  void CancelAllOf(const T* owner) {
    if (owner) CancelOwnerKey(detail::ReceiverKey(owner));
  }
  void CancelAll();

  // Advances every transfer without blocking and runs the handlers of those that finished, in
  // the order they finished. Handlers may send or cancel requests.
  void Poll();
  // Blocks until a transfer has something to do or timeoutMs passes. For tools and tests that
  // have no frame loop; a game frame never calls it.
  void WaitForActivity(int timeoutMs);

  std::size_t pending() const { return transfers_.size(); }
  bool IsPending(RequestId id) const { return transfers_.count(id) != 0; }

 private:
  struct Transfer;
  // Hears of every destroyed receiver through the engine's event registry.
  class OwnerWatch final : public detail::EventBase {
   public:
    explicit OwnerWatch(HttpClient& client) : client_(client) {}
    void ForgetReceiverHere(const void* receiver) override { client_.CancelOwnerKey(receiver); }
    // The run ends (every subscription is dropped): nothing of it may answer into the next.
    void Clear() override { client_.CancelAll(); }

   private:
    HttpClient& client_;
  };

  RequestId SendOwned(HttpRequest request, const void* ownerKey, Handler handler);
  void CancelOwnerKey(const void* ownerKey);
  void Release(Transfer& t);

  void* multi_ = nullptr;  // CURLM*
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  RequestId nextId_ = 1;
  OwnerWatch watch_{*this};
};

const char* ToString(HttpResult result);

}  // namespace Engine::Net
