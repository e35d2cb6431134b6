#include "Ads/InternetAccess.h"

#include <utility>

#include "Engine/Net/HttpClient.h"
#include "Engine/Net/HttpService.h"

void InternetAccess::InternetConect(std::function<void(bool)> callback) { TryUrl(0, std::move(callback)); }

void InternetAccess::TryUrl(std::size_t index, std::function<void(bool)> callback) {
  if (!callback) return;
  Engine::Net::HttpClient* http = client ? client : Engine::Net::HttpService::Client();
  if (index >= urls.size() || http == nullptr) {
    callback(false);
    return;
  }
  Engine::Net::HttpRequest request = Engine::Net::HttpRequest::Get(urls[index]);
  request.timeoutSeconds = timeoutSeconds;
  auto handler = [this, index, callback](const Engine::Net::HttpResponse& r) {
    // An error status still came from somewhere: the network is there.
    if (r.result == Engine::Net::HttpResult::Success || r.result == Engine::Net::HttpResult::ProtocolError) {
      callback(true);
      return;
    }
    TryUrl(index + 1, callback);
  };
  // An address that cannot even be asked counts as failed.
  if (http->Send(std::move(request), this, handler) == 0) TryUrl(index + 1, std::move(callback));
}
