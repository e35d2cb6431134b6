/*
 * Signs the player in to the games service and uses it for the cloud copy and the leaderboard.
 * Start leads to ProcessAuthentication, which sets the static Platform and the player's data that
 * the rest depends on. Loading and saving are chains of callbacks: open the slot, then read and
 * apply, or serialise and commit. Each chain has to finish in EndLoad or EndSave, on failure too,
 * because these close the menu's progress window. The menu is optional throughout; without it the
 * work goes on silently.
 */
#include "Main_Singlton/GPServises.h"

#include <utility>

#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "LeaderBoard/LeaderBoardCell.h"
#include "LeaderBoard/LeaderBoardData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/GamesServiceSettings.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MenuPanel.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Sciens/AllScienist.h"

namespace {

using Status = Engine::IGamesService::SavedGameStatus;

MenuPanel* Menu() { return LnObj::sin ? LnObj::sin->menuPanel : nullptr; }

// A text of the table in the current language.
void Say(Engine::Text* label, const TranslateData::Text TranslateData::*entry) {
  // The entry is a pointer to a member of the table, so one helper serves every text. With no
  // label, no table or a language out of range, the old text stays.
  if (!label) return;
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->td) return;
  const int lang = Language::langv;
  if (lang < 0 || lang >= TranslateData::languageCount) return;
  label->text = ((*hub->td).*entry)[static_cast<std::size_t>(lang)];
}

}  // namespace

// Wraps a callback so that it does nothing once this component is gone: the weak pointer expires
// together with life_. Needed wherever a lambda captures this, as the service may answer much
// later. The check does not keep the component alive during the call, so callbacks must arrive on
// the thread that destroys it.
template <class F>
auto GPServises::Guarded(F f) {
  return [life = std::weak_ptr<int>(life_), f = std::move(f)](auto&&... args) {
    if (!life.expired()) f(std::forward<decltype(args)>(args)...);
  };
}

void GPServises::ResetStatics() {
  auth_GooglePlayServises = false;
  loadData = false;
  leaderbord_ID.clear();
  idPlayer.clear();
  displayName.clear();
  playerRank = 0;
  Platform = nullptr;
}

GPServises::Service* GPServises::ChosenService() const {
  // A service set on the component takes precedence over the global one.
  return gamesService ? gamesService : Engine::GamesService::Current();
}

void GPServises::Start() {
  const LnObj* hub = LnObj::sin;
  const GamePlatform* platform = hub && hub->gamePlatform ? hub->gamePlatform : GamePlatform::instance;
  // On any other platform no sign-in is tried, so auth_GooglePlayServises stays false and LoadData
  // and SaveDatas stop at their first check.
  if (!platform || platform->platform != Enums::GamePlatform::googlePlay) return;
  Service* service = ChosenService();
  if (!service) {
    ProcessAuthentication(Service::SignInStatus::InternalError);
    return;
  }
  service->SignInSilently(Guarded([this](bool signedIn) {
    ProcessAuthentication(signedIn ? Service::SignInStatus::Success : Service::SignInStatus::Canceled);
  }));
}

void GPServises::ProcessAuthentication(Service::SignInStatus status) {
  Service* service = ChosenService();
  // The service is looked up again here, and a missing one counts as a failed sign-in even if the
  // status says success.
  if (status != Service::SignInStatus::Success || !service) {
    Engine::Debug::Log("No Auth");
    return;
  }
  // Everything is filled in before the event is raised, so its receivers can use Platform, the
  // player's data and leaderbord_ID at once.
  Platform = service;
  auth_GooglePlayServises = true;
  idPlayer = Platform->PlayerId();
  displayName = Platform->DisplayName();
  LeaderBoardID_AppointValue();
  EventMaster::googlePlayAuthentificated_Event.Raise();
  CheckDataInfo();
}

void GPServises::CheckDataInfo() {
  OpenCloudSave(Guarded([this](Status status, const Service::SavedGameMetadata& game) { OnLoadResponse1(status, game); }));
}

void GPServises::OnLoadResponse1(Status status, const Service::SavedGameMetadata&) {
  // Tells only that the slot could be opened. Its content is not read, and a slot without a copy
  // can open as well, which LoadCallback handles as empty data.
  loadData = status == Status::Success;
}

// False means the callback was not passed on and will never run, so a caller that opened a window
// has to close it itself. CheckDataInfo opens none and ignores the result.
bool GPServises::OpenCloudSave(std::function<void(Status, Service::SavedGameMetadata)> callback) {
  if (!Platform || !Platform->IsSignedIn()) return false;
  Platform->OpenWithAutomaticConflictResolution(slotName, _dataSourse, _conflict, std::move(callback));
  return true;
}

// ---- loading ---------------------------------------------------------------------------------

void GPServises::LoadData() {
  if (!auth_GooglePlayServises) return;
  // The copy is applied on the main field.
  if (LnObj::sin && LnObj::sin->transitionTo) LnObj::sin->transitionTo->GoToMainScene();

  MenuPanel* menu = Menu();
  if (menu) {
    Say(menu->loadProgresstext, &TranslateData::loadCloud);
    menu->StartLoad();
  }
  // Signed out since: nothing can be read, and the window must not stay open for good.
  if (!OpenCloudSave(Guarded([this](Status status, const Service::SavedGameMetadata& game) { OnLoadResponse(status, game); })))
    EndLoad();
}

void GPServises::OnLoadResponse(Status status, const Service::SavedGameMetadata& game) {
  // Platform is tested again because ResetStatics can clear it between the request and the answer.
  if (status != Status::Success || !Platform) {
    EndLoad();
    return;
  }
  Platform->ReadBinaryData(game, Guarded([this](Status s, const std::vector<std::uint8_t>& data) { LoadCallback(s, data); }));
}

void GPServises::LoadCallback(Status status, const std::vector<std::uint8_t>& data) {
  if (status != Status::Success) {
    EndLoad();
    return;
  }
  MenuPanel* menu = Menu();
  if (data.empty()) {
    // No copy was ever saved.
    if (menu) {
      Say(menu->loadProgresstext, &TranslateData::failLoad);
      // With nothing to load, the button is switched off; OnSaveResponse switches it on again.
      if (menu->loadBttn) menu->loadBttn->interactable = false;
    }
    // Closing is delayed so that the message can be read; failures without a message call EndLoad
    // directly.
    Invoke("EndLoad", [this] { EndLoad(); }, emptySlotDelay);
    return;
  }
  // Running studies are stopped before the copy is applied over the game's state.
  if (LnObj::sin && LnObj::sin->allScienist) LnObj::sin->allScienist->StopStudy_All();
  bool loaded = false;
  if (Save* save = Save::instance) {
    // DeserData takes no argument, so the bytes have to be in biteDatas before the call. Without a
    // Save instance, loaded stays false and the failure text is shown.
    save->biteDatas = data;
    loaded = save->DeserData();
  }
  if (!loaded) {
    // A copy that cannot be applied is no success; the running game stays as it was.
    if (menu) Say(menu->loadProgresstext, &TranslateData::failLoad);
    Invoke("EndLoad", [this] { EndLoad(); }, emptySlotDelay);
    return;
  }
  LeaderBoardID_AppointValue();
  if (menu) Say(menu->loadProgresstext, &TranslateData::loadSucces);
  Invoke("EndLoad", [this] { EndLoad(); }, endDelay);
}

void GPServises::EndLoad() {
  if (MenuPanel* menu = Menu()) menu->EndLoad();
}

// ---- saving ----------------------------------------------------------------------------------

void GPServises::SaveDatas() {
  MenuPanel* menu = Menu();
  // Checked before StartSave, so an unauthorised player gets the text without the save process
  // being started.
  if (!auth_GooglePlayServises) {
    if (menu && menu->saveProgresstext) menu->saveProgresstext->text = noAuthorization;
    Engine::Debug::Log(noAuthorization);
    return;
  }
  if (menu) {
    Say(menu->saveProgresstext, &TranslateData::saveCloud);
    menu->StartSave();
  }
  if (!OpenCloudSave(Guarded([this](Status status, const Service::SavedGameMetadata& game) { OnSaveResponse(status, game); }))) {
    // Signed out since: say so and close the window rather than leave it open for good.
    if (menu && menu->saveProgresstext) menu->saveProgresstext->text = noAuthorization;
    Engine::Debug::Log(noAuthorization);
    EndSave();
  }
}

void GPServises::OnSaveResponse(Status status, const Service::SavedGameMetadata& game) {
  Save* save = Save::instance;
  if (status != Status::Success || !Platform || !save) {
    EndSave();
    return;
  }
  // The game is serialised only now that the slot is open, so the copy holds the state of this
  // moment, not of the button press.
  save->SerData();
  // An empty result is not committed, which leaves the copy already in the cloud as it is.
  if (save->biteDatas.empty()) {
    EndSave();
    return;
  }
  Platform->CommitUpdate(game, Service::SavedGameMetadataUpdate{}, save->biteDatas,
                         Guarded([this](Status s, const Service::SavedGameMetadata& g) { SaveCallBack(s, g); }));
  // A copy now exists.
  if (MenuPanel* menu = Menu(); menu && menu->loadBttn) menu->loadBttn->interactable = true;
}

void GPServises::SaveCallBack(Status status, const Service::SavedGameMetadata&) {
  // A failure closes the window at once and only logs; success shows its text and closes after
  // endDelay.
  if (status != Status::Success) {
    Engine::Debug::LogError("GPServises: the cloud copy was not stored");
    EndSave();
    return;
  }
  if (MenuPanel* menu = Menu()) Say(menu->saveProgresstext, &TranslateData::saveReadyCloud);
  Invoke("EndSave", [this] { EndSave(); }, endDelay);
}

void GPServises::EndSave() {
  if (MenuPanel* menu = Menu()) menu->EndSave();
}

// ---- the leaderboard -------------------------------------------------------------------------

void GPServises::LeaderBoardID_AppointValue() { leaderbord_ID = GamesServiceSettings::leaderboardId; }

void GPServises::ReportScore(std::int64_t score) {
  // Platform is set only by ProcessAuthentication, which also sets leaderbord_ID, so a non-null
  // Platform means the id has been assigned.
  if (!Platform) return;
  Platform->ReportScore(score, leaderbord_ID, [](bool success) {
    if (success) {
      Engine::Debug::Log("Очки отправлены успешно!");
    } else {
      Engine::Debug::LogError("Не удалось отправить очки.");
    }
  });
}

void GPServises::ShowLeaderboardsUI() {
  if (Platform) Platform->ShowLeaderboardUI(leaderbord_ID);
}

// Works in two requests: the ten top scores first, whose rows are not used, only their validity,
// and then GetPlayerRank for the player's own row. The id is captured by value because the
// caller's string may be gone by the time of the answer. lbCell is kept as a plain pointer and
// must outlive both requests.
void GPServises::GetPlayersRank_Real(const std::string& leaderboardId, LeaderBoardCell* lbCell) {
  if (!Platform) return;
  Platform->LoadScores(leaderboardId, Service::LeaderboardStart::TopScores, 10, Service::LeaderboardCollection::Public,
                       Service::LeaderboardTimeSpan::AllTime,
                       [leaderboardId, lbCell](const Service::LeaderboardScoreData& data) {
                         if (data.valid) {
                           GetPlayerRank(leaderboardId, lbCell);
                         } else {
                           Engine::Debug::LogError("Failed to load scores.");
                         }
                       });
}

void GPServises::GetPlayerRank(const std::string& leaderboardId, LeaderBoardCell* lbCell) {
  if (!Platform) return;
  Platform->LoadScores(leaderboardId, Service::LeaderboardStart::PlayerCentered, 1,
                       Service::LeaderboardCollection::Public, Service::LeaderboardTimeSpan::AllTime,
                       [lbCell](const Service::LeaderboardScoreData& data) {
                         if (!data.valid || data.scores.empty()) {
                           Engine::Debug::LogError("Failed to load player scores");
                           return;
                         }
                         // Prefers the score the service marks as the player's; otherwise takes
                         // the single row of the player-centred request. The emptiness check above
                         // is what makes scores[0] valid.
                         const Service::LeaderboardScore& mine = data.playerScore ? *data.playerScore : data.scores[0];
                         // Stored even without a cell, so playerRank is up to date for other
                         // readers.
                         playerRank = mine.rank;
                         if (lbCell)
                           lbCell->AppointText(displayName, static_cast<double>(playerRank),
                                               static_cast<double>(LeaderBoardData::Bilets),
                                               static_cast<double>(mine.value));
                       });
}
