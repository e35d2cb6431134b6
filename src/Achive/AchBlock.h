#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

// One block of the achievements panel: claim button, bar, value texts and star.
class AchBlock : public Engine::Component {
 public:
  // The track is complete; its claim button object is hidden.
  bool isBlockFill = false;
  Engine::Text* valueNowTxt = nullptr;
  Engine::Text* valueTargetTxt = nullptr;
  Engine::Button* getBonus = nullptr;
  Engine::Image* progressBar = nullptr;
  Engine::Color onClr{1, 1, 1, 1};
  Engine::Color offClr{0.5f, 0.5f, 0.5f, 1};
  Engine::Image* imageStar = nullptr;
  Engine::Image* imageGlow = nullptr;
  Engine::Image* imageRays = nullptr;
  Engine::GameObject* starGlow = nullptr;

  // Claimable: button interactable, glow on, star lit.
  void Bonus_On();
  void Bonus_Off();
  void BlockFilling();
  void ResetGame();
  // Claim state, bar and "value/cost" text applied to this block's own widgets.
  void MainBlock(int valueNow, int cost);
  // The same with the given button and bar image.
  void MainBlock(int valueNow, int cost, Engine::Button* button, Engine::Image* image);
};
