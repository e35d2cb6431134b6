#include "OnlineFirstEvent/QuantaLock.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"

void QuantaLock::LockButton() {
  if (lockClose) {
    LockOpen();
  } else {
    LockClose();
  }
}

void QuantaLock::LockClose() { Apply(true); }

void QuantaLock::LockOpen() { Apply(false); }

void QuantaLock::Apply(bool closed) {
  if (lockCloseIcon) lockCloseIcon->SetActive(closed);
  if (lockOpenIcon) lockOpenIcon->SetActive(!closed);
  lockClose = closed;
  // Each list by its own length: a layout with one list shorter than the other must not read past
  // its end, and every button present is still locked.
  for (Engine::GameObject* picture : lockImageList) {
    if (picture) picture->SetActive(closed);
  }
  for (Engine::GameObject* holder : QuantaButtonsList) {
    if (!holder) continue;
    if (auto* button = holder->GetComponent<Engine::Button>()) button->interactable = !closed;
  }
}
