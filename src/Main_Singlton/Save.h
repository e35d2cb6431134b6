#pragma once
#include "Engine/Core/Component.h"

// Keeps the game's state on the device: the save record written as JSON under "SVM", read back
// at start, and the time focus was lost ("svF").
class Save : public Engine::Component {
 public:
  static inline Save* instance = nullptr;
  static constexpr const char* name_save = "MainDatas";

  // Writes the live state into the record and the record under "SVM".
  virtual void SaveMn();
  // Focus lost: the local date and time now, as {"dt":[y,m,d,h,min,s]} under "svF".
  void SaveFs();

  int FocusCount() const { return focusCount; }

  static void ResetStatics() { instance = nullptr; }

 protected:
  void Awake() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  int focusCount = 0;
};
