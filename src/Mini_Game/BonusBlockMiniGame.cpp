/*
 * Switches the objects of both doubling buttons together, skipping one that is not set.
 */
#include "Mini_Game/BonusBlockMiniGame.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"

void BonusBlockMiniGame::OpenClose(bool learningStatus) {
  if (rwrdBttn != nullptr) rwrdBttn->gameObject()->SetActive(learningStatus);
  if (quantBttn != nullptr) quantBttn->gameObject()->SetActive(learningStatus);
}
