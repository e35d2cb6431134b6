#include "Ads/RewBlocks/GetAtomReward.h"

#include "Ads/Ads.h"
#include "Ads/QuantPurchase.h"
#include "Atoms/AtomCreater.h"
#include "Engine/Debug.h"
#include "Engine/Services/Analytics.h"
#include "Main_Singlton/LnObj.h"

void GetAtomReward::Start() { quantCost = 3; }

void GetAtomReward::ShowRewardAds() {
  if (!Ads::instance) {
    Engine::Debug::LogWarning("GetAtomReward: the reward service is not there; nothing is paid");
    return;
  }
  Ads::instance->ShowReward(this);
}

void GetAtomReward::RewardBonus() {
  AtomCreater* creater = atomCreater ? atomCreater : (LnObj::sin ? LnObj::sin->atomCreater : nullptr);
  if (!creater) {
    Engine::Debug::LogError("GetAtomReward: no atom creator, the atom is not made");
    return;
  }
  creater->CreateAtoms_By(atomNum_Ads);
}

void GetAtomReward::RewardBonusQuant() {
  if (!QuantPurchase::TakeQuants(quantCost)) return;
  RewardBonus();
  Engine::Analytics::LogEvent("SQ_Get_Atom");
}
