#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// A local points counter beside the team event, kept in the settings store.
class DataBaseTest : public Engine::Component {
 public:
  std::string player_choice;
  std::array<std::string, 5> countryNameList{};
  int32_t points = 0;
  Engine::Text* readyPoints = nullptr;
  Engine::Text* serverValuePoints = nullptr;

  void ChoiseCountry(int num);
  void ByPoints(int sum);
  void ResetValue();
  void SendPointsToServer() {}

 protected:
  void Awake() override;

 private:
  void Show();
};
