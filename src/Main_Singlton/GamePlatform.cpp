/*
 * Keeps the first registered platform component as the shared instance until it is reset.
 */
#include "Main_Singlton/GamePlatform.h"

void GamePlatform::StartBlock() {
  if (instance == nullptr) instance = this;
}

void GamePlatform::ResetStatics() { instance = nullptr; }
