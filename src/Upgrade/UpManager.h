#pragma once
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "Math-Text-UI/LargeNum.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class UpgradeBlock;

// The energy shop panel: one row per upgrade with its effect, price, level and buttons, how
// many levels the energy buys at once, the buy-all button and the energy balance. While shown
// it refreshes itself four times a second.
class UpManager : public Engine::Component {
 public:
  UpgradeBlock* creaeTimeUpBL = nullptr;
  UpgradeBlock* thermoSintezUpBL = nullptr;
  UpgradeBlock* twoAtomsUpBL = nullptr;
  UpgradeBlock* plusAtomsUpBL = nullptr;
  Engine::Text* scoreTXT = nullptr;
  Engine::Button* upAll_Bttn = nullptr;
  Engine::GameObject* All_up_Go = nullptr;
  Engine::Image* mainAtomImg = nullptr;

  static constexpr float refreshPeriod = 0.25f;
  static constexpr int maxSearchSteps = 25;

  // The affordable-levels search over a line's running sums at level lvl: `result` is the last
  // level bought (below lvl when not even the next one fits), `steps` the bisection steps
  // taken (0 when every remaining level is affordable).
  struct MaxSearch {
    int result = -1;
    int steps = 0;
    bool all = false;
  };
  static MaxSearch SearchMaxLvl(const std::vector<LargeNum>& maxCostArray, int lvl, LargeNum energy);

  // Draws the four rows; the engine runs it when the panel first shows, the cloud load again.
  void Start() override;

  // Buttons, max counts, buy-all and the energy text of the whole panel.
  void CheckAllButtonAfterUP();
  void CheckButtons(const std::vector<LargeNum>& costArray, int lvlNow, UpgradeBlock* row,
                    const std::vector<LargeNum>& maxCostArray);
  void CheckMaxUpLvl(const std::vector<LargeNum>& maxCostArray, int lvlnow, UpgradeBlock* row);

  // The creation-time row (seconds).
  void AppointText(double valueNow, const std::vector<LargeNum>& CostArray, int lvlUpNow, UpgradeBlock* row,
                   std::string_view str);
  // The percent rows.
  void AppointText(int valueNow, const std::vector<LargeNum>& CostArray, int lvlUpNow, UpgradeBlock* row,
                   std::string_view str);
  // The creation-level row: element number out of 118 and the circle's picture; no level text.
  void AppointText_AtomLvl(double valueNow, const std::vector<LargeNum>& CostArray, int lvlUpNow,
                           UpgradeBlock* row);
  // All four rows from the shop's current levels.
  void AppointAllRows();

 protected:
  void OnEnable() override;

 private:
  static void AppointPriceAndLevel(const std::vector<LargeNum>& CostArray, int lvlUpNow, UpgradeBlock* row);
  Engine::Routine RefreshWhileShown();
};
