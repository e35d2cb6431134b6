/*
 * Takes one price, then extends three timed boosts found through the save object, adds auto-merge
 * charges and reports the purchase.
 */
#include "Ads/RewBlocks/AllBonusForQuant.h"

#include <string>

#include "Ads/QuantPurchase.h"
#include "Ads/RewBlocks/AntimaterBonus.h"
#include "Ads/RewBlocks/AutoMergeBonus.h"
#include "Ads/RewBlocks/CreateTimeBonus.h"
#include "Ads/RewBlocks/DoubleEnergyProfit.h"
#include "Engine/Debug.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"

namespace {

void Extend(RewardBlocks* boost, int extra, const char* name) {
  // A missing boost is logged and skipped; the others are still granted.
  if (!boost) {
    Engine::Debug::LogError(std::string("AllBonusForQuant: no ") + name + " boost, its hour is not granted");
    return;
  }
  // The extra time goes in ahead of the boost's normal grant. For antimatter, 2700 seconds plus
  // its own 900 make 3600.
  boost->AddTime(extra);
  boost->RewardBonus();
}

}  // namespace

void AllBonusForQuant::UpAllBonuses() {
  if (!QuantPurchase::TakeQuants(price)) return;
  const Save* save = LnObj::sin ? LnObj::sin->save : nullptr;
  Extend(save ? save->doubleEnergyProfit : nullptr, energyExtra, "energy");
  Extend(save ? save->createTimeBonus : nullptr, creationExtra, "creation");
  Extend(save ? save->antimaterBonus : nullptr, antimatterExtra, "antimatter");
  AutoMergeBonus::AddCharges(autoMergeCharges);
  FireBStats::ALLBonus_60();
}
