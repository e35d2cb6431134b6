/*
 * Lets the prize rule be tried on made-up results: the drawn fields feed a temporary LastEvent,
 * which does the calculation, and its outcome goes to the statics or the log.
 */
#include "OnlineControl/GetPrizeForEvent/GetDataAndCalcPrize.h"

#include <string>

#include "Engine/Core/Random.h"
#include "Engine/Debug.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"
#include "OnlineControl/LastEventHistory.h"

void GetDataAndCalcPrize::GetRandomData() {
  Score = static_cast<double>(Engine::Random::Range(1.0f, 100000.0f));
  AllUsers = Engine::Random::Range(2, 1000);
  // Drawn after AllUsers, which bounds it. Place 50 of 200 gives 25 percent; without the casts the
  // integer division would give 0.
  Rate = Engine::Random::Range(1, AllUsers);
  LeaderPercent = static_cast<float>(Rate) / static_cast<float>(AllUsers) * 100.0f;
}

void GetDataAndCalcPrize::CalckYuorPrize() {
  LastEvent r;
  r.CalckYuorPrize(Rate, LeaderPercent);
  quantumPrize = r.lastEvent_QuantPrize;
  PointPrize = r.lastEvent_PointPrize;
  OpenClosePanels* ocp = OpenClosePanels::instance ? OpenClosePanels::instance
                         : LnObj::sin             ? LnObj::sin->openClosePanels
                                                  : nullptr;
  if (ocp) ocp->OpenLastEventPrizePanel();
}

int32_t GetDataAndCalcPrize::CaclPrizePercentRate() {
  LastEvent r;
  r.CaclPrizePercentRate(LeaderPercent);
  // Medal indices run through the 5 places first, so medal 7 is bucket 2; no medal becomes -1.
  const int32_t bucket = r.lastEvent_MedalNum == LastEvent::noMedal
                             ? -1
                             : r.lastEvent_MedalNum - DataBaseGetPrizeOnline::placeCount;
  Engine::Debug::Log("GetDataAndCalcPrize: bucket " + std::to_string(bucket));
  return bucket;
}
