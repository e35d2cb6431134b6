#include "Engine/Json/JsonFields.h"

namespace Engine::Json::detail {

namespace {

template <class J>
std::string TypeNameOf(const J& j) {
  if (j.is_number()) return "number";
  return j.type_name();
}

// Numbers and booleans show their value, which is what a reader of the message
// wants to see in a range error; strings and containers only their kind.
template <class J>
std::string DescribeOf(const J& j) {
  if (j.is_number() || j.is_boolean()) return TypeNameOf(j) + " " + Dump(j);
  return TypeNameOf(j);
}

}  // namespace

std::string TypeName(const Document& j) { return TypeNameOf(j); }
std::string TypeName(const ordered_json& j) { return TypeNameOf(j); }
std::string Describe(const Document& j) { return DescribeOf(j); }
std::string Describe(const ordered_json& j) { return DescribeOf(j); }

}  // namespace Engine::Json::detail
