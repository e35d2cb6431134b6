// Fuzz target: the game server's answers, as their text arrives, read as every answer record,
// and the rating answer's array repair.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "OnlineControl/ServerRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)ServerWire::ReadAnswer<ApiResponse>(text);
  (void)ServerWire::ReadAnswer<EventTimeResponse>(text);
  (void)ServerWire::ReadAnswer<ParticipationResponse>(text);
  (void)ServerWire::ReadAnswer<ServerResponse>(text);
  (void)ServerWire::ReadAnswer<TopPlayersResponse>(text);
  (void)ServerWire::ReadAnswer<RatingResponse>(text);
  (void)ServerWire::ReadAnswer<ScoreResponse>(text);
  (void)ServerWire::ReadAnswer<EventResponse>(text);

  const std::string fixed = ServerWire::FixJsonArray(text);
  (void)ServerWire::ReadAnswer<TopPlayersResponse>(fixed);
  // A repaired answer holds its rows as a list already; repairing it again changes nothing.
  if (ServerWire::FixJsonArray(fixed) != fixed) FuzzFail("the array repair is not idempotent");

  // The score as it goes into the upload's query: never a locale's comma, never a space.
  if (size >= sizeof(double)) {
    double score = 0.0;
    std::memcpy(&score, data, sizeof score);
    const std::string written = ServerWire::FormatScore(score);
    if (written.find_first_of(", &") != std::string::npos) FuzzFail("the score is not in the invariant format");
  }
  return 0;
}
