#pragma once
#include "Engine/Core/Component.h"

// Developer tool: a save-and-load cycle of the cloud payload through the settings key
// "SaveCloud", without the games service. Nothing in the game calls it.
class SaveLaodTest : public Engine::Component {
 public:
  static constexpr const char* noRecord = "Загрузка прервана, нет нужного класса";

  // Saves, fills the payload from the store and keeps its JSON under "SaveCloud".
  void SaveDatas();
  // Applies the payload under "SaveCloud" as a cloud load would; without a payload that holds a
  // game it logs and changes nothing.
  void LoadDatas();
};
