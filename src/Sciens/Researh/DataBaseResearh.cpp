#include "Sciens/Researh/DataBaseResearh.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Collider/DataBaseCollider.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"

void DataBaseResearh::StartBlock() {
  scienseResearched = true;
  cardGeneratorOpen = true;
  if (!instance) instance = this;
  if (!Engine::PlayerPrefs::HasKey("SVM")) ZeroLevels();

  reactor_Inc_Arr.assign(201, 0.0f);
  CalcValueProfit(reactor_Inc_Arr, reactor_BlockLimit, reactor_BlockIcn);
  antimaterCollider_Inc_Arr.assign(81, 0);
  CalcValueProfit(antimaterCollider_Inc_Arr, antimaterCollide_BlockLimit, antimaterCollide_BlockIcn);

  ApplyEffects();
}

void DataBaseResearh::ResetGame() {
  ZeroLevels();
  more_fragments_lvl = more_Drawing_lvl = 0;
  reactorResearchOpen = false;
  ApplyEffects();
}

void DataBaseResearh::ZeroLevels() {
  antimaterMining_lvl = antimaterOffline_lvl = autoMerges_lvl = moreKnowledge_lvl = offlineKnowledge_lvl = 0;
  slotUp_lvl = reactor_lvl = reactorEcxo_lvl = neitrino_lvl = studySpeed_lvl = carriage_lvl = 0;
  antimaterCollider_lvl = particleQuaColl_lvl = 0;
  firstMedal_lvl = secondMedal_lvl = thirdMedal_lvl = fourthMedal_lvl = 0;
  compLine_Profit_lvl = compLine_Prestige_lvl = compLine_Offline_lvl = disc_StartGeneratorCard_lvl = 0;
}

void DataBaseResearh::ApplyEffects() {
  slotUp_lvl = std::min(slotUp_lvl, static_cast<int>(slotUp_Inc_Arr.size()));
  const int last = static_cast<int>(reactorEcxo_Inc_Arr.size()) - 1;
  maxExzoInReactor = reactorEcxo_Inc_Arr[static_cast<size_t>(std::clamp(reactorEcxo_lvl, 0, last))];
  OpenCollider();
}

bool DataBaseResearh::CheckMaxExzoToReaxtor(int uranRodLvl) {
  if (uranRodLvl < maxExzoInReactor - 1) return false;
  if (OpenClosePanels::instance) OpenClosePanels::instance->OpenMaxExzoInfoPanel();
  return true;
}

void DataBaseResearh::OpenCollider() {
  if (!colliderResearchOpen) {
    if (colliderCanvas) colliderCanvas->SetActive(false);
    return;
  }
  if (colliderCanvas) colliderCanvas->SetActive(true);
  LnObj* hub = LnObj::sin;
  DataBaseCollider* collider = DataBaseCollider::instance;
  if (!collider && hub) collider = hub->dataBaseCollider;
  if (!collider) return;
  // The box generator takes up the level its filling has reached.
  collider->CalcGeneratorLvl();
  const std::vector<float>& profits = collider->generator_Profit_Arr;
  if (collider->generatorLvl <= 0 || profits.empty()) {
    collider->collider_AntimaterProfit = 0.1f;
  } else {
    const int last = static_cast<int>(profits.size()) - 1;
    collider->collider_AntimaterProfit = profits[static_cast<size_t>(std::min(collider->generatorLvl, last))];
  }
  // Before the resource state has its tables (at the research state's start) there is no rate
  // to recompute yet.
  if (hub && hub->mnPr && hub->cardBonus && hub->infoTxt && !hub->mnPr->antimaterProfitArray.empty())
    hub->Antimater_Speed();
}
