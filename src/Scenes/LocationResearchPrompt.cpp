/*
 * Offers the lab from the refused-location panel and leads there, with both the offer and the
 * press reading the shared location number afresh.
 */
#include "Scenes/LocationResearchPrompt.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/NewLocationAcces.h"
#include "Main_Singlton/TransitionToReactor.h"

bool LocationResearchPrompt::Offered() {
  const int num = NewLocationAcces::locationNum;
  return (num == 0 || num == 2 || num == 3) && Engine::PlayerPrefs::HasKey("SciensFirstOpen");
}

void LocationResearchPrompt::OnEnable() {
  if (button) button->SetActive(Offered());
}

void LocationResearchPrompt::GoToResearch() {
  if (!transitionTo) return;
  // These cases must match the numbers Offered accepts; one missing here would leave a visible
  // button that does nothing.
  switch (NewLocationAcces::locationNum) {
    case 0: transitionTo->GoToCompLineResearch(); break;
    case 2: transitionTo->GoToReactorResearch(); break;
    case 3: transitionTo->GoToColliderResearch(); break;
    default: break;
  }
}
