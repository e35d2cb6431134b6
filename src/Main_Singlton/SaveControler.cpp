#include "Main_Singlton/SaveControler.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Services/IGamesService.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/Save.h"

void SaveControler::Start() {
  const GamePlatform* platform = GamePlatform::instance;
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
  if (!hub || !hub->mnPr || hub->mnPr->maxAtomsLVL <= minAtom) return;
  SaveDatas();
}

void SaveControler::SaveDatas() {
  Engine::IGamesService* service = gamesService ? gamesService : Engine::GamesService::Current();
  if (!service || !service->IsSignedIn()) {
    Engine::Debug::Log("No Authorization");
    return;
  }
  Save* save = Save::instance;
  if (!save) return;
  save->SerData();
  if (save->biteDatas.empty()) return;
  service->CommitSlot(Save::name_save, save->biteDatas, [](bool stored) {
    if (!stored) Engine::Debug::LogError("Save: the cloud copy was not stored");
  });
}
