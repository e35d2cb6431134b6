/*
 * Shows the lab printer's queue, progress and prices, and takes paid orders for it. Enabling the
 * panel sets openStatus before it draws, since NeironText and Filling_Neiron_Craeted return at
 * once while that flag is false. An order runs in a fixed sequence: compare the balance with the
 * price, take the price, have the lab place the order, then reprice for the next one. Widgets that
 * are not set are skipped one by one, so a partly wired panel still draws the rest.
 */
#include "Sciens/AI/NeironOrderPanel.h"

#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Animator.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Math-Text-UI/UiManager.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/ArrowNeironPrinter.h"
#include "Sciens/AI/NeironPrinter.h"
#include "Sciens/DataBaseSciens.h"

namespace {

AI* Lab() { return LnObj::sin ? LnObj::sin->ai : nullptr; }
MnPr* Resources() { return LnObj::sin ? LnObj::sin->mnPr : nullptr; }

}  // namespace

void NeironOrderPanel::Start() {
  translate.Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &NeironOrderPanel::AppointTranslate);
}

void NeironOrderPanel::OnEnable() {
  if (AI* ai = Lab(); ai && neironPrinter != &ai->neironPrinter) neironPrinter = &ai->neironPrinter;
  SoundEffects(Printing());
  openStatus = true;
  CheckBttnStatus();
  if (neironPrinter) {
    Appoint_CostText(neironPrinter->costAntimater, neironPrinter->costQuantNow);
    Filling_Neiron_Craeted(neironPrinter->val_Now_NeironCreated, neironPrinter->val_NeironCreated);
  }
  NeironText();
}

void NeironOrderPanel::OnDisable() {
  openStatus = false;
  SoundEffects(false);
}

bool NeironOrderPanel::Printing() const { return neironPrinter && neironPrinter->neiron_in_Porduct > 0; }

void NeironOrderPanel::CheckBttnStatus() {
  const MnPr* mn = Resources();
  AI* ai = Lab();
  if (!upToResBttn || !mn || !ai) return;
  upToResBttn->interactable = mn->antimatterScore >= ai->neironPrinter.costAntimater;
}

void NeironOrderPanel::Appoint_CostText(double antimCost, double quantCost) {
  if (antimaterCostTxt) TXTForm::FormStr(antimaterCostTxt, antimCost);
  if (quantCostTxt) TXTForm::FormStr(quantCostTxt, quantCost);
}

void NeironOrderPanel::NeironText() {
  if (!openStatus) return;
  if (readyNeironsTXT) TXTForm::FormStr(readyNeironsTXT, static_cast<double>(AI::neironReady));
  if (orderedNeironsTXT && neironPrinter)
    TXTForm::FormStr(orderedNeironsTXT, static_cast<double>(neironPrinter->neiron_in_Porduct));
}

void NeironOrderPanel::Filling_Neiron_Craeted(float valNow, float valMax) {
  if (!openStatus) return;
  // A maximum of zero or less counts as no progress instead of being divided by. With 2.5 of 10
  // done the part is 0.25: the percent text gets 25 and the arrow gets 0.25.
  const float part = valMax > 0.0f ? valNow / valMax : 0.0f;
  if (filling) UiManager::FillingImage(filling, static_cast<double>(valNow), static_cast<double>(valMax));
  // The maximum goes first here, the reverse of the FillingImage call above.
  if (fillingProgresTXT) TXTForm::FormStringTwoValue2(fillingProgresTXT, valMax, valNow);
  if (fillingProgres_ProcentTXT) TXTForm::FormStrSceins(fillingProgres_ProcentTXT, part * 100.0f, "", " %");
  if (arrow) arrow->GetPositions(part);
}

void NeironOrderPanel::NeironReady() {
  if (neironReady_Anim) neironReady_Anim->SetActive(true);
  if (DataBaseSciens::sciensOpen) FieldSound::Play("NeironReady");
  // The queue is read again: at 0 the sound and animation stop, while with more neurons waiting a
  // sound that already plays is left alone.
  SoundEffects(Printing());
}

void NeironOrderPanel::SoundEffects(bool isWork) {
  // Only arrow1 is asked. While it plays, a call to run leaves all three players untouched; a call
  // to stop gets past this line.
  if (arrow1 && arrow1->isPlaying() && isWork) return;
  if (arrow1) arrow1->SetEnabled(isWork);
  if (arrow2) arrow2->SetEnabled(isWork);
  if (w1) w1->SetEnabled(isWork);
}

void NeironOrderPanel::ByNeiron_Antimater() {
  LnObj* hub = LnObj::sin;
  AI* ai = Lab();
  if (!hub || !hub->mnPr || !ai) return;
  // Copied before the purchase, so the amount tested is the amount taken, whatever the repricing
  // below does to the printer's field.
  const float cost = ai->neironPrinter.costAntimater;
  if (hub->mnPr->antimatterScore < cost) return;
  FieldSound::Play("upparams");
  hub->Antimater_Inc(-cost);
  ai->OrderedNeirons(false);
  // Prices depend on the counts of neurons already ordered, so this has to follow the order.
  ai->CalcCostNow();
  SoundEffects(true);
}

void NeironOrderPanel::ByNeiron_Quants() {
  LnObj* hub = LnObj::sin;
  AI* ai = Lab();
  if (!hub || !hub->mnPr || !ai) return;
  const int cost = ai->neironPrinter.costQuantNow;
  // Too few quants opens the shop and ends here, before anything is taken or ordered; the
  // antimatter order simply returns in that case.
  if (hub->mnPr->quant < cost) {
    FieldSound::Play("menuopen");
    OpenClosePanels* ocp = OpenClosePanels::instance ? OpenClosePanels::instance : hub->openClosePanels;
    if (ocp) ocp->OpenShopPanel();
    return;
  }
  FieldSound::Play("upparams");
  hub->IncreaseQuants(-cost);
  ai->OrderedNeirons(true);
  ai->CalcCostNow();
  SoundEffects(true);
  FireBStats::ByNeirons();
}
