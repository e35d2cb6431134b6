#include "Sciens/DataBaseSciens.h"

#include <algorithm>
#include <cmath>

#include "Card_Generator/TotalCardBonus.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

constexpr int kStudySeconds[25] = {5,   10,  20,  30,  40,  60,  80,  100, 120, 140, 160, 180, 220,
                                   260, 300, 340, 380, 420, 460, 500, 550, 600, 650, 700, 750};

}  // namespace

void DataBaseSciens::StartBlock() {
  if (!instanse) instanse = this;
  know_Univer_Bonus = 0;
  timeForUp_Base.assign(std::begin(kStudySeconds), std::end(kStudySeconds));
  timeForUp = timeForUp_Base;
  legendaryBust_Reactor.assign(legendaryLevels, 0);
  legendaryBust_Collider.assign(legendaryLevels, 0);
  Calc::ArrayCalculate(std::span<int>(legendaryBust_Reactor), 115, 1.15f);
  Calc::ArrayCalculate(std::span<int>(legendaryBust_Collider), 132, 1.32f);
}

void DataBaseSciens::TimeArrayRecalculation() {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  const float percent = mn ? mn->studySpeed_Research : 0.0f;
  if (timeForUp_Base.empty()) timeForUp_Base.assign(std::begin(kStudySeconds), std::end(kStudySeconds));
  timeForUp.resize(timeForUp_Base.size());
  for (size_t l = 0; l < timeForUp_Base.size(); ++l) {
    const float seconds = (100.0f - percent) / 100.0f * static_cast<float>(timeForUp_Base[l]);
    timeForUp[l] = static_cast<int>(std::ceil(seconds));
  }
}

void DataBaseSciens::KnowUniverBonus() {
  const LnObj* hub = LnObj::sin;
  const DataBaseResearh* research = DataBaseResearh::instance ? DataBaseResearh::instance
                                                              : (hub ? hub->dataBaseResearh : nullptr);
  const int fromResearch =
      research ? DataBaseResearh::At(research->moreKnowledge_Inc_Arr, research->moreKnowledge_lvl, "more knowledge")
               : 0;
  const float card = hub && hub->cardBonus ? hub->cardBonus->scient_moreUNiverKnow_14 : 0.0f;
  know_Univer_Bonus = fromResearch + static_cast<int>(std::trunc(card));
}
