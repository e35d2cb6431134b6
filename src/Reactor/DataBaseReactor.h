#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

// The reactor's static tables: rod profits and prices per rod level, new-rod prices and action
// thresholds per production level, the rod-profit factor per reactor level, and the current
// production level with its action count.
class DataBaseReactor : public Engine::Component {
 public:
  // The filling target: the reactor is full at this filling.
  static constexpr int maxLvl_Eczo = 888;
  static constexpr int baseSlotCost = 2500;
  // Rod levels 0..36 and production levels 0..29.
  static constexpr int rodLevels = 37;
  static constexpr int prodLevels = 30;
  static constexpr int reactorLevels = 25;

  static inline DataBaseReactor* instanse = nullptr;
  // The reactor screen is the current location (set and cleared by the location switcher).
  static inline bool reactorOpen = false;

  // Sprite names from the scene: one per rod level, one per reactor level.
  std::vector<std::string> rodSprts;
  std::vector<std::string> reactor_Sprts;
  std::vector<double> rod_profits_Ar;
  std::vector<float> rod_UP_cost_arr;
  std::vector<int> rod_UP_cost_Quant_arr;
  std::vector<float> costUranRod;
  int costSlotForRod = baseSlotCost;
  int rodProdLvl = 0;
  int maxProdLvl = prodLevels - 1;
  int actionCount = 0;
  std::vector<int> elevation_points;
  std::vector<double> up_Reactor_Multiplier;

  // Registers the instance if still empty and builds every table at its base values; the
  // production level and its action count start at 0.
  void StartBlock();
  // The rod profits, the new-rod prices, the raise prices and the slot price back to their
  // base values; nothing else.
  void ResetGame();

  // The saved production level and action count, each kept inside what the tables can index.
  void LoadCounters(int savedProdLvl, int savedActionCount);

  // The top rod level: the picture count minus one.
  int TopRodLevel() const { return static_cast<int>(rodSprts.size()) - 1; }
  // The picture of a rod level; empty outside the table.
  const std::string& RodSprite(int level) const;
  // The price of a new rod at the current production level, before any discount.
  float NewRodCost() const;
  // The profit of a rod of that level (0 outside the table).
  double RodProfit(int level) const;

  static void ResetStatics();

 protected:
  void OnDestroy() override;
};
