#include "Engine/Serialization/NrbfReader.h"

#include <map>
#include <memory>
#include <set>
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

[[noreturn]] void Fail(std::string why) { throw Malformed{std::move(why)}; }

// What a class record says of its class; later objects may reuse it by id.
struct ClassInfo {
  std::string name;
  std::string library;
  std::vector<std::string> members;
  bool typed = false;
  std::vector<BinaryType> types;
  std::vector<PrimitiveType> primitives;
};

// A value read in member position: one value, a reference still to resolve, or a run of nulls.
struct Slot {
  NrbfValue value;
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
    default: return 0;
  }
}

class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) : b_(bytes) {}

  NrbfObject Run() {
    if (Byte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) Fail("not an MS-NRBF stream");
    rootId_ = Int32();
    Int32();  // header id
    const std::int32_t major = Int32();
    const std::int32_t minor = Int32();
    if (major != 1 || minor != 0) Fail("unsupported format version");

    for (;;) {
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

    for (const auto& [member, id] : references_) {
      NrbfValue value;
      if (auto s = strings_.find(id); s != strings_.end()) {
        value = NrbfValue::Text(s->second);
      } else if (objects_.count(id)) {
        value = NrbfValue::Skipped("object");
      } else {
        Fail("reference to object " + std::to_string(id) + ", which the stream does not hold");
      }
      if (member >= 0 && root_) root_->members[static_cast<std::size_t>(member)].value = std::move(value);
    }
    if (!root_) {
      if (strings_.count(rootId_)) Fail("the root object is a string, not an object of a class");
      Fail("the stream holds no root object");
    }
    return std::move(*root_);
  }

 private:
  std::size_t Left() const { return b_.size() - pos_; }
  void Need(std::size_t n) const {
    if (n > Left()) Fail("the stream ends early (byte " + std::to_string(pos_) + ")");
  }
  std::uint8_t Byte() {
    Need(1);
    return b_[pos_++];
  }
  std::int32_t Int32() {
    Need(4);
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(b_[pos_++]) << (8 * i);
    return static_cast<std::int32_t>(u);
  }
  void Skip(std::size_t n) {
    Need(n);
    pos_ += n;
  }
  // A text with its length in 7-bit groups: at most five groups, a length below 2^31.
  std::string Text() {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      const std::uint8_t g = Byte();
      if (i == 4 && g > 0x07) Fail("text length out of range (byte " + std::to_string(pos_ - 1) + ")");
      length |= static_cast<std::uint32_t>(g & 0x7F) << (7 * i);
      if (!(g & 0x80)) break;
      if (i == 4) Fail("text length out of range (byte " + std::to_string(pos_ - 1) + ")");
    }
    Need(length);
    std::string s(reinterpret_cast<const char*>(b_.data() + pos_), length);
    pos_ += length;
    return s;
  }
  std::int32_t Count(const char* what) {
    const std::int32_t n = Int32();
    if (n < 0) Fail(std::string("negative ") + what);
    return n;
  }
  PrimitiveType Primitive() {
    const std::uint8_t t = Byte();
    if (t < 1 || t > 18 || t == 4) Fail("unknown primitive type " + std::to_string(t));
    return static_cast<PrimitiveType>(t);
  }
  // One primitive value (no record around it).
  NrbfValue PrimitiveValue(PrimitiveType t) {
    switch (t) {
      case PrimitiveType::Boolean: return NrbfValue::Bool(Byte() != 0);
      case PrimitiveType::Int32: return NrbfValue::Int(Int32());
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
      case PrimitiveType::Decimal: Text(); break;
      case PrimitiveType::Null:
      case PrimitiveType::String: Fail(std::string("a ") + PrimitiveName(t) + " is no primitive value");
      default: Skip(FixedSize(t)); break;
    }
    return NrbfValue::Skipped(PrimitiveName(t));
  }
  void Declare(std::int32_t id) {
    if (!objects_.insert(id).second) Fail("object " + std::to_string(id) + " appears twice");
  }
  std::string LibraryName(std::int32_t id) {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) Fail("class of library " + std::to_string(id) + ", which is not declared before it");
    return it->second;
  }

  void Library() {
    const std::int32_t id = Int32();
    std::string name = Text();
    if (!libraries_.emplace(id, std::move(name)).second) Fail("library " + std::to_string(id) + " declared twice");
  }

  void StringObject() {
    const std::int32_t id = Int32();
    Declare(id);
    strings_[id] = Text();
  }

  // A value in member or element position.
  Slot Value(int depth) {
    for (;;) {
      const auto type = static_cast<RecordType>(Byte());
      Slot s;
      switch (type) {
        case RecordType::BinaryLibrary: Library(); continue;
        case RecordType::BinaryObjectString: {
          const std::int32_t id = Int32();
          Declare(id);
          std::string text = Text();
          strings_[id] = text;
          s.value = NrbfValue::Text(std::move(text));
          return s;
        }
        case RecordType::MemberReference:
          s.reference = true;
          s.id = Int32();
          return s;
        case RecordType::ObjectNull: s.nulls = 1; return s;
        case RecordType::ObjectNullMultiple256:
          s.nulls = Byte();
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
    if (depth > NrbfReader::maxDepth) Fail("objects nested too deep");
    std::int32_t id = 0;
    std::shared_ptr<const ClassInfo> shared;
    if (type == RecordType::ClassWithId) {
      id = Int32();
      const std::int32_t of = Int32();
      auto it = classes_.find(of);
      if (it == classes_.end()) Fail("object " + std::to_string(id) + " reuses an unknown class description");
      shared = it->second;
    } else {
      auto made = std::make_shared<ClassInfo>();
      ClassInfo& info = *made;
      id = Int32();
      info.name = Text();
      const std::int32_t count = Count("member count");
      // Every member name takes a byte at least.
      Need(static_cast<std::size_t>(count));
      info.members.reserve(static_cast<std::size_t>(count));
      for (std::int32_t i = 0; i < count; ++i) info.members.push_back(Text());
      info.typed = type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
      if (info.typed) {
        Need(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
          const std::uint8_t t = Byte();
          if (t > 7) Fail("unknown member type " + std::to_string(t));
          info.types.push_back(static_cast<BinaryType>(t));
        }
        info.primitives.assign(static_cast<std::size_t>(count), PrimitiveType::Null);
        for (std::int32_t i = 0; i < count; ++i) {
          switch (info.types[static_cast<std::size_t>(i)]) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
              const PrimitiveType p = Primitive();
              if (p == PrimitiveType::Null || p == PrimitiveType::String) Fail("bad primitive member type");
              info.primitives[static_cast<std::size_t>(i)] = p;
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
      if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes)
        info.library = LibraryName(Int32());
      shared = std::move(made);
    }
    Declare(id);
    classes_[id] = shared;
    const ClassInfo& info = *shared;

    const bool keep = id == rootId_;
    NrbfObject object;
    if (keep) {
      object.className = info.name;
      object.libraryName = info.library;
    }
    const std::size_t count = info.members.size();
    for (std::size_t i = 0; i < count;) {
      if (info.typed && info.types[i] == BinaryType::Primitive) {
        NrbfValue v = PrimitiveValue(info.primitives[i]);
        if (keep) object.members.push_back({info.members[i], std::move(v)});
        ++i;
        continue;
      }
      Slot s = Value(depth);
      if (s.nulls > 0) {
        if (static_cast<std::uint64_t>(s.nulls) > count - i) Fail("a run of nulls longer than the members left");
        const std::size_t end = i + static_cast<std::size_t>(s.nulls);
        if (keep)
          for (std::size_t k = i; k < end; ++k) object.members.push_back({info.members[k], NrbfValue::Null()});
        i = end;
        continue;
      }
      if (s.reference) references_.emplace_back(keep ? static_cast<std::int64_t>(object.members.size()) : -1, s.id);
      if (keep) object.members.push_back({info.members[i], std::move(s.value)});
      ++i;
    }
    if (keep) root_ = std::move(object);
  }

  void Array(RecordType type, int depth) {
    if (depth > NrbfReader::maxDepth) Fail("objects nested too deep");
    const std::int32_t id = Int32();
    const auto length = static_cast<std::size_t>(Count("array length"));
    Declare(id);
    if (type == RecordType::ArraySinglePrimitive) {
      const PrimitiveType p = Primitive();
      if (p == PrimitiveType::Null || p == PrimitiveType::String) Fail("bad array element type");
      if (const std::size_t size = FixedSize(p)) {
        if (length > Left() / size) Fail("the stream ends early (byte " + std::to_string(pos_) + ")");
        Skip(length * size);
      } else {
        Need(length);
        for (std::size_t i = 0; i < length; ++i) PrimitiveValue(p);
      }
      return;
    }
    for (std::size_t i = 0; i < length;) {
      Slot s = Value(depth);
      if (s.nulls > 0) {
        if (static_cast<std::uint64_t>(s.nulls) > length - i) Fail("a run of nulls longer than the array");
        i += static_cast<std::size_t>(s.nulls);
        continue;
      }
      if (s.reference) references_.emplace_back(-1, s.id);
      ++i;
    }
  }

  std::span<const std::uint8_t> b_;
  std::size_t pos_ = 0;
  std::int32_t rootId_ = 0;
  std::map<std::int32_t, std::string> libraries_;
  std::map<std::int32_t, std::shared_ptr<const ClassInfo>> classes_;
  std::set<std::int32_t> objects_;
  std::map<std::int32_t, std::string> strings_;
  // (member of the root, or -1 elsewhere; referenced id), resolved once the stream is read.
  std::vector<std::pair<std::int64_t, std::int32_t>> references_;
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
    return Parser(bytes).Run();
  } catch (const Malformed& m) {
    return fail(m.why);
  }
}

}  // namespace Engine
