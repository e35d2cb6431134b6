#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Cloud/DocumentStore.h"
#include "Engine/Core/Component.h"

class RetingCell;

// The player's side of the team event: follows the running event named by the shared manager
// document, draws the teams by their counters and adds points to the chosen team's counter.
class GameEventManager : public Engine::Component {
 public:
  static constexpr const char* workStatus = "isWork";
  static constexpr const char* giftStatus = "gift";
  static constexpr const char* noWorkStatus = "noWork";
  static constexpr const char* eventNameKey = "CurrentEventName";
  // While the manager still names an event that pays out, it is read again after this long.
  static constexpr float giftRereadSeconds = 5.0f;

  Engine::Cloud::IDocumentStore* db = nullptr;
  Engine::Cloud::ListenerRegistration listenerRegistration;
  static inline std::optional<Engine::Cloud::DocumentReference> docManager;
  std::string currentEventName_player;
  static inline std::string playerChoose = "Chine";
  std::vector<RetingCell*> allCells;

  void LoadCuurentEventName();
  void LoadData();
  void LoadScore() { LoadAndIncScore(17); }
  void LoadAndIncScore(int IncSum);

  static void ResetStatics();

 protected:
  void Awake() override;

 private:
  void OnDocumentChanged(const Engine::Cloud::DocumentSnapshot& snapshot);
  void AddScore(int IncSum, const Engine::Cloud::DocumentReference& userRef, Engine::Cloud::Fields dict);
  // The teams from the highest counter down; false (nothing drawn) when a counter is no number.
  bool Draw(const Engine::Cloud::Fields& dict);
  void RereadLater();
  Engine::Cloud::DocumentReference EventRef() const { return {"Event_Man", currentEventName_player}; }

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
