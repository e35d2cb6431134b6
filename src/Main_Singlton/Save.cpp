#include "Main_Singlton/Save.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Scene.h"
#include "Engine/Settings/PlayerPrefs.h"

void Save::Awake() {
  if (!instance) instance = this;
}

void Save::SaveMn() {
  // The record of the whole game state (SaveMain) comes with the save record's own work; until
  // then there is nothing to write under "SVM".
}

void Save::SaveFs() {
  const Engine::DateTime now = scene().clock().LocalNow();
  nlohmann::ordered_json j;
  j["dt"] = {now.year, now.month, now.day, now.hour, now.minute, now.second};
  Engine::PlayerPrefs::SetString("svF", j.dump());
}

void Save::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    ++focusCount;
    SaveFs();
  }
}
