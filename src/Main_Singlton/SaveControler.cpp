/*
 * Starts a coroutine that hands the game to the games-service bridge at intervals, with
 * SaveProgress_Cloud checking the hub and level on each call.
 */
#include "Main_Singlton/SaveControler.h"

#include "Engine/Core/GameObject.h"
#include "Main_Singlton/GPServises.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"

void SaveControler::Start() {
  const GamePlatform* platform = GamePlatform::instance;
  // A null platform instance also disables the component, so it must be set before Start.
  if (!platform || platform->platform != Enums::GamePlatform::googlePlay) {
    SetEnabled(false);
    return;
  }
  StartCoroutine(AutoSaveGame());
}

Engine::Routine SaveControler::AutoSaveGame() {
  for (;;) {
    if (!gameObject()->activeInHierarchy()) co_return;
    co_await Engine::WaitForSecondsRealtime{cloudPeriod};
    SaveProgress_Cloud();
  }
}

void SaveControler::SaveProgress_Cloud() {
  const LnObj* hub = LnObj::sin;
  // Level 25 still returns here; 26 copies.
  if (!hub || !hub->mnPr || hub->mnPr->maxAtomsLVL <= minAtom) return;
  if (gPServises) gPServises->SaveDatas();
}
