// What a hostile cloud slot may cost the reader: memory within a small multiple of the stream
// and time linear in it, whatever shape the records take.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "Engine/Serialization/NrbfReader.h"
#include "NrbfStreamBuilder.h"

#include "CountingHeap.h"

using CountingHeap::liveBytes;
using CountingHeap::peakBytes;

namespace {

using Engine::NrbfReader;
using NrbfTestStreams::Bytes;

using NrbfTestStreams::B;

constexpr std::size_t kTarget = 1u << 20;
const std::string kBig(kTarget / 2, 'x');

// Every shape ends with a root of one member (string object 5), so the stream reads.
Bytes Finished(B& s) {
  s.Class(1, 1).StringObject(5, "root").End();
  return s.b;
}

// The shapes that made the earlier reader copy or grow: each about 1 MB.
const struct Shape {
  const char* what;
  std::function<Bytes()> make;
} kShapes[] = {
    {"root members each referring to one large string",
     [] {
       B s;
       s.Header().Library(2, "L").StringObject(3, kBig);
       const std::int32_t n = static_cast<std::int32_t>(NrbfReader::maxMembers);
       s.Class(1, n);
       for (std::int32_t i = 0; i < n; ++i) s.Reference(3);
       return s.End().b;
     }},
    {"array elements referring to one large string",
     [] {
       B s;
       s.Header().Library(2, "L").StringObject(3, kBig);
       const std::int32_t n = static_cast<std::int32_t>((kTarget - s.Size()) / 5);
       s.U8(16).I32(4).I32(n);
       for (std::int32_t i = 0; i < n; ++i) s.Reference(3);
       return Finished(s);
     }},
    {"array elements referring forward",
     [] {
       B s;
       s.Header().Library(2, "L");
       const std::int32_t n = static_cast<std::int32_t>(kTarget / 5);
       s.U8(16).I32(4).I32(n);
       for (std::int32_t i = 0; i < n; ++i) s.Reference(5);
       return Finished(s);
     }},
    {"many small string objects",
     [] {
       B s;
       s.Header().Library(2, "L");
       for (std::int32_t id = 10; s.Size() < kTarget; ++id) s.StringObject(id, "");
       return Finished(s);
     }},
    {"many small classes",
     [] {
       B s;
       s.Header().Library(2, "L");
       for (std::int32_t id = 10; s.Size() < kTarget; ++id) s.U8(2).I32(id).Str("").I32(0);
       return Finished(s);
     }},
    {"many objects reusing one class",
     [] {
       B s;
       s.Header().Library(2, "L").Class(10, 0);
       for (std::int32_t id = 11; s.Size() < kTarget; ++id) s.U8(1).I32(id).I32(10);
       return Finished(s);
     }},
    {"many libraries",
     [] {
       B s;
       s.Header();
       for (std::int32_t id = 10; s.Size() < kTarget; ++id) s.Library(id, "");
       s.Library(2, "L");
       return Finished(s);
     }},
    {"a class of many members with long names",
     [] {
       B s;
       s.Header().Library(2, "L");
       const std::int32_t n = static_cast<std::int32_t>(NrbfReader::maxMembers);
       s.U8(3).I32(10).Str("C").I32(n);
       for (std::int32_t i = 0; i < n; ++i) s.Str(std::string(14, 'n'));
       s.I32(2).U8(14).I32(n);
       return Finished(s);
     }},
};

// The earlier reader took 2.9 GB for 1 MB of root references and over a minute for references
// in an array; each shape now costs at most a small multiple of its size (the root's members,
// at most maxMembers of them, take a fixed few megabytes more).
TEST(NrbfLimits, EveryShapeCostsASmallMultipleOfItsInput) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.what);
    const Bytes bytes = shape.make();
    ASSERT_LE(bytes.size(), NrbfReader::maxBytes);
    std::string error;
    const std::int64_t before = liveBytes.load();
    peakBytes.store(before);
    const auto start = std::chrono::steady_clock::now();
    const auto root = NrbfReader::ReadRoot(bytes, &error);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::int64_t peak = peakBytes.load() - before;
    ASSERT_TRUE(root) << error;
    std::printf("%-50s %8zu bytes in, peak %9lld bytes, %.1f ms\n", shape.what, bytes.size(),
                static_cast<long long>(peak), seconds * 1e3);
    EXPECT_LT(seconds, 1.0);
    EXPECT_LT(peak, static_cast<std::int64_t>(12 * bytes.size() + (8u << 20)))
        << peak << " bytes for " << bytes.size();
  }
}

// Members referring to one string share its text instead of copying it.
TEST(NrbfLimits, RootMembersReferringToOneStringShareIt) {
  const Bytes bytes = kShapes[0].make();
  std::string error;
  const auto root = NrbfReader::ReadRoot(bytes, &error);
  ASSERT_TRUE(root) << error;
  ASSERT_EQ(root->members.size(), NrbfReader::maxMembers);
  for (const auto& m : root->members) {
    ASSERT_EQ(m.value.kind, Engine::NrbfValue::Kind::String);
    ASSERT_EQ(m.value.text, root->members[0].value.text);
  }
  EXPECT_EQ(root->members[0].value.String(), kBig);
}

TEST(NrbfLimits, OversizedInputAndClassesAreRefused) {
  std::string error;
  const Bytes huge(NrbfReader::maxBytes + 1, 0);
  EXPECT_FALSE(NrbfReader::ReadRoot(huge, &error));
  EXPECT_NE(error.find("larger than"), std::string::npos) << error;

  B s;
  s.Header().Library(2, "L").Class(1, static_cast<std::int32_t>(NrbfReader::maxMembers + 1));
  EXPECT_FALSE(NrbfReader::ReadRoot(s.End().b, &error));
  EXPECT_NE(error.find("members"), std::string::npos) << error;
}

}  // namespace
