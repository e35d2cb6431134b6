/*
 * Writes the quant balance on enabling, on start and on each change event until it is disabled.
 */
#include "Main_Singlton/Little/QuantsRestVisual.h"

#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"

void QuantsRestVisual::AppointText() {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (quantsRest && mn) TXTForm::FormStr(quantsRest, static_cast<double>(mn->quant));
}

// The write comes first because changes raised while disabled were missed.
void QuantsRestVisual::OnEnable() {
  AppointText();
  EventMaster::quantsRestChange_Event.Add(this, &QuantsRestVisual::AppointText);
}

void QuantsRestVisual::OnDisable() { EventMaster::quantsRestChange_Event.Remove(this, &QuantsRestVisual::AppointText); }
