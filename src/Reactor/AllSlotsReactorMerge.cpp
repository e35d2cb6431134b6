/*
 * Keeps the counts of the rod field in step with its slots: rods placed, open slots and the
 * filling. StartBlock gathers slots and rods, and Start recounts everything once their levels have
 * been applied. After that, callers either adjust the counts by a difference or ask for a full
 * recount. Both ways of counting the filling end in the same full-reactor step and progress bar.
 * RodRefresh carries a changed field on to the shared multiplier, the achievement and the atoms'
 * profits.
 */
#include "Reactor/AllSlotsReactorMerge.h"

#include "Achive/Achivement.h"
#include "Atoms/AllSlots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/FillingPrgrsEczoLvl.h"
#include "Reactor/ReactorProgress.h"
#include "Reactor/SlotForMerge.h"
#include "Reactor/UraniumRod.h"

// FillngRodsArray has to run before AppointUranRodData, which walks the array it fills. Rods are
// not counted here, so fillingNow and the filling stay 0 until a recount.
void AllSlotsReactorMerge::StartBlock() {
  fillingNow = 0;
  isFull = false;
  FillngRodsArray();
  AppointUranRodData();
  totalRoadsFilling = 0;
}

void AllSlotsReactorMerge::FillngRodsArray() {
  // Sized with nulls first, so a missing slot or rod leaves a gap at its index and rod i still
  // belongs to slot i. Loops over the array therefore test for null.
  uraniumRods.assign(slotForMerges.size(), nullptr);
  // Counted afresh: a second start (reset, level-up) must not add to the first count.
  maxUransRod = 0;
  for (size_t i = 0; i < slotForMerges.size(); ++i) {
    SlotForMerge* slot = slotForMerges[i];
    if (!slot) continue;
    slot->ordinalNumber = static_cast<int>(i);
    uraniumRods[i] = slot->uraniumRod;
    // Reported, not fatal: an open slot without a rod still counts in maxUransRod, though
    // FirstFreeSlot passes it over.
    if (!slot->uraniumRod) Engine::Debug::LogError("AllSlotsReactorMerge: slot " + std::to_string(i) + " has no rod");
    if (slot->worked_ReactorSlot) ++maxUransRod;
    slot->AppointData_Reactor();
  }
}

void AllSlotsReactorMerge::AppointUranRodData() {
  for (UraniumRod* rod : uraniumRods)
    if (rod) rod->AppointData();
}

void AllSlotsReactorMerge::Start() {
  // The rods are drawn, and their profits taken, from the levels just applied.
  AppointUranRodData();
  CheckFillingAfterLoad();
  // CheckFillingAfterLoad has just compared with the earlier count of open slots; this recount
  // settles isFull, so it comes second.
  CheckMaxCountSlotForRods();
  CalcTotalRoadFilling();
  // The save applies the rods before the research factor is first computed; a multiplier
  // taken then would be 0 and stop every atom's income.
  LnObj* hub = LnObj::sin;
  if (hub && hub->mnPr && hub->cardBonus) {
    hub->ReactorEczoPower();
    RodRefresh();
  }
}

void AllSlotsReactorMerge::CheckFillingAfterLoad() {
  fillingNow = 0;
  // A rod object stays in its slot for good; number below 0 means the place is empty, and 0 is
  // already a real rod.
  for (const UraniumRod* rod : uraniumRods)
    if (rod && rod->number >= 0) ++fillingNow;
  isFull = fillingNow >= maxUransRod;
}

void AllSlotsReactorMerge::CheckMaxCountSlotForRods() {
  maxUransRod = 0;
  for (const SlotForMerge* slot : slotForMerges)
    if (slot && slot->worked_ReactorSlot) ++maxUransRod;
  isFull = fillingNow >= maxUransRod;
}

void AllSlotsReactorMerge::CalcTotalRoadFilling() {
  int total = 0;
  // Rods at levels 0 and 3 beside an empty one (-1) give 1 + 4 = 5.
  for (const UraniumRod* rod : uraniumRods)
    if (rod && rod->number >= 0) total += rod->number + 1;
  totalRoadsFilling = total;
  if (totalRoadsFilling >= maxFilling) FullFillingReached(true);
  if (reactor_Total_Lvl_Prgrs) reactor_Total_Lvl_Prgrs->AppointText_Image(totalRoadsFilling);
}

// Relies on the total being right beforehand, as no rod is looked at. Two level 3 rods replaced by
// one of level 4 make lvlPlus 5 - 8 = -3.
void AllSlotsReactorMerge::CalcTotalRoadFilling(int lvlPlus) {
  totalRoadsFilling += lvlPlus;
  if (totalRoadsFilling >= maxFilling) FullFillingReached(false);
  if (reactor_Total_Lvl_Prgrs) reactor_Total_Lvl_Prgrs->AppointText_Image(totalRoadsFilling);
}

// With the flag set, congratulating also needs a level below the last and an open reactor; without
// it the stored key alone decides. The beacon is lit in either case.
void AllSlotsReactorMerge::FullFillingReached(bool checkLevelAndScreen) {
  bool congratulate = !Engine::PlayerPrefs::HasKey(congratulatedKey);
  if (checkLevelAndScreen)
    congratulate = congratulate && ReactorProgress::ReactorLvl < lastReactorLvl && DataBaseReactor::reactorOpen;
  // The switchboard stores the key before it shows the panel, so it comes once.
  if (congratulate && OpenClosePanels::instance) OpenClosePanels::instance->OpenCongratulated_ReactorFillPanel();
  if (beacon_RectorFill_Go) beacon_RectorFill_Go->SetActive(true);
}

// Takes the change in the number of rods, negative when rods leave, and returns whether the open
// slots are used up.
bool AllSlotsReactorMerge::CheckFilling(int i) {
  fillingNow += i;
  isFull = fillingNow >= maxUransRod;
  return isFull;
}

bool AllSlotsReactorMerge::CheckFilling() {
  isFull = fillingNow >= maxUransRod;
  return isFull;
}

void AllSlotsReactorMerge::OpenAllReactorSlots() {
  for (SlotForMerge* slot : slotForMerges) {
    if (!slot) continue;
    slot->worked_ReactorSlot = true;
    slot->AppointData_Reactor();
  }
  CheckMaxCountSlotForRods();
}

// Rod numbers and slot flags are set before StartBlock and the recounts, because those count from
// them. The closing full count then finds a filling of 0 and redraws the bar.
void AllSlotsReactorMerge::ResetGame() {
  for (UraniumRod* rod : uraniumRods)
    if (rod) rod->number = -1;
  for (size_t i = 0; i < slotForMerges.size(); ++i) {
    SlotForMerge* slot = slotForMerges[i];
    if (!slot) continue;
    slot->worked_ReactorSlot = i < static_cast<size_t>(slotsOpenAfterReset);
    if (!slot->worked_ReactorSlot && slot->slotImg) slot->slotImg->SetEnabled(false);
  }
  if (beacon_RectorFill_Go) beacon_RectorFill_Go->SetActive(false);
  totalRoadsFilling = 0;
  StartBlock();
  CheckFillingAfterLoad();
  CheckMaxCountSlotForRods();
  CalcTotalRoadFilling();
  Engine::PlayerPrefs::DeleteKey(congratulatedKey);
}

void AllSlotsReactorMerge::RodRefresh() {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  MnPr& mn = *hub->mnPr;
  // Stored first, since the achievement and the HUD text below read it back from mn.
  mn.rodsBonus = Calc::RodsBonus(uraniumRods);
  if (Achivement* ach = hub->achivement; ach && !ach->reactorMultArr.empty()) {
    const int lvl = ach->ReactorMult_Lvl();
    ach->ManageAchiveBlock(ach->reactorMultiplierGameBlock, mn.rodsBonus, ach->reactorMultArr[static_cast<size_t>(lvl)]);
  }
  if (hub->allSlots && hub->computerLinePr && hub->cardBonus) Calc::AppointNewProfit_Atoms(hub->allSlots->atoms);
  if (hub->infoTxt) TXTForm::FormStr(hub->infoTxt->rodBonusTxt, mn.rodsBonus);
}

// Judges by the rods themselves, not by the counters, so it can return null even while fillingNow
// is below maxUransRod.
SlotForMerge* AllSlotsReactorMerge::FirstFreeSlot() const {
  for (SlotForMerge* slot : slotForMerges)
    if (slot && slot->worked_ReactorSlot && slot->uraniumRod && slot->uraniumRod->number < 0) return slot;
  return nullptr;
}
