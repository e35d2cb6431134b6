#include "Shop/CountryIP.h"

#include "Engine/Json/Json.h"

std::optional<CountryIP> CountryIP::FromJson(const std::string& text) {
  // The answer comes from the network: the engine's parser bounds its nesting and size.
  const std::optional<Engine::Json::Document> j = Engine::Json::Parse(text);
  if (!j || !j->is_object()) return std::nullopt;
  CountryIP out;
  for (auto [name, field] : {std::pair{"ip", &out.ip}, std::pair{"country", &out.country}}) {
    const auto it = j->find(name);
    if (it == j->end() || it->is_null()) continue;
    if (!it->is_string()) return std::nullopt;
    *field = it->get<std::string>();
  }
  return out;
}
