#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "Engine/Serialization/NrbfObject.h"

namespace Engine {

// Reads the root object of a stream in the MS-NRBF record format. The bytes come from outside
// (a cloud slot), so every length, count and reference is checked against what the stream
// holds, nesting is limited, and bytes that do not form a stream give an error, never a crash.
//
// It takes the records a class of primitive and string members can be written with: classes
// with or without member types, system classes, classes that reuse an earlier class's
// description, string objects, member references (also to objects later in the stream), the
// null records and boxed primitives. Members of any primitive type, nested objects and
// single-dimension arrays are read past and handed on as skipped. Reading stops at the end
// record; zero bytes after it are padding.
class NrbfReader {
 public:
  // Streams larger than this are refused. A real copy is a few kilobytes; the reader takes a
  // small multiple of its input in memory, so this also bounds what a hostile slot costs.
  static constexpr std::size_t maxBytes = 4u * 1024u * 1024u;
  // Classes of more members than this are refused (the root keeps one entry per member).
  static constexpr std::size_t maxMembers = 1u << 16;
  // Objects nested deeper than this are refused.
  static constexpr int maxDepth = 32;

  // The root object (it must be an object of a class), or nothing with the reason in error.
  static std::optional<NrbfObject> ReadRoot(std::span<const std::uint8_t> bytes, std::string* error);
};

}  // namespace Engine
