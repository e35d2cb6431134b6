/*
 * Keeps the research tree's cells and blocks in step with the levels and flags held by
 * DataBaseResearh. The first showing loads the cells from that record; each showing then
 * re-applies the location flags, the medals received and the affordability marks, in that order.
 * While shown, the panel listens to three events, each of which reruns one of those passes. The
 * affordability pass reads levels from the cells themselves, so they have to be loaded before it
 * runs.
 */
#include "Sciens/Researh/ResearchPanel.h"

#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "Medals/DataMedals.h"
#include "Sciens/Researh/CounterLockationResearch.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Researh/SlotReserch.h"

namespace {

// The registered instance comes first and the hub's pointer is the fallback. Both can be absent,
// so callers test the result for null.
DataBaseResearh* Research() {
  if (DataBaseResearh::instance) return DataBaseResearh::instance;
  return LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr;
}

// Without medal data the count is 0, which leaves the medal cells unopened and their prices
// unchecked.
int MedalsReceived() {
  const DataMedals* medals = DataMedals::instanse;
  if (!medals && LnObj::sin) medals = LnObj::sin->dataMedals;
  return medals ? medals->allOpenMedals : 0;
}

// Converting to int before the callers subtract 1 matters: an empty table gives -1, where an
// unsigned size would wrap round to a huge maximum.
int Count(size_t n) { return static_cast<int>(n); }

// A single cell open for buying, then its data (so a cell at its maximum ends complete).
void OpenCell(SlotReserch* cell, int branch, int lvl, int maxLvl) {
  if (!cell) return;
  cell->OpenStatus();
  cell->GetDatas(branch, lvl, maxLvl);
}

void Close(SlotReserch* cell) {
  if (cell) cell->Closed();
}

}  // namespace

void ResearchPanel::OnEnable() {
  LnObj* hub = LnObj::sin;
  if (hub && hub->infoTxt && hub->mnPr)
    TXTForm::FormStr(hub->infoTxt->knowledgeInReasearchTxt, static_cast<double>(hub->mnPr->knowledge));
  // The full load runs at the first showing only. Within this class, the auto-merge, slot and
  // medal cells get their levels from the record nowhere else, while location-bound cells are
  // reloaded by CheckNewLocation.
  if (!startCalc) {
    BaseAppoint();
    startCalc = true;
  }
  CheckNewLocation();
  CheckMedalsLine();
  CheckPuschase();
  CloseOpenCounters();
  // The flag keeps one subscription per handler; a second Add without a Remove could make a
  // handler run twice for one event.
  if (!subscribed_) {
    EventMaster::openNewLocation_Event.Add(this, &ResearchPanel::CheckNewLocation);
    EventMaster::getMedal_Event.Add(this, &ResearchPanel::CheckMedalsLine);
    EventMaster::knowChange_Event.Add(this, &ResearchPanel::CheckPuschase);
    subscribed_ = true;
  }
}

// Unsubscribing while hidden loses nothing, because OnEnable runs the same three passes again
// before it subscribes.
void ResearchPanel::OnDisable() {
  if (!subscribed_) return;
  EventMaster::openNewLocation_Event.Remove(this, &ResearchPanel::CheckNewLocation);
  EventMaster::getMedal_Event.Remove(this, &ResearchPanel::CheckMedalsLine);
  EventMaster::knowChange_Event.Remove(this, &ResearchPanel::CheckPuschase);
  subscribed_ = false;
}

// Hands each block or cell its branch id, current level and limits. The branch ids and tables must
// already have been set by DataBaseResearh::StartBlock, since they are 0 or empty before it.
void ResearchPanel::BaseAppoint() {
  DataBaseResearh* r = Research();
  if (!r) return;
  antimterSpeedBlock.StartData(r->branch_AM, r->antimaterMining_lvl, r->antimaterMining_BlockLimit);
  antimterOfflineBlock.StartData(r->branch_AO, r->antimaterOffline_lvl, r->antimaterOffline_BlockLimit);
  moreKnowledgeBlock.StartData(r->branch_MKn, r->moreKnowledge_lvl, r->moreKnowledge_BlockLimit);
  offlineKnowledgeBlock.StartData(r->branch_OKn, r->offlineKnowledge_lvl, r->offlineKnowledge_BlockLimit);
  studySpeedBlock.StartData(r->branch_SSp, r->studySpeed_lvl, r->studySpeed_BlockLimit);
  neitrinoBlock.StartData(r->branch_Ntr, r->neitrino_lvl, r->neitrino_BlockLimit);

  CheckNewLocation();

  OpenCell(autoMerge, r->branch_AMer, r->autoMerges_lvl, Count(r->autoMerges_Cost_Arr.size()));
  // Its levels are its effects: the price table holds one entry more.
  OpenCell(slotUp, r->branch_SUp, r->slotUp_lvl, Count(r->slotUp_Inc_Arr.size()));

  // The maximum of a medal cell is the size of its price table, as entry j prices level j + 1:
  // with n prices the last purchase is made at level n - 1.
  const struct {
    SlotReserch* cell;
    int branch;
    int lvl;
    size_t levels;
  } medals[] = {{firstMedal, r->branch_FirstMedal, r->firstMedal_lvl, r->firstMedal_Cost_Arr.size()},
                {secondMedal, r->branch_secondMedal, r->secondMedal_lvl, r->secondMedal_Cost_Arr.size()},
                {thirdMedal, r->branch_thirdMedal, r->thirdMedal_lvl, r->thirdMedal_Cost_Arr.size()},
                {fourthMedal, r->branch_fourthMedal, r->fourthMedal_lvl, r->fourthMedal_Cost_Arr.size()}};
  for (const auto& m : medals) {
    if (!m.cell) continue;
    // Medal cells start partly closed whatever the count; the CheckMedalsLine call at the end of
    // this method then opens those already received.
    m.cell->PartiallyClosed();
    m.cell->GetDatas(m.branch, m.lvl, Count(m.levels));
  }

  CheckMedalsLine();
}

// Rebuilds everything that depends on a location flag. It handles both states of each flag, so it
// also serves after a reset has locked a location again, and it can be called repeatedly.
void ResearchPanel::CheckNewLocation() {
  DataBaseResearh* r = Research();
  if (!r) return;
  Close(reactor_Max_Ecxo_Block);
  Close(more_fragments);
  Close(more_Drawing);

  // The location-bound single cells end one below their price table, so even a closed cell that
  // kept its maximum from before a reset reads a valid price.
  if (r->reactorResearchOpen) {
    reactorBlock.StartData(r->branch_Rctr, r->reactor_lvl, r->reactor_BlockLimit);
    OpenCell(reactor_Max_Ecxo_Block, r->branch_RctrEcxo, r->reactorEcxo_lvl,
             Count(r->reactorEcxo_Cost_Arr.size()) - 1);
  } else {
    reactorBlock.ClosedAllResearch();
    Close(reactor_Max_Ecxo_Block);
  }

  if (r->colliderResearchOpen) {
    collider_Antim_Block.StartData(r->branch_AntColl, r->antimaterCollider_lvl, r->antimaterCollide_BlockLimit);
    collider_Partic_Block.StartData(r->branch_PrtColl, r->particleQuaColl_lvl, r->particleQuaColl_BlockLimit);
    // The carriage cell has its own loading call and a fixed maximum of 4, so its limit does not
    // follow the size of its price table.
    if (carriage) {
      carriage->OpenStatus();
      carriage->GetDatas_Carriagew(r->branch_Crg, r->carriage_lvl, DataBaseResearh::carriageMaxLvl);
    }
  } else {
    collider_Antim_Block.ClosedAllResearch();
    collider_Partic_Block.ClosedAllResearch();
    Close(carriage);
  }

  if (r->compLineResearched) {
    compLinePrestige_Block.StartData(r->branch_CmpLnPrest, r->compLine_Prestige_lvl, r->compLine_Prestige_BlockLimit);
    compLineProfit_Block.StartData(r->branch_CmpLnPrft, r->compLine_Profit_lvl, r->compLine_Profit_BlockLimit);
    offlineCompLine_Block.StartData(r->branch_CmpLnOffline, r->compLine_Offline_lvl, r->compLine_Offline_BlockLimit);
  } else {
    compLineProfit_Block.ClosedAllResearch();
    compLinePrestige_Block.ClosedAllResearch();
    offlineCompLine_Block.ClosedAllResearch();
  }

  if (r->cardGeneratorOpen) {
    cardGenerator_Block.StartData(r->branch_disc_StartGeneratorCard, r->disc_StartGeneratorCard_lvl,
                                  r->disc_StartGeneratorCard_BlockLimit);
    OpenCell(more_fragments, r->branch_more_fragments, r->more_fragments_lvl,
             Count(r->more_fragments_Cost_Arr.size()) - 1);
    OpenCell(more_Drawing, r->branch_more_Drawing, r->more_Drawing_lvl, Count(r->more_Drawing_Cost_Arr.size()) - 1);
  } else {
    cardGenerator_Block.ClosedAllResearch();
    Close(more_fragments);
    Close(more_Drawing);
  }

  CloseOpenCounters();
}

// Medal k needs more than k medals received: with 2 received, cells 0 and 1 open and cells 2 and 3
// are left as they are. Cells are opened here but not closed, and a complete cell is skipped so
// that it keeps its finished state.
void ResearchPanel::CheckMedalsLine() {
  const int received = MedalsReceived();
  SlotReserch* cells[] = {firstMedal, secondMedal, thirdMedal, fourthMedal};
  for (int k = 0; k < 4; ++k) {
    SlotReserch* cell = cells[k];
    if (cell && received > k && !cell->IsComplete()) cell->OpenStatus();
  }
}

// Passes each location's flag to its counter, whether open or closed, so a location that is locked
// again also updates its counter.
void ResearchPanel::CloseOpenCounters() {
  const DataBaseResearh* r = Research();
  if (!r) return;
  const struct {
    CounterLockationResearch* counter;
    bool open;
  } counters[] = {{dataCentrC, r->compLineResearched},
                  {reactorC, r->reactorResearchOpen},
                  {colliderC, r->colliderResearchOpen},
                  {cardGenerator, r->cardGeneratorOpen}};
  for (const auto& c : counters)
    if (c.counter) c.counter->OpenCloseGo(c.open);
}

// Gives the counters of still locked locations the current energy and the energy price of access.
// This runs at the end of CheckPuschase, so the figures are refreshed on a knowledge change or a
// new showing.
void ResearchPanel::AppointCounter_VatTxt() {
  const DataBaseResearh* r = Research();
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (!r || !mn) return;
  // A hidden tree writes its counters when it is shown next.
  if (!gameObject()->activeInHierarchy()) return;
  // The price column is an index into LocAccess_Cost_En and not the row number: the rows use
  // entries 0, 2, 3 and 4. A new row needs its own matching index.
  const struct {
    CounterLockationResearch* counter;
    bool open;
    size_t price;
  } counters[] = {{dataCentrC, r->compLineResearched, 0},
                  {reactorC, r->reactorResearchOpen, 2},
                  {colliderC, r->colliderResearchOpen, 3},
                  {cardGenerator, r->cardGeneratorOpen, 4}};
  for (const auto& c : counters)
    if (!c.open && c.counter) c.counter->Appoint_Val_Txt(mn->enegry_scoreNow, DataBase::LocAccess_Cost_En[c.price]);
}

// The current level is also the index of the next price: a cell at level 3 is compared with
// costArr[3], the price of level 4. Knowledge equal to the price counts as enough.
void ResearchPanel::CheckCostOneSlot(SlotReserch* slot, int lvl, const std::vector<float>& costArr) {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (!slot || !mn || slot->IsComplete()) return;
  // A level past the table (a cell left at its end after a reset) has no price to show.
  if (lvl < 0 || static_cast<size_t>(lvl) >= costArr.size()) return;
  slot->ShowCanResearch(mn->knowledge >= costArr[static_cast<size_t>(lvl)]);
}

// The gated form for medals: when the gate is false the cell is left untouched, with no "cannot
// afford" mark set.
void ResearchPanel::CheckCostOneSlot(SlotReserch* slot, bool canReseacrh, const std::vector<float>& costUP,
                                     int lvl) {
  if (!canReseacrh) return;
  CheckCostOneSlot(slot, lvl, costUP);
}

// Runs at each showing and on every knowledge change. Each block must be paired with the price
// table of its own branch, because all the tables have the same type and the compiler would accept
// a mix-up.
void ResearchPanel::CheckPuschase() {
  const DataBaseResearh* r = Research();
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

  // The level comes from the cell, not the record. A missing cell yields 0, which is harmless
  // because CheckCostOneSlot returns on a null slot before using it.
  const auto level = [](const SlotReserch* s) { return s ? s->curent_lvl : 0; };
  CheckCostOneSlot(autoMerge, level(autoMerge), r->autoMerges_Cost_Arr);
  CheckCostOneSlot(slotUp, level(slotUp), r->slotUp_Cost_Arr);
  CheckCostOneSlot(reactor_Max_Ecxo_Block, level(reactor_Max_Ecxo_Block), r->reactorEcxo_Cost_Arr);
  CheckCostOneSlot(more_fragments, level(more_fragments), r->more_fragments_Cost_Arr);
  CheckCostOneSlot(more_Drawing, level(more_Drawing), r->more_Drawing_Cost_Arr);
  CheckCostOneSlot(carriage, level(carriage), r->carriage_Cost_Arr);

  // These gates use the same thresholds as CheckMedalsLine, so a price is checked only for a medal
  // that has been received. Changing one place means changing the other.
  const int received = MedalsReceived();
  CheckCostOneSlot(firstMedal, received > 0, r->firstMedal_Cost_Arr, level(firstMedal));
  CheckCostOneSlot(secondMedal, received > 1, r->secondMedal_Cost_Arr, level(secondMedal));
  CheckCostOneSlot(thirdMedal, received > 2, r->thirdMedal_Cost_Arr, level(thirdMedal));
  CheckCostOneSlot(fourthMedal, received > 3, r->fourthMedal_Cost_Arr, level(fourthMedal));
  AppointCounter_VatTxt();
}
