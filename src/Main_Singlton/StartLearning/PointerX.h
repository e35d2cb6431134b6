#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The animated hand of the tutorials: glides from one point to another and back, or stands on a
// target pressing it. The hand and its two points share one parent, so their local positions
// compare directly.
class PointerX : public Engine::Component {
 public:
  static constexpr int moveGlide = 3;
  static constexpr int movePress = 1;
  // How long the hand rests at either end of the glide.
  static constexpr float restSeconds = 0.3f;

  Engine::GameObject* startPoint = nullptr;
  Engine::GameObject* finishPoint = nullptr;
  // The point the hand moves to.
  Engine::GameObject* target = nullptr;
  // The hand itself.
  Engine::GameObject* thisObj = nullptr;
  Engine::GameObject* pushBtnAnimObj = nullptr;
  int moveType = 0;
  // Scene units per second.
  float pointerSpeed = 5.0f;

  // Shows the hand at the start point, gliding.
  void AppointData_PointerX();
  // Shows the hand gliding from targetNow1 to targetNow2.
  void AppointData_PointerX(Engine::GameObject* targetNow1, Engine::GameObject* targetNow2);
  // Shows the hand standing on targetNow1 with the press animation.
  void AppointData_PointerX(Engine::GameObject* targetNow1);
  void CloseHandle();
  void GoToStart();
  void GoToTarget();

 protected:
  void Update(float deltaTime) override;

 private:
  void Glide(float deltaTime);
};
