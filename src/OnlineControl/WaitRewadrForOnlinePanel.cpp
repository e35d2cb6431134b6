/*
 * Keeps the panel's texts current while it is enabled. OnEnable writes them at once and then
 * subscribes to the timer and language events, so later ticks and language changes call the same
 * two methods; OnDisable ends both subscriptions.
 */
#include "OnlineControl/WaitRewadrForOnlinePanel.h"

#include "Engine/UI/Text.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/OnlineEventControler.h"

void WaitRewadrForOnlinePanel::OnEnable() {
  // Written before the first event arrives, so the panel does not open with old texts.
  Appoint_Translate();
  AppointTimer();
  EventMaster::timerMain_Event.Add(this, &WaitRewadrForOnlinePanel::AppointTimer);
  EventMaster::changeTranslate_Event.Add(this, &WaitRewadrForOnlinePanel::Appoint_Translate);
}

void WaitRewadrForOnlinePanel::OnDisable() {
  // Removes the same object and method pairs that OnEnable added; a new handler there needs its
  // counterpart here.
  EventMaster::timerMain_Event.Remove(this, &WaitRewadrForOnlinePanel::AppointTimer);
  EventMaster::changeTranslate_Event.Remove(this, &WaitRewadrForOnlinePanel::Appoint_Translate);
}

void WaitRewadrForOnlinePanel::Appoint_Translate() {
  PanelText::Write(congratulated_tr_Txt, &TranslateData::congratulated_ACH);
  PanelText::Write(descpript_EventEnd_AwaitPrize_TR_Txt, &TranslateData::descpript_EventEnd_AwaitPrize_TR_Txt);
}

void WaitRewadrForOnlinePanel::AppointTimer() {
  if (!timer_Txt) return;
  const int32_t left = OnlineEventControler::timerForGetPrize;
  // At zero or below, the label is emptied rather than showing a zero or negative time.
  if (left <= 0) {
    timer_Txt->text.clear();
    return;
  }
  TXTForm::FormatToStringTime3(timer_Txt, static_cast<double>(left));
}
