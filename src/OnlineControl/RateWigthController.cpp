/*
 * Copies the parent's laid-out width into the grid's cell width once, on waking.
 */
#include "OnlineControl/RateWigthController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RectUtility.h"

void RateWigthController::Awake() {
  if (!parentWidth || !targetGrid) return;
  targetGrid->cellSize.x = Engine::RectUtility::LocalRect(*parentWidth).width;
}
