#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class GameObject;
}

// The event's first-time hints: fire, collect, upgrade the gun, take a prestige; each bubble
// shows when its action becomes possible and goes once it is done or closed.
class LearnOnlineFirst_Bubl : public Engine::Component {
 public:
  static constexpr const char* learningEndKey = "OnlineOne_LearningEnd";
  static constexpr int32_t lastStep = 3;
  static constexpr float checkPeriod = 0.35f;

  Engine::Component* thisObject = nullptr;
  std::vector<Engine::GameObject*> bubls;
  Engine::GameObject* upGunGO = nullptr;
  int32_t numLearning = 0;
  bool learningWork = false;

  void CheckLaerningEnd();
  void CheckActiveStatus();
  void PresImpulse();
  void PublicGetMev();
  void UpGunLearn();
  void PrestigeBubl();
  // A bubble's close button: skips its step.
  void CloseBubl();

 protected:
  void Start() override;

 private:
  Engine::Routine StartLaerning();
  void NextStep();
  void ShowBubl(int32_t step);
  bool BublShown(int32_t step) const;
};
