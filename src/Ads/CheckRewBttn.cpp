#include "Ads/CheckRewBttn.h"

#include "Ads/Ads.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"

void CheckRewBttn::Awake() { rwrdBttn = gameObject()->GetComponent<Engine::Button>(); }

void CheckRewBttn::OnEnable() { CheckBttnStatus(); }

void CheckRewBttn::CheckBttnStatus() {
  // Without the service there is nobody to ask; the button keeps its state.
  if (rwrdBttn == nullptr || Ads::instance == nullptr) return;
  if (Ads::instance->CheckRewardStatus()) rwrdBttn->interactable = true;
}
