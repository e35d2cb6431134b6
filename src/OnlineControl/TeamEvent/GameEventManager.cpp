/*
 * Follows the current team event in a cloud document store and shows the teams' scores.
 * LoadCuurentEventName reads the event's name from the manager document and goes on to LoadData,
 * which draws a running event or, for one in the gift state, schedules the whole read again.
 * LoadAndIncScore checks the status first, then AddScore increments the chosen team and redraws.
 * Answers arrive in callbacks, so each step starts the next from inside its reply. Awake must run
 * first, as it sets the store and the manager reference.
 */
#include "OnlineControl/TeamEvent/GameEventManager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Engine/Cloud/DocumentService.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "OnlineControl/TeamEvent/RetingCell.h"
#include "OnlineControl/TeamEvent/TeamEventRecords.h"

using Engine::Cloud::DocumentReference;
using Engine::Cloud::Fields;
using Engine::Cloud::ReadResult;

// Clears state that outlives a single component; until Awake sets docManager again,
// LoadCuurentEventName does nothing.
void GameEventManager::ResetStatics() {
  docManager.reset();
  playerChoose = "Chine";
}

void GameEventManager::Awake() {
  // The saved name is loaded before the first server read, which compares against it to notice a
  // changed event.
  if (Engine::PlayerPrefs::HasKey(eventNameKey)) currentEventName_player = Engine::PlayerPrefs::GetString(eventNameKey);
  if (!db) db = Engine::Cloud::DocumentService::Store();
  if (!db) {
    Engine::Debug::LogWarning("GameEventManager: no document store in the scene");
    return;
  }
  docManager = DocumentReference{"Manager", "EventStuct"};
  listenerRegistration = db->Listen(*docManager, [this](const Engine::Cloud::DocumentSnapshot& s) { OnDocumentChanged(s); });
  LoadCuurentEventName();
}

void GameEventManager::OnDocumentChanged(const Engine::Cloud::DocumentSnapshot&) {
  Engine::Debug::Log("GameEventManager: the manager document changed");
}

void GameEventManager::RereadLater() {
  // Read in turn without a pause, the two documents would be asked for on every frame; and one
  // wait at a time, however many presses ran into the payout.
  CancelInvoke("LoadCuurentEventName");
  Invoke("LoadCuurentEventName", [this] { LoadCuurentEventName(); }, giftRereadSeconds);
}

void GameEventManager::LoadCuurentEventName() {
  if (!db || !docManager) return;
  // The reply may come after the component is gone, so alive is tested before anything reached
  // through this.
  db->Get(*docManager, [this, alive = std::weak_ptr<int>(alive_)](const ReadResult& r) {
    if (alive.expired() || !r.ok) return;
    if (!r.snapshot.exists) {
      Engine::Debug::Log("Document " + r.snapshot.id + " does not exist!");
      return;
    }
    const auto current = r.snapshot.fields.find("CurrentEvent");
    if (current == r.snapshot.fields.end()) return;
    const std::string server = TeamEvent::Text(*current);
    // With "A" saved and "B" on the server, the name becomes "B" and is stored; an equal name is
    // only logged, and an empty one takes the server's name as a first run.
    if (server != currentEventName_player && !currentEventName_player.empty()) {
      Engine::Debug::Log("GameEventManager: the event changed from " + currentEventName_player + " to " + server +
                         "; its participation prize is due while it lasts");
      currentEventName_player = server;
      Engine::PlayerPrefs::SetString(eventNameKey, currentEventName_player);
    } else if (!currentEventName_player.empty()) {
      Engine::Debug::Log("GameEventManager: following " + currentEventName_player + " (server " + server + ")");
    } else {
      currentEventName_player = server;
      Engine::PlayerPrefs::SetString(eventNameKey, currentEventName_player);
      Engine::Debug::Log("GameEventManager: following " + currentEventName_player);
    }
    LoadData();
  });
}

void GameEventManager::LoadData() {
  if (!db || currentEventName_player.empty()) return;
  db->Get(EventRef(), [this, alive = std::weak_ptr<int>(alive_)](const ReadResult& r) {
    if (alive.expired() || !r.ok) return;
    if (!r.snapshot.exists) {
      Engine::Debug::Log("Document " + r.snapshot.id + " does not exist!");
      return;
    }
    Engine::Debug::Log("GameEventManager: read " + r.snapshot.id);
    const auto status = r.snapshot.fields.find("Status");
    if (status == r.snapshot.fields.end()) return;
    const std::string s = TeamEvent::Text(*status);
    // A status other than these two draws nothing and schedules nothing.
    if (s == workStatus) {
      Draw(r.snapshot.fields);
    } else if (s == giftStatus) {
      Engine::Debug::Log("GameEventManager: the event is over; the player's part is to be checked and paid");
      RereadLater();
    }
  });
}

void GameEventManager::LoadAndIncScore(int IncSum) {
  if (!db || currentEventName_player.empty()) return;
  const DocumentReference ref = EventRef();
  db->Get(ref, [this, ref, IncSum, alive = std::weak_ptr<int>(alive_)](const ReadResult& r) {
    if (alive.expired() || !r.ok) return;
    if (!r.snapshot.exists) {
      Engine::Debug::Log("Document " + r.snapshot.id + " does not exist!");
      return;
    }
    const auto status = r.snapshot.fields.find("Status");
    if (status == r.snapshot.fields.end()) return;
    const std::string s = TeamEvent::Text(*status);
    if (s == workStatus) {
      // The team is read when the reply arrives, so a choice made meanwhile counts; a team with no
      // counter in this event adds nothing.
      const auto counter = r.snapshot.fields.find(playerChoose);
      if (counter == r.snapshot.fields.end() || !TeamEvent::Counter(*counter)) return;
      AddScore(IncSum, ref, r.snapshot.fields);
    } else if (s == giftStatus) {
      Engine::Debug::Log("GameEventManager: the event is over; the player's part is to be checked and paid");
      LoadCuurentEventName();
    }
  });
}

void GameEventManager::AddScore(int IncSum, const DocumentReference& userRef, Fields dict) {
  // Copied, so a team button pressed during the write cannot credit the new total to another team
  // in the redraw.
  const std::string team = playerChoose;
  // Added in the store itself: players adding at the same moment all keep their points.
  db->Increment(userRef, team, IncSum,
                [this, team, dict = std::move(dict), alive = std::weak_ptr<int>(alive_)](
                    const Engine::Cloud::IncrementResult& r) mutable {
                  if (alive.expired()) return;
                  if (!r.ok) {
                    Engine::Debug::LogError("GameEventManager: the points could not be added: " + r.error);
                    return;
                  }
                  Engine::Debug::Log("GameEventManager: " + team + " now " + TeamEvent::Text(r.value));
                  Engine::Debug::Log("GameEventManager: points added");
                  // dict was read before the increment; only this team's total is refreshed, the
                  // others stay as read.
                  dict[team] = r.value;
                  Draw(dict);
                });
}

// Ranks the teams by score, highest first, and fills the cells in that order. Returns false
// without touching a cell when a field other than Status is not a counter.
bool GameEventManager::Draw(const Fields& dict) {
  std::vector<std::pair<std::string, int32_t>> teams;
  for (const auto& [key, value] : dict.items()) {
    if (key == "Status") continue;
    const std::optional<int32_t> n = TeamEvent::Counter(value);
    if (!n) return false;
    teams.emplace_back(key, *n);
  }
  // Reversing the stable ascending order also reverses ties: A 5, B 7, C 5 sorts to A, C, B and is
  // shown as B, C, A.
  std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  std::reverse(teams.begin(), teams.end());
  // Stops at the shorter list: surplus teams are not shown, and surplus cells keep what they had.
  for (std::size_t i = 0; i < teams.size() && i < allCells.size(); ++i) {
    if (allCells[i]) allCells[i]->AppointVisual(teams[i].first, teams[i].second);
    Engine::Debug::Log("GameEventManager: " + teams[i].first + " " + std::to_string(teams[i].second));
  }
  return true;
}
