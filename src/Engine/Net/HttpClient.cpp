/*
 * Runs HTTP requests on a libcurl multi handle, driven entirely by the caller's Poll. SendOwned
 * sets up an easy handle, adds it to the multi handle and stores its Transfer in a map by id; Poll
 * advances the transfers, takes the finished ones out of the map, builds a response and calls the
 * handler. Cancelling takes the entry out without calling the handler. Whichever way a request
 * ends, its curl handle and header list are freed through Release.
 */
#include "Engine/Net/HttpClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <cmath>
#include <exception>
#include <mutex>

#include "Engine/Debug.h"

namespace Engine::Net {

namespace {

// libcurl's global setup is shared by the whole process, so it runs once however many clients are
// made, and before the first handle exists.
void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

}  // namespace

// Everything one request needs until it ends. curl holds raw pointers to this object, its error
// buffer and its request body, so it lives on the heap at a fixed address and must outlive the
// easy handle. It has no destructor that frees the curl parts: Release has to run before it is
// destroyed.
struct HttpClient::Transfer {
  RequestId id = 0;
  const void* owner = nullptr;
  Handler handler;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string requestBody;  // kept alive for the transfer
  std::string body;
  std::string statusLine;  // the last status line seen (redirects replace it)
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const size_t n = size * count;
    // Tested before appending, so body never exceeds the limit; an answer of exactly the limit
    // still passes.
    if (t->body.size() + n > kMaxResponseBytes) {
      t->tooLarge = true;
      return 0;  // makes the transfer fail
    }
    t->body.append(data, n);
    return n;
  }
  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const size_t n = size * count;
    // curl hands over one header line per call without a terminating zero, so the strings are
    // built with explicit lengths.
    if (n >= 5 && std::string(data, 5) == "HTTP/") t->statusLine = Trim(std::string(data, n));
    return n;
  }
};

HttpRequest HttpRequest::Get(std::string url) {
  HttpRequest r;
  r.url = std::move(url);
  return r;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
  HttpRequest r;
  r.method = HttpMethod::Post;
  r.url = std::move(url);
  r.body = std::move(json);
  r.SetHeader("Content-Type", "application/json");
  return r;
}

HttpRequest HttpRequest::PostEmptyForm(std::string url) {
  HttpRequest r;
  r.method = HttpMethod::Post;
  r.url = std::move(url);
  r.SetHeader("Content-Type", "application/x-www-form-urlencoded");
  return r;
}

// A name that matches exactly gets its value replaced in place, so a caller can override the
// Content-Type set by PostJson instead of sending it twice.
HttpRequest& HttpRequest::SetHeader(std::string name, std::string value) {
  for (auto& h : headers) {
    if (h.first == name) {
      h.second = std::move(value);
      return *this;
    }
  }
  headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

const char* ToString(HttpResult result) {
  switch (result) {
    case HttpResult::InProgress: return "InProgress";
    case HttpResult::Success: return "Success";
    case HttpResult::ConnectionError: return "ConnectionError";
    case HttpResult::ProtocolError: return "ProtocolError";
  }
  return "?";
}

HttpClient::HttpClient() {
  GlobalInitOnce();
  multi_ = curl_multi_init();
  if (!multi_) Debug::LogError("HttpClient: the transfer library could not start; every request will fail");
}

HttpClient::~HttpClient() {
  // The easy handles have to leave the multi handle before it is cleaned up.
  CancelAll();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Returns 0 on each failure path. Real ids start at 1, so 0 never names a request.
HttpClient::RequestId HttpClient::SendOwned(HttpRequest request, const void* ownerKey, Handler handler) {
  if (!multi_) return 0;
  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  if (!t->easy) {
    Debug::LogError("HttpClient: could not make a request for " + request.url);
    return 0;
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // A secure request never follows a redirect down to plain http.
  const bool secure = request.url.size() >= 8 && strncasecmp(request.url.c_str(), "https://", 8) == 0;
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 8L);
  // Timeouts without signals: the game has more than one thread.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (request.timeoutSeconds > 0.0f) {
    // Rounded up because curl reads 0 as no limit: a timeout of 0.0005 s becomes 1 ms rather than
    // endless.
    const long ms = static_cast<long>(std::ceil(static_cast<double>(request.timeoutSeconds) * 1000.0));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
  }
  if (request.method == HttpMethod::Post) {
    t->requestBody = std::move(request.body);
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // curl does not copy this data, hence the move into the Transfer. The explicit size on the
    // next line lets a body containing zero bytes go out whole.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->requestBody.c_str());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->requestBody.size()));
  } else {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  }
  // curl_slist_append copies the text, so the temporary string may go at once. The list itself is
  // not copied by the handle and stays until Release.
  for (const auto& [name, value] : request.headers) t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
  // No "Expect: 100-continue" pause before a body.
  if (request.method == HttpMethod::Post) t->headers = curl_slist_append(t->headers, "Expect:");
  if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
    Debug::LogError("HttpClient: could not start the request for " + request.url);
    Release(*t);
    return 0;
  }
  // Filling in the rest after adding the handle is fine, because the transfer does not advance
  // until Poll runs.
  const RequestId id = nextId_++;
  t->id = id;
  t->owner = ownerKey;
  t->handler = std::move(handler);
  transfers_.emplace(id, std::move(t));
  return id;
}

// Detaches the easy handle from the multi handle, destroys it, and only then frees the header list
// it was using. The pointers are set to null, so a second call does nothing.
void HttpClient::Release(Transfer& t) {
  if (t.easy) {
    if (multi_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }
  if (t.headers) {
    curl_slist_free_all(t.headers);
    t.headers = nullptr;
  }
}

bool HttpClient::Cancel(RequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return false;
  // Moved out of the map first, so the handler and whatever it captured are destroyed on return,
  // when the entry is already gone.
  std::unique_ptr<Transfer> t = std::move(it->second);
  transfers_.erase(it);
  Release(*t);
  return true;
}

void HttpClient::CancelOwnerKey(const void* ownerKey) {
  // Requests sent without an owner store null; without this test a null key would cancel all of
  // those.
  if (!ownerKey) return;
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    if (it->second->owner == ownerKey) {
      Release(*it->second);
      it = transfers_.erase(it);
    } else {
      ++it;
    }
  }
}

void HttpClient::CancelAll() {
  for (auto& [id, t] : transfers_) Release(*t);
  transfers_.clear();
}

void HttpClient::Poll() {
  if (!multi_ || transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);

  // Collect first: a message does not survive removing its handle, and handlers may change the
  // set of transfers.
  std::vector<std::pair<RequestId, CURLcode>> done;
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    char* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    // The id is kept rather than the pointer, since a handler run earlier in this Poll may cancel,
    // and so free, another finished transfer.
    if (priv) done.emplace_back(reinterpret_cast<Transfer*>(priv)->id, msg->data.result);
  }

  for (const auto& [id, code] : done) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) continue;  // cancelled by an earlier handler
    // Out of the map before its handler runs: the request no longer counts as pending, and a
    // handler that calls CancelAll cannot destroy the function it is running in.
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);

    HttpResponse response;
    // Has to be read before Release destroys the easy handle.
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &response.responseCode);
    // When a transfer breaks off midway, text holds the part that had arrived.
    response.text = std::move(t->body);
    if (code != CURLE_OK) {
      response.result = HttpResult::ConnectionError;
      // Tested first, because curl itself would report only a failed write.
      if (t->tooLarge)
        response.error = "Response too large";
      else
        response.error = t->errorBuffer[0] ? Trim(t->errorBuffer) : std::string(curl_easy_strerror(code));
    } else if (response.responseCode >= 400) {
      response.result = HttpResult::ProtocolError;
      // A 404 gives a text such as "HTTP/1.1 404 Not Found", or "HTTP 404" when no status line was
      // seen.
      response.error = t->statusLine.empty() ? "HTTP " + std::to_string(response.responseCode) : t->statusLine;
    } else {
      response.result = HttpResult::Success;
    }
    // Freed before the handler is called, so nothing of curl's is left over if it throws.
    Release(*t);

    if (!t->handler) continue;
    // An exception must not leave the loop: the messages of the remaining finished transfers have
    // already been read from curl, so their handlers would never be called.
    try {
      t->handler(response);
    } catch (const std::exception& ex) {
      Debug::LogError(std::string("HttpClient: a completion handler failed: ") + ex.what());
    } catch (...) {
      Debug::LogError("HttpClient: a completion handler failed");
    }
  }
}

void HttpClient::WaitForActivity(int timeoutMs) {
  if (!multi_) return;
  int fds = 0;
  // Only waits; a Poll has to follow to move the transfers on. A negative timeout is treated as 0,
  // which returns at once.
  curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, timeoutMs < 0 ? 0 : timeoutMs, &fds);
}

}  // namespace Engine::Net
