#pragma once
#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Math-Text-UI/LargeNum.h"

// Static data of the main field: base energy profit per atom level, atom sprites and symbol
// colours, location prices, and whether the main field is on screen.
class DataBase : public Engine::Component {
 public:
  // Atom levels run 0 .. maxAtomLvl - 1.
  static constexpr int maxAtomLvl = 2360;
  // Levels per circle: the elements of the periodic table.
  static constexpr int cyrcleLength = 118;
  static constexpr int cyrcleCount = maxAtomLvl / cyrcleLength;

  // Unlock prices by location menu number (0 data centre, 1 science lab, 2 reactor,
  // 3 collider, 4 module generator).
  static inline std::array<double, 5> LocAccess_Cost_En = {5e7, 0, 1e15, 7.5e20, 0};
  static inline std::array<int, 5> LocAccess_Cost_Qu = {100, 150, 200, 350, 100};

  static inline DataBase* instanse = nullptr;
  // The main field is the location on screen.
  static inline bool mainscene = false;

  // Background disc of each circle: the front end draws "atom_cycle_NN" as a disc of
  // cycleColors[NN].
  static const std::array<Engine::Color, cyrcleCount> cycleColors;

  // Sprite names; the constructor fills the defaults, the scene may replace them.
  std::vector<std::string> atomsSprt;       // one picture per element
  std::vector<std::string> atomsColorSprt;  // one background per circle, index level / 118
  // Base energy per second of an atom of each level: 2.15^level. Built by StartBlock.
  std::vector<LargeNum> atomsProfitArray;
  // Symbol colour of an atom: entry (level mod size).
  std::vector<Engine::Color> colors_Atomas;

  DataBase();

  // Registers the instance, marks the main field as shown and builds atomsProfitArray.
  void StartBlock();

  // The last valid level: the profit table's length - 1 (-1 before the table is built).
  int LastLevel() const { return static_cast<int>(atomsProfitArray.size()) - 1; }
  // Base profit of a level; zero for a level outside the table.
  LargeNum BaseProfit(int level) const;

  // Default picture tables.
  static std::vector<std::string> DefaultAtomSprites();
  static std::vector<std::string> DefaultCycleSprites();
  // One symbol colour per level (2360 entries): the ink that reads on the circle's disc,
  // tinted by the element's block of the periodic table.
  static std::vector<Engine::Color> DefaultSymbolColors();

  static void ResetStatics();
};
