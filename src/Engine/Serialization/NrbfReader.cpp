/*
 * Parses a byte span in one forward pass and hands back its root object. Run checks the header,
 * reads top-level records up to the end record, then settles what had to wait: references to later
 * objects and root members that refer to another object. Class, Array and Value call each other
 * for nested data, with depth counting the levels. Strings, objects and arrays share one id table,
 * but member values are kept only for the object whose id the header names as root. A format error
 * is thrown as Malformed from wherever it is found and ends in ReadRoot, so a half-read object is
 * not returned.
 */
#include "Engine/Serialization/NrbfReader.h"

#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Serialization/NrbfEnums.h"

namespace Engine {
namespace {

using Nrbf::BinaryType;
using Nrbf::PrimitiveType;
using Nrbf::RecordType;

struct Malformed {
  std::string why;
};

// Being noreturn, it can end a switch case or a lookup: Value's end-record case does not run on
// into the default one, and Find does not go on to use a missing entry.
[[noreturn]] void Fail(std::string why) { throw Malformed{std::move(why)}; }

// What a class record says of its class; later objects may reuse it by id. Names point into
// the stream, and the member names are read again only for the root, so a description costs
// a few bytes per member whatever their names.
struct ClassInfo {
  std::string_view name;
  std::string_view library;
  std::size_t namesAt = 0;  // where the member names start in the stream
  std::size_t count = 0;
  bool typed = false;
  // Both lists run parallel to the members and stay empty unless typed is set; a member that is
  // neither a primitive nor a primitive array has Null in primitives.
  std::vector<BinaryType> types;
  std::vector<PrimitiveType> primitives;
};

// An object the stream declares: a string (its text's place in the stream), an object of a
// class (the index of its description), or anything else.
struct Declared {
  enum Kind : std::uint8_t { String, Object, Other };
  // A byte offset for a String, an index into classes_ for an Object, unused for Other. ReadRoot
  // limits the stream to maxBytes, so 32 bits are enough.
  std::uint32_t at = 0;
  std::uint32_t length = 0;
  Kind kind = Other;
};

// A value read in member position: one value, a string object, a reference still to resolve,
// or a run of nulls.
struct Slot {
  // Stays a Null value for a reference; Run replaces it in the root once the whole stream is
  // known.
  NrbfValue value;
  bool text = false;  // a string object: id and view
  std::string_view view;
  bool reference = false;
  std::int32_t id = 0;
  std::int64_t nulls = 0;  // > 0 for a null record, covering that many members
};

const char* PrimitiveName(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    case PrimitiveType::Null: return "Null";
    case PrimitiveType::String: return "String";
  }
  return "?";
}

// Bytes of a fixed-size primitive; 0 for the ones of variable size.
std::size_t FixedSize(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    // Char, Decimal, Null and String end here. Array takes the 0 as the sign that it must step
    // through the elements one by one.
    default: return 0;
  }
}

class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) : b_(bytes) {}

  // Good for one call per parser: the position is not rewound and the root is moved out at the
  // end.
  NrbfObject Run() {
    if (Byte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) Fail("not an MS-NRBF stream");
    rootId_ = Int32();
    Int32();  // header id
    const std::int32_t major = Int32();
    const std::int32_t minor = Int32();
    if (major != 1 || minor != 0) Fail("unsupported format version");

    for (;;) {
      // Taken before the type byte is read, so the error names the record's own start.
      const std::size_t at = pos_;
      const auto type = static_cast<RecordType>(Byte());
      if (type == RecordType::MessageEnd) break;
      switch (type) {
        case RecordType::BinaryLibrary: Library(); break;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: Class(type, 0); break;
        case RecordType::BinaryObjectString: StringObject(); break;
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: Array(type, 0); break;
        default:
          Fail("record of kind " + std::to_string(static_cast<int>(type)) + " at byte " + std::to_string(at) +
               " is not an object");
      }
    }
    for (std::size_t i = pos_; i < b_.size(); ++i)
      if (b_[i] != 0) Fail("bytes after the end record at byte " + std::to_string(i));

    // Only now can a missing object be told from a later one. The result of Find is dropped; the
    // call matters because it fails for an unknown id.
    for (std::int32_t id : pending_) Find(id);
    if (!root_) {
      if (auto it = objects_.find(rootId_); it != objects_.end() && it->second.kind == Declared::String)
        Fail("the root object is a string, not an object of a class");
      Fail("the stream holds no root object");
    }
    // Each entry overwrites the Null left in that member's place. If the third member referred to
    // string object 7, the entry is (2, 7) and members[2] gets the text of object 7.
    for (const auto& [member, id] : rootReferences_) {
      const Declared& d = Find(id);
      root_->members[member].value =
          d.kind == Declared::String ? NrbfValue::Text(SharedText(id, d)) : NrbfValue::Skipped("object");
    }
    return std::move(*root_);
  }

 private:
  std::size_t Left() const { return b_.size() - pos_; }
  void Need(std::size_t n) const {
    // Compared with what is left rather than as pos_ + n, which could wrap for a huge n. Since
    // each read asks here first, pos_ never passes the end and Left() cannot go below zero.
    if (n > Left()) Fail("the stream ends early (byte " + std::to_string(pos_) + ")");
  }
  std::uint8_t Byte() {
    Need(1);
    return b_[pos_++];
  }
  std::int32_t Int32() {
    Need(4);
    std::uint32_t u = 0;
    // Low byte first: 01 02 00 00 gives 1 + 2 * 256 = 513. The shifts are done unsigned, so the
    // top byte can fill the sign bit without overflow.
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(b_[pos_++]) << (8 * i);
    return static_cast<std::int32_t>(u);
  }
  void Skip(std::size_t n) {
    Need(n);
    pos_ += n;
  }
  // A text with its length in 7-bit groups: at most five groups, a length below 2^31. The view
  // points into the stream.
  std::string_view Text() {
    // Low group first, with the top bit of a byte saying that another follows: AC 02 gives 0x2C +
    // (2 << 7) = 44 + 256 = 300.
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      const std::uint8_t g = Byte();
      // The fifth group is shifted by 28, so only three of its bits fit below 2^31. The same test
      // refuses a fifth byte that asks for a sixth.
      if (i == 4 && g > 0x07) Fail("text length out of range (byte " + std::to_string(pos_ - 1) + ")");
      length |= static_cast<std::uint32_t>(g & 0x7F) << (7 * i);
      if (!(g & 0x80)) break;
      if (i == 4) Fail("text length out of range (byte " + std::to_string(pos_ - 1) + ")");
    }
    Need(length);
    std::string_view s(reinterpret_cast<const char*>(b_.data() + pos_), length);
    pos_ += length;
    return s;
  }
  std::int32_t Count(const char* what) {
    const std::int32_t n = Int32();
    // Refused before callers cast the count to an unsigned size, where -1 would turn into an
    // enormous number.
    if (n < 0) Fail(std::string("negative ") + what);
    return n;
  }
  PrimitiveType Primitive() {
    const std::uint8_t t = Byte();
    // Null and String get through here, since they are known types; the callers that need a real
    // value refuse them on their own.
    if (t < 1 || t > 18 || t == 4) Fail("unknown primitive type " + std::to_string(t));
    return static_cast<PrimitiveType>(t);
  }
  // One primitive value (no record around it).
  NrbfValue PrimitiveValue(PrimitiveType t) {
    // Only Boolean and Int32 keep their value. For the others the position moves past the bytes
    // and the result carries just the type's name.
    switch (t) {
      case PrimitiveType::Boolean: return NrbfValue::Bool(Byte() != 0);
      case PrimitiveType::Int32: return NrbfValue::Int(Int32());
      // A character is stored as UTF-8 without a length, so the lead byte tells how many follow:
      // E2 means two more, and anything below 0x80 stands alone. Bytes that cannot lead a sequence
      // are refused.
      case PrimitiveType::Char: {
        const std::uint8_t lead = Byte();
        std::size_t more = 0;
        if (lead >= 0xF0 && lead < 0xF8) more = 3;
        else if (lead >= 0xE0 && lead < 0xF0) more = 2;
        else if (lead >= 0xC0 && lead < 0xE0) more = 1;
        else if (lead >= 0x80) Fail("bad character value");
        Skip(more);
        break;
      }
      // A Decimal is stored as text with a length in front, so reading the text is enough to get
      // past it.
      case PrimitiveType::Decimal: Text(); break;
      case PrimitiveType::Null:
      case PrimitiveType::String: Fail(std::string("a ") + PrimitiveName(t) + " is no primitive value");
      default: Skip(FixedSize(t)); break;
    }
    return NrbfValue::Skipped(PrimitiveName(t));
  }
  void Declare(std::int32_t id, Declared d) {
    // Strings, objects and arrays draw on the same ids. Refusing a second use means an entry never
    // changes once made, so a reference means the same object wherever it is read.
    if (!objects_.emplace(id, d).second) Fail("object " + std::to_string(id) + " appears twice");
  }
  void DeclareString(std::int32_t id, std::string_view text) {
    Declared d;
    d.kind = Declared::String;
    // The offset comes from pointer distance, so text must be a view that Text() returned, not a
    // copy.
    d.at = static_cast<std::uint32_t>(reinterpret_cast<const std::uint8_t*>(text.data()) - b_.data());
    d.length = static_cast<std::uint32_t>(text.size());
    Declare(id, d);
  }
  const Declared& Find(std::int32_t id) const {
    auto it = objects_.find(id);
    if (it == objects_.end()) Fail("reference to object " + std::to_string(id) + ", which the stream does not hold");
    return it->second;
  }
  // A reference outside the root's members only has to resolve; the ones to objects still to
  // come are checked at the end.
  void Referenced(std::int32_t id) {
    // An id already present needs no second look, because entries are never removed.
    if (!objects_.count(id)) pending_.push_back(id);
  }
  // One copy of a string object's text, shared by every root member that holds it.
  std::shared_ptr<const std::string> SharedText(std::int32_t id, const Declared& d) {
    // The lookup creates an empty pointer for a new id, which the next line fills; later calls for
    // that id share the same copy. The entry d must be a String, as its offset and length are used
    // as they are.
    std::shared_ptr<const std::string>& text = texts_[id];
    if (!text) text = std::make_shared<const std::string>(reinterpret_cast<const char*>(b_.data() + d.at), d.length);
    return text;
  }
  std::string_view LibraryName(std::int32_t id) {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) Fail("class of library " + std::to_string(id) + ", which is not declared before it");
    return it->second;
  }

  void Library() {
    const std::int32_t id = Int32();
    const std::string_view name = Text();
    // Libraries have their own table, so a library and an object may carry the same number.
    if (!libraries_.emplace(id, name).second) Fail("library " + std::to_string(id) + " declared twice");
  }

  void StringObject() {
    const std::int32_t id = Int32();
    DeclareString(id, Text());
  }

  // A value in member or element position.
  Slot Value(int depth) {
    // Goes round again only after a library record, which may stand in front of a value but is not
    // one itself.
    for (;;) {
      const auto type = static_cast<RecordType>(Byte());
      Slot s;
      switch (type) {
        case RecordType::BinaryLibrary: Library(); continue;
        case RecordType::BinaryObjectString:
          s.id = Int32();
          s.text = true;
          s.view = Text();
          // Declared before returning, because Class looks the id up at once to share the text.
          DeclareString(s.id, s.view);
          return s;
        case RecordType::MemberReference:
          s.reference = true;
          s.id = Int32();
          return s;
        case RecordType::ObjectNull: s.nulls = 1; return s;
        case RecordType::ObjectNullMultiple256:
          s.nulls = Byte();
          // Callers tell a null run by nulls > 0, so a run of zero would pass for an ordinary
          // value and use up a member.
          if (s.nulls == 0) Fail("empty run of nulls");
          return s;
        case RecordType::ObjectNullMultiple:
          s.nulls = Count("run of nulls");
          if (s.nulls == 0) Fail("empty run of nulls");
          return s;
        case RecordType::MemberPrimitiveTyped: s.value = PrimitiveValue(Primitive()); return s;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
          // The nested object is read to its end and declared under its id; the member that holds
          // it only learns that an object was there.
          Class(type, depth + 1);
          s.value = NrbfValue::Skipped("object");
          return s;
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
          Array(type, depth + 1);
          s.value = NrbfValue::Skipped("array");
          return s;
        case RecordType::MessageEnd: Fail("the end record comes inside an object");
        default: Fail("record of kind " + std::to_string(static_cast<int>(type)) + " is not supported");
      }
    }
  }

  void Class(RecordType type, int depth) {
    // Top-level objects have depth 0, so depth 32 is still read and 33 is refused. This bounds the
    // recursion and with it the call stack.
    if (depth > NrbfReader::maxDepth) Fail("objects nested too deep");
    std::int32_t id = 0;
    std::uint32_t index = 0;
    if (type == RecordType::ClassWithId) {
      id = Int32();
      const std::int32_t of = Int32();
      auto it = objects_.find(of);
      if (it == objects_.end() || it->second.kind != Declared::Object)
        Fail("object " + std::to_string(id) + " reuses an unknown class description");
      // Both objects now share one description. The object referred to may itself have reused it,
      // since its entry holds the same index.
      index = it->second.at;
    } else {
      ClassInfo info;
      id = Int32();
      info.name = Text();
      const std::int32_t count = Count("member count");
      // Every member name takes a byte at least.
      Need(static_cast<std::size_t>(count));
      if (static_cast<std::size_t>(count) > NrbfReader::maxMembers)
        Fail("a class of " + std::to_string(count) + " members");
      info.count = static_cast<std::size_t>(count);
      // The loop below only steps over the names, but it also proves that each can be read, so
      // reading them again for the root cannot fail.
      info.namesAt = pos_;
      for (std::int32_t i = 0; i < count; ++i) Text();
      info.typed = type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
      if (info.typed) {
        // One type byte per member must be there before memory is reserved for them.
        Need(info.count);
        info.types.reserve(info.count);
        for (std::int32_t i = 0; i < count; ++i) {
          const std::uint8_t t = Byte();
          if (t > 7) Fail("unknown member type " + std::to_string(t));
          info.types.push_back(static_cast<BinaryType>(t));
        }
        info.primitives.assign(info.count, PrimitiveType::Null);
        // A second pass is needed because all type codes come first and the extra details follow,
        // only for the types that have any. For Primitive, String, Primitive, three codes are
        // followed by two primitive codes.
        for (std::size_t i = 0; i < info.count; ++i) {
          switch (info.types[i]) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
              const PrimitiveType p = Primitive();
              if (p == PrimitiveType::Null || p == PrimitiveType::String) Fail("bad primitive member type");
              info.primitives[i] = p;
              break;
            }
            case BinaryType::SystemClass: Text(); break;
            case BinaryType::Class:
              Text();
              Int32();
              break;
            default: break;
          }
        }
      }
      // The library id stands after all type details, so it cannot be read earlier. System classes
      // carry none and keep an empty library name.
      if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes)
        info.library = LibraryName(Int32());
      index = static_cast<std::uint32_t>(classes_.size());
      classes_.push_back(std::move(info));
    }
    Declared d;
    d.kind = Declared::Object;
    d.at = index;
    // Done before the members are read, so a member can refer back to its own object and a nested
    // object can reuse this description.
    Declare(id, d);
    // A deque does not move its elements as it grows, so the reference stays good while nested
    // objects add descriptions.
    const ClassInfo& info = classes_[index];

    // Decided by id alone, so the root is found at whatever depth or place in the stream it
    // stands.
    const bool keep = id == rootId_;
    NrbfObject object;
    if (keep) {
      object.className = std::string(info.name);
      object.libraryName = std::string(info.library);
      object.members.reserve(info.count);
    }
    // The root's member names, read again from where the description holds them.
    std::size_t namesAt = info.namesAt;
    // Jumps back to the names, reads one and returns to the values. Each call moves on by one
    // name, so it must be called exactly once per root member, in order.
    auto nextName = [&]() {
      const std::size_t resume = pos_;
      pos_ = namesAt;
      std::string name(Text());
      namesAt = pos_;
      pos_ = resume;
      return name;
    };
    const std::size_t count = info.count;
    for (std::size_t i = 0; i < count;) {
      // A member declared as primitive is stored as its bare value with no record byte in front;
      // going through Value would take its first byte for a record type.
      if (info.typed && info.types[i] == BinaryType::Primitive) {
        NrbfValue v = PrimitiveValue(info.primitives[i]);
        if (keep) object.members.push_back({nextName(), std::move(v)});
        ++i;
        continue;
      }
      Slot s = Value(depth);
      if (s.nulls > 0) {
        // With 5 members and i at 3, a run of 2 ends exactly at 5, while a run of 3 is refused.
        if (static_cast<std::uint64_t>(s.nulls) > count - i) Fail("a run of nulls longer than the members left");
        const std::size_t end = i + static_cast<std::size_t>(s.nulls);
        if (keep)
          for (std::size_t k = i; k < end; ++k) object.members.push_back({nextName(), NrbfValue::Null()});
        i = end;
        continue;
      }
      if (s.reference) {
        // The size before the push is the index this member is about to get, so this must come
        // ahead of the push_back below.
        if (keep) rootReferences_.emplace_back(object.members.size(), s.id);
        else Referenced(s.id);
      }
      if (keep) {
        if (s.text) s.value = NrbfValue::Text(SharedText(s.id, objects_.at(s.id)));
        object.members.push_back({nextName(), std::move(s.value)});
      }
      ++i;
    }
    if (keep) root_ = std::move(object);
  }

  void Array(RecordType type, int depth) {
    if (depth > NrbfReader::maxDepth) Fail("objects nested too deep");
    const std::int32_t id = Int32();
    const auto length = static_cast<std::size_t>(Count("array length"));
    // Entered before the elements, so one of them may refer back to the array. The contents are
    // dropped, but still read in full because strings and objects inside may be referred to
    // elsewhere.
    Declare(id, Declared{});
    if (type == RecordType::ArraySinglePrimitive) {
      const PrimitiveType p = Primitive();
      if (p == PrimitiveType::Null || p == PrimitiveType::String) Fail("bad array element type");
      if (const std::size_t size = FixedSize(p)) {
        // Divides instead of multiplying, so a huge length cannot wrap: with 20 bytes left and
        // 8-byte elements, at most 2 are accepted.
        if (length > Left() / size) Fail("the stream ends early (byte " + std::to_string(pos_) + ")");
        Skip(length * size);
      } else {
        // Elements of variable size take at least one byte each, so a length beyond the bytes left
        // is refused before the loop starts.
        Need(length);
        for (std::size_t i = 0; i < length; ++i) PrimitiveValue(p);
      }
      return;
    }
    // The length cannot be checked against the bytes left here, as one short null record may cover
    // many elements. Nothing is allocated by length, and each pass reads at least one record.
    for (std::size_t i = 0; i < length;) {
      Slot s = Value(depth);
      if (s.nulls > 0) {
        if (static_cast<std::uint64_t>(s.nulls) > length - i) Fail("a run of nulls longer than the array");
        i += static_cast<std::size_t>(s.nulls);
        continue;
      }
      if (s.reference) Referenced(s.id);
      ++i;
    }
  }

  // Not owned. Class, member and library names are views into these bytes, so they must outlive
  // the parser.
  std::span<const std::uint8_t> b_;
  std::size_t pos_ = 0;
  std::int32_t rootId_ = 0;
  std::unordered_map<std::int32_t, std::string_view> libraries_;
  std::deque<ClassInfo> classes_;
  std::unordered_map<std::int32_t, Declared> objects_;
  // References outside the root's members to objects not yet declared when they were read.
  std::vector<std::int32_t> pending_;
  // (member of the root, referenced id), resolved once the stream is read.
  std::vector<std::pair<std::size_t, std::int32_t>> rootReferences_;
  std::unordered_map<std::int32_t, std::shared_ptr<const std::string>> texts_;
  std::optional<NrbfObject> root_;
};

}  // namespace

std::optional<NrbfObject> NrbfReader::ReadRoot(std::span<const std::uint8_t> bytes, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<NrbfObject> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (bytes.empty()) return fail("no bytes");
  if (bytes.size() > maxBytes) return fail("the stream is larger than " + std::to_string(maxBytes) + " bytes");
  try {
    // The object returned holds its own copies of names and texts, so the caller may release the
    // bytes afterwards. On success error is left as it was.
    return Parser(bytes).Run();
  } catch (const Malformed& m) {
    return fail(m.why);
  }
}

}  // namespace Engine
