#pragma once
#include <cstdint>
#include <string>

namespace Engine {

// One member value of an object in the MS-NRBF record format: the kinds the game stores are
// kept, every other kind is only named (what it was), since it is skipped.
struct NrbfValue {
  enum class Kind { Null, Boolean, Int32, String, Other };

  Kind kind = Kind::Null;
  bool boolean = false;
  std::int32_t int32 = 0;
  std::string string;
  // For Other: the kind that was skipped ("Double", "object", ...).
  std::string other;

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
  static NrbfValue Text(std::string v) {
    NrbfValue r;
    r.kind = Kind::String;
    r.string = std::move(v);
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
