/*
 * Toggles an upgrade panel: isAnimOpen holds the state, so calling OpenUpgrade while it is set
 * closes the panel instead.
 */
#include "OnlineFirstEvent/CellsOnline/UpgradeAnimControl.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Media/Animator.h"

void UpgradeAnimControl::OpenUpgrade() {
  if (isAnimOpen) {
    CloseUpgrade();
    return;
  }
  gameObject()->SetActive(true);
  isAnimOpen = true;
  if (onlineUpgradesAnim) onlineUpgradesAnim->SetTrigger("OpenUpgrade");
  if (closeButton) closeButton->SetActive(true);
}

void UpgradeAnimControl::CloseUpgrade() {
  isAnimOpen = false;
  if (onlineUpgradesAnim) onlineUpgradesAnim->SetTrigger("CloseUpgrade");
  if (closeButton) closeButton->SetActive(false);
}

// Enabling the object while isAnimOpen is set sends the open trigger again; otherwise nothing
// happens.
void UpgradeAnimControl::OnEnable() {
  if (!isAnimOpen) return;
  if (onlineUpgradesAnim) onlineUpgradesAnim->SetTrigger("OpenUpgrade");
  if (closeButton) closeButton->SetActive(true);
}
