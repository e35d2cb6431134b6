// Fuzz target: the engine's JSON reader on any text. What it accepts must write out as text
// that reads back and writes out the same again (Dump is what every record goes through).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Json/Json.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto doc = Engine::Json::Parse(text, &error);
  if (!doc) return 0;
  const std::string once = Engine::Json::Dump(*doc);
  const auto again = Engine::Json::Parse(once, &error);
  if (!again) FuzzFail("the written text does not read back: " + error);
  if (Engine::Json::Dump(*again) != once) FuzzFail("the written text does not write out the same again");
  return 0;
}
