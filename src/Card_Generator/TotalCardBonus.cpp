/*
 * Adds up the three equipped cards' values per kind and copies each sum into the named field that
 * other code reads. StartBlock only fills the fields, while CalcAllBonusesValue compares each new
 * sum with the old field and recalculates what depends on it. Some kinds are merely stored, kind
 * 12 has its own reaction that needs the old value, and the rest go through ReactTo. The kind
 * number ties everything together: it indexes the card values, allBonuses, the field table and the
 * switches.
 */
#include "Card_Generator/TotalCardBonus.h"

#include "Atoms/AllSlots.h"
#include "Atoms/AtomCreater.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/EnergoCard.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/ParticleMan.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"

namespace {

void UniversityBonus() {
  const LnObj* hub = LnObj::sin;
  // The static instance comes first and the hub's pointer is the fallback; with neither, the call
  // does nothing.
  if (DataBaseSciens* lab = DataBaseSciens::instanse ? DataBaseSciens::instanse : (hub ? hub->dataBaseSciens : nullptr))
    lab->KnowUniverBonus();
}

}  // namespace

// The position in this table is the kind number, so the order has to match the numbers at the ends
// of the field names and the cases in ReactTo. A new kind needs its entry here as well as a higher
// kindCount. The loops below dereference the result without a null test, which holds because they
// stay under kindCount.
float* TotalCardBonus::KindField(int kind) {
  float* fields[kindCount] = {&miniGame_Cost_0,
                              &miniGame_MoreBalls_1,
                              &antimater_production_2,
                              &antimater_For_Merge_3,
                              &neitrino_production_4,
                              &neitrino_Power_5,
                              &atom_2Plus_6,
                              &atom_3Plus_7,
                              &energy_multiplier_8,
                              &iteration_CardGenerator_9,
                              &drawing_for_Merge_10,
                              &drawing_5Atom_11,
                              &scient_knowledgeBust_12,
                              &scient_neirons_Discount_13,
                              &scient_moreUNiverKnow_14,
                              &dataC_fcoins_15,
                              &dataC_transistors_16,
                              &dataC_goldCards_17,
                              &dataC_AntimaterDiscount_18,
                              &dataC_Manual_distrib_19,
                              &reactor_Dicount_20,
                              &reactor_EnergyMultiplier_21,
                              &collider_Ingections_22,
                              &collider_PatriclesPower_23,
                              &collider_N13Power_24,
                              &quant_25};
  return kind >= 0 && kind < kindCount ? fields[kind] : nullptr;
}

// The field is overwritten even when the result is -1, so a caller that needs the old value must
// copy it beforehand. An index outside allBonuses leaves the field untouched. The exact comparison
// means that even a tiny difference counts as a change.
int TotalCardBonus::NumBonusChange(int kind, float& field, const std::vector<float>& allBonuses) {
  if (kind < 0 || static_cast<size_t>(kind) >= allBonuses.size()) return -1;
  float previous = field;
  field = allBonuses[static_cast<size_t>(kind)];
  return field != previous ? kind : -1;
}

void TotalCardBonus::Sum(const EnergoCard* card1, const EnergoCard* card2, const EnergoCard* card3, size_t count) {
  // A missing card adds 0: values of 5 and 2.5 with an empty third place give 7.5.
  auto value = [](const EnergoCard* card, int kind) { return card ? card->ValueOf(kind) : 0.0f; };
  for (size_t i = 0; i < count && i < allBonuses.size(); ++i) {
    const int kind = static_cast<int>(i);
    allBonuses[i] = value(card1, kind) + value(card2, kind) + value(card3, kind);
  }
}

void TotalCardBonus::StartBlock(const EnergoCard* card1, const EnergoCard* card2, const EnergoCard* card3) {
  // assign resets the whole array, so a repeated call leaves no earlier sums behind, including
  // those past kindCount that Sum doesn't reach here.
  allBonuses.assign(arrayLength, 0.0f);
  // Entries past the working kinds stay 0 whatever a card holds there.
  Sum(card1, card2, card3, kindCount);
  for (int kind = 0; kind < kindCount; ++kind) *KindField(kind) = allBonuses[static_cast<size_t>(kind)];
}

void TotalCardBonus::CalcAllBonusesValue(const EnergoCard* card1, const EnergoCard* card2, const EnergoCard* card3) {
  if (allBonuses.empty()) allBonuses.assign(arrayLength, 0.0f);
  // Here the sum covers the whole array, not just the first kindCount entries as in StartBlock;
  // the entries past them still have no field and cause no reaction.
  Sum(card1, card2, card3, allBonuses.size());
  for (int kind = 0; kind < kindCount; ++kind) {
    float& field = *KindField(kind);
    switch (kind) {
      // Read where they act (a merge, the mini game's start, a restart, a price, a reward).
      case 1:
      case 6:
      case 7:
      case 10:
      case 17:
      case 20:
      case 25:
        // These kinds skip the comparison, since no stored result has to be recalculated when they
        // change.
        field = allBonuses[static_cast<size_t>(kind)];
        break;
      case 12: {
        // The scientists' profits are rescaled from the old percent to the new one.
        const float previous = field;
        // NumBonusChange overwrites the field, which is why the old percent was copied above:
        // going from 10 to 15 passes both 10 and 15 on. UniversityBonus also answers kind 14, so a
        // refill that changes both kinds runs it twice, the second time with the new kind 14 value
        // stored.
        if (NumBonusChange(kind, field, allBonuses) == kind) {
          UniversityBonus();
          if (LnObj::sin && LnObj::sin->allScienist) LnObj::sin->allScienist->KnowSpeedEnergoCard(previous, field);
        }
        break;
      }
      default:
        // The field already holds the new sum when ReactTo runs, so the recalculation can read it
        // directly. An unchanged sum costs no recalculation.
        if (NumBonusChange(kind, field, allBonuses) == kind) ReactTo(kind);
    }
  }
}

void TotalCardBonus::ReactTo(int kind) {
  LnObj* hub = LnObj::sin;
  // Without the hub the reactions are skipped, but the caller has already stored the new sum in
  // its field.
  if (!hub) return;
  // Shared by kinds 8 and 21, which both change the atoms' profit.
  auto atoms = [hub] {
    if (hub->allSlots) Calc::AppointNewProfit_Atoms(hub->allSlots->atoms);
  };
  switch (kind) {
    case 0:
      if (hub->atomCreater) {
        hub->atomCreater->CostMiniGame();
        hub->atomCreater->FillingMiniGameIndicator();
      }
      break;
    case 2:
      if (hub->mnPr) hub->Antimater_Speed();
      break;
    case 3:
      // This recalculation is run only when both the main progress and the computer line exist.
      if (hub->mnPr && hub->computerLinePr) hub->AntimaterForMergeQua();
      break;
    case 4:
      if (hub->mnPr) hub->TotatNeitrino_MultiplierBonus();
      break;
    case 5:
      if (hub->mnPr) hub->TotatNeitrinoPower();
      break;
    case 8:
      atoms();
      break;
    case 9:
      if (hub->cardProgress) hub->cardProgress->MaxIterationOnOneTime();
      break;
    case 11:
      if (hub->cardProgress) hub->cardProgress->DrawingBox();
      break;
    case 13:
      if (hub->ai) hub->ai->CalcCostNow();
      break;
    case 14:
      UniversityBonus();
      break;
    case 15:
      if (hub->computerLinePr) hub->computerLinePr->CalcAllBefereUpFcoinsBonus();
      break;
    case 16:
      if (hub->computerLinePr) hub->computerLinePr->CalcAllBefereUp_Transistors();
      break;
    case 18:
      if (hub->computerLinePr) hub->computerLinePr->CalcAntimaterCost();
      break;
    case 19:
      if (hub->computerLinePr) hub->computerLinePr->CalcManualChance();
      break;
    case 21:
      if (!hub->mnPr) break;
      hub->ReactorEczoPower();
      // The rod bonus is stored before the text below is written, because the text shows
      // mnPr->rodsBonus. Without the reactor slots the stored bonus stays as it was, and the atoms
      // and the text are still refreshed.
      if (hub->allSlotsReactorMerge) hub->mnPr->rodsBonus = Calc::RodsBonus(hub->allSlotsReactorMerge->uraniumRods);
      atoms();
      if (hub->infoTxt) TXTForm::FormStr(hub->infoTxt->rodBonusTxt, hub->mnPr->rodsBonus);
      break;
    case 22:
      if (EventMaster::moreIngectionOfCollider_Event.HasSubscribers())
        EventMaster::moreIngectionOfCollider_Event.Raise();
      break;
    case 23:
      // The charge is recalculated even without the info texts; a null text pointer is passed
      // then.
      ParticleMan::CaclOneParticleCharge(hub->infoTxt ? hub->infoTxt->oneParticleCharge_ValTxt : nullptr);
      break;
    case 24:
      // Same order of lookup as in UniversityBonus: the static instance, then the hub's pointer.
      if (DataBaseCollider* collider = DataBaseCollider::instance ? DataBaseCollider::instance : hub->dataBaseCollider)
        collider->CalcVolumeN13();
      break;
    default:
      break;
  }
}
