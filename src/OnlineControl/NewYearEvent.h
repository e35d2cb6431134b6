#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Engine/Cloud/DocumentStore.h"
#include "Engine/Core/Component.h"

class HappyNYPanelTr;
namespace Engine {
class Button;
}

// The operators' switch for the New Year panel: one shared document says whether the panel
// opens with its greeting and gift, with a message of theirs, or not at all.
class NewYearEvent : public Engine::Component {
 public:
  static constexpr const char* workStatus = "Start";
  static constexpr const char* defStatus = "NeedProtected";
  static constexpr const char* defStatusH = "NeedProtectedHight";
  static constexpr int giftQuants = 35;
  static constexpr const char* giftKey = "NY2024";

  Engine::Cloud::IDocumentStore* db = nullptr;
  // A second reader's listener, never registered.
  Engine::Cloud::ListenerRegistration listenerRegistration;
  Engine::Cloud::ListenerRegistration listenerRegistrationDefense;
  static inline std::optional<Engine::Cloud::DocumentReference> docManager;
  static inline std::optional<Engine::Cloud::DocumentReference> docManagerDefense;

  HappyNYPanelTr* panel = nullptr;
  // The gift control; off once the gift is taken.
  Engine::Button* giftBttn = nullptr;

  void StartBlock();
  void LoadCuurentEventNameDef();
  // Pays the gift once per installation.
  void GetNYGift();
  void LoadCuurentEventName();
  static bool GiftTaken();

  static void ResetStatics();

 protected:
  void Awake() override;

 private:
  void OnDocumentChangedDef(const Engine::Cloud::DocumentSnapshot& snapshot);
  void OnDocumentChanged(const Engine::Cloud::DocumentSnapshot& snapshot);
  void ApplyDef(const Engine::Cloud::DocumentSnapshot& doc);
  // Reads finish at a later poll; one that finishes after the component is gone is dropped.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
