/*
 * Holds the progress of one block as instance state, and the level, visual option and atom shares
 * as static state that can be read without an instance. The requirement and the energy range are
 * derived from the level, so code that sets the level has to call CalcQuaCellToNextLvl and
 * AtomTarget afterwards, as NextBlock does. The UI and cell pointers are plain pointers that this
 * class does not delete.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
class OnlineCells;
class OnlineFirst_Legendary_Visual;

// The block of 20 cells the event's gun fires into: the block level, the atoms each cell
// stands for, the block in progress and the energy range of a cell.
class BlockCells : public Engine::Component {
 public:
  static constexpr int allCells_qua = 20;
  // The highest valid index, so there are 172 levels, from 0 to 171.
  static constexpr int32_t maxBlockLvl = 171;

  static inline int32_t blockLvl = 0;
  static inline int32_t visualOption = 0;
  // Atoms per cell by cell index. Starting at 1 means a shot counts one atom even before any
  // sharing out.
  static inline std::array<int32_t, allCells_qua> atomsInOneCell = [] {
    std::array<int32_t, allCells_qua> a{};
    a.fill(1);
    return a;
  }();
  static inline bool emptyCells = true;

  // Counted in atoms, like current_filling, not in cells.
  int32_t cell_quaNeedFillToNextLelev = 20;
  // Survives ResetValue; only a new block or a prestige sets it back to 0.
  int32_t current_filling = 0;
  // Both the number of filled cells and the index of the next one to fill.
  int32_t allFillingCellsInBlock = 0;
  double progress_Mev = 0.0;
  float progress_Rate = 0.0f;
  double progress_LegendaryBonus_Mev = 0.0;
  // Entries may be null, and loops over the list skip those.
  std::vector<OnlineCells*> allCells;
  // Shared with the event record it was read from until the block first empties its cells.
  std::shared_ptr<std::vector<float>> valueInCell = std::make_shared<std::vector<float>>(allCells_qua, 0.0f);
  Engine::Text* curentScoreTxt = nullptr;
  Engine::Text* totalTimerTxt = nullptr;
  Engine::Text* quaFillCells_ToNext_Txt = nullptr;
  Engine::GameObject* nextBlockBttn = nullptr;
  Engine::GameObject* nextBloc_CurrentProgresskBttn = nullptr;
  Engine::Button* getMevBttn = nullptr;
  Engine::GameObject* auto_getMevGo = nullptr;
  Engine::GameObject* getMev_Text_GO = nullptr;
  double totalTimer = 0.0;
  Engine::Text* blockName_Txt = nullptr;
  Engine::Text* minMavVal_Txt = nullptr;
  Engine::Text* numBlock_Txt = nullptr;
  int32_t targetAtomNum = 0;
  // Set by AtomTarget together with max; both keep their old values after a bonus or bullet change
  // until it runs again.
  float min = 0.0f;
  float max = 0.0f;
  OnlineFirst_Legendary_Visual* legenScientisrVis = nullptr;
  Engine::Color common_Color{0.20f, 0.30f, 0.55f, 1.0f};
  Engine::Color crit_Color{0.85f, 0.45f, 0.15f, 1.0f};
  bool subscribedToEvents = false;

  static int32_t BlockLvl() { return blockLvl; }
  // Any level is kept within 0..171.
  static void BlockLvl(int32_t value);

  void StartBlock();
  void Fill_Cell(float v);
  void ProgressMev_GetMevBttn(float x, bool reset);
  void AllFiling_And_CheckEmptyCells(int32_t k, bool reset);
  void CalcQuaCellToNextLvl();
  void AtomTarget(int32_t level);
  void FillingCellAfterChangeVisual();
  void ChooseVisual(int32_t option);
  void ResetValue();
  void NextBlock();
  void GetPrestige();
  void Cell_Meneger(bool first);
  void UpCell_Legendary();
  void Up_Bullet();
  void MoreMev_Legendary();
  void Rate_Legendary();
  void Appoint_CurrentScore();
  void AppointMainBlockText();
  void AppointTextQuaCellToNextLvl();
  void CheckBttnNextLvl();
  void CheckBttn_GetsMev();
  bool CheckNextBlock() const { return current_filling >= cell_quaNeedFillToNextLelev; }
  // Asks whether v more atoms would be enough, without adding them: 35 filled of 40 needed and v =
  // 5 gives true.
  bool CheckNextBlock(int32_t v) const { return v + current_filling >= cell_quaNeedFillToNextLelev; }
  void CurrentFilling(int32_t amount);
  void GetAndClearAllCells();
  void OpenRateLaerningPanel();

  static void ResetStatics();
};
