#include "OnlineControl/GetPrizeForEvent/PrizePanelOnline.h"

#include "Engine/Debug.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Save.h"
#include "OnlineControl/BonusForOnlinePoints/MedalInPanel.h"
#include "OnlineControl/OnlineEventControler.h"

void PrizePanelOnline::OnEnable() {
  TranslateText();
  EventMaster::changeTranslate_Event.Add(this, &PrizePanelOnline::TranslateText);
  if (medal) {
    medal->AppointText(OnlineEventControler::lastEventData);
    medal->Image_Color_Appoint(OnlineEventControler::lastEventData);
  }
}

void PrizePanelOnline::OnDisable() { EventMaster::changeTranslate_Event.Remove(this, &PrizePanelOnline::TranslateText); }

void PrizePanelOnline::TranslateText() {
  PanelText::Write(top_TR_Txt, &TranslateData::eventEnd_Prize);
  PanelText::Write(description_TR_Txt, &TranslateData::congartulatedeventEnd_Prize);
}

void PrizePanelOnline::GetPoint() {
  using C = OnlineEventControler;
  const LastEvent& e = C::lastEventData;
  LnObj* hub = LnObj::sin;
  // One prize per result: the mark is kept by the event the result was fetched in, so a second
  // press, or the same result fetched again after a restart, pays nothing.
  const bool paid = C::thisEvent && C::PrizeTaken(C::thisEvent->data.id);
  if (paid) {
    Engine::Debug::Log("PrizePanelOnline: the prize of this result was paid already");
  } else if (hub) {
    hub->IncreaseQuants(e.lastEvent_QuantPrize);
    hub->IncreaseMainOnlineScore(e.lastEvent_PointPrize);
  }
  if (C::thisEvent) C::eventNumber = C::thisEvent->data.id;
  if (!paid) {
    // The prize and the dealt-with event into the save first, then the mark: a save that kept
    // the take is never asked again, and a stop between the two writes leaves no mark without
    // the prize saved.
    if (hub && hub->save) hub->save->SaveMn();
    if (C::thisEvent) C::MarkPrizeTaken(C::thisEvent->data.id);
  }
  OpenClosePanels* ocp = OpenClosePanels::instance ? OpenClosePanels::instance : hub ? hub->openClosePanels : nullptr;
  if (ocp) ocp->CloseLastEventPrizePanel();
}
