#pragma once
#include "Engine/Core/Component.h"

class LnObj;

// Brings the game up in its fixed order: the creation stage initialises every manager through the
// hub and applies the local save; the second stage runs once every object of the scene exists.
class Loader : public Engine::Component {
 public:
  static inline Loader* loader = nullptr;

  LnObj* linkObject = nullptr;

  // The creation stage must find every other manager's own creation step done.
  Loader() { awakeOrder = 1; }

  void CreationStage();
  void SecondStage();

  static void ResetStatics() { loader = nullptr; }

 protected:
  void Awake() override { CreationStage(); }
  void Start() override { SecondStage(); }
};
