#include "Sciens/Researh/ResearchPanel.h"

#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Medals/DataMedals.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Researh/SlotReserch.h"

void ResearchPanel::CheckCostOneSlot(SlotReserch* slot, int lvl, const std::vector<float>& costArr) {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (!slot || !mn || slot->IsComplete()) return;
  // A level past the table (a cell left at its end after a reset) has no price to show.
  if (lvl < 0 || static_cast<size_t>(lvl) >= costArr.size()) return;
  slot->ShowCanResearch(mn->knowledge >= costArr[static_cast<size_t>(lvl)]);
}

void ResearchPanel::CheckCostOneSlot(SlotReserch* slot, bool canReseacrh, const std::vector<float>& costUP,
                                     int lvl) {
  if (!canReseacrh) return;
  CheckCostOneSlot(slot, lvl, costUP);
}

void ResearchPanel::CheckPuschase() {
  const DataBaseResearh* r = DataBaseResearh::instance;
  if (!r && LnObj::sin) r = LnObj::sin->dataBaseResearh;
  if (!r) return;
  antimterSpeedBlock.CheckCost_Purch(r->antimaterMinnig_Cost_Arr);
  antimterOfflineBlock.CheckCost_Purch(r->antimaterOfline_Cost_Arr);
  moreKnowledgeBlock.CheckCost_Purch(r->moreKnowledge_Cost_Arr);
  offlineKnowledgeBlock.CheckCost_Purch(r->offlineKnowledge_Cost_Arr);
  studySpeedBlock.CheckCost_Purch(r->studySpeed_Cost_Arr);
  reactorBlock.CheckCost_Purch(r->reactor_Cost_Arr);
  neitrinoBlock.CheckCost_Purch(r->neitrino_Cost_Arr);
  collider_Antim_Block.CheckCost_Purch(r->antimaterCollider_Cost_Arr);
  collider_Partic_Block.CheckCost_Purch(r->particleQuaColl_Cost_Arr);
  compLineProfit_Block.CheckCost_Purch(r->compLine_Profit_Cost_Arr);
  compLinePrestige_Block.CheckCost_Purch(r->compLine_Prestige_Cost_Arr);
  offlineCompLine_Block.CheckCost_Purch(r->compLine_Offline_Cost_Arr);
  cardGenerator_Block.CheckCost_Purch(r->disc_StartGeneratorCard_Cost_Arr);

  const auto level = [](const SlotReserch* s) { return s ? s->curent_lvl : 0; };
  CheckCostOneSlot(autoMerge, level(autoMerge), r->autoMerges_Cost_Arr);
  CheckCostOneSlot(slotUp, level(slotUp), r->slotUp_Cost_Arr);
  CheckCostOneSlot(reactor_Max_Ecxo_Block, level(reactor_Max_Ecxo_Block), r->reactorEcxo_Cost_Arr);
  CheckCostOneSlot(more_fragments, level(more_fragments), r->more_fragments_Cost_Arr);
  CheckCostOneSlot(more_Drawing, level(more_Drawing), r->more_Drawing_Cost_Arr);
  CheckCostOneSlot(carriage, level(carriage), r->carriage_Cost_Arr);

  const DataMedals* medals = DataMedals::instanse;
  if (!medals && LnObj::sin) medals = LnObj::sin->dataMedals;
  const int received = medals ? medals->allOpenMedals : 0;
  CheckCostOneSlot(firstMedal, received > 0, r->firstMedal_Cost_Arr, level(firstMedal));
  CheckCostOneSlot(secondMedal, received > 1, r->secondMedal_Cost_Arr, level(secondMedal));
  CheckCostOneSlot(thirdMedal, received > 2, r->thirdMedal_Cost_Arr, level(thirdMedal));
  CheckCostOneSlot(fourthMedal, received > 3, r->fourthMedal_Cost_Arr, level(fourthMedal));
  // The location counters (step 4) come with the tree's screen.
}
