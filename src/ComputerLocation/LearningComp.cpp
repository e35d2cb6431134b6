#include "ComputerLocation/LearningComp.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"

void LearningComp::StartBlock() {
  const bool done = Engine::PlayerPrefs::HasKey(readyKey);
  if (learningObj) learningObj->SetActive(!done);
  if (!done) step = 0;
}

void LearningComp::LoadGame() {
  if (!Engine::PlayerPrefs::HasKey(readyKey)) return;
  if (learningObj) learningObj->SetActive(false);
  for (Engine::GameObject* p : panels)
    if (p) p->SetActive(false);
}
