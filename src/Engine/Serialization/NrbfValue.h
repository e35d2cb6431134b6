#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// One member value of an object in the MS-NRBF record format: the kinds the game stores are
// kept, every other kind is only named (what it was), since it is skipped.
struct NrbfValue {
  enum class Kind { Null, Boolean, Int32, String, Other };

  Kind kind = Kind::Null;
  bool boolean = false;
  std::int32_t int32 = 0;
  // For String: the text. Members that refer to the same string object share it, so a stream
  // of many references costs one copy of the text, not one per reference.
  std::shared_ptr<const std::string> text;
  // For Other: the kind that was skipped ("Double", "object", ...).
  std::string other;

  // The text of a String (empty for any other kind).
  const std::string& String() const {
    static const std::string empty;
    return text ? *text : empty;
  }

  static NrbfValue Null() { return {}; }
  static NrbfValue Bool(bool v) {
    NrbfValue r;
    r.kind = Kind::Boolean;
    r.boolean = v;
    return r;
  }
  static NrbfValue Int(std::int32_t v) {
    NrbfValue r;
    r.kind = Kind::Int32;
    r.int32 = v;
    return r;
  }
  static NrbfValue Text(std::string v) { return Text(std::make_shared<const std::string>(std::move(v))); }
  static NrbfValue Text(std::shared_ptr<const std::string> v) {
    NrbfValue r;
    r.kind = Kind::String;
    r.text = std::move(v);
    return r;
  }
  static NrbfValue Skipped(std::string what) {
    NrbfValue r;
    r.kind = Kind::Other;
    r.other = std::move(what);
    return r;
  }
};

}  // namespace Engine
