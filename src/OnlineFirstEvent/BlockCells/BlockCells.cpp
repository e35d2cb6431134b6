/*
 * Turns shots into score and level progress. Fill_Cell gives the next cell its value, adds it to
 * the uncollected score, counts its atoms toward the next level and updates the prestige figures.
 * StartBlock has to run first, because it derives the requirement, the energy range and the cell
 * display from the level. NextBlock and GetPrestige change the level and rebuild the same derived
 * values. The level, visual option, atom shares and emptyCells flag are static and so shared by
 * every instance.
 */
#include "OnlineFirstEvent/BlockCells/BlockCells.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/CellsOnline/OnlineCells.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/ElectronBullet/AllBulletsList.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirst_Legendary_Visual.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60sec.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"

namespace {
MnPr_OnlineFirst* Manager() { return LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr; }
// Null when the singleton, its manager or the upgrades are missing; callers then use a neutral
// bonus or skip the step.
OnlineFirstLegendary* Scientist() {
  MnPr_OnlineFirst* m = Manager();
  return m ? m->legendaryUps : nullptr;
}
}  // namespace

// Clamping keeps the level usable as a table index. At 171, NextBlock stays on 171 and starts that
// block again.
void BlockCells::BlockLvl(int32_t value) { blockLvl = std::clamp(value, 0, maxBlockLvl); }

void BlockCells::CalcQuaCellToNextLvl() {
  const int32_t L = std::clamp(blockLvl, 0, maxBlockLvl);
  // The result is in atoms. The base grows by 20 per level before the table coefficient is
  // applied: level 0 needs coefficient x 20, level 3 coefficient x 80.
  cell_quaNeedFillToNextLelev = DataBaseOnlineFirst::block_cellFill_coef[static_cast<std::size_t>(L)] * (20 * L + 20);
}

// Builds the energy range as a product of the table value and every current bonus, with 1 standing
// in for a missing source. A table minimum of 10, a cell bonus of 0.5, a bullet factor of 2, a
// prestige factor of 1, a reward multiplier of 3 and a line boost of 1 give 10 x 1.5 x 2 x 3 = 90.
// The result is stored, so this has to run again when a factor changes.
void BlockCells::AtomTarget(int32_t level) {
  const int32_t last = DataBaseOnlineFirst::maxAtomLvl - 1;
  targetAtomNum = std::clamp(level, 0, last);
  const auto t = static_cast<std::size_t>(targetAtomNum);
  OnlineFirstLegendary* s = Scientist();
  const float u = 1.0f + (s ? s->upCell_TotalBonus : 0.0f);
  const ElectronBullet& b = AllBulletsList::Now();
  MnPr_OnlineFirst* m = Manager();
  const float mevMult = m && m->prestige ? m->prestige->mainScore_Mev : 1.0f;
  min = DataBaseOnlineFirst::minEnergy[t] * u * b.powerMin * mevMult;
  max = mevMult * (u * DataBaseOnlineFirst::maxEnergy[t] * b.powerMax);
  // A multiplier of 0 is skipped; applying it would wipe out the whole range.
  if (m && m->rwrdx5 && m->rwrdx5->mevUp.multiplier >= 1) {
    min *= static_cast<float>(m->rwrdx5->mevUp.multiplier);
    max *= static_cast<float>(m->rwrdx5->mevUp.multiplier);
  }
  const float lines = m && m->offlineProgressBoost ? m->offlineProgressBoost->CheckMevBoost() : 1.0f;
  min *= lines;
  max *= lines;
}

void BlockCells::Fill_Cell(float v) {
  // The number of filled cells is also the index of the next free one: with 7 filled, cell 7 is
  // next. Once all 20 are filled, the clamp keeps the index on the last cell, 19.
  const int32_t n = std::clamp(allFillingCellsInBlock, 0, allCells_qua - 1);
  const int32_t a = atomsInOneCell[static_cast<std::size_t>(n)];
  // A cell may stand for several atoms: 3 atoms at 2.5 score 7.5 here and add 3 to the level
  // progress below.
  const float w = static_cast<float>(a) * v;
  // The score is raised before AllFiling_And_CheckEmptyCells runs, since that method computes the
  // rate from it.
  ProgressMev_GetMevBttn(w, false);
  if (valueInCell && static_cast<std::size_t>(n) < valueInCell->size()) (*valueInCell)[static_cast<std::size_t>(n)] = w;
  if (static_cast<std::size_t>(n) < allCells.size() && allCells[static_cast<std::size_t>(n)]) {
    OnlineCells* cell = allCells[static_cast<std::size_t>(n)];
    cell->Appoint_Text(w);
    cell->CellActivationAnim();
    cell->StartAnim_Shot(EnergoGun::critHit);
    cell->ChangeColor(EnergoGun::critHit ? crit_Color : common_Color);
  }
  current_filling += a;
  CheckBttnNextLvl();
  AppointTextQuaCellToNextLvl();
  MnPr_OnlineFirst* m = Manager();
  if (m && m->prestige) {
    m->prestige->allFiilingCells += a;
    m->prestige->CalcPrestigeSpeed();
  }
  AllFiling_And_CheckEmptyCells(1, false);
  // Comes last, so the shot is fully counted before the manager is asked to move on.
  if (m && m->prestige && m->prestige->autoNextBlock && CheckNextBlock()) m->NextBlock();
}

// With reset set, x is ignored and score, rate and bonus are cleared. Otherwise x is added, and
// passing 0 just refreshes the button and the texts.
void BlockCells::ProgressMev_GetMevBttn(float x, bool reset) {
  if (reset) {
    progress_Mev = 0.0;
    progress_Rate = 0.0f;
    progress_LegendaryBonus_Mev = 0.0;
  } else {
    progress_Mev += static_cast<double>(x);
    OnlineFirstLegendary* s = Scientist();
    // The bonus is recomputed from the whole total, not added per shot, so a changed upgrade also
    // covers earlier cells: 200 Mev at 0.25 gives 50.
    if (OnlineFirstLegendary::legendaryOpen && s)
      progress_LegendaryBonus_Mev = progress_Mev * static_cast<double>(s->moreMev_TotalBonus);
  }
  if (getMevBttn) getMevBttn->interactable = progress_Mev > 0.0;
  Appoint_CurrentScore();
}

void BlockCells::AllFiling_And_CheckEmptyCells(int32_t k, bool reset) {
  if (reset) {
    allFillingCellsInBlock = 0;
  } else {
    allFillingCellsInBlock += k;
  }
  // Full means 20 or more filled cells.
  emptyCells = allFillingCellsInBlock < allCells_qua;
  OnlineFirstLegendary* s = Scientist();
  if (OnlineFirstLegendary::legendaryOpen && s) {
    // The rate includes the bonus: (200 + 50) x 0.1 gives 25.
    progress_Rate = (static_cast<float>(progress_Mev) + static_cast<float>(progress_LegendaryBonus_Mev)) * s->rate_TotalBonus;
    if (legenScientisrVis) legenScientisrVis->AppointText_Rate(progress_Rate);
  }
  // A full block is collected 0.15 seconds later when automatic collection is on.
  if (!emptyCells && OnlineOne_RwrdBonus::autoGet)
    Invoke("GetAndClearAllCells", [this] { GetAndClearAllCells(); }, 0.15f);
}

void BlockCells::FillingCellAfterChangeVisual() {
  // Only option 1 shares out the remaining atoms; with any other option, each cell stands for one
  // atom.
  if (visualOption != 1) {
    atomsInOneCell.fill(1);
    return;
  }
  const int32_t d = cell_quaNeedFillToNextLelev - current_filling;
  // With fewer than 20 atoms left, some cells would get a share of 0, so the previous shares stay.
  // This also covers a requirement already exceeded.
  if (d < allCells_qua) return;
  const int32_t q = d / allCells_qua;
  const int32_t r = d % allCells_qua;
  // The remainder goes to the last cells, so the shares add up exactly: 47 atoms give q = 2 and r
  // = 7, so 13 cells get 2 and 7 get 3, which makes 26 + 21 = 47.
  for (int i = 0; i < allCells_qua; ++i) atomsInOneCell[static_cast<std::size_t>(i)] = i < allCells_qua - r ? q : q + 1;
}

// Switching drops the filled cells and the uncollected score, while atoms already counted toward
// the next level stay.
void BlockCells::ChooseVisual(int32_t option) {
  visualOption = option;
  FillingCellAfterChangeVisual();
  ResetValue();
}

void BlockCells::ResetValue() {
  // This call still sees the old score and may set a rate from it; the lines below clear both and
  // redraw them.
  AllFiling_And_CheckEmptyCells(0, true);
  progress_Rate = 0.0f;
  ProgressMev_GetMevBttn(0.0f, true);
  // A new vector is made instead of zeroing the old one, because the old one may still be shared
  // with the event record, whose values would be wiped too.
  valueInCell = std::make_shared<std::vector<float>>(std::max<std::size_t>(allCells.size(), allCells_qua), 0.0f);
  Cell_Meneger(false);
}

// The order matters: the range and requirement depend on the new level, the shares need the new
// requirement and a zeroed filling, and ResetValue redraws the cells with the new range.
void BlockCells::NextBlock() {
  BlockLvl(blockLvl + 1);
  AtomTarget(blockLvl);
  CalcQuaCellToNextLvl();
  current_filling = 0;
  CheckBttnNextLvl();
  AppointTextQuaCellToNextLvl();
  FillingCellAfterChangeVisual();
  ResetValue();
  AppointMainBlockText();
}

// Returns to level 0 and drops the uncollected score. The requirement and filling are reset before
// the shares are worked out from them, and the cells are redrawn after that.
void BlockCells::GetPrestige() {
  BlockLvl(0);
  AtomTarget(0);
  allFillingCellsInBlock = 0;
  emptyCells = true;
  ProgressMev_GetMevBttn(0.0f, true);
  valueInCell = std::make_shared<std::vector<float>>(std::max<std::size_t>(allCells.size(), allCells_qua), 0.0f);
  CalcQuaCellToNextLvl();
  current_filling = 0;
  CheckBttnNextLvl();
  AppointTextQuaCellToNextLvl();
  FillingCellAfterChangeVisual();
  Cell_Meneger(false);
  AppointMainBlockText();
}

// The first pass also numbers the cells, sets their upgrade indicator and activates those already
// filled; later passes only bring the display in line with the count and values.
void BlockCells::Cell_Meneger(bool first) {
  OnlineFirstLegendary* s = Scientist();
  for (std::size_t i = 0; i < allCells.size(); ++i) {
    OnlineCells* cell = allCells[i];
    if (!cell) continue;
    // Cells fill from the front: a count of 3 means cells 0, 1 and 2.
    const bool filled = static_cast<int32_t>(i) < allFillingCellsInBlock;
    if (first) {
      cell->numCell = static_cast<int32_t>(i);
      cell->IndicatorLvl(s ? s->upCell_Lvl : 0);
      if (filled) cell->CellActivationAnim();
    }
    if (filled) {
      cell->Appoint_Text(valueInCell && i < valueInCell->size() ? (*valueInCell)[i] : 0.0f);
    } else {
      cell->Appoint_Text();
      cell->CellDEActivationAnim();
    }
    cell->Appoint_AtomDatas_Text(min, max);
    if (cell->thisGo) cell->thisGo->SetActive(true);
  }
}

void BlockCells::UpCell_Legendary() {
  // Refreshes min and max first, as the labels below print them. Values already stored for filled
  // cells do not change.
  AtomTarget(blockLvl);
  OnlineFirstLegendary* s = Scientist();
  for (OnlineCells* cell : allCells) {
    if (!cell) continue;
    cell->Appoint_AtomDatas_Text(min, max);
    cell->IndicatorLvl(s ? s->upCell_Lvl : 0);
  }
}

void BlockCells::Up_Bullet() {
  AtomTarget(blockLvl);
  for (OnlineCells* cell : allCells)
    if (cell) cell->Appoint_AtomDatas_Text(min, max);
}

void BlockCells::MoreMev_Legendary() {
  OnlineFirstLegendary* s = Scientist();
  // Applies the upgrade at once to the whole uncollected score; without the scientist the bonus
  // becomes 0.
  progress_LegendaryBonus_Mev = progress_Mev * static_cast<double>(s ? s->moreMev_TotalBonus : 0.0f);
  if (legenScientisrVis) legenScientisrVis->AppointText_Bonus(progress_LegendaryBonus_Mev);
}

void BlockCells::Rate_Legendary() {
  // Does nothing while the block still has an empty cell.
  if (emptyCells) return;
  OnlineFirstLegendary* s = Scientist();
  const double rate = progress_Mev * static_cast<double>(s ? s->rate_TotalBonus : 0.0f);
  // The detour through an integer drops the fraction, so 25.75 becomes 25.
  progress_Rate = static_cast<float>(static_cast<int64_t>(rate));
  if (legenScientisrVis) legenScientisrVis->AppointText_Rate(progress_Rate);
}

void BlockCells::Appoint_CurrentScore() {
  TXTForm::FormStrFloat4(curentScoreTxt, progress_Mev, " Mev");
  if (legenScientisrVis) {
    legenScientisrVis->AppointText_Rate(progress_Rate);
    legenScientisrVis->AppointText_Bonus(progress_LegendaryBonus_Mev);
  }
}

void BlockCells::AppointMainBlockText() {
  const int32_t L = std::clamp(blockLvl, 0, maxBlockLvl);
  const TranslateData* td = LnObj::sin && LnObj::sin->td ? LnObj::sin->td.get() : nullptr;
  const int lang = Language::langv;
  if (blockName_Txt && td) blockName_Txt->text = td->atomsTranslateName[static_cast<std::size_t>(lang)][static_cast<std::size_t>(L)];
  // These are the plain table values for the level, without the bonuses that go into min and max.
  if (minMavVal_Txt) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "Min: %.2f  Max: %.2f",
                  static_cast<double>(DataBaseOnlineFirst::minEnergy[static_cast<std::size_t>(L)]),
                  static_cast<double>(DataBaseOnlineFirst::maxEnergy[static_cast<std::size_t>(L)]));
    minMavVal_Txt->text = buf;
  }
  // Levels count from 0 but are shown from 1, so level 0 reads as block 1.
  if (numBlock_Txt && td) numBlock_Txt->text = td->block[static_cast<std::size_t>(lang)] + std::to_string(L + 1);
}

void BlockCells::AppointTextQuaCellToNextLvl() {
  if (!quaFillCells_ToNext_Txt) return;
  const int32_t d = cell_quaNeedFillToNextLelev - current_filling;
  // A cell worth several atoms can overshoot the requirement: 42 filled of 40 needed shows 0, not
  // -2.
  if (d < 0) {
    quaFillCells_ToNext_Txt->text = "0";
  } else {
    TXTForm::FormStr(quaFillCells_ToNext_Txt, static_cast<double>(d));
  }
}

// Exactly one of the two objects is switched on: the next-block button once the requirement is
// met, the progress one before that.
void BlockCells::CheckBttnNextLvl() {
  const bool reached = CheckNextBlock();
  if (nextBlockBttn) nextBlockBttn->SetActive(reached);
  if (nextBloc_CurrentProgresskBttn) nextBloc_CurrentProgresskBttn->SetActive(!reached);
}

void BlockCells::CheckBttn_GetsMev() {
  if (auto_getMevGo) auto_getMevGo->SetActive(OnlineOne_RwrdBonus::autoGet);
  if (getMev_Text_GO) getMev_Text_GO->SetActive(!OnlineOne_RwrdBonus::autoGet);
}

// Counts atoms toward the next level without filling a cell or adding score.
void BlockCells::CurrentFilling(int32_t amount) {
  current_filling += amount;
  CheckBttnNextLvl();
  AppointTextQuaCellToNextLvl();
}

void BlockCells::GetAndClearAllCells() {
  if (MnPr_OnlineFirst* m = Manager()) m->GetAllMeVsAndClearCells();
}

void BlockCells::OpenRateLaerningPanel() {
  OpenClose_OnlineFirst_Panel* sw = OpenClose_OnlineFirst_Panel::instance;
  // A missing learn panel counts as closed, so the rate panel is still asked to open.
  if (sw && !(sw->rate_LearnPanel && sw->rate_LearnPanel->activeSelf())) sw->Open_Rate_Panel();
}

void BlockCells::StartBlock() {
  // The bonus is not saved; without the scientist there is none, and a new event must not
  // inherit the last one's.
  if (!OnlineFirstLegendary::legendaryOpen) progress_LegendaryBonus_Mev = 0.0;
  // Adding 0 keeps the current score but recomputes the bonus and refreshes the button and texts.
  ProgressMev_GetMevBttn(0.0f, false);
  CalcQuaCellToNextLvl();
  AtomTarget(blockLvl);
  // Adding 0 re-evaluates the current count, so a block that is already full can schedule its
  // automatic collection here.
  AllFiling_And_CheckEmptyCells(0, false);
  Cell_Meneger(true);
  CheckBttnNextLvl();
  AppointTextQuaCellToNextLvl();
  AppointMainBlockText();
  CheckBttn_GetsMev();
  // The flag lets StartBlock run again without adding the handlers twice.
  if (!subscribedToEvents) {
    EventMaster::changeTranslate_Event.Add(this, &BlockCells::AppointMainBlockText);
    OnlineOne_RwrdBonus::autoGetEvent.Add(this, &BlockCells::CheckBttn_GetsMev);
    subscribedToEvents = true;
  }
}

void BlockCells::ResetStatics() {
  blockLvl = 0;
  visualOption = 0;
  atomsInOneCell.fill(1);
  emptyCells = true;
}
