/*
 * Appends record bytes, little-endian, to one growing vector; the appending calls return the
 * builder itself, so a stream reads as a chain in wire order. Nothing is checked, which is what
 * lets tests make malformed streams: matching ids, counts and the final end record are up to the
 * caller.
 */
#pragma once
// Builds MS-NRBF streams by hand, record by record.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace NrbfTestStreams {

using Bytes = std::vector<std::uint8_t>;

struct B {
  Bytes b;
  B& U8(std::uint8_t v) {
    b.push_back(v);
    return *this;
  }
  B& I32(std::int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  B& Raw(std::initializer_list<std::uint8_t> raw) {
    b.insert(b.end(), raw);
    return *this;
  }
  // A length-prefixed string (7-bit groups).
  B& Str(const std::string& s) {
    std::uint32_t n = static_cast<std::uint32_t>(s.size());
    do {
      std::uint8_t g = n & 0x7F;
      n >>= 7;
      // The high bit says another group follows, so 200 becomes 0xC8 0x01. The loop body runs at
      // least once, so an empty string still gets its zero length byte.
      if (n) g |= 0x80;
      b.push_back(g);
    } while (n);
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  B& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  B& Library(std::int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
  B& StringObject(std::int32_t id, const std::string& s) { return U8(6).I32(id).Str(s); }
  B& Reference(std::int32_t id) { return U8(9).I32(id); }
  // An untyped class of members with empty names.
  B& Class(std::int32_t id, std::int32_t members) {
    U8(3).I32(id).Str("C").I32(members);
    for (std::int32_t i = 0; i < members; ++i) Str("");
    // The library id is fixed at 2, so the stream has to declare library 2 as well.
    return I32(2);
  }
  B& End() { return U8(11); }
  std::size_t Size() const { return b.size(); }
};

}  // namespace NrbfTestStreams
