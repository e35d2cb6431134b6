#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Cloud/DocumentStore.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

// The administration side of the team event: moves the event from week to week by writing the
// shared manager document and the statuses of the event documents.
class ServerControler : public Engine::Component {
 public:
  static constexpr const char* Event_Man = "Event_Man";
  static constexpr const char* country_EventName = "Countries";
  static constexpr const char* science_EventName = "Scientist";
  static constexpr const char* Status = "Status";
  static constexpr const char* Manager = "Manager";
  static constexpr const char* EventStuct = "EventStuct";
  static constexpr const char* CurrentEvent = "CurrentEvent";
  static constexpr const char* NumberWeel = "NumberWeel";

  static inline bool BaseDataLoad = false;
  Engine::Cloud::IDocumentStore* db = nullptr;
  // The switch time of each week, in UTC.
  std::array<Engine::DateTime, 2> timeArray{Engine::DateTime{2024, 10, 25, 8, 57, 0, 0},
                                            Engine::DateTime{2027, 10, 26, 0, 0, 0, 0}};
  std::array<std::string, 2> orderEvents{country_EventName, science_EventName};
  int32_t numberOfWeek = 0;
  Engine::DateTime utcNow;
  std::string currentEvent;
  // Where the status check takes the time from; the system's UTC unless a test sets it.
  std::function<Engine::DateTime()> utcSource;

  void LoadWeek_CurentEventData();
  void FullChange();
  void ChangeEvent();
  void ChangeStatusEvent();
  void ResetDatas();
  // Checks the switch time once a second, without end.
  Engine::RoutineHandle StartTimeCheck();
  void CheckSeverStatus();

  static void ResetStatics() { BaseDataLoad = false; }

 protected:
  void Awake() override;

 private:
  Engine::Routine CheckTime();
  void ChangeWeek(int newScore);
  void ChangeStatus();
  void ResDatas();
  // Updates in order, each after the previous one completed; the first failure ends them.
  void Sequence(std::vector<std::pair<Engine::Cloud::DocumentReference, Engine::Cloud::Fields>> steps,
                std::function<void()> done = {});
};
