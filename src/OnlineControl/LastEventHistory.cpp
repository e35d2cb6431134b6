/*
 * Builds event results from a server answer or from the save and keeps one per event number.
 * FromJson checks the row and hands it to the LastEvent constructor, which works out the share of
 * the players and has CalckYuorPrize fill in medal and prizes. LastEventHistory::Load restores
 * earlier results, and AddEvent appends a new one and puts the whole list as JSON into the save
 * record in memory.
 */
#include "OnlineControl/LastEventHistory.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "Engine/Debug.h"
#include "Engine/Json/JsonFields.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"

namespace {

using Prize = DataBaseGetPrizeOnline;

// A 32-bit integer member, or nothing when it is missing, not integral or out of range.
std::optional<int32_t> Int32(const Engine::Json::Document& row, const char* key) {
  const auto it = row.find(key);
  if (it == row.end() || !it->is_number()) return std::nullopt;
  if (it->is_number_integer()) {
    if (it->is_number_unsigned()) {
      const auto u = it->get<std::uint64_t>();
      // Compared as unsigned 64-bit, because a value above the signed range could turn negative if
      // it were read as signed and then pass the range test.
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
      return static_cast<int32_t>(u);
    }
    const auto i = it->get<std::int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(i);
  }
  const double d = it->get<double>();
  // 12.0 is taken as 12 while 12.5 is refused. NaN fails the first test; infinity passes it but
  // falls to the range tests. These must come before the cast, which is undefined for a value that
  // does not fit.
  if (!(d == std::floor(d)) || d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(d);
}

}  // namespace

LastEvent::LastEvent(int32_t rank, double score, int32_t allUsers, int32_t NumEvent)
    : lastEvent_rank(rank), lastEvent_score(score), lastEvent_allUsers(allUsers), lastEvent_eventNUm(NumEvent) {
  // Both casts keep this from being an integer division: rank 3 of 200 players gives 1.5. With no
  // players the result is infinite or NaN, which the bucket search refuses.
  lastEvent_percent = static_cast<float>(rank) / static_cast<float>(allUsers) * 100.0f;
  CalckYuorPrize(rank, lastEvent_percent);
}

void LastEvent::CalckYuorPrize(int32_t Rate, float LeaderPercent) {
  lastEvent_MedalNum = noMedal;
  lastEvent_QuantPrize = 0;
  lastEvent_PointPrize = 0;
  if (Rate >= 1 && Rate < 6) {
    // Place 1 is entry 0 of the tables, so place 3 reads entry 2 and gets medal 2.
    const auto i = static_cast<std::size_t>(Rate - 1);
    lastEvent_MedalNum = Rate - 1;
    lastEvent_QuantPrize = Prize::quantumRewards[i];
    lastEvent_PointPrize = Prize::pointsRewards[i];
    return;
  }
  // The tables start at place 1; a share the buckets do not hold earns nothing either.
  if (Rate < 1) return;
  CaclPrizePercentRate(LeaderPercent);
  // This test has to precede the subtraction below: noMedal would give a negative number, and so a
  // huge index.
  if (lastEvent_MedalNum == noMedal) return;
  const auto b = static_cast<std::size_t>(lastEvent_MedalNum - Prize::placeCount);
  lastEvent_QuantPrize = Prize::percentageQuantumRewards[b];
  lastEvent_PointPrize = Prize::percentagePointsRewards[b];
}

void LastEvent::CaclPrizePercentRate(float LeaderPercent) {
  lastEvent_MedalNum = noMedal;
  // NaN fails both tests.
  if (!(LeaderPercent >= 0.0f && LeaderPercent <= Prize::percentageThresholds.back())) return;
  const auto& t = Prize::percentageThresholds;
  // Upper bounds are inclusive and the first match wins, so the thresholds must ascend. The check
  // against the last threshold means that a share which gets here finds a bucket.
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (LeaderPercent <= t[i]) {
      lastEvent_MedalNum = Prize::placeCount + static_cast<int32_t>(i);
      return;
    }
  }
}

std::optional<LastEvent> LastEvent::FromJson(std::string_view json, int32_t eventNum) {
  std::optional<Engine::Json::Document> doc = Engine::Json::Parse(json);
  if (!doc || !doc->is_object()) return std::nullopt;
  const auto data = doc->find("data");
  if (data == doc->end() || !data->is_array() || data->empty()) return std::nullopt;
  // Only the first element counts; further rows are ignored.
  const Engine::Json::Document& row = data->front();
  if (!row.is_object()) return std::nullopt;
  const std::optional<int32_t> rating = Int32(row, "rating");
  const std::optional<int32_t> users = Int32(row, "usersCount");
  const auto score = row.find("score");
  if (!rating || !users || score == row.end() || !score->is_number()) return std::nullopt;
  // A place below 1, a rating of fewer players than none, or a place beyond the rating is no
  // result: it earns nothing.
  if (*rating < 1 || *users < 0) return std::nullopt;
  LastEvent e(*rating, score->get<double>(), *users, eventNum);
  if (e.lastEvent_MedalNum == noMedal) return std::nullopt;
  return e;
}

LastEventHistory LastEventHistory::Load(const std::string& jsonSave) {
  LastEventHistory h;
  if (jsonSave.empty()) return h;
  std::optional<Engine::Json::Document> doc = Engine::Json::Parse(jsonSave);
  if (!doc || !doc->is_object()) {
    Engine::Debug::LogWarning("LastEventHistory: the saved history cannot be read; it starts empty");
    return h;
  }
  // Read into a separate record first, so that repeated event numbers can be dropped while
  // copying. Problems with single fields are only logged, and whatever was read is still used.
  LastEventHistory read;
  const std::vector<std::string> problems = Engine::Json::ReadRecord(*doc, read);
  if (!problems.empty()) Engine::Debug::LogWarning("LastEventHistory: " + problems.front());
  // An event's result is kept once, the first time it came.
  for (const LastEvent& e : read.events)
    if (!h.Contains(e.lastEvent_eventNUm)) h.events.push_back(e);
  return h;
}

bool LastEventHistory::Contains(int32_t eventNum) const {
  for (const LastEvent& e : events)
    if (e.lastEvent_eventNUm == eventNum) return true;
  return false;
}

bool LastEventHistory::AddEvent(const LastEvent& newEvent) {
  // A result fetched again (the prize was not taken before the game closed) is the same result.
  if (Contains(newEvent.lastEvent_eventNUm)) return false;
  events.push_back(newEvent);
  Save();
  return true;
}

std::string LastEventHistory::ToJson() const {
  return Engine::Json::Dump(Engine::Json::WriteRecord(*this));
}

// Sets the field of the save record and does not write the save out. Without a hub or a save the
// history stays in this object alone, and AddEvent still returns true.
void LastEventHistory::Save() const {
  LnObj* hub = LnObj::sin;
  if (hub && hub->save) hub->save->SVM.historyParticipations_Online = ToJson();
}
