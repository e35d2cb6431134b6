// The MS-NRBF reader and writer: the exact bytes the writer makes, the record variants the reader
// takes from other writers, and bytes that must give an error and never a crash (truncations,
// corrupted lengths and counts, references to nothing, nesting without end).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Serialization/NrbfReader.h"
#include "NrbfStreamBuilder.h"
#include "Engine/Serialization/NrbfWriter.h"

namespace {

using Engine::NrbfObject;
using Engine::NrbfReader;
using Engine::NrbfValue;
using Engine::NrbfWriter;
using NrbfTestStreams::Bytes;

using NrbfTestStreams::B;

// The probe class as our writer writes it: text "hi", count 7, flag true.
Bytes ProbeBytes(const std::string& library = "Probe.Lib") {
  B s;
  s.Header().Library(2, library);
  s.U8(5).I32(1).Str("Probe").I32(3).Str("text").Str("count").Str("flag");
  // The type tags of all members come first (1 for the string, 0 for each primitive), then one
  // code per primitive (8 for count, 1 for flag), then the library id. Primitives typed this way
  // are later written as bare values, without a record byte.
  s.Raw({1, 0, 0}).Raw({8, 1}).I32(2);
  s.StringObject(3, "hi").I32(7).U8(1).End();
  return s.b;
}

// The same object as ProbeBytes, in memory. Member order matters, since the writer's output is
// compared with those bytes one by one.
NrbfObject Probe() {
  NrbfObject o;
  o.className = "Probe";
  o.libraryName = "Probe.Lib";
  o.members = {{"text", NrbfValue::Text("hi")}, {"count", NrbfValue::Int(7)}, {"flag", NrbfValue::Bool(true)}};
  return o;
}

// The members the tests compare: the three of the probe.
void ExpectProbe(const std::optional<NrbfObject>& o, const std::string& error) {
  // A failed ASSERT leaves only this helper, so a caller looping over variants goes on to the next
  // one. It has to stand before the first dereference of o.
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->className, "Probe");
  // Looked up by name, not position, so a variant may carry extra members among these three and
  // still pass.
  const NrbfValue* text = o->Find("text");
  const NrbfValue* count = o->Find("count");
  const NrbfValue* flag = o->Find("flag");
  ASSERT_TRUE(text && count && flag);
  EXPECT_EQ(text->kind, NrbfValue::Kind::String);
  EXPECT_EQ(text->String(), "hi");
  EXPECT_EQ(count->kind, NrbfValue::Kind::Int32);
  EXPECT_EQ(count->int32, 7);
  EXPECT_EQ(flag->kind, NrbfValue::Kind::Boolean);
  EXPECT_TRUE(flag->boolean);
}

// Equality of all bytes pins down record order, the ids 1, 2 and 3 and the type tags, which a
// round trip through the reader would not.
TEST(NrbfWriter, WritesTheHeaderLibraryClassStringAndEndRecords) {
  std::string error;
  const auto bytes = NrbfWriter::Write(Probe(), &error);
  ASSERT_TRUE(bytes) << error;
  EXPECT_EQ(*bytes, ProbeBytes());
}

TEST(NrbfWriter, WritesLongTextsWithMultiByteLengthsAndNullStrings) {
  NrbfObject o = Probe();
  const std::string longText(200000, 'x');  // length 200000 = 0x30D40 takes three 7-bit groups
  o.members[0].value = NrbfValue::Text(longText);
  o.members.push_back({"none", NrbfValue::Null()});
  std::string error;
  const auto bytes = NrbfWriter::Write(o, &error);
  ASSERT_TRUE(bytes) << error;
  // The lowest group goes first: 200000 splits into 0x40, 0x1A and 0x0C, and the first two get the
  // high bit, giving C0 9A 0C.
  const Bytes prefix{0xC0, 0x9A, 0x0C};
  EXPECT_NE(std::search(bytes->begin(), bytes->end(), prefix.begin(), prefix.end()), bytes->end());
  const auto back = NrbfReader::ReadRoot(*bytes, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->Find("text")->String(), longText);
  EXPECT_EQ(back->Find("none")->kind, NrbfValue::Kind::Null);
  EXPECT_EQ(back->libraryName, "Probe.Lib");
}

// The refusal has to name the member at fault, "odd", so that a caller can tell which of several
// values could not be written.
TEST(NrbfWriter, RefusesKindsItCannotWrite) {
  NrbfObject o = Probe();
  o.members.push_back({"odd", NrbfValue::Skipped("Double")});
  std::string error;
  EXPECT_FALSE(NrbfWriter::Write(o, &error));
  EXPECT_NE(error.find("odd"), std::string::npos);
}

// ---- what other writers may have written -------------------------------------------------------

struct Variant {
  const char* what;
  Bytes bytes;
};

// Each entry must read back as the probe, whatever else it holds. The order counts too:
// HandsOnSkippedMembersWithTheirKind takes an entry by its index, so new variants belong at the
// end.
std::vector<Variant> Variants() {
  std::vector<Variant> v;
  v.push_back({"our own form", ProbeBytes()});
  {
    Bytes b = ProbeBytes("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // Zeros after the end record are taken as padding; a nonzero byte there is an error, as the
    // "bytes after the end" case below shows.
    b.insert(b.end(), 4000, 0);
    v.push_back({"another library and zero padding", b});
  }
  {
    // No member types: every value is a record of its own.
    B s;
    s.Header().Library(2, "L");
    s.U8(3).I32(1).Str("Probe").I32(3).Str("text").Str("count").Str("flag").I32(2);
    // With no declared types a primitive comes as record 8 plus its type code: 8, 8, 7 is the
    // Int32 count and 8, 1, 1 the Boolean flag.
    s.StringObject(3, "hi").U8(8).U8(8).I32(7).U8(8).U8(1).U8(1).End();
    v.push_back({"class without member types", s.b});
  }
  {
    B s;
    s.Header();
    // Record 4 is laid out like 5, and record 2 in the next variant like 3, but no library id
    // follows, so neither stream declares a library.
    s.U8(4).I32(1).Str("Probe").I32(3).Str("text").Str("count").Str("flag").Raw({1, 0, 0}).Raw({8, 1});
    s.StringObject(3, "hi").I32(7).U8(1).End();
    v.push_back({"system class with member types", s.b});
  }
  {
    B s;
    s.Header();
    s.U8(2).I32(1).Str("Probe").I32(3).Str("text").Str("count").Str("flag");
    s.StringObject(3, "hi").U8(8).U8(8).I32(7).U8(8).U8(1).U8(1).End();
    v.push_back({"system class without member types", s.b});
  }
  {
    // The text is a reference to a string object written after the class.
    B s;
    s.Header().Library(2, "L");
    s.U8(5).I32(1).Str("Probe").I32(3).Str("text").Str("count").Str("flag").Raw({1, 0, 0}).Raw({8, 1}).I32(2);
    // Id 40 is still unknown when this reference is read. The text can be filled in only after the
    // later string object has been met.
    s.U8(9).I32(40).I32(7).U8(1);
    s.StringObject(40, "hi").End();
    v.push_back({"text by forward reference", s.b});
  }
  {
    // Members it does not know, of every kind, among the known ones.
    B s;
    s.Header().Library(2, "L");
    const std::vector<std::string> names = {"text", "b", "c", "m", "d", "i16", "i64", "sb", "f", "ts", "dt", "u16",
                                            "u32", "u64", "count", "obj", "nul", "n1", "n2", "n3", "arr", "sarr",
                                            "flag", "boxed", "other"};
    // The count comes from the list, but the tags, extra type data and values below are written by
    // hand in the same order, so a new name needs its entry in each of them.
    s.U8(5).I32(1).Str("Probe").I32(static_cast<std::int32_t>(names.size()));
    for (const auto& n : names) s.Str(n);
    // text String; 13 primitives; count; obj Class; nul/n1..n3 Object; arr PrimitiveArray;
    // sarr StringArray; flag; boxed Object; other SystemClass
    s.Raw({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 2, 2, 2, 2, 7, 6, 0, 2, 3});
    // Extra type data in member order, only for tags that have any: 0 and 7 take a primitive code,
    // 4 a class name and library id, 3 a class name; 1, 2 and 6 take nothing. One byte too few or
    // too many shifts the meaning of all that follows.
    s.Raw({2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 8}).Str("Other.Nested").I32(2).U8(2).U8(1).Str("System.X");
    s.I32(2);
    s.StringObject(3, "hi");
    // Primitive values follow bare, so the reader can skip one only by knowing its width. Two here
    // are not fixed: c is a UTF-8 character of two bytes, and m is a length-prefixed text.
    s.U8(0xFF).Raw({0xD0, 0x96}).Str("12.5").Raw({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}).Raw({1, 2}).Raw({1, 2, 3, 4, 5, 6, 7, 8});
    s.U8(0xFE).Raw({0, 0, 0x80, 0x3F}).Raw({1, 2, 3, 4, 5, 6, 7, 8}).Raw({1, 2, 3, 4, 5, 6, 7, 8}).Raw({9, 9});
    s.I32(-5).Raw({1, 2, 3, 4, 5, 6, 7, 8});
    s.I32(7);
    // A nested object whose class is described in full, another library declared on the way.
    s.Library(9, "Other").U8(5).I32(4).Str("Other.Nested").I32(2).Str("x").Str("y").Raw({0, 1}).U8(8).I32(9);
    // The nested object's own values: x is 11 and y is string object 5, which the string array
    // below refers to again.
    s.I32(11).StringObject(5, "inner");
    s.U8(10);                   // nul: a null
    s.U8(13).U8(2);             // n1, n2: a run of two nulls
    s.U8(9).I32(4);             // n3: a reference to the nested object
    s.U8(15).I32(6).I32(3).U8(8).I32(1).I32(2).I32(3);  // arr: Int32[3]
    s.U8(17).I32(7).I32(3).StringObject(8, "a").U8(10).U8(9).I32(5);  // sarr: three strings
    s.U8(1);
    // An Object member has no declared primitive type, so the value brings its own: record 8, code
    // 6, then eight bytes.
    s.U8(8).U8(6).Raw({0, 0, 0, 0, 0, 0, 0, 0});  // boxed: a Double
    // Object 10 borrows the class of object 4, so only the two values follow its ids: 11 for x and
    // a null for y.
    s.U8(1).I32(10).I32(4).I32(11).U8(10);         // other: an object reusing the nested class
    s.End();
    v.push_back({"unknown members of every kind", s.b});
  }
  {
    // The root is the second object and reuses the first one's class description.
    B s;
    s.Header(20).Library(2, "L");
    s.U8(5).I32(1).Str("Probe").I32(3).Str("text").Str("count").Str("flag").Raw({1, 0, 0}).Raw({8, 1}).I32(2);
    // This first object has the same class but other values ("other", 1, false), so a reader that
    // took it for the root instead of id 20 would fail ExpectProbe.
    s.StringObject(3, "other").I32(1).U8(0);
    // Record 1 gives the new object's id, 20, and then the id of the object whose class it reuses,
    // 1. The text again refers forward, to string 30.
    s.U8(1).I32(20).I32(1).U8(9).I32(30).I32(7).U8(1);
    s.StringObject(30, "hi").End();
    v.push_back({"root reusing an earlier class", s.b});
  }
  return v;
}

TEST(NrbfReader, ReadsEveryWayTheSameObjectCanBeWritten) {
  for (const Variant& v : Variants()) {
    SCOPED_TRACE(v.what);
    std::string error;
    ExpectProbe(NrbfReader::ReadRoot(v.bytes, &error), error);
  }
}

TEST(NrbfReader, HandsOnSkippedMembersWithTheirKind) {
  // Entry 6 is "unknown members of every kind". If an entry were inserted before it, the count of
  // 25 would no longer hold, since its neighbours have three members.
  const Variant v = Variants()[6];
  std::string error;
  const auto o = NrbfReader::ReadRoot(v.bytes, &error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->members.size(), 25u);
  const struct {
    const char* name;
    NrbfValue::Kind kind;
    // The name handed on for a skipped value: the type name for a primitive, boxed or not,
    // "object" for a nested object or a reference to one, "array" for an array, and empty for a
    // null.
    const char* other;
  } cases[] = {
      {"d", NrbfValue::Kind::Other, "Double"},  {"u64", NrbfValue::Kind::Other, "UInt64"},
      {"obj", NrbfValue::Kind::Other, "object"}, {"nul", NrbfValue::Kind::Null, ""},
      {"n2", NrbfValue::Kind::Null, ""},         {"n3", NrbfValue::Kind::Other, "object"},
      {"arr", NrbfValue::Kind::Other, "array"},  {"boxed", NrbfValue::Kind::Other, "Double"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NrbfValue* value = o->Find(c.name);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->kind, c.kind);
    EXPECT_EQ(value->other, c.other);
  }
}

// ---- bytes that are no stream ------------------------------------------------------------------

TEST(NrbfReader, EveryTruncationIsAnError) {
  for (const Variant& v : Variants()) {
    SCOPED_TRACE(v.what);
    // Padding may be cut anywhere; the records up to the end record may not.
    std::size_t end = v.bytes.size();
    while (end > 0 && v.bytes[end - 1] == 0) --end;
    // The last nonzero byte is the end record's 11, so the cuts run from no bytes at all to a
    // stream lacking only that record. The error string is new for each cut, so an older message
    // cannot satisfy the check.
    for (std::size_t n = 0; n < end; ++n) {
      std::string error;
      const Bytes cut(v.bytes.begin(), v.bytes.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_FALSE(NrbfReader::ReadRoot(cut, &error)) << "cut at " << n;
      EXPECT_FALSE(error.empty());
    }
  }
}

TEST(NrbfReader, AnyCorruptedByteGivesAnObjectOrAnErrorNeverACrash) {
  for (const Variant& v : Variants()) {
    SCOPED_TRACE(v.what);
    // The cap keeps this to 600 * 5 = 3000 reads per variant; without it the 4000 padding zeros of
    // the second variant would be altered one by one too.
    for (std::size_t at = 0; at < v.bytes.size() && at < 600; ++at) {
      // Besides 0 and 1 these are the edges of a length group: 0x7F is the largest that ends a
      // length, 0x80 an empty one that continues, and 0xFF a full one that continues.
      for (std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
        Bytes b = v.bytes;
        b[at] = value;
        std::string error;
        const auto o = NrbfReader::ReadRoot(b, &error);
        // Either outcome passes, since a changed byte may just alter a text or a number. What may
        // not happen is a refusal without a message.
        if (!o) {
          EXPECT_FALSE(error.empty());
        }
      }
    }
  }
}

// Writes only the header and library 2. Everything after that, the end record included, is left to
// the body, so a case can leave the end out.
Bytes WithClass(const std::function<void(B&)>& body, std::int32_t root = 1) {
  B s;
  s.Header(root).Library(2, "L");
  body(s);
  return s.b;
}

TEST(NrbfReader, MalformedStreamsAreRefusedWithTheirReason) {
  // Stops right after the member count. Names, types and values are left to each case, so it can
  // break off or go wrong at a chosen point.
  auto probeClass = [](B& s, std::int32_t count) {
    s.U8(5).I32(1).Str("Probe").I32(count);
  };
  // The reason is a fragment looked for in the message, so a case refused by a different check
  // than the intended one fails. Rewording the reader's errors means changing these too.
  const struct {
    const char* what;
    // Worked lengths: FF FF 03 is 65535 with a single byte left to read; 80 80 80 80 08 is 8 << 28
    // = 2^31, one more than a signed 32-bit length can hold; five groups already carry 35 bits, so
    // a sixth is refused whatever its value.
    Bytes bytes;
    const char* reason;
  } cases[] = {
      {"no bytes", {}, "no bytes"},
      {"not a stream", {'{', '"', 'a', '"', '}'}, "not an MS-NRBF stream"},
      {"another version", B().U8(0).I32(1).I32(-1).I32(2).I32(0).End().b, "version"},
      {"no end record", WithClass([](B& s) { s.StringObject(5, "x"); }), "ends early"},
      {"bytes after the end", [] { Bytes b = ProbeBytes(); b.push_back(0); b.push_back(7); return b; }(),
       "after the end record"},
      {"text length beyond the bytes", WithClass([](B& s) { s.U8(6).I32(5).Raw({0xFF, 0xFF, 0x03, 'a'}); }),
       "ends early"},
      {"text length of six groups",
       WithClass([](B& s) { s.U8(6).I32(5).Raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}); }), "length out of range"},
      {"text length of 2^31", WithClass([](B& s) { s.U8(6).I32(5).Raw({0x80, 0x80, 0x80, 0x80, 0x08}); }),
       "length out of range"},
      {"negative member count", WithClass([&](B& s) { probeClass(s, -1); }), "negative member count"},
      {"member count beyond the bytes", WithClass([&](B& s) { probeClass(s, 0x7FFFFFFF); s.Str("a"); }),
       "ends early"},
      {"unknown member type",
       WithClass([&](B& s) { probeClass(s, 1); s.Str("a").U8(9); }), "unknown member type"},
      {"unknown primitive type", WithClass([&](B& s) { probeClass(s, 1); s.Str("a").U8(0).U8(4); }),
       "unknown primitive type"},
      {"undeclared library",
       B().Header().U8(5).I32(1).Str("Probe").I32(0).I32(77).End().b, "not declared"},
      {"reference to nothing",
       WithClass([&](B& s) { probeClass(s, 1); s.Str("a").U8(1).I32(2).U8(9).I32(99).End(); }),
       "does not hold"},
      {"an object id twice",
       WithClass([&](B& s) { probeClass(s, 1); s.Str("a").U8(1).I32(2).StringObject(1, "x").End(); }), "twice"},
      {"a library id twice", WithClass([](B& s) { s.Library(2, "again").End(); }), "declared twice"},
      {"reuse of an unknown class", WithClass([](B& s) { s.U8(1).I32(1).I32(42).End(); }), "unknown class"},
      {"more nulls than members",
       WithClass([&](B& s) { probeClass(s, 2); s.Str("a").Str("b").Raw({2, 2}).I32(2).U8(13).U8(3).End(); }),
       "nulls longer"},
      {"an empty run of nulls",
       WithClass([&](B& s) { probeClass(s, 1); s.Str("a").U8(2).I32(2).U8(13).U8(0).End(); }), "empty run"},
      {"a null outside any object", WithClass([](B& s) { s.U8(10).End(); }), "not an object"},
      {"an unsupported record", WithClass([](B& s) { s.U8(21).End(); }), "not an object"},
      {"the end inside an object",
       WithClass([&](B& s) { probeClass(s, 1); s.Str("a").U8(1).I32(2).End(); }), "inside an object"},
      {"array longer than the bytes", WithClass([](B& s) { s.U8(15).I32(3).I32(0x40000000).U8(9).End(); }),
       "ends early"},
      {"no root", WithClass([](B& s) { s.StringObject(9, "x").End(); }), "no root"},
      {"a string as root", WithClass([](B& s) { s.StringObject(1, "x").End(); }), "is a string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(NrbfReader::ReadRoot(c.bytes, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(NrbfReader, NestingIsLimited) {
  // Objects get the ids 1 to depth + 1, each written inline as its parent's only member, so the
  // innermost lies depth levels below the root.
  auto nested = [](int depth) {
    B s;
    s.Header().Library(2, "L");
    // Each object has one member of class type holding the next object; the last one is empty.
    for (int i = 0; i < depth; ++i) s.U8(5).I32(i + 1).Str("N").I32(1).Str("next").U8(2).I32(2);
    s.U8(5).I32(depth + 1).Str("N").I32(0).I32(2);
    s.End();
    return s.b;
  };
  std::string error;
  // Tests both sides of the limit: maxDepth levels below the root still read, and one more is
  // refused.
  EXPECT_TRUE(NrbfReader::ReadRoot(nested(NrbfReader::maxDepth), &error)) << error;
  EXPECT_FALSE(NrbfReader::ReadRoot(nested(NrbfReader::maxDepth + 1), &error));
  EXPECT_NE(error.find("too deep"), std::string::npos);
  // Far deeper than the stack could take if nothing stopped it.
  EXPECT_FALSE(NrbfReader::ReadRoot(nested(200000), &error));
}

TEST(NrbfReader, ARunOfNullsCoversManyMembersWithoutCopyingTheClassEachTime) {
  // One class of 50000 members, then 20000 objects reusing it, each all nulls in one record.
  B s;
  s.Header(1).Library(2, "L");
  s.U8(3).I32(1).Str("Probe").I32(50000);
  for (int i = 0; i < 50000; ++i) s.Str("m");
  // Record 14 is a run of nulls with a 32-bit count. Record 13, used in the cases above, has a
  // count of one byte and could not express 50000.
  s.I32(2).U8(14).I32(50000);
  // Each object is 14 bytes but stands for 50000 nulls. A reader that expanded them one by one
  // would handle 20000 * 50000 = 10^9 members; no time is asserted, so that would show as a very
  // long run.
  for (int i = 0; i < 20000; ++i) s.U8(1).I32(100 + i).I32(1).U8(14).I32(50000);
  s.End();
  std::string error;
  const auto o = NrbfReader::ReadRoot(s.b, &error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->members.size(), 50000u);
}

}  // namespace
