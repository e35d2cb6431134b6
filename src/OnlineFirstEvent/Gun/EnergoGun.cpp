/*
 * Charges over time and turns a full charge into a shot at the block of cells.
 * HireScientistProgress adds speed times elapsed time until the charge reaches progress_cost_Now,
 * then fires by itself or enables the button and waits. PressFire fills cells and at once works
 * out the next cost, which depends on the block's filling. Speed is a product of level, prestige,
 * bullet and boosts, so a change to one of them takes effect only after CalcGunSpeed.
 */
#include "OnlineFirstEvent/Gun/EnergoGun.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Engine/Media/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/Calc.h"
#include "Audio_Particles/SoundsManager.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/CellsOnline/CellGenerator.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/ElectronBullet/AllBulletsList.h"
#include "OnlineFirstEvent/Gun/EnergoGunVisual.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGunPanel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60sec.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"

namespace {
MnPr_OnlineFirst* Manager() { return LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr; }
void Sound(const char* key) {
  if (SoundsManager::instance) SoundsManager::instance->Play(key, DataBaseOnlineFirst::locationOpen);
}
// A chance as a fraction, rolled as a percent in single precision.
bool Roll(float chance) { return Calc::RandomChecking(chance * 100.0f); }
}  // namespace

void EnergoGun::StartBlock() {
  if (upgradeGun) {
    upgradeGun->gun = this;
    upgradeGun->StartBlock();
  }
  Calc_CostOneFilling();
  CalcGunSpeed();
  if (gunVisual) {
    gunVisual->gun = this;
    gunVisual->AppointText_AllUniver();
    gunVisual->FireBttnStatus();
  }
}

void EnergoGun::CalcGunSpeed() {
  MnPr_OnlineFirst* m = Manager();
  const PrestigeOnlineFirst* p = m ? m->prestige : nullptr;
  // Absent parts count as a factor of 1, and a reward multiplier of 0 is skipped so that it can't
  // stop the gun.
  double speed = static_cast<double>(lvl_gun) * static_cast<double>(p ? p->mainScore_Speed : 1.0f) *
                 static_cast<double>(p ? p->gunSpeedBonusValue : 1.0f) *
                 static_cast<double>(AllBulletsList::Now().speedBonus);
  if (m && m->rwrdx5 && m->rwrdx5->speedGun.multiplier > 0) speed *= static_cast<double>(m->rwrdx5->speedGun.multiplier);
  if (m && m->offlineProgressBoost) speed *= static_cast<double>(m->offlineProgressBoost->CheckSpeedBoost());
  speed_gun = speed;
  if (gunVisual) gunVisual->AppointText_Speed();
}

// Sums the cost of a atoms, each 1.037 times the one before until the cap holds the factor. The
// growing part is a geometric series, the rest is flat. With L=0, F=60 and a=10 the cap is 10 and
// k is 65, so 5 atoms grow from about 8.85 and cost 47.6 B, 5 more cost 50 B, about 97.6 B
// together.
double EnergoGun::ShotCost(double B, int32_t L, int32_t F, int32_t N, int32_t a) {
  const double cap = static_cast<double>(F < N ? std::max(L, 10) : std::max(3 * L, 10));
  const float g = costGrowth;
  if (a <= 1) {
    const float gF = std::pow(g, static_cast<float>(F));
    return std::min(static_cast<double>(gF), cap) * B;
  }
  const float f0 = std::min(std::pow(g, static_cast<float>(F)), static_cast<float>(cap));
  constexpr double lnG = 0.036331872229252084;
  // The last growing exponent is k - 1, the first power not below the cap, so that atom may cost
  // slightly more than the cap. A filling of k or more makes n 0.
  const double k = std::ceil(std::log(cap) / lnG) + 1.0;
  const double n = std::min(static_cast<double>(a), std::max(0.0, k - static_cast<double>(F)));
  const float oneMinusG = 1.0f - g;
  const double growing = n > 0 ? B * static_cast<double>(f0) * (1.0 - std::pow(static_cast<double>(g), n)) /
                                     static_cast<double>(oneMinusG)
                               : 0.0;
  const double rest = static_cast<double>(a) - n;
  const double capped = rest > 0 ? B * cap * rest : 0.0;
  return growing + capped;
}

void EnergoGun::Calc_CostOneFilling() {
  MnPr_OnlineFirst* m = Manager();
  const BlockCells* block = m ? m->blockCells : nullptr;
  const int32_t L = std::clamp(BlockCells::blockLvl, 0, BlockCells::maxBlockLvl);
  const int32_t F = block ? block->current_filling : 0;
  const int32_t N = block ? block->cell_quaNeedFillToNextLelev : 20;
  // In a full block this index would be one past the last cell, so the last cell is used.
  const int32_t next = std::min(block ? block->allFillingCellsInBlock : 0, BlockCells::allCells_qua - 1);
  const int32_t a = BlockCells::atomsInOneCell[static_cast<std::size_t>(std::max(next, 0))];
  progress_cost_Now = ShotCost(DataBaseOnlineFirst::base_Time_ChargingGun[static_cast<std::size_t>(L)], L, F, N, a);
  CheckVisualEffect();
  if (gunVisual) gunVisual->Appoint_OneScientistCost();
}

// True when a full charge takes under 0.06 seconds, such as cost 10 at speed 200, which takes
// 0.05. The charging loop then skips its visual updates.
void EnergoGun::CheckVisualEffect() { animatorStop = progress_cost_Now / speed_gun < 0.06; }

void EnergoGun::HireScientistProgress(float timeDelta) {
  // An interactable fire button means a full charge awaits the player: charging pauses, and only
  // an unfinished fill picture is still completed below.
  const bool waiting = gunVisual && gunVisual->fire_Bttn && gunVisual->fire_Bttn->interactable;
  if (BlockCells::emptyCells && !waiting) {
    if (progress_current < progress_cost_Now) {
      // The branch was chosen before this addition, so a charge completed here fires or enables
      // the button on the next call.
      progress_current += speed_gun * static_cast<double>(timeDelta);
      if (animatorStop) return;
    } else if (OnlineOne_RwrdBonus::autoFire) {
      // Charge beyond the cost is dropped, so one call fires at most one shot.
      progress_current = 0.0;
      PressFire();
      progress_current += speed_gun * static_cast<double>(timeDelta);
      if (animatorStop) return;
    } else if (gunVisual) {
      gunVisual->FireBttnStatus();
    }
    if (shotAnimation) shotAnimation->FillingImage();
    if (gunVisual) gunVisual->VisualProgess();
    return;
  }
  if (shotAnimation && shotAnimation->fillingImg0 && shotAnimation->fillingImg0->fillAmount() < 1.0f) {
    shotAnimation->FillingImage();
    if (gunVisual) gunVisual->VisualProgess();
  }
}

void EnergoGun::PressFire() {
  MnPr_OnlineFirst* m = Manager();
  // Counter values 0 to 19 give twenty shots that fill one cell each, with no accuracy, double-hit
  // or destroy roll.
  if (freeShots_Counter < freeShots) {
    ++freeShots_Counter;
    if (m) m->Filling_BlockCells(1);
    Calc_CostOneFilling();
  } else {
    if (!Check_Accuracy()) {
      if (!animatorStop) {
        if (targetState) targetState->SetTrigger("Miss");
        Sound("Online_Miss");
      }
      return;
    }
    // Rolled before filling, because the check needs at least two cells still empty.
    const int n = Check_DoubleHit();
    if (m) m->Filling_BlockCells(n);
    Calc_CostOneFilling();
    Check_Destroy();
  }
  if (shotAnimation && m && m->blockCells) shotAnimation->SetTarget(m->blockCells->allFillingCellsInBlock);
  Sound("Online_Impulse");
}

// A second failed roll in a row counts as a hit. At a chance of 0.5 about one shot in three
// misses, not one in two.
bool EnergoGun::Check_Accuracy() {
  if (Roll(accuracy_chance)) {
    numberMissesRow = 0;
    return true;
  }
  ++numberMissesRow;
  if (numberMissesRow >= 2) {
    numberMissesRow = 0;
    return true;
  }
  return false;
}

int EnergoGun::Check_DoubleHit() {
  const bool roll = Roll(doubleHit_chance);
  MnPr_OnlineFirst* m = Manager();
  const int32_t filled = m && m->blockCells ? m->blockCells->allFillingCellsInBlock : 0;
  return roll && BlockCells::allCells_qua - filled > 1 ? 2 : 1;
}

void EnergoGun::Check_Destroy() {
  if (!Roll(destroy_chance) || lvl_gun <= 1) return;
  MnPr_OnlineFirst* m = Manager();
  const int32_t next = std::min(m && m->blockCells ? m->blockCells->allFillingCellsInBlock : 0, BlockCells::allCells_qua - 1);
  // The gun loses as many levels as the next cell has atoms, but stays at 1 or above: level 5 less
  // 8 gives 1.
  IncLvlGun(-BlockCells::atomsInOneCell[static_cast<std::size_t>(std::max(next, 0))]);
  CalcGunSpeed();
  if (upgradeGun) {
    upgradeGun->Base_Calc_Gun_LVL();
    if (upgradeGun->upPanel) upgradeGun->upPanel->AppointText_GunLvl();
  }
  if (gunDamage_AnimGO) gunDamage_AnimGO->SetActive(true);
  if (!Engine::PlayerPrefs::HasKey("OpenWarningDamage")) {
    if (gunVisual) gunVisual->OpenDestroyWarninPanel();
    Engine::PlayerPrefs::SetFlag("OpenWarningDamage");
  }
  if (m) m->ChecKBeacon();
  Sound("Online_Damage");
}

float EnergoGun::CheckToCritChanceAndPower() {
  critHit = false;
  if (Roll(crit_chance)) {
    critHit = true;
    return crit_power + 1.0f;
  }
  return 1.0f;
}

void EnergoGun::IncLvlGun(int sum) {
  // Added in 64 bits so that a large gain stops at INT32_MAX instead of overflowing. Speed is left
  // to the caller.
  const int64_t next = static_cast<int64_t>(lvl_gun) + sum;
  lvl_gun = next < 2 ? 1 : static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX));
  if (gunVisual) gunVisual->AppointText_AllUniver();
}

void EnergoGun::UpLvlGun(int sum) {
  IncLvlGun(sum);
  CalcGunSpeed();
}

// Kind 3 alone brings its own factor: at upgrade level 5 and step 0.2 the power is 2.5 * (1 + 1) =
// 5, which a crit turns into a multiplier of 6.
void EnergoGun::UpCritPower() {
  const ElectronBullet& b = AllBulletsList::Now();
  const float factor = b.num == 3 ? b.critPower : 1.0f;
  const float step = upgradeGun ? upgradeGun->crit_Power_changeToLvl : 0.2f;
  const int32_t lvl = upgradeGun ? upgradeGun->crit_Power_CurrentLVL : 0;
  crit_power = factor * (step * static_cast<float>(lvl) + 1.0f);
}

void EnergoGun::Reset_Progress() {
  progress_current = 0.0;
  Calc_CostOneFilling();
  if (gunVisual) gunVisual->VisualProgess();
  MnPr_OnlineFirst* m = Manager();
  if (shotAnimation && m && m->blockCells) shotAnimation->SetTarget(m->blockCells->allFillingCellsInBlock);
  // The button comes last because it compares the zeroed charge with the new cost.
  if (gunVisual) gunVisual->FireInteractableStatuc();
}

void EnergoGun::GetPrestige() {
  if (upgradeGun) upgradeGun->GetPretsige();
  Reset_Progress();
}

void EnergoGun::ResetStatics() {
  critHit = false;
  animatorStop = false;
}
