#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "OnlineControl/OnlineUpgradeSystemPanel_Translate.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class LineBonusOnline;

// The online bonus shop screen: the points, the event countdown and the nine rows in line order.
class OnlineUpgradeSystemPanel : public Engine::Component {
 public:
  // The running-timer texts are refreshed only while this is shown.
  Engine::GameObject* thisGo = nullptr;
  Engine::Text* totalPoints_Txt = nullptr;
  Engine::Text* timer_Txt = nullptr;
  std::vector<LineBonusOnline*> allLines;
  OnlineUpgradeSystemPanel_Translate trTexts;
  // The countdown's caption while the event waits to start, and while it runs.
  Engine::GameObject* beforeTxt_GO = nullptr;
  Engine::GameObject* afterTxt_GO = nullptr;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Appoint_Translate();
  // The points and the event countdown.
  void AppointTimer();
  // Numbers the rows and writes them afresh.
  void AppointLines();
  void OpenCloseTimerGO(bool eventWork);
  // Re-evaluates every buy button of every row.
  void CheckAllButton();
  // Opens or closes the running-timer block of the selected level in the selected line's row.
  void OpenTimerBlock(bool isOpen, int timerValue);
  // Writes a line's seconds left into its running level's block while the screen is shown.
  void Timing(int numLine, int blockNum, int timerValue);

  // The row of a line, or none.
  LineBonusOnline* Row(int numLine) const;

 private:
  bool subscribed_ = false;
};
