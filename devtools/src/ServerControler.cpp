#include "ServerControler.h"

#include <ctime>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Cloud/DocumentService.h"
#include "Engine/Debug.h"
#include "OnlineControl/TeamEvent/TeamEventRecords.h"

using Engine::Cloud::DocumentReference;
using Engine::Cloud::Fields;

namespace {

Engine::DateTime SystemUtc() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  return Engine::DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 0};
}

}  // namespace

void ServerControler::Awake() {
  Engine::Debug::LogWarning("ServerControler: the team event's administration is running");
  numberOfWeek = 0;
  if (!db) db = Engine::Cloud::DocumentService::Store();
  LoadWeek_CurentEventData();
}

void ServerControler::LoadWeek_CurentEventData() {
  if (!db) return;
  db->Get(DocumentReference{Manager, EventStuct}, [this](const Engine::Cloud::ReadResult& r) {
    if (!r.ok || !r.snapshot.exists) return;
    const auto week = r.snapshot.fields.find(NumberWeel);
    if (week != r.snapshot.fields.end()) numberOfWeek = TeamEvent::Counter(*week).value_or(numberOfWeek);
    const auto current = r.snapshot.fields.find(CurrentEvent);
    if (current != r.snapshot.fields.end()) currentEvent = TeamEvent::Text(*current);
    BaseDataLoad = true;
  });
}

Engine::RoutineHandle ServerControler::StartTimeCheck() { return StartCoroutine(CheckTime()); }

Engine::Routine ServerControler::CheckTime() {
  for (;;) {
    co_await Engine::WaitForSecondsRealtime(1.0f);
    CheckSeverStatus();
  }
}

void ServerControler::CheckSeverStatus() {
  if (!BaseDataLoad) return;
  utcNow = utcSource ? utcSource() : SystemUtc();
  const std::size_t week = static_cast<std::size_t>(std::clamp<int32_t>(numberOfWeek, 0, static_cast<int32_t>(timeArray.size()) - 1));
  Engine::Debug::Log("ServerControler: now " + utcNow.ToString() + ", the week switches at " + timeArray[week].ToString());
  if (utcNow > timeArray[week]) {
    Engine::Debug::Log("ServerControler: the week is over");
    ChangeWeek(1);
    ChangeStatus();
  }
}

void ServerControler::FullChange() {
  ChangeWeek(1);
  ChangeStatus();
}

void ServerControler::ChangeEvent() { ChangeWeek(1); }

void ServerControler::ChangeStatusEvent() { ChangeStatus(); }

void ServerControler::ResetDatas() {
  numberOfWeek = 0;
  ResDatas();
}

void ServerControler::Sequence(std::vector<std::pair<DocumentReference, Fields>> steps, std::function<void()> done) {
  if (!db) return;
  if (steps.empty()) {
    if (done) done();
    return;
  }
  auto [ref, fields] = std::move(steps.front());
  steps.erase(steps.begin());
  db->Update(ref, std::move(fields),
             [this, ref = ref, rest = std::move(steps), done = std::move(done)](const Engine::Cloud::WriteResult& r) mutable {
               if (!r.ok) {
                 Engine::Debug::LogError("ServerControler: " + ref.collection + "/" + ref.id + ": " + r.error);
                 return;
               }
               Sequence(std::move(rest), std::move(done));
             });
}

void ServerControler::ChangeWeek(int newScore) {
  numberOfWeek += newScore;
  if (numberOfWeek < 0 || numberOfWeek >= static_cast<int32_t>(orderEvents.size())) {
    Engine::Debug::LogError("ServerControler: week " + std::to_string(numberOfWeek) + " has no event to run");
    return;
  }
  Sequence({{DocumentReference{Manager, EventStuct},
             Fields{{CurrentEvent, orderEvents[static_cast<std::size_t>(numberOfWeek)]}, {NumberWeel, numberOfWeek}}}});
}

void ServerControler::ChangeStatus() {
  const int32_t last = static_cast<int32_t>(orderEvents.size()) - 1;
  if (numberOfWeek > last) {
    numberOfWeek = last < 1 ? 1 : last;
  } else if (numberOfWeek < 1) {
    numberOfWeek = 1;
  }
  const auto week = static_cast<std::size_t>(numberOfWeek);
  Sequence({{DocumentReference{Event_Man, orderEvents[week]}, Fields{{Status, "isWork"}}},
            {DocumentReference{Event_Man, orderEvents[week - 1]}, Fields{{Status, "gift"}}}},
           [] { Engine::Debug::Log("ServerControler: a new event has begun"); });
}

void ServerControler::ResDatas() {
  const auto week = static_cast<std::size_t>(std::clamp<int32_t>(numberOfWeek, 0, static_cast<int32_t>(orderEvents.size()) - 1));
  Sequence({{DocumentReference{Manager, EventStuct}, Fields{{CurrentEvent, orderEvents[week]}, {NumberWeel, numberOfWeek}}},
            {DocumentReference{Event_Man, orderEvents[0]}, Fields{{Status, "isWork"}}},
            {DocumentReference{Event_Man, orderEvents[1]}, Fields{{Status, "gift"}}}});
}
