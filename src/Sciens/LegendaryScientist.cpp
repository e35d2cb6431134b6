/*
 * Runs one legendary seat through its life: empty, hired or loaded, studying, then one level
 * higher. AppointData_Start clears the seat and hooks StudyProgress to the main timer. A hire and
 * a finished study both go through ApplyLevel, which writes the new boost into the shared MnPr
 * state or asks the location's own object to recalculate; LoadData restores a seat without that
 * step. The static choosenScient records which seat was tapped, so it is set before the shop or
 * card panel opens.
 */
#include "Sciens/LegendaryScientist.h"

#include <string>

#include "Achive/Achivement.h"
#include "Atoms/AllSlots.h"
#include "Atoms/FieldSound.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/ParticleMan.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"
#include "Math-Text-UI/UiManager.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/DataBaseReactor.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/LittleLegendary/LegendaryTexts.h"
#include "Sciens/ShopLegend.h"

namespace {

LnObj* Hub() { return LnObj::sin; }
// Prefers the registered lab and falls back to the hub's reference; callers still have to handle
// null when neither exists.
const DataBaseSciens* Lab() {
  if (DataBaseSciens::instanse) return DataBaseSciens::instanse;
  return Hub() ? Hub()->dataBaseSciens : nullptr;
}

}  // namespace

void LegendaryScientist::AppointData_Start() {
  // The reset runs at every call but the subscription only once, so a restart does not make a
  // study count down twice per tick.
  ResetGame();
  if (subscribed_) return;
  subscribed_ = true;
  EventMaster::timerMain_Event.Add(this, &LegendaryScientist::StudyProgress);
}

void LegendaryScientist::OnDestroy() {
  // Without this the event and the static pointer would keep referring to a destroyed seat.
  if (subscribed_) EventMaster::timerMain_Event.Remove(this, &LegendaryScientist::StudyProgress);
  subscribed_ = false;
  if (choosenScient == this) choosenScient = nullptr;
}

// Touches only the seat's own state and pictures; boosts already written to MnPr stay as they are.
// The level of -1 is what makes OpenInfoPanel choose the shop.
void LegendaryScientist::ResetGame() {
  studyNow = false;
  timerStudy = 0;
  if (fillingImage) fillingImage->SetFillAmount(1.0f);
  levelNow = -1;
  variant = -1;
  if (plus) plus->SetActive(true);
  if (sceintisrPhotoImg) sceintisrPhotoImg->gameObject()->SetActive(false);
  haveScient = false;
}

void LegendaryScientist::LoadData(int varnt, int lvl, int timer) {
  const DataBaseSciens* lab = Lab();
  // The last valid level index comes from the price table, 49 for 50 prices, or from the constant
  // while there is no lab.
  const int last = lab ? static_cast<int>(lab->costUpAntimater_legendary.size()) - 1 : DataBaseSciens::legendaryLevels - 1;
  // A record's numbers are checked: an unknown legend or level leaves the seat empty.
  if (varnt < 0 || varnt >= DataBaseSciens::legendaries || lvl < 0 || lvl > last) {
    Engine::Debug::Log("Legendary seat: bad saved legend " + std::to_string(varnt) + " level " + std::to_string(lvl));
    ResetGame();
    return;
  }
  levelNow = lvl;
  variant = varnt;
  if (plus) plus->SetActive(false);
  if (sceintisrPhotoImg) {
    sceintisrPhotoImg->gameObject()->SetActive(true);
    if (lab) sceintisrPhotoImg->sprite = DataBaseSciens::At(lab->photoLegendarySciensSprt, variant, std::string{});
  }
  haveScient = true;
  AppointTexts(lvl);
  // A zero or negative timer is stored as 0 and leaves the seat filled with no study running.
  timerStudy = timer > 0 ? timer : 0;
  studyNow = timer > 0;
}

void LegendaryScientist::AppointTexts(int lvl) {
  const DataBaseSciens* lab = Lab();
  if (!lab) return;
  const int length = static_cast<int>(lab->costUpAntimater_legendary.size());
  // The maximum is tested on the member but the number printed is the argument, so callers set
  // levelNow first. Index 48 shows 49; index 49 shows Max and 50.
  if (levelNow < length - 1)
    TXTForm::FormStr(levelNowTxt, static_cast<double>(lvl + 1));
  else if (levelNowTxt)
    levelNowTxt->text = "Max\n" + std::to_string(length);
  LegendaryTexts::Boost(bonusTxt, locations, lvl);
}

void LegendaryScientist::OpenInfoPanel() {
  choosenScient = this;
  OpenClosePanels* ocp = Hub() ? Hub()->openClosePanels : nullptr;
  if (!ocp) return;
  if (levelNow < 0)
    ocp->OpenLegendShopPanel();
  else
    ocp->OpenLegendCardPanel();
}

void LegendaryScientist::HireLegendaryScientist() {
  const int chosen = ShopLegend::numLegSceinist;
  // Checked before anything changes, so a bad choice leaves the seat as it was. No price is taken
  // in this method.
  if (chosen < 0 || chosen >= DataBaseSciens::legendaries) {
    Engine::Debug::Log("Legendary seat: no legend chosen " + std::to_string(chosen));
    return;
  }
  if (plus) plus->SetActive(false);
  const DataBaseSciens* lab = Lab();
  if (sceintisrPhotoImg) {
    sceintisrPhotoImg->gameObject()->SetActive(true);
    if (lab) sceintisrPhotoImg->sprite = DataBaseSciens::At(lab->photoLegendarySciensSprt, chosen, std::string{});
  }
  haveScient = true;
  levelNow = 0;
  variant = chosen;
  // The seat's fields are set before this call because some branches of ApplyLevel pass no level
  // to the objects they ask to recalculate.
  ApplyLevel(0, true);
  AppointTexts(levelNow);
}

void LegendaryScientist::StudyProgress() {
  if (!studyNow) return;
  timerStudy = timerStudy - MnPr::timeForCircle;
  if (timerStudy > 0) {
    const DataBaseSciens* lab = Lab();
    if (levelNow >= 0 && lab) {
      // The bar gets the time spent: with 10 seconds in all and 4 left, it is passed 6 and 10. A
      // level outside the table gives 0, and the bar is then left alone.
      const int total = DataBaseSciens::At(lab->timeForUp_Legendary, levelNow, 0);
      if (total > 0) UiManager::FillingImage(fillingImage, total - timerStudy, total);
    }
    return;
  }
  if (fillingImage) fillingImage->SetFillAmount(1.0f);
  studyNow = false;
  // Reached once the timer is at 0 or below. The level goes up first, since the boost and the
  // texts after it are taken from the new value.
  levelNow = levelNow + 1;
  ApplyLevel(levelNow, false);
  // Only the particles and the sound depend on the location being on screen; the level and its
  // boost change either way.
  if (LocationOnView()) {
    if (ps) ps->Play();
    FieldSound::Play("corefuse");
  }
  AppointTexts(levelNow);
  timerStudy = 0;
  // Raised last, so listeners find the new level and boost in place and the study flag already
  // cleared.
  EventMaster::studyOverLegendary.Raise();
}

bool LegendaryScientist::LocationOnView() const {
  switch (locations) {
    case Enums::Locations::reactor: return DataBaseReactor::reactorOpen;
    case Enums::Locations::scientist: return DataBaseSciens::sciensOpen;
    case Enums::Locations::collider: return DataBaseCollider::colliderOpen;
    case Enums::Locations::dataCentr: return DataBaseComputer::instance && DataBaseComputer::instance->computerLockationOpen;
    case Enums::Locations::energoCard: return DataBaseCardGenerator::locationOpen;
  }
  return false;
}

void LegendaryScientist::ApplyLevel(int lvl, bool atHire) {
  LnObj* hub = Hub();
  const DataBaseSciens* lab = Lab();
  if (!hub || !lab) return;
  MnPr* mn = hub->mnPr;
  switch (locations) {
    case Enums::Locations::reactor: {
      if (!mn) return;
      // The bonus is stored before the values rebuilt after it: rodsBonus is recomputed next and
      // handed to the achievement block, then the atoms' profits and the text follow. A level
      // outside the table stores 100.
      mn->bonus_Legendary_Reactor = DataBaseSciens::At(lab->legendaryBust_Reactor, lvl, 100);
      if (hub->allSlotsReactorMerge) mn->rodsBonus = Calc::RodsBonus(hub->allSlotsReactorMerge->uraniumRods);
      if (Achivement* ach = hub->achivement; ach && !ach->reactorMultArr.empty()) {
        const int step = ach->ReactorMult_Lvl();
        if (step >= 0 && static_cast<size_t>(step) < ach->reactorMultArr.size())
          ach->ManageAchiveBlock(ach->reactorMultiplierGameBlock, static_cast<int>(mn->rodsBonus),
                                 static_cast<int>(ach->reactorMultArr[static_cast<size_t>(step)]));
      }
      if (hub->allSlots) Calc::AppointNewProfit_Atoms(hub->allSlots->atoms);
      if (hub->infoTxt) TXTForm::FormStr(hub->infoTxt->rodBonusTxt, mn->rodsBonus);
      break;
    }
    case Enums::Locations::scientist: {
      if (!mn) return;
      // The profits carry the boost in force until now, which a jump of several levels
      // (the all-levels purchase) makes differ from the previous level's entry.
      const int carried = mn->bonus_Legendary_Sciens;
      // From here the old boost survives only in carried, so this line cannot move above that
      // read.
      mn->bonus_Legendary_Sciens = DataBaseSciens::At(lab->legendaryBust_Sceint, lvl, 100);
      AllScienist* all = hub->allScienist;
      if (!all) return;
      // The two calls swap places: a hire passes just level 0 and has no earlier boost to hand
      // over, while a level gained updates the scientists first and then passes the old boost
      // along.
      if (atHire) {
        all->KnowSpeedLegendScient(0);
        all->LegendarySceintist();
      } else {
        all->LegendarySceintist();
        all->KnowSpeedLegendScient(lvl, carried);
      }
      break;
    }
    case Enums::Locations::collider:
      if (!mn) return;
      mn->bonus_Legendary_Collider = static_cast<double>(DataBaseSciens::At(lab->legendaryBust_Collider, lvl, 100));
      ParticleMan::CaclOneParticleCharge(hub->infoTxt ? hub->infoTxt->oneParticleCharge_ValTxt : nullptr);
      // Done at the hire alone; later levels just renew the bonus and the particle charge.
      if (atHire && hub->particleMan) hub->particleMan->OpenAutoCollider();
      break;
    case Enums::Locations::dataCentr:
      // This branch and the next store no boost of their own and do not use lvl; they only trigger
      // a recalculation.
      if (hub->computerLinePr) hub->computerLinePr->CalcManualChance();
      break;
    case Enums::Locations::energoCard:
      if (hub->cardProgress) hub->cardProgress->MaxIterationOnOneTime();
      break;
  }
}
