/*
 * Shows the ability panel for the icon in MedalManag::medalNumChoose, either ready to start or
 * counting down. The panel does not run the reload itself: it reads the icon's reloadTimer once a
 * second and switches to the charged block when that reaches zero. A reward or a quant shortens
 * the timer to 1 and leaves the charging to the icon's own tick.
 */
#include "Medals/NoLoadAbility.h"

#include <vector>

#include "Ads/Ads.h"
#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalManag.h"
#include "Medals/MedalTexts.h"
#include "Medals/MedalsIcon.h"

namespace {

MedalsIcon* Chosen() { return MedalManag::medalNumChoose; }

OpenClosePanels* Panels() {
  if (OpenClosePanels::instance) return OpenClosePanels::instance;
  return LnObj::sin ? LnObj::sin->openClosePanels : nullptr;
}

void Show(Engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

constexpr int kEnergyMedal = 2;
constexpr int kNeutrinoMedal = 3;

}  // namespace

void NoLoadAbility::OnEnable() {
  MedalTexts::Write(topTxt, &TranslateData::AbilityMedal);
  MedalTexts::Write(descriptTimerTxt, &TranslateData::timeToReload);
  MedalsIcon* medal = Chosen();
  if (!medal) return;
  MedalTexts::WriteAbility(descriptTxt, medal->num);
  const DataMedals* data = DataMedals::instanse;
  if (medalImg && data && medal->num >= 0 && medal->num < static_cast<int>(data->medalsSprites.size()))
    medalImg->sprite = data->medalsSprites[static_cast<size_t>(medal->num)];
  LoadBonus(medal->filling ? 1 : 0);
}

void NoLoadAbility::LoadBonus(int isReady) {
  Show(bonusLoad, isReady != 0);
  Show(bonusNoLoad, isReady == 0);
  // Countdown calls this with 1 from inside its own routine, and leaving here keeps it from
  // stopping itself.
  if (isReady != 0) return;
  if (MedalsIcon* medal = Chosen()) TXTForm::FormatToStringTime2(timerValueTxt, medal->reloadTimer);
  // Ends an earlier countdown first, so that reopening the panel does not leave two running.
  StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown());
}

Engine::Routine NoLoadAbility::Countdown() {
  for (;;) {
    // Read afresh each round, since the chosen icon may have changed or been destroyed during the
    // wait.
    MedalsIcon* medal = Chosen();
    if (!medal) co_return;
    if (medal->reloadTimer <= 0) {
      // The tick charges a finished reload itself; this only covers a panel that saw it first.
      if (!medal->filling) medal->MedalBonusLoaded();
      LoadBonus(1);
      co_return;
    }
    TXTForm::FormatToStringTime2(timerValueTxt, medal->reloadTimer);
    CheckRwrdBttns();
    co_await Engine::WaitForSecondsRealtime{1.0f};
  }
}

void NoLoadAbility::CheckRwrdBttns() {
  if (!rwrdBttn) return;
  const Ads* ads = Ads::instance;
  const MedalsIcon* medal = Chosen();
  rwrdBttn->interactable = ads && ads->CheckRewardStatus() && ads->rewardTime && medal &&
                           medal->reloadTimer >= minReloadForReward;
}

void NoLoadAbility::ShowRewardAds() {
  const MedalsIcon* medal = Chosen();
  // The conditions are tested again because the button is refreshed just once a second: a press at
  // 59 seconds left is refused even if the button still looks active.
  if (!Ads::instance || !medal || medal->filling || medal->reloadTimer < minReloadForReward) return;
  if (rwrdBttn) rwrdBttn->interactable = false;
  Ads::instance->ShowReward(this);
}

void NoLoadAbility::RewardBonus() {
  MedalsIcon* medal = Chosen();
  if (!medal) return;
  // Set to 1 and not 0, so the icon's next tick takes it to 0 and charges the medal in the usual
  // way.
  medal->reloadTimer = 1;
  CloseAfterPaidReload();
}

void NoLoadAbility::RewardBonusQuant() {
  MedalsIcon* medal = Chosen();
  LnObj* hub = LnObj::sin;
  // A medal that is already charged leaves here, before a quant is spent.
  if (!medal || !hub || !hub->mnPr || medal->filling) return;
  // Without a quant the shop opens instead, and the reload is left untouched.
  if (hub->mnPr->quant <= 0) {
    FieldSound::Play("menuopen");
    if (OpenClosePanels* ocp = Panels()) ocp->OpenShopPanel();
    return;
  }
  FieldSound::Play("upparams");
  hub->IncreaseQuants(-1);
  medal->reloadTimer = 1;
  CloseAfterPaidReload();
}

void NoLoadAbility::CloseAfterPaidReload() {
  const MedalsIcon* medal = Chosen();
  // For medals 2 and 3 the panel stays open, and the countdown soon brings up the charged block
  // with its start button.
  if (medal && medal->num != kEnergyMedal && medal->num != kNeutrinoMedal) ClosePanel();
}

void NoLoadAbility::Medals34GetBonus() {
  MedalsIcon* medal = Chosen();
  // Only a charged medal that is not already running starts; a second press starts nothing.
  if (medal && (medal->num == kEnergyMedal || medal->num == kNeutrinoMedal) && medal->filling && !medal->inWorking)
    medal->OnWorkingTimer();
  // Closes even when nothing was started.
  ClosePanel();
}

void NoLoadAbility::ClosePanel() {
  // Stopped first, so the countdown does not go on behind a closed panel.
  StopCoroutine(countdown_);
  if (OpenClosePanels* ocp = Panels()) ocp->CloseMedalNoLoadPanal();
}
