// Fuzz target: the cloud payload reader on any bytes of a games-service slot. A payload it
// reads must write as a copy that reads back to the same payload.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzCheck.h"
#include "Main_Singlton/CloudPayloadFormatNrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CloudPayloadFormatNrbf format;
  std::string error;
  const auto payload = format.Read(std::span<const std::uint8_t>(data, size), &error);
  if (!payload) return 0;
  const auto bytes = format.Write(*payload, &error);
  if (!bytes) FuzzFail("a payload that was read cannot be written: " + error);
  const auto again = format.Read(*bytes, &error);
  if (!again) FuzzFail("our own copy does not read: " + error);
  if (again->ToJson() != payload->ToJson()) FuzzFail("our own copy reads as another payload");
  return 0;
}
