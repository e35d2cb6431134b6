#pragma once
#include <array>

#include "Ads/IGetingRewardBonus.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Card_Generator/UpCardOneLvl.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

class ByDrawForKnow;

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The module generator's screen: starts a generation for drawings and antimatter, counts it down
// on the one-second tick, finishes it with a new card, skips or shortens it, and applies the new
// card to the selected slot.
class ProbabilityScaleCell;

class GeneratorCardPanel : public Engine::Component, public IGetingRewardBonus {
 public:
  // Drawings owned, generator level (from 1), its progress, drawings per five atom levels, and
  // the two prices of a start; the generator's progress bar.
  Engine::Text* allDrawings_Txt = nullptr;
  Engine::Text* generatorLvl_Txt = nullptr;
  Engine::Text* generatorProgress_Txt = nullptr;
  Engine::Text* boxValue_Txt = nullptr;
  Engine::Text* startGenAntimaterCost_ValTxt = nullptr;
  Engine::Text* startGenDrawingCostCost_ValTxt = nullptr;
  Engine::Image* reactorProgress_Filling_Img = nullptr;
  // Scene elements the operations switch: the start control and its highlight, the apply
  // control, and the animations of a destroyed card, of its fragments and of a raised card.
  Engine::Button* startGenerationBttn = nullptr;
  Engine::GameObject* startGenerationAnim = nullptr;
  Engine::Button* applyCardBttn = nullptr;
  // The countdown block.
  GenerationPogressPanel generationPanel;
  // The drawings shop.
  ByDrawForKnow* byDrawForKnow = nullptr;
  // The offer to raise the new card one rank.
  UpCardOneLvl upCardOneLvl;
  Engine::GameObject* destroyModuleAnim = nullptr;
  // Real-time wait at the end of a start, in seconds.
  float animation_Timer = 1.0f;
  Engine::GameObject* genFragmentsAnim = nullptr;
  // Seconds after the pending card is destroyed until its fragments are shown.
  float invokeDelay = 0.5f;
  Engine::GameObject* upLvlAnim = nullptr;
  // One chance cell per card level.
  std::array<ProbabilityScaleCell*, 15> allPrbabilityCell_UI{};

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
  // The offer's button: the explanation first, until the player asked not to see it again.
  void PressToUpCard();
  // Pays the offer's price and rolls a new card one rank higher.
  void UpCardLvlForQuants();
  void CloseInfoPanel();
  void NoShowMore();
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
  // The prices coloured by whether antimatter and drawings suffice.
  void Color_TextStartBttn();
  void AppointAntimaterTextVal();
  void AppointEver5LvlIncext();
  void AppointCardText();
  void AppointReactorLvlext();
  // The run of eleven chance cells around the lowest possible card level, animated or at once.
  void AppointProbabilityCells();
  void AppointProbabilityCellsReset();
  void AppointReactorProgress();
  // The screen shown and hidden: the first showing sets the screen up; every showing refreshes
  // it and follows drawings, generator level and the tick while it stays shown.
  void ScreenShown();
  void ScreenHidden();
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
  bool shownOnce_ = false;
  bool listening_ = false;
};
