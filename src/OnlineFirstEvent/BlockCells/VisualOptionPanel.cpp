/*
 * Shows option1 for visualOption 0 and option2 for 1; any other value hides both.
 */
#include "OnlineFirstEvent/BlockCells/VisualOptionPanel.h"

#include "Engine/Core/GameObject.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"

void VisualOptionPanel::OpenClose() {
  if (option1) option1->SetActive(BlockCells::visualOption == 0);
  if (option2) option2->SetActive(BlockCells::visualOption == 1);
}
