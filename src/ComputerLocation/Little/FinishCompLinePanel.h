#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

// The panel of a completed cycle: what the cycle still gives and the start-over button, which
// restarts the location, counts the restart and gives a hand distribution and gold tickets.
class FinishCompLinePanel : public Engine::Component {
 public:
  // Real-time wait between the model's restart and the screen's.
  static constexpr float restartWait = 0.25f;

  // The rewards of the cycle's last technology: its techno points and the gold tickets.
  Engine::GameObject* replayGo = nullptr;
  Engine::Text* top_TrTxt = nullptr;
  Engine::Text* finishDescpriptCompLine_TrTxt = nullptr;
  Engine::Text* startOver_TrTxt = nullptr;
  Engine::Text* goldtranzistor_TxtVal = nullptr;
  Engine::Text* technoPointQuanityTxt = nullptr;
  Engine::Button* closeBttn = nullptr;
  // Off while the restart runs, so a second press cannot restart twice.
  Engine::Button* startOverBttn = nullptr;

  void AppointTranslate();
  // The start-over button: the restart routine, with the close button off until it ends.
  void RestartLocation();
  // Gold tickets the restart gives: the whole part of the card bonus, plus one.
  static int GoldTicketsForRestart();

  bool restarting() const { return restarting_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Restart();
  // Everything after the wait: the screen, the flops, the panel closed, the rewards.
  void FinishRestart();
  bool restarting_ = false;
};
