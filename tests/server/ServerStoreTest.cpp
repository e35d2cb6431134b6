// The SQLite store against a plain model of the rating: random uploads with many ties over
// several events (more than its in-memory rankings keep), then every place and slice compared,
// before and after the file is opened again.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <random>

#include "SqliteServerStore.h"

using NucleonServer::SqliteServerStore;

namespace {

struct ModelRow {
  int player;
  double score;
  // A tick of the model's own clock, not a time of day; it decides ties.
  long long reached;
};

// The rating as the rules say: score descending, ties by who reached the score first.
struct Model {
  std::map<int, std::map<int, ModelRow>> events;  // event -> player -> row
  // Shared by the events and raised for each stored change, so no two rows have the same tick.
  long long clock = 0;
  void Set(int event, int player, double score) {
    auto& rows = events[event];
    auto it = rows.find(player);
    // Sending the same score again keeps the old tick and so the place among ties. If A and B
    // reach 2.0 at ticks 1 and 2, A stays ahead after repeating 2.0, but falls behind B after
    // going to 1.0 and back.
    if (it != rows.end() && it->second.score == score) return;
    rows[player] = ModelRow{player, score, ++clock};
  }
  std::vector<ModelRow> Order(int event) const {
    std::vector<ModelRow> out;
    if (auto it = events.find(event); it != events.end())
      for (const auto& [p, r] : it->second) out.push_back(r);
    // Ticks are unique, so the order is total and it does not matter that std::sort is not stable.
    std::sort(out.begin(), out.end(), [](const ModelRow& a, const ModelRow& b) {
      return a.score != b.score ? a.score > b.score : a.reached < b.reached;
    });
    return out;
  }
};

class ServerStore : public ::testing::Test {
 protected:
  std::string dir;
  std::unique_ptr<SqliteServerStore> store;
  void SetUp() override {
    // mkdtemp writes the directory's name over the X characters, so it needs a string it can
    // change.
    std::string pattern = (std::filesystem::temp_directory_path() / "nucleon-store-test-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    Open();
  }
  void TearDown() override {
    // The store goes first, so the database is closed before its directory is deleted. The
    // error_code overload below keeps a failed clean-up from throwing.
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void Open() {
    // Without this reset the new store would be built while the old one still had the file open,
    // because the assignment destroys the old object last.
    store.reset();
    store = std::make_unique<SqliteServerStore>(dir + "/server.db");
  }

  // Compares the full list of each event with the model, then each player's place and the slice
  // around it.
  void ExpectMatches(const Model& model, int events, int players) {
    for (int e = 1; e <= events; ++e) {
      const auto order = model.Order(e);
      const int n = static_cast<int>(order.size());
      // Asking for five places more than exist shows that the list ends at the last row. With no
      // scores this asks for places 1 to 5 and expects none.
      const auto all = store->RowsByPlace(e, 1, n + 5);
      ASSERT_EQ(all.usersCount, n);
      ASSERT_EQ(static_cast<int>(all.rows.size()), n);
      for (int i = 0; i < n; ++i) {
        ASSERT_EQ(all.rows[i].playerId, order[i].player) << "event " << e << " place " << i + 1;
        ASSERT_EQ(all.rows[i].place, i + 1);
        ASSERT_EQ(all.rows[i].score, order[i].score);
      }
      for (int p = 1; p <= players; ++p) {
        const auto at = std::find_if(order.begin(), order.end(), [&](const ModelRow& r) { return r.player == p; });
        const auto slice = store->RowsAround(p, e, 3, 2);
        // A player without a score in this event has no slice, and place 0 stands for "not rated".
        if (at == order.end()) {
          EXPECT_FALSE(slice.has_value());
          EXPECT_EQ(store->Place(p, e), 0);
          continue;
        }
        const int index = static_cast<int>(at - order.begin());
        ASSERT_TRUE(slice.has_value());
        EXPECT_EQ(store->Place(p, e), index + 1);
        // Three rows above and two below, cut off at the ends of the list. With 10 rows and index
        // 1, first is 0 and last is 3, so four rows come back with places 1 to 4.
        const int first = std::max(0, index - 3), last = std::min(n - 1, index + 2);
        ASSERT_EQ(static_cast<int>(slice->rows.size()), last - first + 1);
        for (int i = first; i <= last; ++i) {
          EXPECT_EQ(slice->rows[i - first].playerId, order[i].player);
          EXPECT_EQ(slice->rows[i - first].place, i + 1);
        }
      }
    }
  }
};

TEST_F(ServerStore, RatingsMatchTheModelAcrossEventsAndAReopen) {
  constexpr int kPlayers = 30, kEvents = 5;
  for (int p = 1; p <= kPlayers; ++p)
    ASSERT_EQ(store->RegisterPlayer("player" + std::to_string(p), "Player " + std::to_string(p)), p);
  Model model;
  // The fixed seed and the plain remainders below make the uploads the same in each run.
  std::mt19937 rng(7);
  for (int round = 0; round < 4; ++round) {
    // Four rounds of 150 give 600 uploads for 30 x 5 = 150 pairs of player and event, so many rows
    // are overwritten, not just added.
    for (int i = 0; i < 150; ++i) {
      const int event = 1 + static_cast<int>(rng() % kEvents);
      const int player = 1 + static_cast<int>(rng() % kPlayers);
      const double score = static_cast<double>(rng() % 6) * 0.5;  // few values: many ties
      store->SetScore(player, event, score);
      model.Set(event, player, score);
    }
    // Comparing after each round puts reads between the writes, so rankings already read must also
    // follow later uploads.
    ExpectMatches(model, kEvents, kPlayers);
  }
  Open();
  ExpectMatches(model, kEvents, kPlayers);
}

TEST_F(ServerStore, SeedingJoinsTheRatingOfAnEventAlreadyRead) {
  const int me = store->RegisterPlayer("me", "Player 1");
  store->SetScore(me, 1, 2.5);
  // Reading the place first makes this an event whose rating has been used before the seeded
  // players join it.
  ASSERT_EQ(store->Place(me, 1), 1);
  EXPECT_EQ(store->SeedPlayers(1, 4), 4);  // scores 4, 3, 2, 1
  // 2.5 stands behind the seeded 4 and 3 and ahead of 2 and 1.
  EXPECT_EQ(store->Place(me, 1), 3);
  EXPECT_EQ(store->RowsByPlace(1, 1, 10).usersCount, 5);
  EXPECT_EQ(store->SeedPlayers(1, 2), 2);  // new players again, not the first four renamed
  EXPECT_EQ(store->RowsByPlace(1, 1, 10).usersCount, 7);
  // Four and then two seeded players make six, so the id numbered 6 must exist.
  EXPECT_EQ(store->FindPlayer("seed0000000000000006").has_value(), true);
}

TEST_F(ServerStore, SettingsOutliveAReopen) {
  EXPECT_FALSE(store->GetSetting("origin").has_value());
  store->PutSetting("origin", 1700000000);
  // The second write replaces the first, and the later value is the one expected after reopening.
  store->PutSetting("origin", 1700000001);
  Open();
  EXPECT_EQ(store->GetSetting("origin"), 1700000001);
}

}  // namespace
