/*
 * Fills one upgrade row from values its caller has already worked out. The three row methods
 * differ in how they write the effect, then share AppointLevel for the level and AppointBttnStatus
 * for the price and button.
 */
#include "Upgrade/UpAnimaterBlockk.h"

#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "Upgrade/UpManagAntimat.h"

void UpAnimaterBlockk::AppointLevel(int lvl, int top) {
  TXTForm::FormStr(lvlNowTxt, static_cast<double>(lvl));
  TXTForm::FormStr(maxNowTxt, static_cast<double>(top));
}

void UpAnimaterBlockk::AppointValText_Superconductivity(int lvl, int top, float bust, int count, float price) {
  AppointLevel(lvl, top);
  // The multiplier includes the base profit, so 1 is taken off first: 1.25 is shown as 25 percent.
  TXTForm::FormStr(valueTxt, (bust - 1.0f) * 100.0f, "%");
  AppointBttnStatus(lvl, top, count, price);
}

void UpAnimaterBlockk::AppointValueText_MergePlus(int lvl, int top, float chance, int count, float price) {
  TXTForm::FormStrSceins(valueTxt, static_cast<double>(chance), ' ', "%");
  AppointLevel(lvl, top);
  AppointBttnStatus(lvl, top, count, price);
}

void UpAnimaterBlockk::Appoint_Others(int lvl, int top, int value, std::string_view suffix, int count, float price) {
  TXTForm::FormStr(valueTxt, value, suffix);
  AppointLevel(lvl, top);
  AppointBttnStatus(lvl, top, count, price);
}

void UpAnimaterBlockk::AppointBttnStatus(int lvl, int top, int count, float price) {
  if (lvl < top) {
    if (lvlToUpTxt)
      lvlToUpTxt->text = UpManagAntimat::upQuaOption == 0 ? std::string("1 UP") : std::to_string(count) + " UP";
    TXTForm::FormStr(costNowTxt, static_cast<double>(price));
    // Without the hub the balance counts as 0, so a row with a positive price stays unlit.
    const float antimatter = LnObj::sin && LnObj::sin->mnPr ? LnObj::sin->mnPr->antimatterScore : 0.0f;
    // A row with nothing to buy offers no button, whatever its price.
    if (upgradeBttn) upgradeBttn->interactable = count > 0 && price <= antimatter;
  } else {
    if (lvlToUpTxt) lvlToUpTxt->text = "MAX";
    if (costNowTxt) costNowTxt->text.clear();
    if (upgradeBttn) upgradeBttn->interactable = false;
  }
}

// Same action with the last two arguments swapped. Calls need one int and one float there: two
// ints would fit both overloads equally well and fail to compile.
void UpAnimaterBlockk::AppointBttnStatus(int lvl, int top, float price, int count) {
  AppointBttnStatus(lvl, top, count, price);
}
