/*
 * Raises move when enabled and adds each update's deltaTime to elapsedTime.
 */
#include "Shop/Scaner.h"

void Scaner::OnEnable() { move = true; }

void Scaner::Update(float deltaTime) { elapsedTime += deltaTime; }
