// Fuzz target: the country lookup's answer, as the server's text arrives.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Shop/CountryIP.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)CountryIP::FromJson(text);
  return 0;
}
