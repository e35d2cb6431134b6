#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Serialization/NrbfObject.h"

namespace Engine {

// Writes one object in the MS-NRBF record format: the stream header, the object's library, the
// class with its member names and types, a string object per text member, and the end record.
// Members may be Int32, Boolean, String or Null (a null string).
class NrbfWriter {
 public:
  // The bytes, or nothing with the reason in error (a member of a kind it cannot write, or a
  // text too long for the format).
  static std::optional<std::vector<std::uint8_t>> Write(const NrbfObject& object, std::string* error);
};

}  // namespace Engine
