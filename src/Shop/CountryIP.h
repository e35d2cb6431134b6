#pragma once
#include <optional>
#include <string>

// The country lookup's answer: the address it saw and the two-letter country code.
struct CountryIP {
  std::string ip;
  std::string country;

  // The answer read from JSON text; nothing when it is not a JSON object or a member present has
  // the wrong kind. Missing members stay empty.
  static std::optional<CountryIP> FromJson(const std::string& text);
};
