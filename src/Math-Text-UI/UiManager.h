#pragma once
#include "Math-Text-UI/LargeNum.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

// Shared helpers every location uses to light a buy button when it is affordable and to set
// the fill of progress pictures. Holds no state.
class UiManager {
 public:
  UiManager() = delete;

  static void CheckBttnWork(Engine::Button* bttn, double cost, double valNow, bool maxLvlComplete);
  // Interactable exactly while the shared reward can be taken.
  static void CheckRewardBttn(Engine::Button* rwrdBttn);
  static bool MaxLvl_Reach(int lvlNow, int maxLvl);

  static void FillingImage(Engine::Image* img, int valNow, int max);
  static void FillingImage(Engine::Image* img, double valNow, double max);
  static void FillingImage(Engine::Image* img, double valNow);
  // valueNow / Cost, capped at 1.
  static void FillingImage(Engine::Image* img, LargeNum valueNow, double Cost);
};
