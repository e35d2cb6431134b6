#include "Shop/CountryIP.h"

#include <nlohmann/json.hpp>

std::optional<CountryIP> CountryIP::FromJson(const std::string& text) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) return std::nullopt;
  CountryIP out;
  for (auto [name, field] : {std::pair{"ip", &out.ip}, std::pair{"country", &out.country}}) {
    const auto it = j.find(name);
    if (it == j.end() || it->is_null()) continue;
    if (!it->is_string()) return std::nullopt;
    *field = it->get<std::string>();
  }
  return out;
}
