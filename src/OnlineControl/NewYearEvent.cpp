/*
 * Watches a status document in the cloud store and opens the holiday panel with either a greeting
 * or a message. Awake schedules StartBlock, which registers the listener; each change starts a
 * fresh read, and ApplyDef acts on its answer. The gift button is separate and relies on a mark in
 * PlayerPrefs, while LoadCuurentEventName reads a second document and only opens the panel.
 */
#include "OnlineControl/NewYearEvent.h"

#include "Engine/Cloud/DocumentService.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Language/Little/HappyNYPanelTr.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"

namespace {

// Falls back to the hub's pointer while no instance is set; the result can be null, so callers
// test it.
OpenClosePanels* Panels() {
  if (OpenClosePanels::instance) return OpenClosePanels::instance;
  return LnObj::sin ? LnObj::sin->openClosePanels : nullptr;
}

// A field as text: a string as it is, any other value as its JSON.
std::string AsText(const Engine::Cloud::Fields& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

void NewYearEvent::ResetStatics() {
  docManager.reset();
  docManagerDefense.reset();
}

void NewYearEvent::Awake() {
  Invoke("StartBlock", [this] { StartBlock(); }, 1.0f);
}

void NewYearEvent::StartBlock() {
  if (!db) db = Engine::Cloud::DocumentService::Store();
  if (!db) {
    Engine::Debug::LogWarning("NewYearEvent: no document store in the scene");
    return;
  }
  // Set before listening, because the change handler reads through this reference and returns
  // early without it.
  docManagerDefense = Engine::Cloud::DocumentReference{"DefensePr", "Status"};
  listenerRegistrationDefense =
      db->Listen(*docManagerDefense, [this](const Engine::Cloud::DocumentSnapshot& s) { OnDocumentChangedDef(s); });
}

// The snapshot that comes with the change is not used; it only signals that the document should be
// read again.
void NewYearEvent::OnDocumentChangedDef(const Engine::Cloud::DocumentSnapshot&) {
  Engine::Debug::Log("NewYearEvent: the announcement switch changed");
  LoadCuurentEventNameDef();
}

void NewYearEvent::LoadCuurentEventNameDef() {
  if (!db || !docManagerDefense) return;
  // The answer can arrive after this component is gone. The weak pointer expires with alive_, so
  // it is tested before anything is reached through this.
  db->Get(*docManagerDefense, [this, alive = std::weak_ptr<int>(alive_)](const Engine::Cloud::ReadResult& r) {
    if (alive.expired()) return;
    // A failed read shows nothing; the next change reads again.
    if (!r.ok) {
      Engine::Debug::Log("NewYearEvent: the switch could not be read: " + r.error);
      return;
    }
    ApplyDef(r.snapshot);
  });
}

void NewYearEvent::ApplyDef(const Engine::Cloud::DocumentSnapshot& doc) {
  if (!doc.exists) {
    Engine::Debug::Log("Document " + doc.id + " does not exist!");
    return;
  }
  const auto state = doc.fields.find("NeedProtect");
  if (state == doc.fields.end()) return;
  Engine::Debug::Log("NewYearEvent: NeedProtect " + AsText(*state));
  if (!state->is_string()) return;
  const std::string& s = state->get_ref<const std::string&>();
  const bool greeting = s == defStatus;
  // Only the two known states act. Any other text changes nothing and does not close a panel that
  // is already open.
  if (!greeting && s != defStatusH) return;
  if (OpenClosePanels* p = Panels()) p->OpenHappyNewYearPanel();
  if (!panel) return;
  // The two boxes exclude each other, so a switch from one state to the other also hides the
  // previous box.
  if (panel->boxNY) panel->boxNY->SetActive(greeting);
  if (panel->boxD) panel->boxD->SetActive(!greeting);
  if (greeting) {
    // Worked out from the stored mark each time the greeting is shown, so a gift taken in an
    // earlier session leaves the button off.
    if (giftBttn) giftBttn->interactable = !GiftTaken();
    return;
  }
  if (const auto message = doc.fields.find("Message"); message != doc.fields.end()) panel->Appoint_Message(AsText(*message));
}

// The mark is the key stored as its own value; any other text under it counts as not taken.
bool NewYearEvent::GiftTaken() { return Engine::PlayerPrefs::GetString(giftKey) == giftKey; }

void NewYearEvent::GetNYGift() {
  // Every press paid again; the gift is one per installation.
  if (GiftTaken()) {
    Engine::Debug::Log("NewYearEvent: the gift was taken already");
  } else {
    Engine::PlayerPrefs::SetString(giftKey, giftKey);
    if (LnObj::sin) LnObj::sin->IncreaseQuants(giftQuants);
  }
  if (giftBttn) giftBttn->interactable = false;
}

void NewYearEvent::OnDocumentChanged(const Engine::Cloud::DocumentSnapshot&) {
  Engine::Debug::Log("NewYearEvent: the New Year status changed");
  LoadCuurentEventName();
}

void NewYearEvent::LoadCuurentEventName() {
  if (!db) db = Engine::Cloud::DocumentService::Store();
  if (!db) return;
  const Engine::Cloud::DocumentReference ref{"Happy_New_Year", "NewYearStatus"};
  // This callback captures nothing and uses no member of the object, so unlike the read above it
  // needs no check that the component still exists.
  db->Get(ref, [](const Engine::Cloud::ReadResult& r) {
    if (!r.ok) return;
    if (!r.snapshot.exists) {
      Engine::Debug::Log("Document " + r.snapshot.id + " does not exist!");
      return;
    }
    const auto now = r.snapshot.fields.find("EventNow");
    if (now == r.snapshot.fields.end() || !now->is_string() || now->get<std::string>() != workStatus) return;
    Engine::Debug::Log("NewYearEvent: the New Year event runs");
    if (OpenClosePanels* p = Panels()) p->OpenHappyNewYearPanel();
  });
}
