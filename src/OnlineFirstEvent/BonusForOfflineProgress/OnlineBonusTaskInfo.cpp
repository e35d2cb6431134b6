/*
 * Opens the help frame on page n after hiding the pages, so at most one description shows. An
 * unknown n leaves the frame open without a page and logs a warning.
 */
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineBonusTaskInfo.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"

namespace {
// Tolerates arrays shorter than infoDescriptionArr and null entries.
void Show(const std::vector<Engine::GameObject*>& arr, std::size_t i, bool on) {
  if (i < arr.size() && arr[i]) arr[i]->SetActive(on);
}
}  // namespace

void OnlineBonusTaskInfo::ActivateInfoFrame(int n) {
  for (std::size_t i = 0; i < infoDescriptionArr.size(); ++i) {
    Show(infoDescriptionArr, i, false);
    Show(animationsArr, i, false);
    Show(relocButtonsArr, i, false);
  }
  if (infoFrame) infoFrame->SetActive(true);
  if (n < 0 || static_cast<std::size_t>(n) >= infoDescriptionArr.size()) {
    Engine::Debug::LogWarning("OnlineBonusTaskInfo: no help page " + std::to_string(n));
    return;
  }
  const auto i = static_cast<std::size_t>(n);
  Show(infoDescriptionArr, i, true);
  Show(animationsArr, i, true);
  Show(relocButtonsArr, i, true);
}
