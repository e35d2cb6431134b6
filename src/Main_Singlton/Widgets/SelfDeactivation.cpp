/*
 * Switches its own object off but leaves it in the scene.
 */
#include "Main_Singlton/Widgets/SelfDeactivation.h"

#include "Engine/Core/GameObject.h"

void SelfDeactivation::Deactivation() { gameObject()->SetActive(false); }
