#pragma once
#include "Engine/Core/Component.h"

class LnObj;

// Brings the game up in its fixed order: the creation stage initialises every manager through the
// hub and applies the local save; the second stage runs once every object of the scene exists.
// It also performs the full reset and re-applies a saved game loaded from the cloud. Later steps
// read what earlier ones set, so every order here is binding.
class Loader : public Engine::Component {
 public:
  static inline Loader* loader = nullptr;

  LnObj* linkObject = nullptr;

  // The creation stage must find every other manager's own creation step done.
  Loader() { awakeOrder = 1; }

  void CreationStage();
  void SecondStage();
  // The full reset: the settings store is wiped but for the cloud payload's copy, the quants
  // stay, every location starts new; the new game is saved at the end.
  void RestartGame();
  // Re-applies the record under "SVM" (just put there by a cloud load). A record that cannot be
  // read stops the reload and the running game goes on, saved again as it is.
  void LoadGame();
  // Developer tool: fills every achievement counter through the same writers as play.
  void CheckAchive();

  static void ResetStatics() { loader = nullptr; }

 protected:
  void Awake() override { CreationStage(); }
  void Start() override { SecondStage(); }
};
