#pragma once
#include "Ads/IGetingRewardBonus.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

class ByDrawForKnow;

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

// The module generator's screen: starts a generation for drawings and antimatter, counts it down
// on the one-second tick, finishes it with a new card, skips or shortens it, and applies the new
// card to the selected slot.
class GeneratorCardPanel : public Engine::Component, public IGetingRewardBonus {
 public:
  // Scene elements the operations switch: the start control and its highlight, the apply
  // control, and the animations of a destroyed card, of its fragments and of a raised card.
  Engine::Button* startGenerationBttn = nullptr;
  Engine::GameObject* startGenerationAnim = nullptr;
  Engine::Button* applyCardBttn = nullptr;
  // The countdown block.
  GenerationPogressPanel generationPanel;
  // The drawings shop.
  ByDrawForKnow* byDrawForKnow = nullptr;
  Engine::GameObject* destroyModuleAnim = nullptr;
  // Real-time wait at the end of a start, in seconds.
  float animation_Timer = 1.0f;
  Engine::GameObject* genFragmentsAnim = nullptr;
  // Seconds after the pending card is destroyed until its fragments are shown.
  float invokeDelay = 0.5f;

  // The start control: pays drawings and antimatter and starts the countdown.
  void GeneratorStart();
  // At game start: a generation that was running when the game was saved goes on.
  void GeneratorStart_OnLoad();
  // Tick handler of a running generation: one second off, or the finish when the time is up.
  void GenerationProggress();
  // The finish: the new card is rolled into the pending card.
  void GenerationCard();
  // Swaps the pending card with the selected slot's card and refills the bonus set.
  void ApplyCard();
  // The pending card destroyed for generator progress.
  void DetsroyNewCard();
  void GenFragmentsAnim();
  // IGetingRewardBonus: the free reward takes 1800 s off a running generation.
  void ShowRewardAds() override;
  void RewardBonus() override;
  // Finishes a running generation at once for the price shown.
  void SkipTimerForQuant();
  // A generation is running.
  bool CheckGeneratorWorks() const;
  // The start control: on exactly when no generation runs and drawings and antimatter suffice.
  void CheckBttnWork();
  void ApplyCardButtton(bool work);
  // New game or a loaded cloud copy: a running generation ends without a card, then the highest
  // drawings per start and the destroy points are recomputed.
  void RestartGame();
  // After the generation-speed upgrade rose: a running generation's remaining time rescaled.
  void CheckTimerBeforeUPSpeed();
  // After the online modules-speed factor changed: the same for the online line.
  void CheckTimerBeforeUPSpeed_OnlineBonus();

  // GenerationProggress is on the tick.
  bool GenerationRunning() const { return running_; }

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine IE_GenerationStart();
  void Subscribe();
  void Stop();
  bool running_ = false;
};
