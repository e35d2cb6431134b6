// The cloud copy's byte form: the class and members our copies carry, copies of other shapes that
// must read into the same payload, and bytes that must leave the game untouched; the form is the
// one Save uses unless another is installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/Serialization/NrbfReader.h"
#include "Engine/Serialization/NrbfWriter.h"
#include "Main_Singlton/CloudPayloadFormatNrbf.h"
#include "SaveTestSupport.h"

namespace {

using Engine::NrbfValue;
using Engine::PlayerPrefs;
using SaveTest::GameScene;
using SaveTest::LogCapture;
using Bytes = std::vector<std::uint8_t>;

// Gives the sixteen counters the distinct values 100 to 115, so two swapped members cannot go
// unnoticed, and then replaces the last with -7 to cover a negative number. Flags are set on every
// second member in stream order for the same reason. The Cyrillic name and escaped quotes in SVM
// check that text is measured in bytes and kept unchanged.
SaveCloudGoogle FullPayload() {
  SaveCloudGoogle p;
  p.SVM = R"({"quant":5,"playerName":"Мария \"Q\""})";
  int v = 100;
  for (int* m : {&p.scienPoints, &p.taps, &p.research, &p.atomcreat, &p.timeingame, &p.prestiges, &p.antimaterA,
                 &p.knowA, &p.energyA, &p.coughtParticlesA, &p.resetProgressA, &p.reactorMultA, &p.technoPointA,
                 &p.colliderMultA, &p.genCardLvlA, &p.createdCardA})
    *m = v++;
  p.createdCardA = -7;
  p.NoInfoPanelEachNewElement = true;
  p.ColliderFirstOpen = true;
  p.reactorFirstOpen = true;
  p.RewiewJoin = true;
  p.goldCardCyrcle = true;
  return p;
}

TEST(CloudPayloadFormat, WritesOneSaveCloudGoogleWithTheMembersInOrder) {
  CloudPayloadFormatNrbf format;
  std::string error;
  const auto bytes = format.Write(FullPayload(), &error);
  ASSERT_TRUE(bytes) << error;
  // The bytes are first read by the general reader, which shows the names, kinds and order as
  // written; a mistake made alike in Write and Read would pass a round trip alone.
  const auto o = Engine::NrbfReader::ReadRoot(*bytes, &error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->className, "SaveCloudGoogle");
  EXPECT_FALSE(o->libraryName.empty());
  const std::vector<std::pair<std::string, NrbfValue::Kind>> expected = [] {
    std::vector<std::pair<std::string, NrbfValue::Kind>> e{{"SVM", NrbfValue::Kind::String}};
    for (const char* n : {"scienPoints", "taps", "research", "atomcreat", "timeingame", "prestiges", "antimaterA",
                          "knowA", "energyA", "coughtParticlesA", "resetProgressA", "reactorMultA", "technoPointA",
                          "colliderMultA", "genCardLvlA", "createdCardA"})
      e.emplace_back(n, NrbfValue::Kind::Int32);
    for (const char* n : {"learningEnd", "NoInfoPanelEachNewElement", "SciensFirstOpen", "ColliderFirstOpen",
                          "ComputerFirstOpen", "reactorFirstOpen", "LearningCompReady", "RewiewJoin", "gamerewiev",
                          "goldCardCyrcle"})
      e.emplace_back(n, NrbfValue::Kind::Boolean);
    return e;
  }();
  // 1 string, 16 integers and 10 flags make 27. The count is asserted first because the loop
  // indexes both lists by the same position.
  ASSERT_EQ(o->members.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(o->members[i].name, expected[i].first);
    EXPECT_EQ(o->members[i].value.kind, expected[i].second);
  }
  EXPECT_EQ(o->Find("createdCardA")->int32, -7);
  EXPECT_EQ(o->Find("SVM")->String(), FullPayload().SVM);

  const auto back = format.Read(*bytes, &error);
  ASSERT_TRUE(back) << error;
  // Comparing the JSON covers the payload's fields in one step and prints both sides when they
  // differ.
  EXPECT_EQ(back->ToJson(), FullPayload().ToJson());
}

// A copy written by hand the way an older build of the game wrote it: its own library name,
// members of its own between createdCardA and learningEnd, zero padding after the end.
Bytes OlderCopy(const SaveCloudGoogle& p, bool extras, bool padding) {
  // The stream is put together byte by byte, without NrbfWriter, so Read is tested against the
  // format and not against our own writer. Names, types and values go out in separate passes over
  // the same lists, and their order must agree in all of them.
  Bytes b;
  auto u8 = [&](std::uint8_t v) { b.push_back(v); };
  // Integers are little-endian: 1 becomes 01 00 00 00. The cast to unsigned makes the shifts work
  // on the bit pattern, so -1 becomes four FF bytes.
  auto i32 = [&](std::int32_t v) {
    for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
  };
  // A string is its length in bytes followed by the bytes. The length takes 7 bits per byte,
  // lowest first, with the high bit set while more follow: 200 is written C8 01. The do-while
  // still writes one 0 byte for an empty string.
  auto str = [&](const std::string& s) {
    std::uint32_t n = static_cast<std::uint32_t>(s.size());
    do {
      std::uint8_t g = n & 0x7F;
      n >>= 7;
      if (n) g |= 0x80;
      u8(g);
    } while (n);
    b.insert(b.end(), s.begin(), s.end());
  };
  const std::vector<std::pair<std::string, int>> ints = {
      {"scienPoints", p.scienPoints},       {"taps", p.taps},
      {"research", p.research},             {"atomcreat", p.atomcreat},
      {"timeingame", p.timeingame},         {"prestiges", p.prestiges},
      {"antimaterA", p.antimaterA},         {"knowA", p.knowA},
      {"energyA", p.energyA},               {"coughtParticlesA", p.coughtParticlesA},
      {"resetProgressA", p.resetProgressA}, {"reactorMultA", p.reactorMultA},
      {"technoPointA", p.technoPointA},     {"colliderMultA", p.colliderMultA},
      {"genCardLvlA", p.genCardLvlA},       {"createdCardA", p.createdCardA}};
  const std::vector<std::pair<std::string, bool>> flags = {
      {"learningEnd", p.learningEnd},
      {"NoInfoPanelEachNewElement", p.NoInfoPanelEachNewElement},
      {"SciensFirstOpen", p.SciensFirstOpen},
      {"ColliderFirstOpen", p.ColliderFirstOpen},
      {"ComputerFirstOpen", p.ComputerFirstOpen},
      {"reactorFirstOpen", p.reactorFirstOpen},
      {"LearningCompReady", p.LearningCompReady},
      {"RewiewJoin", p.RewiewJoin},
      {"gamerewiev", p.gamerewiev},
      {"goldCardCyrcle", p.goldCardCyrcle}};
  // The stream header: record kind 0, root object 1, header -1, version 1.0. The comma operator
  // runs left to right, so the bytes keep the order in which they are written here.
  u8(0), i32(1), i32(-1), i32(1), i32(0);
  // A library record, kind 12, with id 2; the class record below refers back to that id.
  u8(12), i32(2), str("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  // A class record with members and types, kind 5. Its object id of 1 is the root that the header
  // announced.
  u8(5), i32(1), str("SaveCloudGoogle");
  // The member count must match the names that follow: 27 without the extras, 30 with them.
  i32(static_cast<std::int32_t>(1 + ints.size() + (extras ? 3 : 0) + flags.size()));
  str("SVM");
  for (const auto& m : ints) str(m.first);
  if (extras) str("cardOpen"), str("eventName"), str("bestScore");
  for (const auto& m : flags) str(m.first);
  // One type byte per member in name order: 1 for a string, 0 for a primitive.
  u8(1);
  for (std::size_t i = 0; i < ints.size(); ++i) u8(0);
  if (extras) u8(0), u8(1), u8(0);
  for (std::size_t i = 0; i < flags.size(); ++i) u8(0);
  // Primitives then name their exact type: 8 for Int32, 1 for Boolean, 6 for Double. Strings have
  // no entry here, so the three extras add just two bytes.
  for (std::size_t i = 0; i < ints.size(); ++i) u8(8);
  if (extras) u8(1), u8(6);
  for (std::size_t i = 0; i < flags.size(); ++i) u8(1);
  // The id of the library that holds the class, closing the description; the values follow.
  i32(2);
  // A string value is a record of its own, kind 6, with an object id not used before in the
  // stream; numbers and flags are written bare.
  u8(6), i32(3), str(p.SVM);
  for (const auto& m : ints) i32(m.second);
  if (extras) {
    u8(1);
    u8(6), i32(4), str("GUN");
    // Eight bytes, the width of a Double. Their value does not matter, but a reader that skips a
    // wrong number of bytes would misread the flags after them.
    for (int i = 0; i < 8; ++i) u8(0x40);
  }
  for (const auto& m : flags) u8(m.second ? 1 : 0);
  // Kind 11 ends the message, so a reader must stop here and ignore any padding.
  u8(11);
  if (padding) b.insert(b.end(), 1789, 0);
  return b;
}

TEST(CloudPayloadFormat, OlderCopiesWithFurtherMembersAndPaddingReadTheSame) {
  CloudPayloadFormatNrbf format;
  const SaveCloudGoogle p = FullPayload();
  // The four combinations are tried apart, so a failure tells whether the extras, the padding or
  // the two together caused it.
  for (auto [extras, padding] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
    SCOPED_TRACE(testing::Message() << "extras " << extras << " padding " << padding);
    std::string error;
    const auto read = format.Read(OlderCopy(p, extras, padding), &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->ToJson(), p.ToJson());
  }
}

TEST(CloudPayloadFormat, OtherClassesAndMembersOfTheWrongKindAreNoPayload) {
  CloudPayloadFormatNrbf format;
  Bytes other = OlderCopy(FullPayload(), false, false);
  // "SaveCloudGoogle" -> "SaveCloudGoogla"
  const std::string name = "SaveCloudGoogle";
  // The replaced letter is the last of 15, at offset 14. The name keeps its length, so the length
  // prefix stays right and the class name is the one thing that differs.
  auto at = std::search(other.begin(), other.end(), name.begin(), name.end());
  ASSERT_NE(at, other.end());
  *(at + 14) = 'a';
  std::string error;
  EXPECT_FALSE(format.Read(other, &error));
  EXPECT_NE(error.find("SaveCloudGoogla"), std::string::npos);

  Engine::NrbfObject wrong;
  wrong.className = "SaveCloudGoogle";
  wrong.libraryName = "x";
  wrong.members = {{"SVM", NrbfValue::Text("{}")}, {"taps", NrbfValue::Text("9")}};
  const auto bytes = Engine::NrbfWriter::Write(wrong, &error);
  // Writing succeeds, since the writer takes any member kinds; the refusal has to come from Read,
  // and its error must name the member.
  ASSERT_TRUE(bytes);
  EXPECT_FALSE(format.Read(*bytes, &error));
  EXPECT_NE(error.find("taps"), std::string::npos);
}

// A copy written earlier, as its readers wrote it: a library of their own naming, two members we
// do not have (oldCounterA, oldNote) and zero padding to 1 KiB.
Bytes EarlierCopy() {
  // Opened in binary mode so that no byte is translated. A file that cannot be opened gives an
  // empty vector, which the size check of the next test turns into a clear failure.
  std::ifstream in(std::string(NUCLEON_TEST_DATA) + "/cloud-copy-earlier.bin", std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(CloudPayloadFormat, ACopyWrittenEarlierReadsWithItsValues) {
  const Bytes bytes = EarlierCopy();
  ASSERT_EQ(bytes.size(), 1024u);
  std::string error;
  const auto read = CloudPayloadFormatNrbf().Read(bytes, &error);
  ASSERT_TRUE(read) << error;

  SaveCloudGoogle expected;
  expected.SVM = R"({"scoreNow_Pow":12,"scoreNow_Value":1.5,"playerName":"Ирина ☢"})";
  int* ints[] = {&expected.scienPoints,   &expected.taps,           &expected.research,       &expected.atomcreat,
                 &expected.timeingame,    &expected.prestiges,      &expected.antimaterA,     &expected.knowA,
                 &expected.energyA,       &expected.coughtParticlesA, &expected.resetProgressA, &expected.reactorMultA,
                 &expected.technoPointA,  &expected.colliderMultA,  &expected.genCardLvlA,    &expected.createdCardA};
  // The numbers 1 to 16, each used once and matched to the pointers above by position: scienPoints
  // gets 7, taps gets 3.
  const int values[] = {7, 3, 2, 4, 5, 1, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  for (std::size_t i = 0; i < std::size(ints); ++i) *ints[i] = values[i];
  expected.learningEnd = true;
  expected.SciensFirstOpen = true;
  expected.gamerewiev = true;
  expected.goldCardCyrcle = true;
  // The members we do not have must be skipped without shifting the ones after them.
  EXPECT_EQ(read->ToJson(), expected.ToJson());
}

// Readers of earlier copies find the class by its library record, so ours must name the same.
TEST(CloudPayloadFormat, OurCopiesNameTheLibraryEarlierCopiesName) {
  std::string error;
  const auto earlier = Engine::NrbfReader::ReadRoot(EarlierCopy(), &error);
  ASSERT_TRUE(earlier) << error;
  const auto ours = CloudPayloadFormatNrbf().Write(FullPayload(), &error);
  ASSERT_TRUE(ours) << error;
  const auto written = Engine::NrbfReader::ReadRoot(*ours, &error);
  ASSERT_TRUE(written) << error;
  EXPECT_EQ(written->libraryName, earlier->libraryName);
  EXPECT_EQ(written->className, earlier->className);

  // The library record itself, byte for byte: record kind, id and the length-prefixed name.
  const std::string& name = earlier->libraryName;
  // The length is written as a single byte, which is a complete prefix only while the name is
  // shorter than 128 bytes.
  Bytes record{12, 2, 0, 0, 0, static_cast<std::uint8_t>(name.size())};
  record.insert(record.end(), name.begin(), name.end());
  // Kept in a variable because both iterators of the search must come from the same vector, and
  // two calls would return two.
  const Bytes before = EarlierCopy();
  EXPECT_NE(std::search(before.begin(), before.end(), record.begin(), record.end()), before.end());
  EXPECT_NE(std::search(ours->begin(), ours->end(), record.begin(), record.end()), ours->end());
}

// ---- in the game --------------------------------------------------------------------------------

const Engine::DateTime kStart{2024, 6, 1, 10, 0, 0, 0};

class CloudPayloadInGame : public ::testing::Test {
 protected:
  // Starts each test with an empty store, on which the checks for absent keys depend.
  void SetUp() override { PlayerPrefs::UseMemoryStore(); }
};

TEST_F(CloudPayloadInGame, SaveWritesItsCopiesInTheRecordFormatAndReadsThemBack) {
  // Declared outside the block so that the bytes outlive the first game, which is destroyed before
  // the second one starts.
  Bytes bytes;
  {
    GameScene g(kStart);
    g.mn().quant = 4321;
    PlayerPrefs::SetInt("taps", 3);
    PlayerPrefs::SetInt("cardGenLVL", 4);
    // A flag is stored as a key that holds its own name, and counts as set when it is present.
    PlayerPrefs::SetString("SciensFirstOpen", "SciensFirstOpen");
    PlayerPrefs::SetString("gamerewiev", "gamerewiev");
    g.save().SerData();
    bytes = g.save().biteDatas;
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 0);  // the stream header
  }
  // With a new store and a new game, the values checked below can come only from the bytes.
  PlayerPrefs::UseMemoryStore();
  GameScene g(kStart);
  g.save().biteDatas = bytes;
  ASSERT_TRUE(g.save().DeserData());
  EXPECT_EQ(g.mn().quant, 4321);
  EXPECT_EQ(PlayerPrefs::GetInt("taps"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("cardGenLVL"), 4);
  EXPECT_EQ(PlayerPrefs::GetString("SciensFirstOpen"), "SciensFirstOpen");
  EXPECT_EQ(PlayerPrefs::GetString("gamerewiev"), "gamerewiev");
  // This flag was not set when the copy was made, so reading it must not create the key.
  EXPECT_FALSE(PlayerPrefs::HasKey("ColliderFirstOpen"));
}

TEST_F(CloudPayloadInGame, BytesThatAreNoPayloadLeaveTheGameAsItIs) {
  // Cut in half, the copy still opens with a valid header but ends too early, so the failure comes
  // after reading has begun.
  Bytes truncated = OlderCopy(FullPayload(), true, false);
  truncated.resize(truncated.size() / 2);
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"text", {'{', '}'}},
      {"a cut copy", truncated},
      {"zeros", Bytes(64, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::UseMemoryStore();
    GameScene g(kStart);
    g.Ticks(30);
    const std::string before = PlayerPrefs::GetString("SVM");
    // Set after the stored text was taken, so the live state and the stored save are checked
    // apart.
    g.mn().quant = 31;
    // Begins just before the read, so that errors logged while the scene started are not counted.
    LogCapture log;
    g.save().biteDatas = c.bytes;
    EXPECT_FALSE(g.save().DeserData());
    EXPECT_EQ(PlayerPrefs::GetString("SVM"), before);
    EXPECT_EQ(g.mn().quant, 31);
    EXPECT_FALSE(PlayerPrefs::HasKey("taps"));
    EXPECT_EQ(log.Errors("Ошибка в десерилизаторе Exception e "), 1);
  }
}

}  // namespace
