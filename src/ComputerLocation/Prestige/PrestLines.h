#pragma once
#include <array>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// One line's row in the transistor prestige panel and in the gold-transistor panel: the line's
// name, its three boosts, the highlights of a distribution and, in hand-choice mode, the taps
// that choose the line and boost.
class PrestLines : public Engine::Component {
 public:
  // The line and boost tapped last in hand-choice mode, shared by both panels.
  static inline int numLineToUp = 0;
  static inline int boostNumToUp = 0;

  Engine::GameObject* thisGO = nullptr;
  // Cover over a line that is not open in the current run.
  Engine::GameObject* closeGO = nullptr;
  Engine::GameObject* mainPrestige = nullptr;
  // Highlight of each boost: 0 profit, 1 speed, 2 cost.
  std::array<Engine::GameObject*, 3> bustPrestige{};
  int numLine = 0;
  Engine::Text* lineNameTxt = nullptr;
  Engine::Text* profitBustTxt = nullptr;
  Engine::Text* speedBustTxt = nullptr;
  Engine::Text* costBustTxt = nullptr;

  void TranslateChange();
  // Transistor and gold part together.
  void AppointValueText();
  // The gold parts alone.
  void AppointValue_GoldText();
  void StartAppoints(int num);
  void StartAppoints_Gold(int num);
  void GetBustPoints();
  void OpenCloseLine(bool isOpen);
  // A tap on one of the row's boost icons; only in a hand-choice mode of either panel.
  void PressToBoostIcon(int boostNum);

  // Highlight of the row and of one of its boosts.
  void ShowHighlight(bool row, int boostNum, bool shown);

  static void ResetStatics() {
    numLineToUp = 0;
    boostNumToUp = 0;
  }

 protected:
  void Start() override;
};
