/*
 * Shows, colours and destroys a row of stars by position in two parallel lists.
 */
#include "Achive/StarsBlock.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Image.h"

void StarsBlock::CreateStars(int n) {
  for (size_t i = 0; i < allStars.size(); ++i) {
    // With n = 3 indices 0 to 2 are shown; zero or less hides all.
    if (allStars[i]) allStars[i]->SetActive(static_cast<int>(i) < n);
  }
}

void StarsBlock::ChangeColor(int n) {
  for (size_t i = 0; i < allStarsImg.size(); ++i) {
    if (allStarsImg[i]) allStarsImg[i]->color = static_cast<int>(i) < n ? openClr : noOpenClr;
  }
}

void StarsBlock::RemoveAllStars() {
  for (Engine::GameObject* star : allStars) {
    if (star) scene().Destroy(star);
  }
  // Both lists go together, so no later call reaches a destroyed star.
  allStars.clear();
  allStarsImg.clear();
}
