/*
 * Fills one upgrade row of the gun panel. Each StartAppoints variant writes the level texts, then
 * the effect in its own number form, then passes the prices to the two button checks. The static
 * helpers take their widgets as arguments and keep no state, so other rows can use them. What the
 * buttons show depends on the MeV score and the panel's quant lock at the moment of the call, so
 * the checks must run again when either changes. Missing widgets are tolerated, so a row may leave
 * some out.
 */
#include "OnlineFirstEvent/Visual/UpGunBlockVis.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/NumberPattern.h"
#include "Math-Text-UI/NumberStyles.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/Gun/UpgradeGunPanel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"

// The number is formed in a local buffer and returned as a string of its own, so nothing handed
// back refers to that buffer. 12.5 with two decimals gives "12.50".
std::string UpGunBlockVis::Fixed(double value, int decimals) {
  NumberText out;
  return std::string(NumberPattern::FixedPoint(out, value, decimals, NumberStyle::Fixed()));
}

// No decimals, and separators as the device writes them, so the text is for display only and
// should not be parsed or compared.
std::string UpGunBlockVis::Grouped(double value) {
  NumberText out;
  return std::string(NumberPattern::Number(out, value, 0, NumberStyle::Device()));
}

void UpGunBlockVis::AppointLevels(Engine::Text* lvlText, Engine::Text* countText, int lvlNow, int lvlMax,
                                  int quaLvlUps) {
  // At the top there is nothing to buy, so the count text is emptied rather than left showing the
  // previous "+n lv".
  if (lvlNow == lvlMax) {
    if (lvlText) lvlText->text = "MAX";
    if (countText) countText->text.clear();
    return;
  }
  // The top level is passed before the current one; swapping them would reverse the text.
  TXTForm::FormStringTwoValue(lvlText, lvlMax, lvlNow);
  if (countText) countText->text = "+" + std::to_string(quaLvlUps) + " lv";
}

// The value arrives as a fraction: 0.25 is shown as 25 with a plus sign and a percent sign.
void UpGunBlockVis::AppointTopPercent(Engine::Text* valueText, float valueNow) {
  TXTForm::FormStrFloat(valueText, static_cast<double>(valueNow * 100.0f), '+', " %");
}

void UpGunBlockVis::AppointMevButton(Engine::Button* button, Engine::Text* price, bool maxLvlAchive,
                                     double costMev) {
  // Leaves before the price is looked at, so callers may pass any cost for a row at its top level.
  if (maxLvlAchive) {
    if (button) button->interactable = false;
    if (price) price->text = "MAX";
    return;
  }
  // A price equal to the score can still be paid: with 500 MeV a cost of 500 leaves the button on
  // and 501 turns it off.
  if (button) button->interactable = costMev <= MnPr_OnlineFirst::score_Mev;
  TXTForm::FormStr_Double(price, costMev);
}

// The lock comes in as an argument instead of being read here, so a panel with a lock of its own
// can use the same helper.
void UpGunBlockVis::AppointQuantButton(Engine::Button* button, Engine::Text* price, bool maxLvlAchive,
                                       double costQuants, bool locked) {
  if (maxLvlAchive) {
    if (button) button->interactable = false;
    if (price) price->text = "MAX";
    return;
  }
  // Too few quants still leaves it on: the purchase then opens the shop.
  if (button) button->interactable = !locked;
  // The price is written even while the button is locked, so the player can see the cost.
  TXTForm::FormStr(price, costQuants);
}

// Below the top, 12 and 15 give "12->15"; at the top only the current value is shown and
// valueAfter goes unused.
void UpGunBlockVis::StartAppoints1(int lvlNow, int lvlMax, int valueNow, int valueAfter, int quaLvlUps,
                                   double costMevs, int costQuant) {
  AppointLevels(lvl_Now_Max_Text, lvlToUp_Text, lvlNow, lvlMax, quaLvlUps);
  if (lvlNow == lvlMax) {
    TXTForm::FormStr(value_Now_AfterUp_PlusLVLUP_Text, static_cast<double>(valueNow));
  } else if (value_Now_AfterUp_PlusLVLUP_Text) {
    value_Now_AfterUp_PlusLVLUP_Text->text = std::to_string(valueNow) + "->" + std::to_string(valueAfter);
  }
  CheckBttn_Mev(lvlNow >= lvlMax, costMevs);
  CheckBttn_Quant(lvlNow >= lvlMax, static_cast<double>(costQuant));
}

// Same flow as StartAppoints1 for fractions: 0.125 and 0.15 give "12.50%->15.00". Two decimals
// keep small steps visible that whole percents would hide.
void UpGunBlockVis::StartAppoints2(int lvlNow, int lvlMax, float valueNow, float valueAfter, int quaLvlUps,
                                   double costMevs, int costQuant) {
  AppointLevels(lvl_Now_Max_Text, lvlToUp_Text, lvlNow, lvlMax, quaLvlUps);
  if (lvlNow == lvlMax) {
    AppointTopPercent(value_Now_AfterUp_PlusLVLUP_Text, valueNow);
  } else if (value_Now_AfterUp_PlusLVLUP_Text) {
    value_Now_AfterUp_PlusLVLUP_Text->text = Fixed(static_cast<double>(valueNow * 100.0f), 2) + "%->" +
                                             Fixed(static_cast<double>(valueAfter * 100.0f), 2);
  }
  CheckBttn_Mev(lvlNow >= lvlMax, costMevs);
  CheckBttn_Quant(lvlNow >= lvlMax, static_cast<double>(costQuant));
}

// For large fractions: 1.5 and 2 give "150%->200", with the device's grouping from a thousand up.
void UpGunBlockVis::StartAppoints3(int lvlNow, int lvlMax, float valueNow, float valueAfter, int quaLvlUps,
                                   double costMevs, int costQuant) {
  AppointLevels(lvl_Now_Max_Text, lvlToUp_Text, lvlNow, lvlMax, quaLvlUps);
  if (lvlNow == lvlMax) {
    AppointTopPercent(value_Now_AfterUp_PlusLVLUP_Text, valueNow);
  } else if (value_Now_AfterUp_PlusLVLUP_Text) {
    value_Now_AfterUp_PlusLVLUP_Text->text = Grouped(static_cast<double>(valueNow * 100.0f)) + "%->" +
                                             Grouped(static_cast<double>(valueAfter * 100.0f));
  }
  CheckBttn_Mev(lvlNow >= lvlMax, costMevs);
  CheckBttn_Quant(lvlNow >= lvlMax, static_cast<double>(costQuant));
}

void UpGunBlockVis::CheckBttn_Mev(bool maxLvlAchive, double costMev) {
  AppointMevButton(upForMev, costUP_Text, maxLvlAchive, costMev);
}

void UpGunBlockVis::CheckBttn_Quant(bool maxLvlAchive, double costQuants) {
  // The button and the lock mark are updated from the same flag in one go, so they cannot disagree
  // after this call.
  AppointQuantButton(upForQuants, costQuants_Text, maxLvlAchive, costQuants, UpgradeGunPanel::lockQuantBttn);
  LockStatus();
}

void UpGunBlockVis::LockStatus() {
  // Follows the lock alone, so the mark can also show on a row at its top level, where the button
  // is off anyway.
  if (lockStatYes) lockStatYes->SetActive(UpgradeGunPanel::lockQuantBttn);
}
