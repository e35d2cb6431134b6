#include "Engine/Json/JsonFields.h"

namespace Engine::Json::detail {

std::string TypeName(const ordered_json& j) {
  if (j.is_number()) return "number";
  return j.type_name();
}

// Numbers and booleans show their value, which is what a reader of the message
// wants to see in a range error; strings and containers only their kind.
std::string Describe(const ordered_json& j) {
  if (j.is_number() || j.is_boolean()) return TypeName(j) + " " + Dump(j);
  return TypeName(j);
}

}  // namespace Engine::Json::detail
