#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class GameObject;
}

// Moves the gun and the rating list up to make room for a frame of the screen, and back.
class GunOffset : public Engine::Component {
 public:
  std::vector<Engine::GameObject*> framesList;
  float frameHeight = 0.0f;
  float newY = 0.0f;
  float offset = 0.0f;
  float SafeZoneY = 20.0f;
  float speed = 1500.0f;
  Engine::Vector2 startPos{};
  Engine::GameObject* rateList_Pos = nullptr;
  Engine::Vector2 rateList_startPos{};
  float offset_2 = 0.0f;

  void SetNewPosition(int frameID);
  void SetStartPosition();

 protected:
  void OnEnable() override;

 private:
  bool started_ = false;
  Engine::Routine Rise();
  Engine::Routine Return();
};
