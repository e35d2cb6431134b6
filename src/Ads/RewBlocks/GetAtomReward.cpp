/*
 * Gives the player one atom of level atomNum_Ads, either through the reward service or for quants.
 * Both ways first check that the field can take the atom, and RewardBonus then hands the level to
 * AtomCreater.
 */
#include "Ads/RewBlocks/GetAtomReward.h"

#include "Ads/Ads.h"
#include "Ads/QuantPurchase.h"
#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/AtomCreater.h"
#include "Atoms/FieldSound.h"
#include "Atoms/Slot.h"
#include "Engine/Debug.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"

namespace {

// Nothing is taken, free or bought, for an atom the field cannot hold.
bool RefuseWhenNoPlace(const GetAtomReward& reward) {
  if (reward.AtomCanBePlaced()) return false;
  Engine::Debug::LogWarning("GetAtomReward: no place for the atom on the field; nothing is taken");
  FieldSound::Play("noresourse");
  return true;
}

}  // namespace

void GetAtomReward::Start() { quantCost = price; }

bool GetAtomReward::AtomCanBePlaced() const {
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->allSlots) return false;
  // The same choice the creator makes.
  const int replaced = hub->mnPr ? hub->mnPr->atomLvlNow : 0;
  for (const Slot* slot : hub->allSlots->slots) {
    if (!slot || !slot->atom) continue;
    // Empty slots count only while slotsFull is false. On a full field with creation level 5, only
    // an atom of exactly level 5 makes room.
    if (AtomCreater::slotsFull ? slot->atom->number == replaced : slot->atom->Empty()) return true;
  }
  return false;
}

void GetAtomReward::ShowRewardAds() {
  if (!Ads::instance) {
    Engine::Debug::LogWarning("GetAtomReward: the reward service is not there; nothing is paid");
    return;
  }
  if (RefuseWhenNoPlace(*this)) return;
  Ads::instance->ShowReward(this);
}

void GetAtomReward::RewardBonus() {
  // The creator set on this component wins; the hub's is the fallback.
  AtomCreater* creater = atomCreater ? atomCreater : (LnObj::sin ? LnObj::sin->atomCreater : nullptr);
  if (!creater) {
    Engine::Debug::LogError("GetAtomReward: no atom creator, the atom is not made");
    return;
  }
  creater->CreateAtoms_By(atomNum_Ads);
}

void GetAtomReward::RewardBonusQuant() {
  // The place check comes before the payment, so a full field without a replaceable atom costs no
  // quants.
  if (RefuseWhenNoPlace(*this)) return;
  if (!QuantPurchase::TakeQuants(quantCost)) return;
  RewardBonus();
  FireBStats::Get_Atom();
}
