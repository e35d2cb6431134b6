#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One finished event: the player's place, score and share of the rating, and the medal and the
// two prizes that place earns.
struct LastEvent {
  int32_t lastEvent_rank = 0;
  double lastEvent_score = 0.0;
  float lastEvent_percent = 0.0f;
  int32_t lastEvent_allUsers = 0;
  int32_t lastEvent_eventNUm = 0;
  int32_t lastEvent_MedalNum = 0;
  int32_t lastEvent_QuantPrize = 0;
  int32_t lastEvent_PointPrize = 0;

  // The medal index of a result that earns nothing: a place below 1, or from place 6 on a share
  // of the players outside 0 to 100 % (a place beyond the player count, or no players).
  static constexpr int32_t noMedal = -1;

  LastEvent() = default;
  LastEvent(int32_t rank, double score, int32_t allUsers, int32_t NumEvent);

  void CalckYuorPrize(int32_t Rate, float LeaderPercent);
  void CaclPrizePercentRate(float LeaderPercent);

  // The result in the answer of the previous-result request, or nothing when it holds no row
  // or the row's place earns no medal.
  static std::optional<LastEvent> FromJson(std::string_view json, int32_t eventNum);

  template <class V>
  void JsonFields(V& v) {
    v("lastEvent_rank", lastEvent_rank);
    v("lastEvent_score", lastEvent_score);
    v("lastEvent_percent", lastEvent_percent);
    v("lastEvent_allUsers", lastEvent_allUsers);
    v("lastEvent_eventNUm", lastEvent_eventNUm);
    v("lastEvent_MedalNum", lastEvent_MedalNum);
    v("lastEvent_QuantPrize", lastEvent_QuantPrize);
    v("lastEvent_PointPrize", lastEvent_PointPrize);
  }
};

// The player's results of past events, oldest first, kept as JSON in the save record.
class LastEventHistory {
 public:
  std::vector<LastEvent> events;

  // An empty text gives an empty history; so does one that cannot be read (logged).
  static LastEventHistory Load(const std::string& jsonSave);
  // Appends the result and writes the history into the save record; false (and nothing
  // written) when a result of the same event is already there.
  bool AddEvent(const LastEvent& newEvent);
  // The history's JSON into the save record.
  void Save() const;
  std::string ToJson() const;
  bool Contains(int32_t eventNum) const;

  template <class V>
  void JsonFields(V& v) {
    v("events", events);
  }
};
