/*
 * Converts a SaveCloudGoogle to and from the bytes of one NRBF object. Both directions let the
 * payload's JsonFields call a visitor with each member's name and reference, so the member list is
 * kept in one place: ToObject collects values for NrbfWriter, and FromObject assigns what
 * NrbfReader found. A failure gives nullopt, with the reason in error.
 */
#include "Main_Singlton/CloudPayloadFormatNrbf.h"

#include <utility>

#include "Engine/Serialization/NrbfReader.h"
#include "Engine/Serialization/NrbfWriter.h"

namespace {

using Engine::NrbfObject;
using Engine::NrbfValue;

// The payload's members, in order, as values of the record format.
struct ToObject {
  NrbfObject& o;
  void operator()(const char* name, const std::string& v) { o.members.push_back({name, NrbfValue::Text(v)}); }
  void operator()(const char* name, const int& v) { o.members.push_back({name, NrbfValue::Int(v)}); }
  void operator()(const char* name, const bool& v) { o.members.push_back({name, NrbfValue::Bool(v)}); }
};

const char* KindName(NrbfValue::Kind k) {
  switch (k) {
    case NrbfValue::Kind::Null: return "null";
    case NrbfValue::Kind::Boolean: return "Boolean";
    case NrbfValue::Kind::Int32: return "Int32";
    case NrbfValue::Kind::String: return "String";
    case NrbfValue::Kind::Other: return "other";
  }
  return "?";
}

// Takes each member the object holds; the first one of the wrong kind is the error.
struct FromObject {
  const NrbfObject& o;
  std::string error;

  // Keeps the first mismatch and lets the visit go on; Read turns it into a failure afterwards. An
  // Int32 found where text is wanted reads "member X is Int32, not String".
  bool Wrong(const char* name, const NrbfValue& v, const char* wanted) {
    if (error.empty())
      error = std::string("member ") + name + " is " + (v.kind == NrbfValue::Kind::Other ? v.other : KindName(v.kind)) +
              ", not " + wanted;
    return false;
  }
  void operator()(const char* name, std::string& member) {
    const NrbfValue* v = o.Find(name);
    if (!v) return;
    // A null string empties the member, whereas a missing one returned above and left the default.
    if (v->kind == NrbfValue::Kind::String) member = v->String();
    else if (v->kind == NrbfValue::Kind::Null) member.clear();
    else Wrong(name, *v, "String");
  }
  void operator()(const char* name, int& member) {
    const NrbfValue* v = o.Find(name);
    if (!v) return;
    // No conversion between kinds: a null or a Boolean here is an error, not 0 or 1.
    if (v->kind == NrbfValue::Kind::Int32) member = v->int32;
    else Wrong(name, *v, "Int32");
  }
  void operator()(const char* name, bool& member) {
    const NrbfValue* v = o.Find(name);
    if (!v) return;
    if (v->kind == NrbfValue::Kind::Boolean) member = v->boolean;
    else Wrong(name, *v, "Boolean");
  }
};

}  // namespace

std::optional<std::vector<std::uint8_t>> CloudPayloadFormatNrbf::Write(const SaveCloudGoogle& payload,
                                                                         std::string* error) {
  NrbfObject o;
  o.className = className;
  o.libraryName = libraryName;
  ToObject to{o};
  // The visitor is handed references to the members, so it runs over a local copy and payload
  // stays untouched.
  SaveCloudGoogle copy = payload;
  copy.JsonFields(to);
  return Engine::NrbfWriter::Write(o, error);
}

std::optional<SaveCloudGoogle> CloudPayloadFormatNrbf::Read(std::span<const std::uint8_t> bytes, std::string* error) {
  std::optional<NrbfObject> o = Engine::NrbfReader::ReadRoot(bytes, error);
  if (!o) return std::nullopt;
  // Only the class name is compared; the library name plays no part in accepting a copy.
  if (o->className != className) {
    if (error) *error = "the copy holds an object of class \"" + o->className + "\", not " + className;
    return std::nullopt;
  }
  // Starts from the defaults, which members missing from the copy then keep.
  SaveCloudGoogle payload;
  FromObject from{*o, {}};
  payload.JsonFields(from);
  // One member of the wrong kind rejects the whole copy, so no half-filled payload gets out.
  if (!from.error.empty()) {
    if (error) *error = from.error;
    return std::nullopt;
  }
  return payload;
}
