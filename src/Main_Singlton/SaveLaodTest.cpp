/*
 * Takes the cloud payload through the settings store and back. Saving gathers the stored record
 * and the separate keys into Save's saveCloud and keeps them as JSON; loading parses that JSON,
 * puts both back and reloads the game.
 */
#include "Main_Singlton/SaveLaodTest.h"

#include <optional>
#include <string>

#include "Engine/Debug.h"
#include "Engine/Json/Json.h"
#include "Engine/Json/JsonFields.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/SaveCloudGoogle.h"
#include "Sciens/AllScienist.h"

namespace {

std::optional<SaveCloudGoogle> StoredPayload() {
  using Engine::PlayerPrefs;
  if (!PlayerPrefs::HasKey(Save::cloudCopyKey)) return std::nullopt;
  auto j = Engine::Json::Parse(PlayerPrefs::GetString(Save::cloudCopyKey));
  if (!j) return std::nullopt;
  SaveCloudGoogle payload;
  // Anything in ReadRecord's result rejects the whole payload, so a partly read one is never
  // applied.
  if (!Engine::Json::ReadRecord(*j, payload).empty()) return std::nullopt;
  return payload;
}

}  // namespace

void SaveLaodTest::SaveDatas() {
  Save* save = Save::instance;
  if (!save) return;
  // Runs before the record is read from the store, so the payload is taken after the save.
  save->SaveMn();
  save->saveCloud.SaveDatas(Engine::PlayerPrefs::GetString(Save::recordKey));
  Engine::PlayerPrefs::SetString(Save::cloudCopyKey, save->saveCloud.ToJson());
}

void SaveLaodTest::LoadDatas() {
  // The payload is checked before the studies end, so a failed load changes nothing.
  std::optional<SaveCloudGoogle> payload = StoredPayload();
  Save* save = Save::instance;
  if (!payload || payload->SVM.empty() || !save) {
    Engine::Debug::Log(noRecord);
    return;
  }
  if (LnObj::sin && LnObj::sin->allScienist) LnObj::sin->allScienist->StopStudy_All();
  save->saveCloud = *payload;
  Engine::PlayerPrefs::SetString(Save::recordKey, payload->SVM);
  payload->LoadDatas();
  // Comes last, when the record and the separate keys are already in the store.
  if (Loader::loader) Loader::loader->LoadGame();
}
