#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The reactor level (0 to 24) and the six reactor bonuses that other locations read; rescales
// the rod tables for the level.
class ReactorProgress : public Engine::Component {
 public:
  static constexpr int all_reactor_Bonus_Quantity = 6;
  static constexpr float costAntimaterCoef = 1.33f;
  static constexpr int lastReactorLvl = 24;

  static inline int ReactorLvl = 0;
  static inline bool maxLvlReactorUp = false;
  static inline std::array<int, 6> bonusToUps{12, 2, 2, 2, 25, 4};
  // How often each bonus was chosen: the save record's own array, shared with it.
  static inline std::shared_ptr<std::vector<int>> reactorlvls_ToFilling = std::make_shared<std::vector<int>>(6, 0);
  static inline float antimaterBust_Reactor = 0;
  static inline float know_Reactor = 1;
  static inline float fcoins_Reactor = 1;
  static inline float transitors_Reactor = 1;
  static inline float neirons_Reactor = 0;
  static inline float neitrino_Reactor = 1;

  Engine::Image* reactor_Img = nullptr;
  Engine::GameObject* mainBonus_Go = nullptr;
  std::vector<Engine::GameObject*> bonusIcons_Go;
  std::vector<Engine::Text*> valueBonus_Txt;
  Engine::Text* reactorLvl_Txt = nullptr;
  Engine::Text* multiplierEczoLvl_Txt = nullptr;
  Engine::GameObject* multiplierEczoLvl_Go = nullptr;

  // After the save's load: the level's flags, the counts taken from the record (six zeros when
  // it has none), the values, the rescaled tables and the display.
  void StartBlock();
  // A full game reset: level 0, no bonus chosen, base tables.
  void ResetGame();

  // The six values from the counts: bonuses 0 and 4 are step x count, the others step to the
  // power count (1 when that is not above 0).
  static void AppointBonus();
  // The rod tables for the current level: base values, then for level 1 and above the raise
  // prices x 1.33^(L+1), the rod profits x the level's factor, the new-rod prices x 10^L and
  // the slot price x (L + 1).
  void ReCalcCostUpUranRods();
  void BonusView();
  void MultiplierTextView();
  // Bonus k chosen once more: its count, the values and the recalculation that uses it.
  void CalcNewBonusValue(int k);
  // A choice below the last level: one level up, the tables rescaled, bonus k counted.
  void UpReactor(int k);
  // The choice at the last level: bonus k counted and the reactor finished.
  void UpReactorLastLvl(int k);

  // The text of bonus k's value ("+ 24 /sec", "x 64", ...).
  static std::string BonusValueText(int k);
  // "R-" and the level + 1.
  static std::string LevelText(int lvl);

  static void ResetStatics();

 private:
  void ShowLevel();
  static void TakeRecordCounts(bool fresh);
};
