#pragma once
#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class QuantQuaText;

// Base of the timed boosts: seconds left that are granted by a free reward or for quants, a
// countdown on real time while the game runs, and the effect switched off when it ends.
class RewardBlocks : public Engine::Component, public IGetingRewardBonus {
 public:
  Engine::Text* timerTxt = nullptr;
  // Seconds left; 0 while the boost does not run.
  int timeLeft = 0;
  Engine::GameObject* panel = nullptr;
  Engine::Button* rwrdBttn = nullptr;
  Engine::Button* quantBttn = nullptr;
  // Shown while the countdown runs.
  Engine::GameObject* timer = nullptr;
  Engine::Image* image = nullptr;
  // The player's quants shown beside the quant button.
  QuantQuaText* quantQuaText = nullptr;
  int quaCost = 0;
  bool timerWork = false;

  // The free reward: its button goes dark until the countdown ends, the service pays at once.
  void ShowRewardAds() override;
  // The grant of the boost (in the subclasses).
  void RewardBonus() override;
  // The effect off.
  virtual void ResetBonus();
  // The effect on again without touching the countdown.
  virtual void RecalcBonus();
  // The start step: the boost's constants, and the countdown again when time is left. Runs
  // when the component starts and again after a cloud load.
  virtual void StartBlock();

  // The quant purchase: the price (quaCost) taken, then the grant and its analytics event.
  void RewardBonusQuant();
  // After a cloud load replaced timeLeft: no time now ends the effect, time now but none
  // before starts the boost, time before and now keeps the running countdown.
  void AfterCloudLoad(int timeLeftBefore);

  // Adds seconds to the time left (a time left below 0 counts as 0; never past the largest
  // int). Others that grant boost time (the bundle, the circle box) add through it and then
  // call RewardBonus.
  void AddTime(int seconds);

  Engine::Routine IEBonusTimer(int allTime);
  void FillingImage(Engine::Image* img, float valueNow, float max);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Adds the seconds, switches the effect on and starts the countdown unless it runs.
  void Grant(int seconds, int allTime);
  // Starts the countdown unless it runs.
  void RunTimer(int allTime);
  // Sends the analytics event of a quant purchase.
  virtual void QuantEvent() const;
  // Seconds of one grant, the countdown's full length.
  virtual int GrantSeconds() const;

 private:
  Engine::RoutineHandle timerRoutine_;
  bool started_ = false;
};
