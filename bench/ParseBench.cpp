// Reading outside input of hostile size: a save record of 100,000 members and a cloud payload
// of 4 MiB of member references. Each reports its peak heap bytes as "peak_bytes".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Json/Json.h"
#include "Engine/Serialization/NrbfReader.h"
#include "Main_Singlton/SaveMain.h"

#include "../tests/CountingHeap.h"

using CountingHeap::liveBytes;
using CountingHeap::peakBytes;

namespace {

// The game's own record with 100,000 members of no field added.
std::string RecordOfManyMembers() {
  std::string text = SaveMain().ToJson();
  text.pop_back();  // the closing brace
  for (int i = 0; i < 100000; ++i) text += ",\"unknown" + std::to_string(i) + "\":" + std::to_string(i);
  text += '}';
  return text;
}

void BM_ReadSaveRecordOfManyMembers(benchmark::State& state) {
  const std::string text = RecordOfManyMembers();
  std::int64_t peak = 0;
  for (auto _ : state) {
    const std::int64_t before = liveBytes.load();
    peakBytes.store(before);
    // FromJson parses the text with Engine::Json::Parse and reads the record from it.
    SaveMain save;
    std::vector<std::string> problems;
    const bool ok = SaveMain::FromJson(text, save, &problems);
    benchmark::DoNotOptimize(save);
    if (!ok) state.SkipWithError("the record does not load");
    peak = std::max(peak, peakBytes.load() - before);
  }
  state.counters["input_bytes"] = static_cast<double>(text.size());
  state.counters["peak_bytes"] = static_cast<double>(peak);
}
BENCHMARK(BM_ReadSaveRecordOfManyMembers)->Unit(benchmark::kMillisecond);

void Append32(std::vector<std::uint8_t>& b, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// A stream at the reader's cap: a string object of 64 KiB, then an array whose elements all refer
// to it, then a root of one member referring to it as well.
std::vector<std::uint8_t> PayloadOfReferences() {
  std::vector<std::uint8_t> b{0};
  for (std::int32_t v : {1, -1, 1, 0}) Append32(b, v);
  b.push_back(12);
  Append32(b, 2);
  b.push_back(1);
  b.push_back('L');
  const std::string big(64 * 1024, 'x');
  b.push_back(6);
  Append32(b, 3);
  for (std::uint32_t n = static_cast<std::uint32_t>(big.size()); ; ) {
    std::uint8_t g = n & 0x7F;
    n >>= 7;
    if (n) g |= 0x80;
    b.push_back(g);
    if (!n) break;
  }
  b.insert(b.end(), big.begin(), big.end());
  const std::size_t tail = 1 + 4 + 2 + 4 + 2 + 4 + 5 + 1;  // the root class and the end record
  const std::size_t header = 1 + 4 + 4;
  const auto count = static_cast<std::int32_t>((Engine::NrbfReader::maxBytes - b.size() - header - tail) / 5);
  b.push_back(16);
  Append32(b, 4);
  Append32(b, count);
  for (std::int32_t i = 0; i < count; ++i) {
    b.push_back(9);
    Append32(b, 3);
  }
  b.push_back(3);
  Append32(b, 1);
  b.push_back(1);
  b.push_back('C');
  Append32(b, 1);
  b.push_back(1);
  b.push_back('m');
  Append32(b, 2);
  b.push_back(9);
  Append32(b, 3);
  b.push_back(11);
  return b;
}

void BM_ReadCloudPayloadOfReferences(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = PayloadOfReferences();
  std::int64_t peak = 0;
  for (auto _ : state) {
    const std::int64_t before = liveBytes.load();
    peakBytes.store(before);
    std::string error;
    auto root = Engine::NrbfReader::ReadRoot(bytes, &error);
    if (!root) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(root);
    root.reset();
    peak = std::max(peak, peakBytes.load() - before);
  }
  state.counters["input_bytes"] = static_cast<double>(bytes.size());
  state.counters["peak_bytes"] = static_cast<double>(peak);
}
BENCHMARK(BM_ReadCloudPayloadOfReferences)->Unit(benchmark::kMillisecond);

}  // namespace
