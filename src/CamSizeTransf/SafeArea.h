#pragma once
#include "Engine/Core/Component.h"

// Fits its own rectangle to the part of the screen that notches and bars leave free.
class SafeArea : public Engine::Component {
 public:
  // Anchors of the rectangle := the safe area as fractions of the screen.
  void SafeAreaSize();

 protected:
  void Awake() override { SafeAreaSize(); }
};
