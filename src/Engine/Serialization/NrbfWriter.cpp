/*
 * Builds the stream front to back in a byte buffer that is only appended to. Write goes through
 * the member list once each for names, type codes, primitive codes and values, and a reader
 * matches these sections by position, so the passes must keep the same order. On failure the
 * partial buffer is dropped and nothing is returned.
 */
#include "Engine/Serialization/NrbfWriter.h"

#include <limits>

#include "Engine/Serialization/NrbfEnums.h"

namespace Engine {
namespace {

using Nrbf::BinaryType;
using Nrbf::PrimitiveType;
using Nrbf::RecordType;

struct Out {
  std::vector<std::uint8_t> bytes;

  void Byte(std::uint8_t b) { bytes.push_back(b); }
  void Record(RecordType t) { Byte(static_cast<std::uint8_t>(t)); }
  void Int32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    // Low byte first, whatever the machine's own order: 513 becomes 01 02 00 00.
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  // The length as 7-bit groups, low first, then the bytes.
  bool Text(const std::string& s, std::string* error) {
    if (s.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
      if (error) *error = "a text is too long for the record format";
      return false;
    }
    auto n = static_cast<std::uint32_t>(s.size());
    // The body runs at least once, so an empty text still writes its length as a single 0 byte. A
    // length of 300 gives AC 02: the low seven bits with the more-to-come bit, then 2.
    do {
      std::uint8_t b = n & 0x7F;
      n >>= 7;
      if (n) b |= 0x80;
      Byte(b);
    } while (n);
    bytes.insert(bytes.end(), s.begin(), s.end());
    return true;
  }
};

}  // namespace

std::optional<std::vector<std::uint8_t>> NrbfWriter::Write(const NrbfObject& object, std::string* error) {
  constexpr std::int32_t rootId = 1;
  constexpr std::int32_t libraryId = 2;
  // Ids 1 and 2 are taken above, so the string members get 3, 4, 5 and so on, each used once.
  std::int32_t nextId = 3;
  Out o;

  o.Record(RecordType::SerializedStreamHeader);
  o.Int32(rootId);
  o.Int32(-1);  // header id
  o.Int32(1);   // major version
  o.Int32(0);   // minor version

  o.Record(RecordType::BinaryLibrary);
  o.Int32(libraryId);
  if (!o.Text(object.libraryName, error)) return std::nullopt;

  o.Record(RecordType::ClassWithMembersAndTypes);
  o.Int32(rootId);
  if (!o.Text(object.className, error)) return std::nullopt;
  o.Int32(static_cast<std::int32_t>(object.members.size()));
  for (const NrbfObject::Member& m : object.members)
    if (!o.Text(m.name, error)) return std::nullopt;
  for (const NrbfObject::Member& m : object.members) {
    switch (m.value.kind) {
      case NrbfValue::Kind::Boolean:
      case NrbfValue::Kind::Int32: o.Byte(static_cast<std::uint8_t>(BinaryType::Primitive)); break;
      case NrbfValue::Kind::String:
      // A null is declared as a string member, which lets a null record stand in the string's
      // place.
      case NrbfValue::Kind::Null: o.Byte(static_cast<std::uint8_t>(BinaryType::String)); break;
      // Refused in this pass, so the value pass below never meets such a member.
      case NrbfValue::Kind::Other:
        if (error) *error = "member \"" + m.name + "\" is of a kind the writer does not write";
        return std::nullopt;
    }
  }
  // Only the members declared as Primitive have a further code; strings and nulls add nothing
  // here.
  for (const NrbfObject::Member& m : object.members) {
    if (m.value.kind == NrbfValue::Kind::Boolean) o.Byte(static_cast<std::uint8_t>(PrimitiveType::Boolean));
    if (m.value.kind == NrbfValue::Kind::Int32) o.Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
  }
  o.Int32(libraryId);

  for (const NrbfObject::Member& m : object.members) {
    switch (m.value.kind) {
      // Booleans and integers go out bare, as their type is already declared, while strings and
      // nulls need a record type in front.
      case NrbfValue::Kind::Boolean: o.Byte(m.value.boolean ? 1 : 0); break;
      case NrbfValue::Kind::Int32: o.Int32(m.value.int32); break;
      case NrbfValue::Kind::String:
        o.Record(RecordType::BinaryObjectString);
        o.Int32(nextId++);
        if (!o.Text(m.value.String(), error)) return std::nullopt;
        break;
      case NrbfValue::Kind::Null: o.Record(RecordType::ObjectNull); break;
      case NrbfValue::Kind::Other: break;
    }
  }
  o.Record(RecordType::MessageEnd);
  return std::move(o.bytes);
}

}  // namespace Engine
