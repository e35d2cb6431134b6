#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Cloud/DocumentStore.h"
#include "Engine/Core/Component.h"

// Follows the shared document that names the current online event by number, and keeps the
// number and the name of the event this device takes part in.
class IdentifyEvents : public Engine::Component {
 public:
  static constexpr const char* OnlineFirst = "OnlineFirst";
  static constexpr const char* OnlineSecond = "OnlineSecond";
  static constexpr const char* eventNumKey = "curentEventNum";

  Engine::Cloud::IDocumentStore* db = nullptr;
  Engine::Cloud::ListenerRegistration listenerRegistration;
  static inline std::optional<Engine::Cloud::DocumentReference> docManager;
  static inline int32_t eventNum = 0;
  static inline int32_t curentEventNum = 0;
  static inline std::string currentEventName;
  static inline const std::array<std::string, 2> eventNameList{OnlineFirst, OnlineSecond};
  static inline std::string prizeStatus;
  int32_t t = 0;

  void StartBlock();
  void LoadCuurentEventNameDef();
  // Even numbers are the first kind of event, odd ones the second.
  static const std::string& NameOf(int32_t number) { return eventNameList[static_cast<std::size_t>(number & 1)]; }

  static void ResetStatics();

 protected:
  void Start() override;

 private:
  void Apply(const Engine::Cloud::DocumentSnapshot& doc);
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// An empty component.
class mnmn : public Engine::Component {};
