#include "DevTools.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "Engine/Cloud/DocumentService.h"
#include "Engine/Cloud/SqliteDocumentStore.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/HttpService.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "FillingPlayersInOnline.h"
#include "OnlineControl/TeamEvent/ChooseEventVariant.h"
#include "OnlineControl/TeamEvent/GameEventManager.h"
#include "OnlineControl/TeamEvent/RetingCell.h"
#include "OnlineControl/Test/IdentifyEvents.h"
#include "ServerControler.h"

namespace {

using Engine::Cloud::DocumentReference;
using Engine::Cloud::Fields;

constexpr const char* kUsage =
    "usage: nucleon-devtools [--documents FILE] COMMAND\n"
    "  --documents FILE            the shared documents (default: NUCLEON_CLOUD_DOCUMENTS, else\n"
    "                              cloud-documents.sqlite3 in the game's data folder)\n"
    "commands:\n"
    "  announce greeting           the New Year panel opens with its greeting and gift\n"
    "  announce message TEXT       the New Year panel opens with this message\n"
    "  announce off                the New Year panel stays shut\n"
    "  team init                   creates the team event's documents that are missing\n"
    "  team reset                  week 0: Countries runs, Scientist pays out\n"
    "  team full-change            the next week's event runs, the previous one pays out\n"
    "  team change-event           names the next week's event in the manager document\n"
    "  team change-status          sets the statuses for the week\n"
    "  team auto SECONDS           switches weeks at their times, for SECONDS seconds\n"
    "  team show                   prints the team event's documents\n"
    "  team play [TEAM] [TIMES]    adds 17 points to TEAM (default Chine) TIMES times and lists\n"
    "  identify                    reads the current event's number and name\n"
    "  fill-scores --server URL --ids FILE\n"
    "                              posts a random score for each id in FILE (one per line)\n"
    "                              to the game server at URL (also NUCLEON_DEVTOOLS_SERVER)\n";

// A headless scene of the tool's components, run until its work is done.
struct ToolScene {
  std::shared_ptr<Engine::SystemClock> clock = std::make_shared<Engine::SystemClock>();
  Engine::Scene scene{clock};
  Engine::GameObject* root = scene.CreateObject("DevTools");
  Engine::Cloud::DocumentService* docs = root->AddComponent<Engine::Cloud::DocumentService>();

  ToolScene() {
    root->AddComponent<Engine::Net::HttpService>();
    scene.Begin();
  }
  ~ToolScene() { Engine::Time::Reset(); }
  Engine::Cloud::IDocumentStore& Store() { return *Engine::Cloud::DocumentService::Store(); }
  // Frames until done holds or the time is up; true when done.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      scene.Frame();
      if (done && done()) return true;
      if (std::chrono::steady_clock::now() >= end) return !done;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Long enough for every pending update of a sequence.
  void Settle() { RunUntil({}, 0.3); }
};

void Print(std::ostream& out, Engine::Cloud::IDocumentStore& store, ToolScene& s, const DocumentReference& ref) {
  bool got = false;
  store.Get(ref, [&](const Engine::Cloud::ReadResult& r) {
    got = true;
    out << ref.collection << "/" << ref.id << ": " << (r.snapshot.exists ? r.snapshot.fields.dump() : "(none)") << "\n";
  });
  s.RunUntil([&] { return got; }, 5.0);
}

int Announce(const std::vector<std::string>& a, ToolScene& s, std::ostream& out, std::ostream& err) {
  Fields f;
  if (a.size() == 2 && a[1] == "greeting") {
    f = Fields{{"NeedProtect", "NeedProtected"}};
  } else if (a.size() == 3 && a[1] == "message") {
    f = Fields{{"NeedProtect", "NeedProtectedHight"}, {"Message", a[2]}};
  } else if (a.size() == 2 && a[1] == "off") {
    f = Fields{{"NeedProtect", "Off"}};
  } else {
    err << kUsage;
    return 2;
  }
  bool ok = false;
  s.Store().Set(DocumentReference{"DefensePr", "Status"}, f, [&](const Engine::Cloud::WriteResult& r) {
    ok = r.ok;
    if (!r.ok) err << "nucleon-devtools: " << r.error << "\n";
  });
  s.Settle();
  if (ok) Print(out, s.Store(), s, DocumentReference{"DefensePr", "Status"});
  return ok ? 0 : 1;
}

void InitTeamDocuments(ToolScene& s) {
  const std::vector<std::pair<DocumentReference, Fields>> docs{
      {{"Manager", "EventStuct"}, Fields{{"CurrentEvent", "Countries"}, {"NumberWeel", 0}}},
      {{"Event_Man", "Countries"},
       Fields{{"Status", "isWork"}, {"Russia", 0}, {"Chine", 0}, {"Germany", 0}, {"Korea", 0}, {"USA", 0}}},
      {{"Event_Man", "Scientist"},
       Fields{{"Status", "gift"}, {"Physicists", 0}, {"Chemists", 0}, {"Biologists", 0}, {"Astronomers", 0}}},
  };
  for (const auto& [ref, fields] : docs) {
    s.Store().Get(ref, [&s, ref = ref, fields = fields](const Engine::Cloud::ReadResult& r) {
      if (r.ok && !r.snapshot.exists) s.Store().Set(ref, fields);
    });
  }
  s.Settle();
}

int Team(const std::vector<std::string>& a, ToolScene& s, std::ostream& out, std::ostream& err) {
  if (a.size() < 2) {
    err << kUsage;
    return 2;
  }
  const std::string& what = a[1];
  auto show = [&] {
    Print(out, s.Store(), s, {"Manager", "EventStuct"});
    Print(out, s.Store(), s, {"Event_Man", "Countries"});
    Print(out, s.Store(), s, {"Event_Man", "Scientist"});
  };
  if (what == "init") {
    InitTeamDocuments(s);
    show();
    return 0;
  }
  if (what == "show") {
    show();
    return 0;
  }
  if (what == "play") {
    GameEventManager::playerChoose = a.size() > 2 ? a[2] : ChooseEventVariant::Chine;
    const int times = a.size() > 3 ? std::max(0, std::atoi(a[3].c_str())) : 1;
    Engine::GameObject* o = s.scene.CreateObject("TeamEvent", s.root);
    std::vector<RetingCell*> rows;
    for (int i = 0; i < 5; ++i) {
      Engine::GameObject* row = s.scene.CreateObject("Row" + std::to_string(i), o);
      auto* cell = row->AddComponent<RetingCell>();
      cell->spritesAll = {"flag_china", "flag_germany", "flag_korea", "flag_russia", "flag_usa"};
      cell->mainImage = row->AddComponent<Engine::Image>();
      cell->text = row->AddComponent<Engine::Text>();
      rows.push_back(cell);
    }
    auto* manager = o->AddComponent<GameEventManager>();
    manager->allCells = rows;
    s.Settle();
    for (int i = 0; i < times; ++i) {
      manager->LoadScore();
      s.Settle();
    }
    out << "following " << manager->currentEventName_player << "\n";
    for (RetingCell* r : rows)
      if (!r->text->text.empty()) out << r->mainImage->sprite << " " << r->text->text << "\n";
    return 0;
  }
  Engine::GameObject* o = s.scene.CreateObject("Administration", s.root);
  auto* admin = o->AddComponent<ServerControler>();
  s.RunUntil([] { return ServerControler::BaseDataLoad; }, 5.0);
  if (what == "reset") {
    admin->ResetDatas();
  } else if (what == "full-change") {
    admin->FullChange();
  } else if (what == "change-event") {
    admin->ChangeEvent();
  } else if (what == "change-status") {
    admin->ChangeStatusEvent();
  } else if (what == "auto" && a.size() == 3) {
    admin->StartTimeCheck();
    s.RunUntil({}, std::max(0.0, std::atof(a[2].c_str())));
  } else {
    err << kUsage;
    return 2;
  }
  s.Settle();
  show();
  return 0;
}

int Identify(ToolScene& s, std::ostream& out) {
  Engine::GameObject* o = s.scene.CreateObject("Identify", s.root);
  auto* id = o->AddComponent<IdentifyEvents>();
  s.RunUntil([id] { return id->t > 0; }, 3.0);
  out << "event " << IdentifyEvents::curentEventNum << " (" << IdentifyEvents::currentEventName << "), prizes "
      << IdentifyEvents::prizeStatus << "\n";
  return id->t > 0 ? 0 : 1;
}

int FillScores(const std::vector<std::string>& a, ToolScene& s, std::ostream& out, std::ostream& err) {
  std::string server;
  if (const char* env = std::getenv("NUCLEON_DEVTOOLS_SERVER")) server = env;
  std::string idsFile;
  for (std::size_t i = 1; i + 1 < a.size(); i += 2) {
    if (a[i] == "--server") server = a[i + 1];
    else if (a[i] == "--ids") idsFile = a[i + 1];
  }
  if (server.empty() || idsFile.empty()) {
    err << kUsage;
    return 2;
  }
  std::ifstream in(idsFile);
  if (!in) {
    err << "nucleon-devtools: cannot read " << idsFile << "\n";
    return 1;
  }
  Engine::GameObject* o = s.scene.CreateObject("FillScores", s.root);
  auto* tool = o->AddComponent<FillingPlayersInOnline>();
  tool->baseUrl = server;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) tool->playerID.push_back(line);
  }
  const int total = static_cast<int>(tool->playerID.size());
  tool->StartCoroutine(tool->SenDatasServer());
  s.RunUntil([tool, total] { return tool->sent + tool->failed >= total; }, 15.0 + 0.2 * total);
  out << tool->sent << " sent, " << tool->failed << " failed\n";
  return tool->failed == 0 ? 0 : 1;
}

}  // namespace

int RunDevTools(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> a = args;
  std::string documents = Engine::Cloud::DocumentService::DefaultPath();
  if (a.size() >= 2 && a[0] == "--documents") {
    documents = a[1];
    a.erase(a.begin(), a.begin() + 2);
  }
  if (a.empty() || a[0] == "--help" || a[0] == "-h") {
    (a.empty() ? err : out) << kUsage;
    return a.empty() ? 2 : 0;
  }
  // The tool's own settings are not the game's.
  Engine::PlayerPrefs::UseMemoryStore();
  ToolScene s;
  s.docs->store = std::make_unique<Engine::Cloud::SqliteDocumentStore>(documents);
  if (a[0] == "announce") return Announce(a, s, out, err);
  if (a[0] == "team") return Team(a, s, out, err);
  if (a[0] == "identify") return Identify(s, out);
  if (a[0] == "fill-scores") return FillScores(a, s, out, err);
  err << kUsage;
  return 2;
}
