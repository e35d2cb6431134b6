#include "FillingPlayersInOnline.h"

#include <cctype>
#include <memory>

#include "Engine/Core/Random.h"
#include "Engine/Debug.h"
#include "Engine/Net/HttpService.h"

bool FillingPlayersInOnline::UsableId(const std::string& id) {
  if (id.size() == 20) {
    for (unsigned char c : id)
      if (!std::isalnum(c)) return false;
    return true;
  }
  if (id.size() != 36) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(id[i]);
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !std::isxdigit(c)) return false;
  }
  return true;
}

Engine::Routine FillingPlayersInOnline::SenDatasServer() {
  for (const std::string& id : playerID) {
    co_await Engine::WaitForSecondsRealtime(0.15f);
    StartCoroutine(SendScoreToServer(id));
  }
}

Engine::Routine FillingPlayersInOnline::SendScoreToServer(std::string giud) {
  // The id goes into a path: only the two forms the server knows.
  if (!UsableId(giud)) {
    Engine::Debug::LogWarning("FillingPlayersInOnline: skipped an id that is not 20 letters and digits or a GUID");
    ++failed;
    co_return;
  }
  const int score = Engine::Random::Range(100, 1000000);
  Engine::Debug::Log("FillingPlayersInOnline: score " + std::to_string(score));
  Engine::Net::HttpClient* http = Engine::Net::HttpService::Client();
  auto done = std::make_shared<bool>(false);
  auto answer = std::make_shared<Engine::Net::HttpResponse>();
  {
    Engine::Net::HttpRequest request = Engine::Net::HttpRequest::PostEmptyForm(
        baseUrl + "/api/v1/" + giud + "/set-score?value=" + std::to_string(score));
    request.timeoutSeconds = 10.0f;
    if (!http || http->Send(std::move(request), this, [done, answer](const Engine::Net::HttpResponse& r) {
          *answer = r;
          *done = true;
        }) == 0) {
      Engine::Debug::LogError("FillingPlayersInOnline: the request could not be sent");
      ++failed;
      co_return;
    }
  }
  Engine::WaitUntil answered([done] { return *done; });
  co_await answered;
  if (answer->result == Engine::Net::HttpResult::Success && answer->responseCode < 300) {
    Engine::Debug::Log("FillingPlayersInOnline: the score was sent");
    ++sent;
    co_return;
  }
  ++failed;
  const std::string error = answer->error.empty() ? "HTTP " + std::to_string(answer->responseCode) : answer->error;
  Engine::Debug::Log("FillingPlayersInOnline: " + error);
  if (error == errorNotAuthInServer || answer->responseCode == 403)
    Engine::Debug::Log("FillingPlayersInOnline: the player is not authorised");
}
