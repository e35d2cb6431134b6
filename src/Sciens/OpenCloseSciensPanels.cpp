#include "Sciens/OpenCloseSciensPanels.h"

#include "Engine/Core/GameObject.h"

void OpenCloseSciensPanels::OpenResearchBlockPanel() {
  if (researchBlock) researchBlock->SetActive(true);
  if (fakePanel) fakePanel->SetActive(true);
}

void OpenCloseSciensPanels::OpenLearningPanelPanel() {
  if (learningPanel) learningPanel->SetActive(true);
  if (fakePanel) fakePanel->SetActive(true);
}
