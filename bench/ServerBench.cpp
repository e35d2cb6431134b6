// Our game server's store with 100,000 players in one event: the rows around a player at the
// top, in the middle and at the very bottom of the rating, rows by place deep in the list, and
// a score write. The rows around a player must come in well under 5 ms.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include <httplib.h>

#include <ostream>
#include <streambuf>
#include <thread>

#include "GameServer.h"
#include "SqliteServerStore.h"

namespace {

using NucleonServer::SqliteServerStore;

constexpr int32_t kPlayers = 100000;
constexpr int32_t kEvent = 1;

// One seeded database for all the benchmarks of this file, on the disk the server would use.
struct SeededStore {
  std::string dir;
  std::unique_ptr<SqliteServerStore> store;
  SeededStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nucleon-server-bench-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    store = std::make_unique<SqliteServerStore>(dir + "/server.db");
    store->SeedPlayers(kEvent, kPlayers);  // player k (from 1) holds place k
  }
  ~SeededStore() {
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static SeededStore& Get() {
    static SeededStore s;
    return s;
  }
};

void BM_ServerRowsAroundPlayer(benchmark::State& state) {
  SqliteServerStore& store = *SeededStore::Get().store;
  const int32_t player = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    auto slice = store.RowsAround(player, kEvent, 29, 10);
    benchmark::DoNotOptimize(slice);
  }
}
BENCHMARK(BM_ServerRowsAroundPlayer)->Arg(1)->Arg(kPlayers / 2)->Arg(kPlayers)->Unit(benchmark::kMicrosecond);

void BM_ServerRowsByPlace(benchmark::State& state) {
  SqliteServerStore& store = *SeededStore::Get().store;
  const int32_t first = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    auto slice = store.RowsByPlace(kEvent, first, first + 39);
    benchmark::DoNotOptimize(slice);
  }
}
BENCHMARK(BM_ServerRowsByPlace)->Arg(1)->Arg(kPlayers - 39)->Unit(benchmark::kMicrosecond);

void BM_ServerSetScore(benchmark::State& state) {
  SqliteServerStore& store = *SeededStore::Get().store;
  double score = 0.5;
  for (auto _ : state) {
    store.SetScore(kPlayers / 2, kEvent, score);
    score += 1.0;
  }
}
BENCHMARK(BM_ServerSetScore)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The first place asked after a start: the event's ranking is read from the file once.
void BM_ServerFirstPlaceAfterStart(benchmark::State& state) {
  SeededStore& seeded = SeededStore::Get();
  for (auto _ : state) {
    state.PauseTiming();
    seeded.store.reset();
    seeded.store = std::make_unique<SqliteServerStore>(seeded.dir + "/server.db");
    state.ResumeTiming();
    benchmark::DoNotOptimize(seeded.store->Place(kPlayers / 2, kEvent));
  }
}
BENCHMARK(BM_ServerFirstPlaceAfterStart)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

namespace {

// The same rows as the game asks for them: over loopback http through the request handlers.
void BM_ServerRowsAroundOverHttp(benchmark::State& state) {
  SeededStore& seeded = SeededStore::Get();
  struct NullBuf : std::streambuf {
    int overflow(int c) override { return c; }
  } nullBuf;
  std::ostream nullLog(&nullBuf);
  NucleonServer::ServerClock clock(true, 1700000000);
  NucleonServer::GameServer server(*seeded.store, clock, NucleonServer::EventSchedule(1700000000, 432000, 86400),
                                   false, nullLog);
  const int port = server.Bind("127.0.0.1", 0);
  if (port <= 0) {
    state.SkipWithError("cannot listen");
    return;
  }
  std::thread serving([&] { server.Serve(); });
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  const std::string path = "/api/v1/seed0000000000050000/top?top=29&bottom=10";
  for (auto _ : state) {
    auto res = client.Get(path.c_str());
    if (!res || res->status != 200) {
      state.SkipWithError("no answer");
      break;
    }
    benchmark::DoNotOptimize(res->body);
  }
  client.stop();
  server.Stop();
  serving.join();
}
BENCHMARK(BM_ServerRowsAroundOverHttp)->Unit(benchmark::kMicrosecond);

}  // namespace
