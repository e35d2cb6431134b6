#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
}  // namespace Engine

// The gun's shot marker, gliding to the next cell to fill, and the four charge images.
class CellGenerator : public Engine::Component {
 public:
  Engine::GameObject* battery = nullptr;
  // The 20 cells' places, in cell order.
  std::vector<Engine::GameObject*> target_AllRect;
  Engine::Vector2 targetRC_coord{};
  int32_t index = 0;
  Engine::GameObject* parent = nullptr;
  float speed = 10.0f;
  Engine::GameObject* target_Go = nullptr;
  Engine::Animator* targetAnim = nullptr;
  bool keepAnimatorControllerStateOnDisable = true;
  Engine::Image* fillingImg0 = nullptr;
  Engine::Image* fillingImg1 = nullptr;
  Engine::Image* fillingImg2 = nullptr;
  Engine::Image* fillingImg3 = nullptr;
  Engine::GameObject* mainBlock = nullptr;
  // The current target cell; the flying objects home in on it.
  static inline Engine::GameObject* targetRC = nullptr;

  void SetTarget();
  void SetTarget(int num);
  void MakeCell();
  void OpenCloseImafge(bool isOpen);
  void FillingImage();

  static void ResetStatics() { targetRC = nullptr; }

 protected:
  void OnEnable() override;

 private:
  Engine::Routine Glide();
};
