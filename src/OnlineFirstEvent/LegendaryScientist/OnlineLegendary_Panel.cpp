/*
 * Draws the scientist's panel from the counts, prices and totals that OnlineFirstLegendary has
 * already stored; it takes no payment itself. Opening the panel finds the scientist, draws
 * everything once and then follows MeV changes until the panel closes. Those changes refresh the
 * hire progress and the balance here, while the upgrade rows are redrawn by the scientist's own
 * pricing. The quant lock and the buy-amount choice are static, so both outlast a closing of the
 * panel.
 */
#include "OnlineFirstEvent/LegendaryScientist/OnlineLegendary_Panel.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "Math-Text-UI/UiManager.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Visual/ChooseQuanityToBy.h"
#include "OnlineFirstEvent/Visual/UpGunBlockVis.h"

// ---- a row --------------------------------------------------------------------------------------

void OnlineLegendaryUP_Block::StartAppoints1(int lvlNow, int lvlMax, int valueNow, int valueAfter, int quaLvlUps,
                                             double costMevs, int costQuant) {
  UpGunBlockVis::AppointLevels(lvl_Now_Max_Text, lvlToUp_Text, lvlNow, lvlMax, quaLvlUps);
  // At the top level there is no next value, so the current one stands alone.
  if (lvlNow == lvlMax) {
    TXTForm::FormStr(value_Now_AfterUp_PlusLVLUP_Text, static_cast<double>(valueNow));
  } else if (value_Now_AfterUp_PlusLVLUP_Text) {
    value_Now_AfterUp_PlusLVLUP_Text->text = std::to_string(valueNow) + "->" + std::to_string(valueAfter);
  }
  // At the top level the priced cost is 0, so this flag is what tells the buttons that nothing is
  // left to buy.
  CheckBttn_Mev(lvlNow >= lvlMax, costMevs);
  CheckBttn_Quant(lvlNow >= lvlMax, static_cast<double>(costQuant));
}

void OnlineLegendaryUP_Block::StartAppoints2(int lvlNow, int lvlMax, float valueNow, float valueAfter, int quaLvlUps,
                                             double costMevs, int costQuant) {
  UpGunBlockVis::AppointLevels(lvl_Now_Max_Text, lvlToUp_Text, lvlNow, lvlMax, quaLvlUps);
  if (lvlNow == lvlMax) {
    UpGunBlockVis::AppointTopPercent(value_Now_AfterUp_PlusLVLUP_Text, valueNow);
  } else if (value_Now_AfterUp_PlusLVLUP_Text) {
    // A rate level adds 0.001, a tenth of a percent, which whole percents would hide: 0.005 and
    // 0.006 read 0.5%->0.6%.
    value_Now_AfterUp_PlusLVLUP_Text->text = UpGunBlockVis::Fixed(static_cast<double>(valueNow * 100.0f), 1) +
                                             "%->" +
                                             UpGunBlockVis::Fixed(static_cast<double>(valueAfter * 100.0f), 1) + "%";
  }
  CheckBttn_Mev(lvlNow >= lvlMax, costMevs);
  CheckBttn_Quant(lvlNow >= lvlMax, static_cast<double>(costQuant));
}

void OnlineLegendaryUP_Block::StartAppoints3(int lvlNow, int lvlMax, float valueNow, float valueAfter, int quaLvlUps,
                                             double costMevs, int costQuant) {
  UpGunBlockVis::AppointLevels(lvl_Now_Max_Text, lvlToUp_Text, lvlNow, lvlMax, quaLvlUps);
  if (lvlNow == lvlMax) {
    UpGunBlockVis::AppointTopPercent(value_Now_AfterUp_PlusLVLUP_Text, valueNow);
  } else if (value_Now_AfterUp_PlusLVLUP_Text) {
    // The upgrades drawn this way grow by 0.05 or 0.5 a level, so whole percents show each step:
    // 0.25 and 0.3 read 25%->30%.
    value_Now_AfterUp_PlusLVLUP_Text->text = UpGunBlockVis::Grouped(static_cast<double>(valueNow * 100.0f)) + "%->" +
                                             UpGunBlockVis::Grouped(static_cast<double>(valueAfter * 100.0f)) + "%";
  }
  CheckBttn_Mev(lvlNow >= lvlMax, costMevs);
  CheckBttn_Quant(lvlNow >= lvlMax, static_cast<double>(costQuant));
}

void OnlineLegendaryUP_Block::CheckBttn_Mev(bool maxLvlAchive, double costMev) {
  UpGunBlockVis::AppointMevButton(upForMev, costUP_Text, maxLvlAchive, costMev);
}

void OnlineLegendaryUP_Block::CheckBttn_Quant(bool maxLvlAchive, double costQuants) {
  UpGunBlockVis::AppointQuantButton(upForQuants, costQuants_Text, maxLvlAchive, costQuants,
                                    OnlineLegendary_Panel::lockQuantBttn);
  // Redrawn along with the button, so the row's lock mark follows the flag whenever the quant
  // buttons are refreshed.
  LockStatus();
}

void OnlineLegendaryUP_Block::LockStatus() {
  if (lockStatYes) lockStatYes->SetActive(OnlineLegendary_Panel::lockQuantBttn);
}

// ---- the panel ----------------------------------------------------------------------------------

namespace {
// Taken from the constant that the hire itself checks, so the progress shown and the sale agree on
// the price.
constexpr double kHirePrice = OnlineFirstLegendary::costLegendary;
// Above this the hire progress writes its MeV in the short forms.
constexpr double kHireTextSwitch = 1e8;
}  // namespace

void OnlineLegendary_Panel::OnEnable() {
  // A scientist assigned beforehand is kept. If none is found, the rows are left undrawn but the
  // hire view still works.
  if (!legendaryUpsData && LnObj::sin && LnObj::sin->mnPr_Online1)
    legendaryUpsData = LnObj::sin->mnPr_Online1->legendaryUps;
  CheckAllQuantBttn();
  PanelControl();
  AppointDatas();
  AppointAllCells(legendaryUpsData);
  // Paired with the removal in OnDisable, so a closed panel is not redrawn and reopening does not
  // subscribe twice.
  EventMaster::mevchange_Event.Add(this, &OnlineLegendary_Panel::AppointDatas);
}

void OnlineLegendary_Panel::OnDisable() {
  EventMaster::mevchange_Event.Remove(this, &OnlineLegendary_Panel::AppointDatas);
}

void OnlineLegendary_Panel::CheckAllQuantBttn() {
  if (const OnlineFirstLegendary* s = legendaryUpsData) {
    upCell.CheckBttn_Quant(s->upCell_Lvl >= s->upCell_MaxLvl, s->upCell_Cost_Quant);
    moreMev.CheckBttn_Quant(s->moreMev_Lvl >= s->moreMev_MaxLvl, s->moreMev_Cost_Quant);
    rate.CheckBttn_Quant(s->rate_Lvl >= s->rate_MaxLvl, s->rate_Cost_Quant);
  }
  LockOpen();
}

void OnlineLegendary_Panel::PanelControl() {
  const bool hired = OnlineFirstLegendary::legendaryOpen;
  if (hirePanel) hirePanel->SetActive(!hired);
  if (upgradePanel) upgradePanel->SetActive(hired);
}

void OnlineLegendary_Panel::AppointDatas() {
  if (!OnlineFirstLegendary::legendaryOpen) {
    const double mev = MnPr_OnlineFirst::score_Mev;
    TXTForm::FormStringTwoValue(accsesCostTxt, kHirePrice, mev, kHireTextSwitch);
    // 125 MeV of 500 gives 25%. From 100% on, the MeV button takes the place of the quant one, and
    // the percent is held at 100 however large the balance is.
    float percent = static_cast<float>(mev) / static_cast<float>(kHirePrice) * 100.0f;
    const bool affordable = percent >= 100.0f;
    if (buyEnter) buyEnter->SetActive(affordable);
    if (buyQuants) buyQuants->SetActive(!affordable);
    if (affordable) percent = 100.0f;
    TXTForm::Percent(progressPercent, static_cast<double>(percent), "%", '>');
    UiManager::FillingImage(fillingImg, mev, kHirePrice);
  }
  ApppointMeVScore();
}

void OnlineLegendary_Panel::AppointAllCells(OnlineFirstLegendary* legendUpVal) {
  if (!legendUpVal) return;
  const OnlineFirstLegendary& s = *legendUpVal;
  upCell.StartAppoints3(s.upCell_Lvl, s.upCell_MaxLvl, s.upCell_TotalBonus,
                        s.upCell_TotalBonus + s.upCell_BonusForLvl * static_cast<float>(s.upCell_quaToLvlUp),
                        s.upCell_quaToLvlUp, s.upCell_Cost_Mev, s.upCell_Cost_Quant);
  moreMev.StartAppoints3(s.moreMev_Lvl, s.moreMev_MaxLvl, s.moreMev_TotalBonus,
                         s.moreMev_TotalBonus + s.moreMev_BonusForLvl * static_cast<float>(s.moreMev_quaToLvlUp),
                         s.moreMev_quaToLvlUp, s.moreMev_Cost_Mev, s.moreMev_Cost_Quant);
  rate.StartAppoints2(s.rate_Lvl, s.rate_MaxLvl, s.rate_TotalBonus,
                      s.rate_TotalBonus + s.rate_BonusForLvl * static_cast<float>(s.rate_quaToLvlUp),
                      s.rate_quaToLvlUp, s.rate_Cost_Mev, s.rate_Cost_Quant);
}

void OnlineLegendary_Panel::ApppointMeVScore() { TXTForm::FormStrFloat(scoreMev_Txt, MnPr_OnlineFirst::score_Mev); }

// Refreshes the buttons and their costs from the stored prices; the level and bonus texts stay as
// they are.
void OnlineLegendary_Panel::CheckBttnStatus() {
  const OnlineFirstLegendary* s = legendaryUpsData;
  if (!s) return;
  upCell.CheckBttn_Mev(s->upCell_Lvl >= s->upCell_MaxLvl, s->upCell_Cost_Mev);
  upCell.CheckBttn_Quant(s->upCell_Lvl >= s->upCell_MaxLvl, s->upCell_Cost_Quant);
  moreMev.CheckBttn_Mev(s->moreMev_Lvl >= s->moreMev_MaxLvl, s->moreMev_Cost_Mev);
  moreMev.CheckBttn_Quant(s->moreMev_Lvl >= s->moreMev_MaxLvl, s->moreMev_Cost_Quant);
  rate.CheckBttn_Mev(s->rate_Lvl >= s->rate_MaxLvl, s->rate_Cost_Mev);
  rate.CheckBttn_Quant(s->rate_Lvl >= s->rate_MaxLvl, s->rate_Cost_Quant);
}

// Changes the scientist's static choice but reprices nothing; ChooseLvlQuaTOUps, which holds the
// same table, calls this and then reprices. Called alone, it leaves the old offers in place until
// the next repricing.
void OnlineLegendary_Panel::ChooseQuanityToBy(int value) {
  // The control passes the option it shows; anything else is not one of ours.
  switch (value) {
    case 0:
      OnlineFirstLegendary::option_Up = 1;
      OnlineFirstLegendary::qua_Lvl_Up = 10;
      break;
    case 1:
      OnlineFirstLegendary::option_Up = 2;
      OnlineFirstLegendary::qua_Lvl_Up = OnlineFirstLegendary::maxLvl_Up;
      break;
    case 2:
      OnlineFirstLegendary::option_Up = 0;
      OnlineFirstLegendary::qua_Lvl_Up = 1;
      break;
    default:
      Engine::Debug::LogWarning("OnlineLegendary_Panel: unknown buy amount " + std::to_string(value));
      return;
  }
  // The highlight follows the new option, not the value passed in: 0 comes in and option 1 lights
  // up.
  if (chooseQuaToBy_Univers) chooseQuaToBy_Univers->On_Off_Glows(OnlineFirstLegendary::option_Up);
}

void OnlineLegendary_Panel::Choose_QuaToBy(int val) {
  if (chooseQuaToBy_Univers) chooseQuaToBy_Univers->On_Off_Glows(val);
}

void OnlineLegendary_Panel::LockQuantBttn() {
  // Flipped before the calls below, which read it for the lock icons and for the quant buttons of
  // the rows.
  lockQuantBttn = !lockQuantBttn;
  LockOpen();
  CheckAllQuantBttn();
}

void OnlineLegendary_Panel::LockOpen() {
  if (lockCloseIcon) lockCloseIcon->SetActive(lockQuantBttn);
  if (lockOpenIcon) lockOpenIcon->SetActive(!lockQuantBttn);
}

// Takes no payment and does not set the hired flag; it redraws by that flag, so the hire must be
// recorded first.
void OnlineLegendary_Panel::HireLegendary() {
  PanelControl();
  AppointAllCells(legendaryUpsData);
}
