/*
 * Runs the countdown shared by the timed boosts. A grant adds seconds to timeLeft, switches the
 * effect on through RecalcBonus and starts a coroutine, which takes off one second per real second
 * and calls ResetBonus at zero. timerWork keeps a second coroutine from starting, so a grant
 * during a run only lengthens it. Subclasses supply the effect, the price and the length of a
 * grant.
 */
#include "Ads/RewBlocks/RewardBlocks.h"

#include <climits>

#include "Ads/Ads.h"
#include "Ads/QuantPurchase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

void SetInteractable(Engine::Button* b, bool on) {
  if (b) b->interactable = on;
}

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void RewardBlocks::Awake() {
  if (!Engine::PlayerPrefs::HasKey("SVM")) timeLeft = 0;
}

void RewardBlocks::Start() {
  started_ = true;
  StartBlock();
}

// Hiding the object stops its routines; showing it again goes on with the time left.
void RewardBlocks::OnEnable() {
  // Until Start has run, launching the countdown is left to StartBlock; later enables resume it
  // here.
  if (started_ && !timerWork && timeLeft > 0) RunTimer(GrantSeconds());
}

void RewardBlocks::OnDisable() {
  // A routine stopped by hiding the object never reaches its own cleanup, so the flag is cleared
  // here to let OnEnable start a new one.
  if (timerWork && !timerRoutine_.running()) timerWork = false;
}

void RewardBlocks::ShowRewardAds() {
  if (!Ads::instance) {
    Engine::Debug::LogWarning("RewardBlocks: the reward service is not there; nothing is paid");
    return;
  }
  SetInteractable(rwrdBttn, false);
  Ads::instance->ShowReward(this);
}

void RewardBlocks::RewardBonus() { Engine::Debug::Log("RewardBlocks: RewardBonus of the base"); }
void RewardBlocks::ResetBonus() { Engine::Debug::Log("RewardBlocks: ResetBonus of the base"); }
void RewardBlocks::RecalcBonus() { Engine::Debug::Log("RewardBlocks: RecalcBonus of the base"); }
void RewardBlocks::StartBlock() { Engine::Debug::Log("RewardBlocks: StartBlock of the base"); }
void RewardBlocks::QuantEvent() const {}
int RewardBlocks::GrantSeconds() const { return 0; }

void RewardBlocks::AddTime(int seconds) {
  if (timeLeft < 0) timeLeft = 0;
  if (seconds <= 0) return;
  // The room left is compared before adding, so the sum cannot overflow: with timeLeft at INT_MAX
  // - 100, a grant of 300 gives INT_MAX.
  timeLeft = seconds > INT_MAX - timeLeft ? INT_MAX : timeLeft + seconds;
}

void RewardBlocks::Grant(int seconds, int allTime) {
  // Time goes in first, because a countdown started at 0 would end the boost on its first pass.
  AddTime(seconds);
  RecalcBonus();
  RunTimer(allTime);
}

void RewardBlocks::RunTimer(int allTime) {
  if (timerWork) return;
  timerRoutine_ = StartCoroutine(IEBonusTimer(allTime));
}

void RewardBlocks::RewardBonusQuant() {
  // When the quants are not taken, nothing is granted and no event is sent.
  if (!QuantPurchase::TakeQuants(quaCost)) return;
  RewardBonus();
  QuantEvent();
}

void RewardBlocks::AfterCloudLoad(int timeLeftBefore) {
  if (timeLeft <= 0) {
    ResetBonus();
  } else if (timeLeftBefore <= 0) {
    StartBlock();
  } else {
    RecalcBonus();
  }
}

Engine::Routine RewardBlocks::IEBonusTimer(int allTime) {
  timerWork = true;
  Show(timer, true);
  for (;;) {
    TXTForm::FormatToStringTime3(timerTxt, static_cast<double>(timeLeft));
    if (timeLeft <= 0) {
      // Time taken away from outside (a full reset, a cloud load) never leaves it below 0.
      timeLeft = 0;
      SetInteractable(rwrdBttn, true);
      SetInteractable(quantBttn, true);
      ResetBonus();
      Show(timer, false);
      timerWork = false;
      co_return;
    }
    // Above 1 after stacked grants; the image shows it full.
    if (allTime > 0) FillingImage(image, static_cast<float>(timeLeft), static_cast<float>(allTime));
    co_await Engine::WaitForSecondsRealtime{1.0f};
    // A reset or a load may have set it to 0 during the wait.
    if (timeLeft > 0) timeLeft -= 1;
  }
}

void RewardBlocks::FillingImage(Engine::Image* img, float valueNow, float max) {
  if (img) img->SetFillAmount(valueNow / max);
}
