#pragma once
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// One line of the list of ranks: number, name, antimatter per second, quants of its claim and a
// marker for a passed, the current or a future rank.
class AchiveLineInInfoPanel : public Engine::Component {
 public:
  Engine::GameObject* readyGo = nullptr;
  Engine::GameObject* nowGo = nullptr;
  Engine::GameObject* aheadGo = nullptr;
  Engine::Text* numTxt = nullptr;
  Engine::Text* nameTxt = nullptr;
  Engine::Text* antimaterBonusTxt = nullptr;
  Engine::Text* quantBonusTxt = nullptr;

  void AppointText(int num, const std::string& statusMane, float antimaterB);
  void AppointNameText(const std::string& status);
  void AppoinQuantText(int quantB);
  // Shows exactly one marker: passed below the current rank, current at it, ahead above it.
  void AppointProgress(int numInCircle, int statusNumNow);
};
