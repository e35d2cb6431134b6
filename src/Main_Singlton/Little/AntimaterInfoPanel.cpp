/*
 * Breaks the antimatter income down by source, reading the hub's resource state, the collider, the
 * cards, the reactor and the computer anew on each AppointValue. StartBlock hooks up the labels
 * and restores the stored display switch, which DisplayMergeData later flips and saves. That
 * switch is separate from the breakdown itself, whose visibility OpenCloseObj flips.
 */
#include "Main_Singlton/Little/AntimaterInfoPanel.h"

#include "Card_Generator/TotalCardBonus.h"
#include "Collider/DataBaseCollider.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/Little/AntimaterInfoPanelTR.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "Reactor/ReactorProgress.h"

namespace {

void ShowBoth(Engine::GameObject* a, Engine::GameObject* b, bool on) {
  if (a) a->SetActive(on);
  if (b) b->SetActive(on);
}

}  // namespace

void AntimaterInfoPanel::StartBlock() {
  // The labels follow every language change for the rest of the run.
  if (translateBlock) {
    translateBlock->AppointText();
    EventMaster::changeTranslate_Event.Add(translateBlock, &AntimaterInfoPanelTR::AppointText);
  }
  // With no stored choice the two objects keep the state the scene gave them.
  if (!Engine::PlayerPrefs::HasKey("displayDatas")) return;
  if (Engine::PlayerPrefs::GetInt("displayDatas") == 1) displayDatas = true;
  ShowBoth(displayDataGO, glowGO, displayDatas);
}

void AntimaterInfoPanel::DisplayMergeData() {
  displayDatas = !displayDatas;
  Engine::PlayerPrefs::SetInt("displayDatas", displayDatas ? 1 : 0);
  ShowBoth(displayDataGO, glowGO, displayDatas);
}

void AntimaterInfoPanel::OpenCloseObj() {
  if (thisGo) thisGo->SetActive(!thisGo->activeSelf());
}

void AntimaterInfoPanel::OnEnable() { AppointValue(); }

// Switching the breakdown off here means it does not come back open by itself when the component
// is enabled again.
void AntimaterInfoPanel::OnDisable() {
  if (thisGo) thisGo->SetActive(false);
}

void AntimaterInfoPanel::AppointValue() {
  // A hidden breakdown is not computed, so thisGo has to be active before this call for the
  // figures to be fresh.
  if (!thisGo || !thisGo->activeSelf() || !LnObj::sin) return;
  const LnObj& hub = *LnObj::sin;
  const MnPr& mn = *hub.mnPr;
  // The reward multiplier scales each per-second figure below, but none of the per-merge ones.
  const float r = static_cast<float>(mn.antimaterProfit_rwrdBonus);
  const int rank = mn.ScientistRank();
  // A rank outside the profit table counts as no base income instead of reading past the array.
  const float base = rank >= 0 && static_cast<size_t>(rank) < mn.antimaterProfitArray.size()
                         ? mn.antimaterProfitArray[static_cast<size_t>(rank)]
                         : 0.0f;
  const DataBaseCollider* collider = DataBaseCollider::instance ? DataBaseCollider::instance : hub.dataBaseCollider;
  const float colliderProfit = collider ? collider->collider_AntimaterProfit : 0.0f;
  const float modules = hub.cardBonus ? hub.cardBonus->antimater_production_2 : 0.0f;

  TXTForm::FormStrFloat(achivment_Val_Txt, base * r, '+', "/sec");
  TXTForm::FormStrFloat(reserch_Val_Txt, mn.antimatterSpeed_Research * r, '+', "/sec");
  TXTForm::FormStrFloat(reactor_Val_Txt, ReactorProgress::antimaterBust_Reactor * r, '+', "/sec");
  TXTForm::FormStrFloat(modules_Val_Txt, modules * r, '+', "/sec");
  TXTForm::FormStrFloat(collider_Val_Txt, colliderProfit * r, '+', "/sec");
  const float sources = base + mn.antimatterSpeed_Research + ReactorProgress::antimaterBust_Reactor + modules +
                        colliderProfit;
  // Shows only what the online bonus adds, not the new total: with sources of 10, r of 2 and a
  // multiplier of 1.5 it is 20 / 100 * 50 = +10/sec. A multiplier of 1 gives 0.
  TXTForm::FormStrFloat(online_Val_Txt,
                        sources * r / 100.0f * ((BonusForOnlinePoints::antimater_inc_Multip - 1.0f) * 100.0f), '+',
                        "/sec");

  const float techno = hub.computerLinePr ? hub.computerLinePr->upPrgs.antimater_UpTecno : 0.0f;
  const float cardsMerge = hub.cardBonus ? hub.cardBonus->antimater_For_Merge_3 : 0.0f;
  TXTForm::FormStrFloat(complineMer_Val_Txt, techno, '+', "");
  TXTForm::FormStrFloat(modulesMer_Val_Txt, cardsMerge, '+', "");
  // The same formula for merges: techno 3 and cards 1 with a multiplier of 1.25 give 4 / 100 * 25
  // = +1.
  TXTForm::FormStrFloat(onlineMer_Val_Txt,
                        (techno + cardsMerge) / 100.0f * ((BonusForOnlinePoints::antimater_for_merge_Multip - 1.0f) *
                                                         100.0f),
                        '+', "");
}
