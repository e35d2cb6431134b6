/*
 * Gives the player an online identity and then starts the online event controller. StartBlock is
 * the entry: it reuses the identity in the save record, or makes a random one when the record
 * holds no id. Both routes go through AppointID_And_Player, which sets the static fields, the
 * record and the name label. Ids are built from system random bytes, and a failure there leaves
 * the identity unassigned instead of falling back to a weaker generator.
 */
#include "AuthAndEvnet/AuthentificoationForOnline.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/Services/IGamesService.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/Main_OnlineFirstPanel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"

namespace {

// Points into the hub's own save, so callers must not keep or free it; null while the hub or its
// save is absent.
SaveMain* Record() {
  LnObj* hub = LnObj::sin;
  return hub && hub->save ? &hub->save->SVM : nullptr;
}

// Fills out from the kernel's random source, falling back to /dev/urandom.
bool SecureBytes(std::uint8_t* out, size_t n) {
  size_t got = 0;
  while (got < n) {
    // getrandom may deliver fewer bytes than asked, so each pass requests only the remainder,
    // written after what is already there.
    const ssize_t r = getrandom(out + got, n - got, 0);
    if (r > 0) {
      got += static_cast<size_t>(r);
    } else if (r < 0 && errno == EINTR) {
      // A signal interrupted the call before it delivered anything, so the same request is
      // repeated.
      continue;
    } else {
      break;
    }
  }
  if (got == n) return true;
  std::FILE* f = std::fopen("/dev/urandom", "rb");
  if (!f) return false;
  // Bytes already obtained are kept and the file supplies only the rest; a short read makes the
  // whole call fail.
  const size_t read = std::fread(out + got, 1, n - got, f);
  std::fclose(f);
  return got + read == n;
}

}  // namespace

bool AuthentificoationForOnline::IsWellFormedId(std::string_view id) {
  if (id.size() != static_cast<size_t>(idLength)) return false;
  for (char c : id)
    if (alphabet.find(c) == std::string_view::npos) return false;
  return true;
}

std::string AuthentificoationForOnline::GenerateRandomID(int length) {
  if (length <= 0) return {};
  const auto n = static_cast<size_t>(length);
  const auto size = static_cast<unsigned>(alphabet.size());
  // Bytes at or above the largest multiple of 62 are drawn again, so that every character is
  // equally likely.
  const unsigned limit = 256u - 256u % size;
  std::string id;
  id.reserve(n);
  std::vector<std::uint8_t> bytes(n);
  // Rejected bytes can leave the id short after a batch, so further batches are drawn until it has
  // n characters.
  while (id.size() < n) {
    if (!SecureBytes(bytes.data(), bytes.size())) {
      Engine::Debug::LogError("AuthentificoationForOnline: the system's random source cannot be read; no id is made");
      return {};
    }
    for (std::uint8_t b : bytes) {
      // With 62 characters the limit is 256 - 8 = 248: byte 250 is dropped, while byte 63 gives
      // index 1, the letter B. Keeping 248 to 255 would favour the first eight characters.
      if (b >= limit) continue;
      id.push_back(alphabet[b % size]);
      if (id.size() == n) break;
    }
  }
  return id;
}

std::string AuthentificoationForOnline::GenerateRandomPlayerName() {
  return "Player " + std::to_string(Engine::Random::Range(1, 99999));
}

void AuthentificoationForOnline::AppointID_And_Player(const std::string& id, const std::string& plName,
                                                      int serverID) {
  // The static fields are set before the record is looked up, so the identity holds for this run
  // even without a save.
  playerId = id;
  playerName = plName;
  player_ServerId = serverID;
  if (SaveMain* r = Record()) {
    r->idPlayer = id;
    r->playerName = plName;
  }
  // Names are shown as plain text.
  if (LnObj::sin && LnObj::sin->mnPr_Online1 && LnObj::sin->mnPr_Online1->mainPanel)
    if (Engine::Text* t = LnObj::sin->mnPr_Online1->mainPanel->playerName_Txt) {
      t->supportRichText = false;
      t->text = plName;
    }
}

void AuthentificoationForOnline::GetRandomID() {
  const std::string id = GenerateRandomID(idLength);
  // A failed generator returns an empty string, which fails the length test here, so neither the
  // static fields nor the record are touched.
  if (!IsWellFormedId(id)) {
    // Without a sound id the player stays unknown to the server; the next start tries again.
    Engine::Debug::LogError("AuthentificoationForOnline: no well-formed online id could be made");
    return;
  }
  AppointID_And_Player(id, GenerateRandomPlayerName(), 0);
}

void AuthentificoationForOnline::StartBlock() {
  const SaveMain* r = Record();
  // A missing record is treated like an empty id: the new identity then lives only in the static
  // fields.
  if (!r || r->idPlayer.empty()) {
    GetRandomID();
  } else {
    // Copies, since the call writes the same fields back into the record.
    const std::string id = r->idPlayer;
    const std::string name = r->playerName;
    AppointID_And_Player(id, name, r->player_ServerId);
  }
  OnlineControlerStart();
}

void AuthentificoationForOnline::OnlineControlerStart() {
  // The scene is searched only while the pointer is unset; a found controller is kept for later
  // calls.
  if (!eventControler) eventControler = scene().FindObjectOfType<OnlineEventControler>(true);
  // Once per run: a second start would reset the prize wait and run a second discovery.
  if (eventControler && !eventControler->started && eventControler->gameObject()->activeInHierarchy())
    eventControler->StartBlock();
}

void AuthentificoationForOnline::GetIdFromGooglePlayServises() {
  Engine::IGamesService* service = Engine::GamesService::Current();
  // Without a signed-in player the current identity stays as it is and the controller is not
  // started from here.
  if (!service || !service->IsSignedIn()) {
    Engine::Debug::LogWarning("AuthentificoationForOnline: no signed-in games-service player to take the identity from");
    return;
  }
  const SaveMain* r = Record();
  AppointID_And_Player(service->PlayerId(), service->DisplayName(), r ? r->player_ServerId : 0);
  OnlineControlerStart();
}
