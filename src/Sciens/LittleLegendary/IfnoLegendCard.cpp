/*
 * Fills the card of the chosen legendary scientist and starts its level-ups, paid in antimatter
 * and knowledge or in quants. The methods share the scientist picked in
 * LegendaryScientist::choosenScient and read their prices from the lab's tables by its zero-based
 * level. Showing the card writes the texts and subscribes to currency changes and finished
 * studies, which refresh the buttons or the whole card; hiding it unsubscribes. A purchase doesn't
 * add the level here: it takes the payment, raises studyNow and sets timerStudy.
 */
#include "Sciens/LittleLegendary/IfnoLegendCard.h"

#include <string>

#include "Atoms/FieldSound.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/LittleLegendary/LegendaryTexts.h"

namespace {

const DataBaseSciens* Lab() {
  if (DataBaseSciens::instanse) return DataBaseSciens::instanse;
  return LnObj::sin ? LnObj::sin->dataBaseSciens : nullptr;
}
// The length of the antimatter price table sets the number of levels; the constant stands in only
// while no lab is found.
int Levels() {
  const DataBaseSciens* lab = Lab();
  return lab ? static_cast<int>(lab->costUpAntimater_legendary.size()) : DataBaseSciens::legendaryLevels;
}
OpenClosePanels* Panels() {
  return OpenClosePanels::instance ? OpenClosePanels::instance : (LnObj::sin ? LnObj::sin->openClosePanels : nullptr);
}
void Interactable(Engine::Button* b, bool on) {
  if (b) b->interactable = on;
}
// A seat with a legend whose level the tables know.
LegendaryScientist* Seat() {
  LegendaryScientist* s = LegendaryScientist::choosenScient;
  return s && s->levelNow >= 0 && s->levelNow < Levels() ? s : nullptr;
}

}  // namespace

// Without a lab or a valid seat it returns before subscribing, and the card keeps its former
// contents.
void IfnoLegendCard::OnEnable() {
  const DataBaseSciens* lab = Lab();
  const LegendaryScientist* seat = Seat();
  if (!lab || !seat) return;
  const int v = seat->variant;
  if (mainPhotoImg) mainPhotoImg->sprite = DataBaseSciens::At(lab->photoLegendarySciensSprt, v, std::string{});
  if (nameTxt) nameTxt->text = LegendaryTexts::Name(v);
  if (aboutLegendScientTxt) aboutLegendScientTxt->text = LegendaryTexts::About(v);
  ScienseLvlUP();
  LegendaryTexts::Explanations(seat->locations, sciensTextGo, rodsTextGo, colliderTextGo, dataCentrTextGo,
                               energoCardTextGo);
  EventMaster::antimeterChange_Event.Add(this, &IfnoLegendCard::CheckBttnLvl);
  EventMaster::knowChange_Event.Add(this, &IfnoLegendCard::CheckBttnLvl);
  EventMaster::studyOverLegendary.Add(this, &IfnoLegendCard::ScienseLvlUP);
}

void IfnoLegendCard::OnDisable() {
  EventMaster::antimeterChange_Event.Remove(this, &IfnoLegendCard::CheckBttnLvl);
  EventMaster::knowChange_Event.Remove(this, &IfnoLegendCard::CheckBttnLvl);
  EventMaster::studyOverLegendary.Remove(this, &IfnoLegendCard::ScienseLvlUP);
}

// The quant prices are computed first because AppointCostText prints those fields. Levels are
// shown from one: levelNow 0 of 10 reads "1/10".
void IfnoLegendCard::ScienseLvlUP() {
  const LegendaryScientist* seat = Seat();
  if (!seat) return;
  Calc_Up_ForQuantCost();
  AppointCostText();
  TXTForm::FormStr(levelText, seat->levelNow + 1, "/" + std::to_string(Levels()));
  LegendaryTexts::Boost(multiplierText, seat->locations, seat->levelNow);
  LegendaryTexts::Caption(multiplierText_Tr, seat->locations);
  CheckBttnLvl();
}

void IfnoLegendCard::Calc_Up_ForQuantCost() {
  const DataBaseSciens* lab = Lab();
  const LegendaryScientist* seat = Seat();
  if (!lab || !seat) return;
  quant_UpCost = DataBaseSciens::At(lab->costUpQUants_Legendary, seat->levelNow, 0);
  quant_UpCost_Max = DataBaseSciens::At(lab->costUpQUants_Legendary_Max, seat->levelNow, 0);
}

void IfnoLegendCard::AppointCostText() {
  const DataBaseSciens* lab = Lab();
  const LegendaryScientist* seat = Seat();
  if (!lab || !seat) return;
  const int l = seat->levelNow;
  // The last level has no next price: with 10 levels, levelNow 8 still shows costs and 9 shows
  // "Max".
  if (l < Levels() - 1) {
    TXTForm::FormStr(costKnowText, static_cast<double>(DataBaseSciens::At(lab->costUpKnow_legendary, l, 0.0f)));
    TXTForm::FormStr(costAntimaterText, static_cast<double>(DataBaseSciens::At(lab->costUpAntimater_legendary, l, 0.0f)));
    TXTForm::FormStr(costQuantsText, static_cast<double>(quant_UpCost));
    TXTForm::FormStr(costQuants_Max_Text, static_cast<double>(quant_UpCost_Max));
    return;
  }
  for (Engine::Text* t : {costKnowText, costAntimaterText, costQuantsText, costQuants_Max_Text})
    if (t) t->text = "Max";
}

void IfnoLegendCard::CheckBttnLvl() {
  const DataBaseSciens* lab = Lab();
  const LegendaryScientist* seat = Seat();
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (!lab || !seat || !mn || seat->levelNow >= Levels() - 1 || seat->studyNow) {
    Interactable(upScientist, false);
    QuantButtonsOff();
    return;
  }
  // The quant buttons ignore the balance, since pressing one without enough quants leads to the
  // shop through PayQuants.
  Interactable(upScientist_ForQuants, true);
  Interactable(upScientist_ForQuants_Max, true);
  const int l = seat->levelNow;
  Interactable(upScientist, mn->antimatterScore >= DataBaseSciens::At(lab->costUpAntimater_legendary, l, 0.0f) &&
                                mn->knowledge >= DataBaseSciens::At(lab->costUpKnow_legendary, l, 0.0f));
}

void IfnoLegendCard::QuantButtonsOff() {
  Interactable(upScientist_ForQuants, false);
  Interactable(upScientist_ForQuants_Max, false);
}

// True means the quants are already deducted, so the caller must go on to grant the upgrade. A
// balance equal to the price is enough.
bool IfnoLegendCard::PayQuants(int q) {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return false;
  if (hub->mnPr->quant < q) {
    FieldSound::Play("menuopen");
    if (OpenClosePanels* panels = Panels()) panels->OpenShopPanel();
    return false;
  }
  hub->IncreaseQuants(-q);
  return true;
}

void IfnoLegendCard::UpLegenarySc() {
  const DataBaseSciens* lab = Lab();
  LegendaryScientist* seat = Seat();
  LnObj* hub = LnObj::sin;
  // The conditions behind the button are checked again here, so a call that bypasses the button
  // can't pay twice for a running study or go past the last level.
  if (!lab || !seat || !hub || !hub->mnPr || seat->studyNow || seat->levelNow >= Levels() - 1) return;
  const int l = seat->levelNow;
  const float a = DataBaseSciens::At(lab->costUpAntimater_legendary, l, 0.0f);
  const float k = DataBaseSciens::At(lab->costUpKnow_legendary, l, 0.0f);
  if (hub->mnPr->antimatterScore < a || hub->mnPr->knowledge < k) return;
  hub->Antimater_Inc(-a);
  hub->Know_Inc(-k);
  seat->studyNow = true;
  seat->timerStudy = DataBaseSciens::At(lab->timeForUp_Legendary, l, 0);
  if (OpenClosePanels* panels = Panels()) panels->CloseLegendCardPanal();
}

void IfnoLegendCard::UpLegenarySc_ForQuants() {
  LegendaryScientist* seat = Seat();
  if (!seat || seat->studyNow || seat->levelNow >= Levels() - 1) return;
  // ScienseLvlUP can rewrite the field, so the copy keeps the sum paid and the sum reported the
  // same.
  const int q = quant_UpCost;
  if (!PayQuants(q)) return;
  seat->studyNow = true;
  seat->timerStudy = 0;
  // A quant payment is not among the events the card listens to, so the buttons are switched off
  // by hand.
  QuantButtonsOff();
  FireBStats::UP_Legendary(seat->locations, q);
}

void IfnoLegendCard::UpMaxLvlForQuants() {
  LegendaryScientist* seat = Seat();
  if (!seat || seat->studyNow || seat->levelNow >= Levels() - 1) return;
  const int q = quant_UpCost_Max;
  if (!PayQuants(q)) return;
  seat->studyNow = true;
  // Stops one short of the last level, leaving the final step to the zero-length study: with 10
  // levels, levelNow 3 becomes 8, not 9.
  seat->levelNow = Levels() - 2;
  seat->timerStudy = 0;
  QuantButtonsOff();
  FireBStats::UP_Legendary_MAX(seat->locations, q);
}
