/*
 * Shows the event timer and the six rows, and takes over filling the lines while it is enabled.
 * The lines and boosts belong to OnlineFisrt_BoostForOfflineProgress; TakeLines borrows raw
 * pointers to them as soon as they are built, and methods that use them call it first. OnEnable
 * draws the current values and subscribes to the game events, and OnDisable undoes the
 * subscriptions. The Enable methods start a boost through UseBonus.
 */
#include "OnlineFirstEvent/BonusForOfflineProgress/Panel_OnlineFisrt_BoostForOfflineProgress.h"

#include <array>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/LineFillingBonus.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "Sciens/AllScienist.h"

using Self = Panel_OnlineFisrt_BoostForOfflineProgress;

namespace {
// Without the scientist list this gives 0, which shows the knowledge row as closed.
int HiredScientists() {
  return LnObj::sin && LnObj::sin->allScienist ? LnObj::sin->allScienist->allOpenScientist : 0;
}
}  // namespace

bool Self::TakeLines() {
  // One pointer stands for all twelve, because they are set together below. Until the lines exist
  // the result is false and the next call tries again.
  if (modulesLvlFillings) return true;
  MnPr_OnlineFirst* m = LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr;
  const OnlineFisrt_BoostForOfflineProgress* lines = m ? m->offlineProgressBoost : nullptr;
  if (!lines || !lines->inizialization) return false;
  const auto f = lines->Fillings();
  const auto b = lines->Bonuses();
  modulesLvlFillings = f[0], technocardsFillings = f[1], neironFillings = f[2];
  maxAtomFillings = f[3], knowledgeFillings = f[4], achiveFillings = f[5];
  modulesLvlBonus = b[0], technocardsBonus = b[1], neironsBonus = b[2];
  maxAtomBonus = b[3], knowledgeBonus = b[4], achiveBonus = b[5];
  return true;
}

// The lines may not be built yet, so the result is ignored and later calls retry.
void Self::Awake() { TakeLines(); }

void Self::Start() {
  Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &Self::Appoint_Translate);
}

void Self::Appoint_Translate() { trTexts.Appoint_Translate(); }

void Self::OnEnable() {
  // Called directly so that the timer is right at once and not only after the next tick.
  AppointTimer();
  if (TakeLines()) {
    if (modulesLvVisual) modulesLvVisual->ValueAppoint(*modulesLvlFillings);
    if (technocardsVisual) technocardsVisual->ValueAppoint(*technocardsFillings);
    if (neironsVisual) neironsVisual->ValueAppoint(*neironFillings);
    if (maxAtomVisual) maxAtomVisual->ValueAppoint(*maxAtomFillings);
    if (knowledgeVisual) knowledgeVisual->ValueAppoint1(*knowledgeFillings, HiredScientists());
    if (achiveVisual) achiveVisual->ValueAppoint(*achiveFillings);
  }
  // Must precede ChangeBonusValue, because CurrentDatas writes nothing to a row that is not
  // active.
  ActivateVisBlocks(true);
  ChangeBonusValue();
  // The flag keeps a handler from being added twice and tells OnDisable whether there is anything
  // to remove.
  if (subscribed_) return;
  EventMaster::timerMain_Event.Add(this, &Self::AppointTimer);
  EventMaster::knowledgeSpeed_Change_Event.Add(this, &Self::Change_KnowSpeed);
  EventMaster::neironsInc_Event.Add(this, &Self::Change_Neirons);
  EventMaster::applyCard_Event.Add(this, &Self::Change_ModulesLvl);
  EventMaster::tecnoCardAchive_Event.Add(this, &Self::Change_Technocards);
  EventMaster::maxAtom_Event.Add(this, &Self::Change_MaxAtom);
  EventMaster::achiveStar_Event.Add(this, &Self::Change_Achive);
  subscribed_ = true;
}

void Self::OnDisable() {
  // From here on the rows ignore CurrentDatas, though fills paid by the one-second tick still
  // change the boosts.
  ActivateVisBlocks(false);
  if (!subscribed_) return;
  EventMaster::timerMain_Event.Remove(this, &Self::AppointTimer);
  EventMaster::knowledgeSpeed_Change_Event.Remove(this, &Self::Change_KnowSpeed);
  EventMaster::neironsInc_Event.Remove(this, &Self::Change_Neirons);
  EventMaster::applyCard_Event.Remove(this, &Self::Change_ModulesLvl);
  EventMaster::tecnoCardAchive_Event.Remove(this, &Self::Change_Technocards);
  EventMaster::maxAtom_Event.Remove(this, &Self::Change_MaxAtom);
  EventMaster::achiveStar_Event.Remove(this, &Self::Change_Achive);
  subscribed_ = false;
}

// Replaces the one-second filling, which pauses while this panel is active, so the bars move
// smoothly. At speed 50 a step of 0.02 s adds 1 to the filling.
void Self::FixedUpdate() {
  if (!TakeLines()) return;
  const float step = Engine::Time::fixedDeltaTime;
  for (BonusFilling* f : {modulesLvlFillings, technocardsFillings, neironFillings, maxAtomFillings, knowledgeFillings,
                          achiveFillings})
    f->FillingLine(step);
}

void Self::AppointTimer() {
  const std::string& status = OnlineEventControler::curentEventStatus;
  if (status == "ACTIVE") {
    const int32_t left = OnlineEventControler::curentTimeToEnd;
    // A negative remainder is shown as zero.
    TXTForm::FormatToStringTime4(timer_Txt, static_cast<double>(left < 0 ? 0 : left));
    OpenCloseTimerGO(true);
  } else if (status == "PENDING") {
    TXTForm::FormatToStringTime4(timer_Txt, static_cast<double>(OnlineEventControler::curentTimeToStart));
    OpenCloseTimerGO(false);
  } else if (timer_Txt) {
    timer_Txt->text.clear();
  }
}

// afterTxt_GO goes with the time to the end and beforeTxt_GO with the time to the start.
void Self::OpenCloseTimerGO(bool eventRuns) {
  if (afterTxt_GO) afterTxt_GO->SetActive(eventRuns);
  if (beforeTxt_GO) beforeTxt_GO->SetActive(!eventRuns);
}

void Self::ActivateVisBlocks(bool on) {
  for (LineFillingBonus* r : {modulesLvVisual, technocardsVisual, neironsVisual, maxAtomVisual, knowledgeVisual, achiveVisual})
    if (r) r->isActive = on;
}

void Self::ChangeBonusValue() {
  if (!TakeLines()) return;
  // Rows and boosts are matched by index, so both lists must keep the same order.
  const std::array<LineFillingBonus*, 6> rows{modulesLvVisual, technocardsVisual, neironsVisual,
                                              maxAtomVisual,   knowledgeVisual,   achiveVisual};
  const std::array<BonusValue_OfflineProgress*, 6> boosts{modulesLvlBonus, technocardsBonus, neironsBonus,
                                                          maxAtomBonus,    knowledgeBonus,   achiveBonus};
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i]) rows[i]->CurrentDatas(*boosts[i]);
}

// Redraws the row from the line's speed as it stands; the speed itself is set by
// KnowledgeSpeedChange, which listens to the same event.
void Self::Change_KnowSpeed() {
  if (TakeLines() && knowledgeVisual) knowledgeVisual->ValueAppoint1(*knowledgeFillings, HiredScientists());
}
void Self::Change_Neirons() {
  if (TakeLines() && neironsVisual) neironsVisual->ValueAppoint(*neironFillings);
}
// This and the three methods below set the rate and leave the row's value text alone; OnEnable
// writes that text.
void Self::Change_ModulesLvl() {
  if (TakeLines()) modulesLvlFillings->AppointSpeed(OnlineFisrt_BoostForOfflineProgress::ModulesRate());
}
void Self::Change_Technocards() {
  if (TakeLines()) technocardsFillings->AppointSpeed(OnlineFisrt_BoostForOfflineProgress::TechnocardsRate());
}
void Self::Change_MaxAtom() {
  if (TakeLines()) maxAtomFillings->AppointSpeed(OnlineFisrt_BoostForOfflineProgress::MaxAtomRate());
}
void Self::Change_Achive() {
  if (TakeLines()) achiveFillings->AppointSpeed(OnlineFisrt_BoostForOfflineProgress::AchiveRate());
}

// Before the lines are built these methods pass null, which UseBonus ignores.
void Self::EnableModulesBonus() { UseBonus(TakeLines() ? modulesLvlBonus : nullptr); }
void Self::EnableTechnoCardBonus() { UseBonus(TakeLines() ? technocardsBonus : nullptr); }
void Self::EnableNeironsBonus() { UseBonus(TakeLines() ? neironsBonus : nullptr); }
void Self::EnableMaxAtomBonus() { UseBonus(TakeLines() ? maxAtomBonus : nullptr); }
void Self::EnableKnowledsgeBonus() { UseBonus(TakeLines() ? knowledgeBonus : nullptr); }
void Self::EnableAchiveBonus() { UseBonus(TakeLines() ? achiveBonus : nullptr); }

void Self::UseBonus(BonusValue_OfflineProgress* bonus) {
  // A duration of 0 means there is nothing to run yet; EnabledBonus itself checks that the boost
  // is still waiting.
  if (!bonus || bonus->timerBonus == 0) return;
  bonus->EnabledBonus();
}
