#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The collider's antimatter box: every caught antimatter particle fills it, and its filling
// raises the level of the generator that adds antimatter every second.
class BoxAntimater : public Engine::Component {
 public:
  // Not driven.
  Engine::Text* valueNow = nullptr;
  Engine::Image* fillingImage = nullptr;
  // The generator's antimatter per second.
  Engine::Text* antimaterSpeedMow = nullptr;

  // The start step, run when created and again after a cloud load: the catch handler is
  // subscribed once however often it runs, then the texts and the fill are drawn. The engine's
  // own start runs it too, so the screen shows the values the loader set.
  void Start() override;
  // One caught particle: the box fills by the N13 volume times the injections of the shot that
  // released it, and the generator rises at most one level.
  void AddAtntimater(float injections);
  // The fill of the current generator step.
  void AppointData();
  // One generator level up, with its profit and the antimatter speed.
  void UpGeneratorLvl();
  // After the collider's own reset: the profit text, the antimatter speed and the fill.
  void ResetGame();

  bool subscribed() const { return subscribed_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowProfit();

  bool subscribed_ = false;
};
