/*
 * Writes the event's MeV, rating score, prestige timer and speed into text fields, and switches
 * the rating area between its hint and its list. OnEnable refreshes them from the current state;
 * later the manager and the prestige object push single values in. The Appoint methods and
 * RatePanel do nothing while the location is closed, so values changed meanwhile wait for a later
 * call.
 */
#include "OnlineFirstEvent/Main_OnlineFirstPanel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"

void Main_OnlineFirstPanel::OnEnable() {
  AppointText_Mev();
  AppointText_Rate();
  RatePanel();
  MnPr_OnlineFirst* m = LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr;
  if (m && m->prestige) {
    AppointPrestigeTimer(m->prestige->timerPrestige);
    AppointPrestige_Speed(m->prestige->speed);
  }
}

void Main_OnlineFirstPanel::AppointText_Mev() {
  if (DataBaseOnlineFirst::locationOpen) TXTForm::FormStrFloat(currentMev_Txt, MnPr_OnlineFirst::score_Mev);
}

void Main_OnlineFirstPanel::AppointText_Rate() {
  if (DataBaseOnlineFirst::locationOpen) TXTForm::FormStrFloat(currentRate_Txt, MnPr_OnlineFirst::score_MevPlus);
}

void Main_OnlineFirstPanel::RatePanel() {
  // The member playerInRate latches the switch: once the list has been shown, later calls return
  // here.
  if (!DataBaseOnlineFirst::locationOpen || playerInRate) return;
  const bool in = MnPr_OnlineFirst::playerInRate;
  if (InfoRatePanel) InfoRatePanel->SetActive(!in);
  if (rateScrollPanel) rateScrollPanel->SetActive(in);
  if (bttnRatePanel) bttnRatePanel->SetActive(in);
  if (rateBgrLineslPanel) rateBgrLineslPanel->SetActive(in);
  if (in) playerInRate = true;
}

void Main_OnlineFirstPanel::AppointPrestigeTimer(int32_t seconds) {
  if (DataBaseOnlineFirst::locationOpen) TXTForm::FormatToStringTime4(timer_Prestige_Txt, static_cast<double>(seconds));
}

void Main_OnlineFirstPanel::AppointPrestige_Speed(float speed) {
  if (!DataBaseOnlineFirst::locationOpen || !speed_Prestige_Txt) return;
  // A zero speed, as after a prestige reset, leaves the line blank.
  if (speed == 0.0f) {
    speed_Prestige_Txt->text.clear();
    return;
  }
  TXTForm::FormStrFloat7(speed_Prestige_Txt, static_cast<double>(speed), "/sec");
}
