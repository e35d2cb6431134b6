#pragma once
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class Animation;
class Button;
class GameObject;
class Text;
}  // namespace Engine
class LnObj;
class TransitionToReactor;

// The location menu: a frame that slides open and closed, one entry per location with its lock
// icon, the module generator's countdown and the online event's status. One per screen; all
// share the statics.
class LocationButton : public Engine::Component {
 public:
  // The last switch attempt was allowed.
  static inline bool access_ = false;
  // The last generated module card has been applied.
  static inline bool applyCard = false;

  Engine::GameObject* animatedObj = nullptr;
  Engine::Animation* locationFrameAnim = nullptr;
  bool isFrameOpen = false;
  // Shown while the frame is open.
  Engine::GameObject* toRight_bttn = nullptr;
  TransitionToReactor* transitionTo = nullptr;
  Engine::GameObject* scince_LockIcon = nullptr;
  Engine::GameObject* reactor_LockIcon = nullptr;
  Engine::GameObject* collider_LockIcon = nullptr;
  Engine::GameObject* computer_LockIcon = nullptr;
  Engine::GameObject* card_LockIcon = nullptr;
  Engine::GameObject* event_LockIcon = nullptr;
  Engine::GameObject* eventPending_Go = nullptr;
  Engine::GameObject* eventActive_Go = nullptr;
  Engine::GameObject* eventOpen_LockIcon = nullptr;
  Engine::GameObject* eventClosed_LockIcon = nullptr;
  Engine::GameObject* prizeFor_LockIcon = nullptr;
  Engine::Text* timerEvent_Txt = nullptr;
  // The online entry and the sign that it opens only while an event runs, shown while the
  // scene has no bonus panel to open instead.
  Engine::Button* onlineEntry = nullptr;
  Engine::GameObject* onlineUnavailable_Go = nullptr;
  Engine::Text* timerPrize_Txt = nullptr;
  Engine::GameObject* attentionGo = nullptr;
  Engine::Text* timerCardReady = nullptr;
  LnObj* lnObj = nullptr;

  // A menu entry by location menu number (0 data centre .. 5 online event).
  void AnotherLocation(int locNum);
  void ToMainScene();
  // The menu's toggle.
  void AnimOpen();
  // The lab's first visit bought with quants.
  void ToScientistForQuants();
  void GetPrizePanel();

  void CheckCardTimer();
  void TimerOnlineEventTxt();
  void ApplyCard();
  void CheckOnlineEvent(std::string status);
  void CheckLockIcons();

  static void ResetStatics() {
    access_ = false;
    applyCard = false;
  }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FindManagers();
  // Whether the online entry can be used now, and its lock.
  void CheckOnlineEntry(const std::string& status);
};
