/*
 * Has the owning scene destroy the object, rather than just hiding it.
 */
#include "Main_Singlton/Widgets/SelfDestroy.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"

void SelfDestroy::DestroyObj() { gameObject()->scene().Destroy(gameObject()); }
