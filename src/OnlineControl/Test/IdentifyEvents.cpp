/*
 * Restores the event number saved on this device, then subscribes to the shared event document one
 * second later. A change notice only triggers a fresh read; the result of that read goes to Apply,
 * which updates the static event state and saves the number again. Because that state is static,
 * it outlives the component until ResetStatics.
 */
#include "OnlineControl/Test/IdentifyEvents.h"

#include "Engine/Cloud/DocumentService.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "OnlineControl/TeamEvent/TeamEventRecords.h"

void IdentifyEvents::ResetStatics() {
  docManager.reset();
  eventNum = 0;
  curentEventNum = 0;
  currentEventName.clear();
  prizeStatus.clear();
}

// The saved number has to be in place before the first Apply, which compares it with the
// document's number to notice a new event.
void IdentifyEvents::Start() {
  if (Engine::PlayerPrefs::HasKey(eventNumKey)) {
    curentEventNum = Engine::PlayerPrefs::GetInt(eventNumKey);
    currentEventName = NameOf(curentEventNum);
  }
  Invoke("StartBlock", [this] { StartBlock(); }, 1.0f);
}

void IdentifyEvents::StartBlock() {
  if (!db) db = Engine::Cloud::DocumentService::Store();
  if (!db) return;
  docManager = Engine::Cloud::DocumentReference{"MainEvent", "Status"};
  listenerRegistration = db->Listen(*docManager, [this](const Engine::Cloud::DocumentSnapshot&) {
    Engine::Debug::Log("IdentifyEvents: the event document changed");
    LoadCuurentEventNameDef();
  });
}

void IdentifyEvents::LoadCuurentEventNameDef() {
  if (!db || !docManager) return;
  // The reply may arrive after this component is gone. The weak token is tested first, so an
  // expired one stops the callback before it touches a member.
  db->Get(*docManager, [this, alive = std::weak_ptr<int>(alive_)](const Engine::Cloud::ReadResult& r) {
    if (!alive.expired() && r.ok) Apply(r.snapshot);
  });
}

void IdentifyEvents::Apply(const Engine::Cloud::DocumentSnapshot& doc) {
  if (!doc.exists) {
    Engine::Debug::Log("Document " + doc.id + " does not exist!");
    return;
  }
  // By position: the event number first, the prize status second.
  auto it = doc.fields.begin();
  if (it == doc.fields.end()) return;
  const std::optional<int32_t> number = TeamEvent::Counter(*it);
  // A first field that is no whole number leaves the whole event state and the saved number as
  // they were.
  if (!number) return;
  eventNum = *number;
  ++it;
  prizeStatus = it == doc.fields.end() ? std::string() : TeamEvent::Text(*it);
  Engine::Debug::Log("IdentifyEvents: event " + std::to_string(eventNum) + ", this device's " +
                     std::to_string(curentEventNum) + ", prizes " + prizeStatus + ", read " + std::to_string(t));
  // An empty name means nothing was saved here, so the event is adopted without a prize message.
  // With 4 saved and 5 in the document, the other branch runs: the number becomes 5 and the name,
  // chosen by the odd number, OnlineSecond.
  if (currentEventName.empty()) {
    curentEventNum = eventNum;
  } else if (eventNum != curentEventNum) {
    curentEventNum = eventNum;
    Engine::Debug::Log(prizeStatus == "no" ? "IdentifyEvents: the prizes should have been collected earlier"
                                           : "IdentifyEvents: time to collect the prizes");
  }
  Engine::PlayerPrefs::SetInt(eventNumKey, curentEventNum);
  currentEventName = NameOf(curentEventNum);
  Engine::Debug::Log("IdentifyEvents: " + currentEventName);
  ++t;
}
