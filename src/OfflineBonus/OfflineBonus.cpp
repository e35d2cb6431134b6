#include "OfflineBonus/OfflineBonus.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Ads/Ads.h"
#include "Ads/QuantPurchase.h"
#include "Atoms/FieldSound.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

// By value, not by the big numbers' exponent-first order: a zero rate times the seconds away is
// (0, 3), which that order ranks above 0.
bool Positive(LargeNum n) { return n.vaL > 0.0f; }

// Whole seconds, truncated toward zero and held in the int range (a clock set decades ahead
// must not overflow the text).
int WholeSeconds(double seconds) {
  if (!(seconds < static_cast<double>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  if (seconds <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(seconds);
}

OpenClosePanels* Panels() {
  if (OpenClosePanels::instance) return OpenClosePanels::instance;
  return LnObj::sin ? LnObj::sin->openClosePanels : nullptr;
}

bool RewardReady() { return Ads::instance && Ads::instance->CheckRewardStatus(); }

void SetInteractable(Engine::Button* b, bool on) {
  if (b) b->interactable = on;
}

}  // namespace

Engine::DateTime OfflineBonus::LocalNow() const {
  if (gameObject()) return scene().clock().LocalNow();
  if (Engine::Scene* s = Engine::Scene::active()) return s->clock().LocalNow();
  return Engine::SystemClock().LocalNow();
}

bool OfflineBonus::PanelShown() const { return offlinePanel && offlinePanel->activeSelf(); }

void OfflineBonus::Start() {
  CalcOfflineTime();
  // A generation that would have ended while the player was away keeps a moment, so it finishes
  // on the next ticks through its own steps.
  if (GenerationPogressPanel::IsGeneratorWork() && totalSecond > 0) {
    int32_t& left = GenerationPogressPanel::time_generation;
    if (totalSecond >= static_cast<double>(left)) {
      left = generatorRestSeconds;
    } else {
      left -= static_cast<int32_t>(totalSecond);
    }
  }
  Invoke("StartBlock", [this] { StartBlock(); }, startDelay);
}

void OfflineBonus::CalcOfflineTime() {
  dateTimeNow = LocalNow();
  if (!HasExitTime()) return;
  double from = dateTime_Exit.ToSeconds();
  // An exit time older than a bonus already collected (the focus record could not be read, so
  // the last save's time is all there is) would pay that span again.
  if (paidUntil_.year != 1) from = std::max(from, paidUntil_.ToSeconds());
  totalSecond = dateTimeNow.ToSeconds() - from;
}

void OfflineBonus::StartBlock() {
  if (offlineBonusON) {
    if (PanelShown() || sequence_.running()) return;
    // Pending, but its panel is gone: a full reset closed it, or there was no energy to show.
    // Left pending, it would block every later return for the rest of the run.
    Engine::Debug::Log("OfflineBonus: the pending bonus was never collected and is no longer shown; computing anew");
    offlineBonusON = false;
  }
  CalculateOfflineBonus();
  if (Positive(bonusNow)) sequence_ = StartCoroutine(TimerOfflinePanel());
}

void OfflineBonus::CalculateOfflineBonus() {
  bonusNow = LargeNum(0.0f, 0);
  if (PanelShown() || !HasExitTime()) return;
  LnObj* hub = LnObj::sin;
  MnPr* mn = hub ? hub->mnPr : nullptr;
  if (!mn) {
    Engine::Debug::LogWarning("OfflineBonus: no resource state, no offline bonus");
    return;
  }
  dataCentCircle = hub->computerLinePr ? hub->computerLinePr->allCompleted : 0;

  const double away = totalSecond;
  // Also a clock set back while away: negative time earns nothing.
  if (away < minTimeToofflineBonus) {
    offlineBonusON = false;
    return;
  }
  offlineBonusON = true;
  doubled_ = false;
  computedAt_ = dateTimeNow;
  awaySeconds_ = away;

  const int cap = std::max(0, mn->offlineTime) * 60;
  const float fixed = Engine::PlayerPrefs::HasKey("SciensFirstOpen") ? fixedAntimater_Sciens : fixedAntimater;
  if (away <= cap) {
    countedSeconds_ = away;
    bonusNow = mn->moneySpeed * away;
    antimater_bonusNow = away * mn->antimatterSpeed * mn->antimatterOffline / 100 + fixed;
    know_bonusNow = away * mn->knowledgeSpeed * mn->knowledgeOffline / 100;
  } else {
    countedSeconds_ = cap;
    bonusNow = mn->moneySpeed * static_cast<double>(cap);
    // The capped antimatter and knowledge have always been single precision.
    const float capped = static_cast<float>(cap);
    antimater_bonusNow = capped * mn->antimatterSpeed * mn->antimatterOffline / 100.0f + fixed;
    know_bonusNow = capped * mn->knowledgeSpeed * mn->knowledgeOffline / 100.0f;
  }
  if (knowBonusBlock) knowBonusBlock->SetActive(know_bonusNow > 0);
  CalcFlops();
}

void OfflineBonus::CalcFlops() {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  flop_bonusNow = comp ? countedSeconds_ * comp->flops_speed * comp->flops_offline : 0.0;
  if (flopsBonusBlock) flopsBonusBlock->SetActive(flop_bonusNow > 0);
}

Engine::Routine OfflineBonus::TimerOfflinePanel() {
  for (int i = 0; i < rewardWaitTries && !RewardReady(); ++i) co_await Engine::WaitForSecondsRealtime(1.0f);
  // A data-centre restart meanwhile changed the flops speed the amounts were computed with.
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  if (comp && comp->allCompleted != dataCentCircle) {
    CalcFlops();
    TXTForm::FormStr(flops_bonusTxt, flop_bonusNow);
  }
  OpenOfflinePanel();
  SetInteractable(quantBttn, !doubled_);
}

void OfflineBonus::OpenOfflinePanel() {
  if (!Positive(bonusNow)) return;
  if (OpenClosePanels* ocp = Panels()) {
    ocp->OpenOfflinePanel();
  } else if (offlinePanel) {
    offlinePanel->SetActive(true);
  }
  AppointTexts();
  SetInteractable(rwrdBttn, !doubled_ && RewardReady());
}

void OfflineBonus::AppointTexts() {
  TXTForm::FormStr(bonusTxt, bonusNow);
  TXTForm::FormStr(know_bonusTxt, know_bonusNow);
  TXTForm::FormStrFloat1(antimater_bonusTxt, antimater_bonusNow);
  TXTForm::FormStr(flops_bonusTxt, flop_bonusNow);
  TXTForm::FormStr(timerTxt, WholeSeconds(awaySeconds_), "sec");
}

void OfflineBonus::GetBonus() {
  FieldSound::Play("button");
  LnObj* hub = LnObj::sin;
  // Only a pending bonus pays, so a second press (or a stray call) credits nothing twice.
  if (offlineBonusON && hub && hub->mnPr) {
    hub->Score_Inc(bonusNow);
    hub->Antimater_Inc(static_cast<float>(antimater_bonusNow));
    hub->Know_Inc(static_cast<float>(know_bonusNow));
    if (hub->computerLinePr) hub->IcnFlops(flop_bonusNow);
    paidUntil_ = computedAt_;
  }
  bonusNow = LargeNum(0.0f, 0);
  if (OpenClosePanels* ocp = Panels()) {
    ocp->CloseOfflinePanal();
  } else if (offlinePanel) {
    offlinePanel->SetActive(false);
  }
  offlineBonusON = false;
}

void OfflineBonus::ShowRewardAds() {
  if (doubled_ || !offlineBonusON) return;
  SetInteractable(rwrdBttn, false);
  if (!Ads::instance) {
    Engine::Debug::LogWarning("OfflineBonus: no reward service, the bonus is not doubled");
    return;
  }
  Ads::instance->ShowReward(this, true);
}

void OfflineBonus::RewardBonus() {
  if (doubled_ || !offlineBonusON) return;
  SetInteractable(quantBttn, false);
  Double();
}

void OfflineBonus::RewardBonus_Quant() {
  if (doubled_ || !offlineBonusON) return;
  if (!QuantPurchase::TakeQuants(1)) return;
  SetInteractable(rwrdBttn, false);
  SetInteractable(quantBttn, false);
  Double();
}

void OfflineBonus::Double() {
  doubled_ = true;
  bonusNow = bonusNow * 2.0;
  antimater_bonusNow *= 2;
  know_bonusNow *= 2;
  flop_bonusNow *= 2;
  AppointTexts();
}
