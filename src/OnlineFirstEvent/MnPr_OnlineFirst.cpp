/*
 * Drives the gun event from load to save. StartBlock hands the stored record to the parts and
 * starts them, Step advances hiring and prestige on the fixed step, and hits arrive through
 * Filling_BlockCells. A block's progress turns into MeV and rating points in
 * AddMevAndMevPlus_Rate, called on collecting, on moving to the next block and on a visual change;
 * on those paths the credit runs before the block is touched, because it reads the block's
 * progress fields. Scores and the eventWork and playerInRate flags are static and shared with
 * other classes.
 */
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"

#include <algorithm>
#include <cstdint>

#include "Audio_Particles/SoundsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Math-Text-UI/Calc.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/LeaderBoardPanel.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/ElectronBullet/AllBulletsList.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/EnergoGunVisual.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"
#include "OnlineFirstEvent/Main_OnlineFirstPanel.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60sec.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"

namespace {
void Sound(const char* key, bool play) {
  if (SoundsManager::instance) SoundsManager::instance->Play(key, play);
}
constexpr const char* kLowAntimatterKey = "LohProtonAttention";
}  // namespace

// Returns a reference, so clearing the result in EndEvent_ResetData empties the save manager's own
// text; the member string serves only when the hub or its save is absent.
std::string& MnPr_OnlineFirst::StoredText() {
  if (LnObj::sin && LnObj::sin->save) return LnObj::sin->save->SVM.saveOnlineFirst;
  return saveOnlineFirst;
}

void MnPr_OnlineFirst::StartBlock() {
  if (!server) server = scene().FindObjectOfType<GetPaleyerDatasInServer>(true);
  timerToSendSerever = 2.0f;
  eventWork = true;
  gameObject()->SetActive(true);
  // The record is handed out before the parts start, because they check and derive from loaded
  // fields: prestige->StartBlock, for one, repairs its multipliers and looks up bonus values by
  // level.
  LoadData();
  if (rwrdx5) rwrdx5->StartBlock();
  if (offlineProgressBoost) offlineProgressBoost->StartBlock();
  if (LnObj::sin && LnObj::sin->dataOnlineFirst) LnObj::sin->dataOnlineFirst->StartBlock();
  if (prestige) prestige->StartBlock();
  if (allBulets) allBulets->StartBlock();
  if (legendaryUps) legendaryUps->StartBlock();
  if (mainPanel && mainPanel->gunVis) mainPanel->gunVis->gun = gun;
  if (gun) gun->StartBlock();
  if (blockCells) blockCells->StartBlock();
  if (rwrdBonus) rwrdBonus->StartBlock();
  if (playerInRate && server) server->GetTopAround_Player();
  ChecKBeacon();
  if (BlockCells::visualOption == 0) {
    ChooseNewVisualOption_0();
  } else if (BlockCells::visualOption == 1) {
    ChooseNewVisualOption_1();
  }
  // Taken after the parts have started, since CalcSpeed depends on the atoms filled, the block
  // level and the prestige bonus. GetOfflinePrestigeBonus later multiplies the time away by it.
  if (prestige) PrestigeOnlineFirst::startSpeed_Offline = prestige->CalcSpeed();
}

void MnPr_OnlineFirst::LoadData() {
  saveDataOnlineFirst = SaveData_OnlineFirst::FromJson(StoredText());
  saveDataOnlineFirst.GiveOutData(*this);
}

std::string MnPr_OnlineFirst::SaveData() {
  // Until StartBlock has set eventWork, the live fields may not hold the loaded record, so the
  // stored text is returned rather than collecting from them.
  if (!eventWork) return StoredText();
  saveDataOnlineFirst.CollectData(*this);
  return saveDataOnlineFirst.ToJson();
}

void MnPr_OnlineFirst::EndEvent_ResetData() {
  // Lowered first, so that from here on SaveData returns the stored text, which is emptied below,
  // and does not collect the old run's values again. LoadData then hands out a record parsed from
  // the empty text, and the parts below restart on it.
  eventWork = false;
  gameObject()->SetActive(false);
  StoredText().clear();
  saveOnlineFirst.clear();
  LoadData();
  if (LnObj::sin && LnObj::sin->dataOnlineFirst) LnObj::sin->dataOnlineFirst->StartBlock();
  if (allBulets) allBulets->StartBlock();
  if (legendaryUps) legendaryUps->StartBlock();
  if (mainPanel && mainPanel->gunVis) mainPanel->gunVis->gun = gun;
  if (gun) gun->StartBlock();
  if (blockCells) blockCells->StartBlock();
  if (rwrdBonus) rwrdBonus->StartBlock();
  if (LnObj::sin && LnObj::sin->transitionTo && DataBaseOnlineFirst::locationOpen) LnObj::sin->transitionTo->GoToMainScene();
}

void MnPr_OnlineFirst::FixedUpdate() { Step(Engine::Time::fixedDeltaTime); }

void MnPr_OnlineFirst::Step(float dt) {
  if (gun) gun->HireScientistProgress(dt);
  uiUpdateTimer += dt;
  if (uiUpdateTimer >= uiUpdateInterval) {
    // The time really accumulated is passed on, not the nominal interval, so no prestige time is
    // lost to rounding: with steps of 0.02 s the thirteenth brings the timer to 0.26, and 0.26 s
    // are credited.
    if (prestige) prestige->CalcCurrentPerstige(uiUpdateTimer);
    uiUpdateTimer = 0.0f;
  }
  // Only counts up here; Rate_LeaderBord compares it with the sending interval and restarts it.
  timerToSendSerever += dt;
}

void MnPr_OnlineFirst::Filling_BlockCells(int count) {
  if (count < 1 || !blockCells) return;
  for (int i = 0; i < count; ++i) {
    // The cell being filled; past the end the last cell stands in.
    const auto& atoms = BlockCells::atomsInOneCell;
    const int32_t n = std::clamp(blockCells->allFillingCellsInBlock, 0, static_cast<int32_t>(atoms.size()) - 1);
    const int32_t a = atoms[static_cast<std::size_t>(n)];
    // The price is worked out afresh for each hit, so a bullet switched by the branch below
    // already sets the price of the next hit in the same call. An impulse cost of 2 on a cell of
    // 12 atoms takes 24 antimatter.
    const float c = AllBulletsList::Now().impulseCost * static_cast<float>(a);
    MnPr* main = LnObj::sin ? LnObj::sin->mnPr : nullptr;
    const float antimatter = main ? main->antimatterScore : 0.0f;
    // A hit that cannot be paid for takes no antimatter and still fills the cell below; what
    // changes is the bullet. With no main manager the antimatter counts as 0, so a positive price
    // ends up here too.
    if (antimatter < c) {
      if (allBulets) {
        allBulets->CoomonBullet();
      } else {
        AllBulletsList::bulletNow = &AllBulletsList::standart_Bullet;
      }
      // The stored flag limits the warning to one showing across runs. It also matters because the
      // open call is a toggle: a second one would hide a warning still on screen.
      if (!Engine::PlayerPrefs::HasKey(kLowAntimatterKey)) {
        if (OpenClose_OnlineFirst_Panel::instance) OpenClose_OnlineFirst_Panel::instance->Open_LohProtonInfo_Panel();
        Engine::PlayerPrefs::SetFlag(kLowAntimatterKey);
      }
    } else if (LnObj::sin) {
      LnObj::sin->Antimater_Inc(-c);
    }
    // Rolled before the sound line, which reads EnergoGun::critHit; the returned factor scales the
    // random fill amount.
    const float k = gun ? gun->CheckToCritChanceAndPower() : 1.0f;
    Sound("Online_Crit", DataBaseOnlineFirst::locationOpen && EnergoGun::critHit);
    const float r = Engine::Random::Range(blockCells->min, blockCells->max);
    blockCells->Fill_Cell(k * r);
    // Hits left over once the block is full are dropped before they cost antimatter.
    if (!BlockCells::emptyCells) break;
  }
}

// Credits the block's progress without clearing it, so a caller must reset or advance the block
// afterwards or the same progress counts again. The legendary bonus goes into MeV but not into the
// rating. Rate_LeaderBord comes last because it tests the score that MevPlus_Increase has just
// raised.
void MnPr_OnlineFirst::AddMevAndMevPlus_Rate() {
  if (!blockCells) return;
  Mev_Increese(blockCells->progress_Mev + blockCells->progress_LegendaryBonus_Mev);
  MevPlus_Increase(blockCells->progress_Rate);
  Rate_LeaderBord(blockCells->progress_Rate);
}

// Takes negative amounts as well: PrestigeUpgrade passes -score_Mev to bring the balance to 0.
// Going through here keeps the text, the beacons and the listeners of mevchange_Event in step with
// the score.
void MnPr_OnlineFirst::Mev_Increese(double x) {
  score_Mev += x;
  if (mainPanel) mainPanel->AppointText_Mev();
  ChecKBeacon();
  EventMaster::mevchange_Event.Raise();
}

void MnPr_OnlineFirst::MevPlus_Increase(float x) {
  score_MevPlus += static_cast<double>(x);
  if (mainPanel) mainPanel->AppointText_Rate();
}

void MnPr_OnlineFirst::Rate_LeaderBord(float p) {
  // Entering the rating happens once: the flag stays set, and the first score at or above the
  // minimum is sent at once, without waiting for the timer.
  if (!playerInRate && score_MevPlus >= static_cast<double>(DataBaseOnlineFirst::minRateScore)) {
    playerInRate = true;
    if (server) server->SendScoreBttn1(true);
  }
  if (!(p > 0.0f) || !LeaderBoardPanel::thisPalyer) return;
  // The interval is 2 s with the event's location open and 20 s otherwise. With the timer at 5 s,
  // an open location passes true for a rated player and restarts the timer; a closed one passes
  // false and the timer runs on.
  const float T = DataBaseOnlineFirst::locationOpen ? timerToSendSerever_Base : timerToSendSerever_Base_NoLocation;
  if (server) server->SendScoreBttn1(playerInRate && timerToSendSerever > T);
  if (timerToSendSerever > T) timerToSendSerever = 0.0f;
}

void MnPr_OnlineFirst::GetAllMeVsAndClearCells() {
  // Collecting from a block without MeV does nothing, so no animation or sound plays for an empty
  // press.
  if (!blockCells || !(blockCells->progress_Mev > 0.0)) return;
  AddMevAndMevPlus_Rate();
  blockCells->FillingCellAfterChangeVisual();
  blockCells->ResetValue();
  if (gun) gun->Reset_Progress();
  if (getMeV_AnimGO) getMeV_AnimGO->SetActive(true);
  Sound("Online_GetMEVS", DataBaseOnlineFirst::locationOpen);
}

void MnPr_OnlineFirst::NextBlock() {
  if (!blockCells) return;
  if (blockCells->progress_Mev > 0.0 && getMeV_AnimGO) getMeV_AnimGO->SetActive(true);
  // Must precede blockCells->NextBlock, which moves on from the block whose progress is being
  // credited. Unlike collecting, this path continues with zero progress.
  AddMevAndMevPlus_Rate();
  blockCells->NextBlock();
  if (gun) gun->Reset_Progress();
  // The block level is a factor of the prestige speed, so the cached speed is recomputed after the
  // block has advanced.
  if (prestige) prestige->CalcPrestigeSpeed();
  if (elementUP_AnimGO) elementUP_AnimGO->SetActive(true);
  Sound("Online_ElementUP", DataBaseOnlineFirst::locationOpen);
}

void MnPr_OnlineFirst::FireGun_Start() {
  // A shot needs an empty cell and a full charge. Charge above the cost is not carried over: with
  // 12 gathered against a cost of 10, the next shot starts again from 0.
  if (!gun || !BlockCells::emptyCells || gun->progress_current < gun->progress_cost_Now) return;
  gun->progress_current = 0.0;
  gun->PressFire();
  if (gun->gunVisual) gun->gunVisual->FireInteractableStatuc();
}

void MnPr_OnlineFirst::ChooseNewVisualOption_0() {
  AddMevAndMevPlus_Rate();
  if (blockCells) blockCells->ChooseVisual(0);
  if (gun) gun->ChooseVisual();
}

void MnPr_OnlineFirst::ChooseNewVisualOption_1() {
  AddMevAndMevPlus_Rate();
  if (blockCells) blockCells->ChooseVisual(1);
  if (gun) gun->ChooseVisual();
  // Having picked this visual, the player need not be shown the choice again: GetPrestigeSpeed
  // opens the visual-type panel only while this flag is false.
  saveDataOnlineFirst.showVisualPanel = true;
}

void MnPr_OnlineFirst::ChecKBeacon() {
  if (mainPanel && mainPanel->scientistBeacon_GO && legendaryUps) {
    const OnlineFirstLegendary& s = *legendaryUps;
    // Lit when at least one upgrade is both affordable and below its top level; the level test
    // keeps a finished track from lighting the beacon however much MeV there is.
    const bool any = (s.rate_Cost_Mev <= score_Mev && s.rate_Lvl < s.rate_MaxLvl) ||
                     (s.upCell_Cost_Mev <= score_Mev && s.upCell_Lvl < s.upCell_MaxLvl) ||
                     (s.moreMev_Cost_Mev <= score_Mev && s.moreMev_Lvl < s.moreMev_MaxLvl);
    mainPanel->scientistBeacon_GO->SetActive(any);
  }
  if (mainPanel && mainPanel->upGun_Beacon_GO && gun && gun->upgradeGun) {
    const UpgradeGun& u = *gun->upgradeGun;
    const bool any = (u.gun_lvl_costNow <= score_Mev && gun->lvl_gun < u.gun_lvl_maxLvl) ||
                     (u.crit_Chance_costNow <= score_Mev && u.crit_Chance_CurrentLVL < u.crit_Chance_maxLvl) ||
                     (u.crit_Power_costNow <= score_Mev && u.crit_Power_CurrentLVL < u.crit_Power_maxLvl) ||
                     (u.doubleHit_costNow <= score_Mev && u.doubleHit_CurrentLVL < u.doubleHit_maxLvl) ||
                     (u.accuracy_costNow <= score_Mev && u.accuracy_CurrentLVL < u.accuracy_maxLvl) ||
                     (u.destroy_costNow <= score_Mev && u.destroy_CurrentLVL < u.destroy_maxLvl);
    mainPanel->upGun_Beacon_GO->SetActive(any);
  }
}

void MnPr_OnlineFirst::GetPrestigeSpeed() {
  // The points are cashed into the multiplier before PrestigeUpgrade starts the other parts over.
  if (prestige) prestige->GetPrestigeSpeed();
  PrestigeUpgrade();
}

void MnPr_OnlineFirst::GetPrestigeMeV() {
  if (prestige) prestige->GetPrestigeMeV();
  PrestigeUpgrade();
}

void MnPr_OnlineFirst::PrestigeUpgrade() {
  if (legendaryUps) legendaryUps->GetPrestige();
  if (blockCells) blockCells->GetPrestige();
  if (gun) gun->GetPrestige();
  // Spends the whole MeV balance; the rating score score_MevPlus is left as it is.
  Mev_Increese(-score_Mev);
  // This call toggles, so it closes the prestige panel from which the player has just confirmed.
  if (OpenClose_OnlineFirst_Panel::instance) OpenClose_OnlineFirst_Panel::instance->Open_Prestige_Panel();
  Sound("Online_Prestige", DataBaseOnlineFirst::locationOpen);
}

void MnPr_OnlineFirst::ResetStatics() {
  eventWork = false;
  playerInRate = false;
  score_Mev = 0.0;
  score_MevPlus = 0.0;
}
