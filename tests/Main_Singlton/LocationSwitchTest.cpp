// Switching locations: each entry of the menu and what it shows, the refusals, the first visits
// with their gifts, closing several locations at once, and the way back to the main field.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Atoms/Slot.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Collider/OpenCloseCollider.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/LocationsScene.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "Reactor/DataBaseReactor.h"
#include "Sciens/DataBaseSciens.h"

namespace {

using Engine::PlayerPrefs;

// Indices into LocationsScene::Screens() and Cameras().
enum Screen { kMain, kReactor, kScience, kCollider, kComputer, kCard, kOnline, kScreenCount };

// Six of these flags are statics, while the data centre's sits on DataBaseComputer::instance, so a
// LocationsScene must be alive before this is called. An index outside the enum reads as not
// shown.
bool ShownFlag(int screen) {
  switch (screen) {
    case kMain: return DataBase::mainscene;
    case kReactor: return DataBaseReactor::reactorOpen;
    case kScience: return DataBaseSciens::sciensOpen;
    case kCollider: return DataBaseCollider::colliderOpen;
    case kComputer: return DataBaseComputer::instance->computerLockationOpen;
    case kCard: return DataBaseCardGenerator::locationOpen;
    case kOnline: return DataBaseOnlineFirst::locationOpen;
    default: return false;
  }
}

// What the player sees of a location. The collider's canvas object stays up once it is
// researched; its content is what shows.
bool Visible(const LocationsScene& s, int screen) {
  // Screens() is indexed by the Screen enum, so the enum order and the order of that list must
  // change together. A null or inactive screen object counts as not visible.
  const Engine::GameObject* o = s.Screens()[static_cast<size_t>(screen)];
  if (!o || !o->activeInHierarchy()) return false;
  if (screen == kCollider) return s.tr->colliderGO.front()->activeInHierarchy();
  // The main field needs two things to count as visible: its screen object, checked above, and the
  // HUD canvas, both active through all their parents.
  if (screen == kMain) return s.main.hudCanvas->activeInHierarchy();
  return true;
}

// Exactly this location is on screen: its objects, its camera, its flag.
void ExpectOnly(const LocationsScene& s, int screen) {
  // The loop walks over all seven screens and also asserts the negative for the six others, so a
  // location left half open fails here. EXPECT rather than ASSERT keeps it going, and one run
  // reports each wrong screen with its index from the trace.
  for (int k = 0; k < kScreenCount; ++k) {
    SCOPED_TRACE("screen " + std::to_string(k));
    EXPECT_EQ(Visible(s, k), k == screen);
    EXPECT_EQ(s.Cameras()[static_cast<size_t>(k)]->enabled(), k == screen);
    EXPECT_EQ(ShownFlag(k), k == screen);
  }
  // These two look at the object's own switch (activeSelf), not at its parents as Visible does, so
  // they hold the switching code to turning off the HUD and the menu canvas themselves and not
  // just something above them.
  EXPECT_EQ(s.main.hudCanvas->activeSelf(), screen == kMain);
  EXPECT_EQ(s.scene->Find("LocationMenuCanvas")->activeSelf(), screen == kMain);
}

// Counts exact matches, so a key that merely contains the word is not counted. The cast turns the
// iterator difference into an int, which the tests compare with int literals and case counts.
int Count(const std::vector<std::string>& keys, const std::string& key) {
  return static_cast<int>(std::count(keys.begin(), keys.end(), key));
}

// menuNum and screen are two separate numberings and must not be swapped: menu entry 0 is the data
// centre, which is screen 4, and menu entry 2 is the reactor, which is screen 1.
struct EntryCase {
  const char* name;
  int menuNum;
  int screen;
  std::function<void(LocationsScene&)> ready;  // what the location needs to be entered
};

// Each ready function runs on a fresh scene and does just enough for that entry to be let in.
// Where a first visit would put up a gift or a help panel, its key is stored beforehand so that
// the entry is a plain switch.
const EntryCase kEntries[] = {
    {"data centre at exactly its price", 0, kComputer, [](LocationsScene& s) { s.Energy(5e7); }},
    {"science lab after its first visit", 1, kScience,
     [](LocationsScene&) { PlayerPrefs::SetString("SciensFirstOpen", "SciensFirstOpen"); }},
    {"reactor after its first visit, research flag cleared", 2, kReactor,
     [](LocationsScene& s) {
       // The stored key alone has to open the reactor. The research flag is cleared on purpose, so
       // an entry that still asked for it would be refused and fail the case.
       PlayerPrefs::SetString("reactorFirstOpen", "reactorFirstOpen");
       s.research->reactorResearchOpen = false;
     }},
    {"collider researched and visited", 3, kCollider,
     [](LocationsScene& s) {
       PlayerPrefs::SetString("ColliderFirstOpen", "ColliderFirstOpen");
       // The flag has to be set before OpenCollider, which leaves the collider's screen down while
       // the flag is false.
       s.research->colliderResearchOpen = true;
       s.research->OpenCollider();
     }},
    {"module generator", 4, kCard, [](LocationsScene&) {}},
    {"online event while it runs", 5, kOnline,
     [](LocationsScene&) {
       // With another status, entry 5 opens the progress bonus panel and stays on the main field,
       // so the case would not reach the online screen.
       OnlineEventControler::curentEventStatus = "ACTIVE";
       PlayerPrefs::SetString("OnlineFirstLocation", "OnlineFirstLocation");
     }},
};

// Every entry goes the full round on a scene of its own: main field, open the frame, switch, then
// back through the menu found under the entered location. The closing ExpectOnly proves that the
// way back undoes all the switch did.
TEST(LocationSwitch, EachMenuEntryShowsItsLocationAloneAndItsMenuLeadsBack) {
  for (const EntryCase& c : kEntries) {
    SCOPED_TRACE(c.name);
    LocationsScene s;
    ExpectOnly(s, kMain);
    c.ready(s);
    LocationButton* menu = s.MainMenu();
    menu->AnimOpen();
    ASSERT_TRUE(menu->isFrameOpen);
    // Empties the sounds gathered while the frame opened, so the count of two further down belongs
    // to the switch alone.
    s.Drain();

    menu->AnotherLocation(c.menuNum);
    ExpectOnly(s, c.screen);
    EXPECT_TRUE(LocationButton::access_);
    EXPECT_FALSE(menu->isFrameOpen) << "an allowed entry closes the frame";
    EXPECT_FALSE(LocationsScene::Shown(menu->toRight_bttn));
    // The chosen number is stored on entry as well as on refusal; the access panel and the price
    // check read it later.
    EXPECT_EQ(NewLocationAcces::locationNum, c.menuNum);
    EXPECT_FALSE(LocationsScene::Shown(s.ocp->warningSciensePanel));
    const std::vector<std::string> sounds = s.Drain();
    EXPECT_EQ(Count(sounds, "button"), 2) << "closing the main field and showing the location";

    // The location's own menu is the way back.
    s.Step(0.1);
    LocationButton* own = s.MenuUnder(s.Screens()[static_cast<size_t>(c.screen)]);
    // Both checks matter: the first guards the calls below against null, the second makes sure the
    // way back runs through the location's own menu and not through the main field's.
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own, menu);
    own->AnimOpen();
    own->ToMainScene();
    ExpectOnly(s, kMain);
    EXPECT_FALSE(own->isFrameOpen);
  }
}

// Goes from location to location without passing the main field, which the round trip above does
// not cover.
TEST(LocationSwitch, LeavingTheDataCentreForAnyLocationLeavesNoPartOfItOn) {
  for (const EntryCase& c : kEntries) {
    if (c.menuNum == 0) continue;
    SCOPED_TRACE(c.name);
    LocationsScene s;
    // Just the skipped data centre case supplies energy, so here the way into the data centre has
    // to rest on the research flag.
    s.research->compLineResearched = true;
    c.ready(s);
    s.MainMenu()->AnotherLocation(0);
    ASSERT_TRUE(ShownFlag(kComputer));
    s.Step(0.1);
    // The menu under the data centre's screen is used, as a player standing there would use it.
    s.MenuUnder(s.Screens()[kComputer])->AnotherLocation(c.menuNum);
    ExpectOnly(s, c.screen);
    // ExpectOnly looks at the screen object and at the camera list but not at whether a canvas
    // component is enabled, so the data centre's canvas and its camera field are checked by name.
    EXPECT_FALSE(s.tr->CamComputer->enabled());
    EXPECT_FALSE(s.tr->CanvasComputer->enabled());
  }
}

struct RefusalCase {
  const char* name;
  int menuNum;
  std::function<void(LocationsScene&)> setUp;
};

// A refusal may do three things: store the number, set access_ to false and open the warning.
// Everything a successful entry would touch is compared with its state before the call.
TEST(LocationSwitch, RefusedEntriesOpenTheWarningAndChangeNothingElse) {
  // 1e30 is far above both the reactor's 1e15 and the collider's 7.5e20, yet the menu still
  // refuses: there the research flag counts, and energy sets that flag on a tick, which this test
  // does not run.
  const RefusalCase cases[] = {
      {"data centre just below its price", 0, [](LocationsScene& s) { s.Energy(4.99e7); }},
      {"reactor not researched, energy plenty", 2, [](LocationsScene& s) { s.Energy(1e30); }},
      {"collider not researched, energy plenty", 3, [](LocationsScene& s) { s.Energy(1e30); }},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    LocationsScene s;
    c.setUp(s);
    // Preset to the opposite of the expected answer, so the false below can come from the refusal
    // alone.
    LocationButton::access_ = true;
    LocationButton* menu = s.MainMenu();
    menu->AnimOpen();
    const float neutrinos = s.mn->prestigeScore;
    const int quants = s.mn->quant;

    menu->AnotherLocation(c.menuNum);
    EXPECT_FALSE(LocationButton::access_);
    EXPECT_TRUE(LocationsScene::Shown(s.ocp->warningSciensePanel));
    EXPECT_TRUE(menu->isFrameOpen) << "the frame stays open under the warning";
    EXPECT_EQ(NewLocationAcces::locationNum, c.menuNum);
    ExpectOnly(s, kMain);
    EXPECT_EQ(s.newLocation.raised, 0);
    EXPECT_EQ(s.mn->prestigeScore, neutrinos);
    EXPECT_EQ(s.mn->quant, quants);
    // Had a refused try stored one of these keys, the next entry would pass as a later visit, and
    // its gift or help would be lost.
    EXPECT_FALSE(PlayerPrefs::HasKey("ComputerFirstOpen"));
    EXPECT_FALSE(PlayerPrefs::HasKey("reactorFirstOpen"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ColliderFirstOpen"));
  }
}

// The last menu choice may be a location without a price (the online event): an entry made
// elsewhere then weighs the entered location's own price.
TEST(LocationSwitch, AMenuNumberWithoutAPriceWeighsTheEnteredLocationsOwn) {
  // OpenComputerLockation is called directly, so the menu number stays at 5, which has no price.
  // The data centre's 5e7 is used instead: 4.99e7 falls short and opens the warning, and exactly
  // 5e7 is enough to enter.
  for (const double energy : {4.99e7, 5e7}) {
    SCOPED_TRACE(energy);
    LocationsScene s;
    NewLocationAcces::locationNum = 5;
    s.Energy(energy);
    s.tr->OpenComputerLockation();
    EXPECT_EQ(ShownFlag(kComputer), energy >= 5e7);
    EXPECT_EQ(LocationsScene::Shown(s.ocp->warningSciensePanel), energy < 5e7);
  }
  LocationsScene s;
  // A negative number must not be used as an index into the prices either. The lab's own price of
  // 0 is met by an energy of 0, so its first visit goes through and shows the gift.
  NewLocationAcces::locationNum = -3;
  s.Energy(0);
  s.tr->OpenScientists();
  EXPECT_TRUE(LocationsScene::Shown(s.ocp->openNewLoactionBonusPanel)) << "the lab's price is 0";
}

// The lab's first visit has two stages. The menu entry pays the gift, stores the key and shows the
// panel while the main field stays; the panel's button then does the switch. Payment belongs to
// the first stage, so closing and entering again cannot repeat it.
TEST(LocationSwitch, ScienceFirstVisitPaysOnceAndItsGiftPanelLeadsIn) {
  LocationsScene s;
  LocationButton* menu = s.MainMenu();
  const float neutrinos = s.mn->prestigeScore;
  const float antimatter = s.mn->antimatterScore;
  const int quants = s.mn->quant;

  menu->AnotherLocation(1);
  EXPECT_FLOAT_EQ(s.mn->prestigeScore, neutrinos + 250.0f);
  EXPECT_FLOAT_EQ(s.mn->antimatterScore, antimatter + 200.0f);
  EXPECT_EQ(s.mn->quant, quants);
  EXPECT_TRUE(PlayerPrefs::HasKey("SciensFirstOpen"));
  EXPECT_TRUE(s.research->scienseResearched);
  EXPECT_EQ(s.Events("ScienceFirstVisit"), 1);
  EXPECT_EQ(s.newLocation.raised, 0) << "the lab's first visit raises no event";
  // The gift is shown; nothing is switched yet.
  ASSERT_TRUE(LocationsScene::Shown(s.ocp->openNewLoactionBonusPanel));
  // This number is not the menu number: the lab is menu entry 1 but gift location 2, and the
  // reactor is entry 2 but gift location 1. Both agree with the Screen enum.
  EXPECT_EQ(s.gift->location, 2);
  EXPECT_EQ(s.gift->neitronoBonusTxt->text, "+250");
  EXPECT_EQ(s.gift->antimaterBonusTxt->text, "+200");
  EXPECT_TRUE(LocationsScene::Shown(s.gift->antimaterGo));
  EXPECT_FALSE(LocationsScene::Shown(s.gift->quantGo));
  EXPECT_TRUE(Visible(s, kMain));
  EXPECT_FALSE(Visible(s, kScience));
  // The main field's slot-up placeholders react to the visit.
  for (const Slot* slot : s.main.slots) EXPECT_FALSE(slot->fakeSlotUp_Obj->activeSelf());

  // The panel's button switches and pays nothing more.
  s.Step(0.1);
  // Pressing the button object, instead of calling its handler, also tests that the panel's button
  // is wired up.
  s.ocp->openNewLoactionBonusPanel->Find("Take")->GetComponent<Engine::Button>()->Press();
  EXPECT_FALSE(LocationsScene::Shown(s.ocp->openNewLoactionBonusPanel));
  ExpectOnly(s, kScience);
  EXPECT_TRUE(s.tr->legendScientistReactor->activeSelf());
  EXPECT_FLOAT_EQ(s.mn->prestigeScore, neutrinos + 250.0f);

  // Back and in again: at once, without a gift; buying the first visit now does nothing.
  s.MenuUnder(s.Screens()[kScience])->ToMainScene();
  menu->AnotherLocation(1);
  ExpectOnly(s, kScience);
  // The first-visit key is already stored, so this path must neither pay the 250 and 200 again nor
  // record its own event, which the zero count below confirms.
  s.tr->OpenSceinseForQuants();
  EXPECT_FLOAT_EQ(s.mn->prestigeScore, neutrinos + 250.0f);
  EXPECT_FLOAT_EQ(s.mn->antimatterScore, antimatter + 200.0f);
  EXPECT_EQ(s.Events("ScienceFirstVisit"), 1);
  EXPECT_EQ(s.Events("ScienceFirstVisit_Quants"), 0);
}

// Unlike the lab, the reactor is switched to at once and the gift panel lies over it, so
// ExpectOnly holds for the reactor while the panel is still up.
TEST(LocationSwitch, ReactorFirstVisitPaysOnceAndSwitchesAtOnce) {
  LocationsScene s;
  // The first entry needs the research flag, since no key is stored yet; once it has stored the
  // key, the flag can be cleared further down.
  s.research->reactorResearchOpen = true;
  LocationButton* menu = s.MainMenu();
  const float neutrinos = s.mn->prestigeScore;
  const int quants = s.mn->quant;
  s.Drain();

  menu->AnotherLocation(2);
  ExpectOnly(s, kReactor);
  EXPECT_FLOAT_EQ(s.mn->prestigeScore, neutrinos + 2500.0f);
  EXPECT_EQ(s.mn->quant, quants + 3);
  EXPECT_EQ(s.newLocation.raised, 1);
  EXPECT_EQ(s.Events("ReactorFirstVisit"), 1);
  EXPECT_TRUE(s.tr->legendScientistReactor->activeSelf());
  ASSERT_TRUE(LocationsScene::Shown(s.ocp->openNewLoactionBonusPanel));
  EXPECT_EQ(s.gift->location, 1);
  EXPECT_EQ(s.gift->neitronoBonusTxt->text, "+2500");
  EXPECT_EQ(s.gift->qauntsBonusTxt->text, "+3");
  EXPECT_TRUE(LocationsScene::Shown(s.gift->quantGo));
  EXPECT_FALSE(LocationsScene::Shown(s.gift->antimaterGo));
  EXPECT_EQ(Count(s.Drain(), "button"), 1) << "only the main field's closing sounds";

  // The gift's button leads to the reactor's tutorial.
  s.gift->GetBonus();
  EXPECT_FALSE(LocationsScene::Shown(s.ocp->openNewLoactionBonusPanel));
  EXPECT_TRUE(LocationsScene::Shown(s.ocp->learningReactor));
  s.ocp->CloseLearingReactorPanal();

  // Later entries need the key only, and pay nothing.
  s.tr->GoToMainScene();
  s.research->reactorResearchOpen = false;
  menu->AnotherLocation(2);
  ExpectOnly(s, kReactor);
  // Still the same 2500 after GetBonus and a second entry: the entry itself credits the gift, and
  // the panel's button adds nothing.
  EXPECT_FLOAT_EQ(s.mn->prestigeScore, neutrinos + 2500.0f);
  EXPECT_EQ(s.mn->quant, quants + 3);
  EXPECT_EQ(s.newLocation.raised, 1);
  EXPECT_FALSE(LocationsScene::Shown(s.ocp->openNewLoactionBonusPanel));
}

TEST(LocationSwitch, ColliderFirstVisitOpensItsHelpOnceAndLeavingHidesItsContent) {
  LocationsScene s;
  s.research->colliderResearchOpen = true;
  s.research->OpenCollider();
  LocationButton* menu = s.MainMenu();
  // The pointer is taken once and asked again after the second visit, so both checks concern the
  // same help object.
  Engine::GameObject* help = s.hub->openCloseCollider->lerningInfo;

  menu->AnotherLocation(3);
  ExpectOnly(s, kCollider);
  EXPECT_TRUE(help->activeInHierarchy());
  EXPECT_EQ(s.newLocation.raised, 1);
  EXPECT_EQ(s.Events("ColliderResearch"), 1);
  EXPECT_TRUE(PlayerPrefs::HasKey("ColliderFirstOpen"));

  // Leaving keeps the canvas object up, disabled, with nothing of the collider showing.
  s.tr->GoToMainScene();
  ExpectOnly(s, kMain);
  EXPECT_TRUE(s.tr->CanvasCollider->gameObject()->activeSelf());
  EXPECT_FALSE(s.tr->CanvasCollider->enabled());
  EXPECT_FALSE(s.tr->colliderGO.front()->activeSelf());

  // The help is closed by hand first. Leaving the collider merely hides its content, so without
  // this the help could still be on from the first visit and the last check would prove nothing.
  s.hub->openCloseCollider->CloseLearningPanel();
  menu->AnotherLocation(3);
  ExpectOnly(s, kCollider);
  EXPECT_FALSE(help->activeInHierarchy()) << "the help opens on the first visit only";
  EXPECT_EQ(s.newLocation.raised, 1);
}

// The frame closes here although no location was entered: access_ was preset to true, this path
// does not write it, and the menu closes its frame on a true answer.
TEST(LocationSwitch, OnlineEntryOpensTheProgressBonusUnlessTheEventRuns) {
  for (const char* status : {"PENDING", "", "FINISHED"}) {
    SCOPED_TRACE(status);
    LocationsScene s;
    OnlineEventControler::curentEventStatus = status;
    LocationButton* menu = s.MainMenu();
    menu->AnimOpen();
    LocationButton::access_ = true;
    menu->AnotherLocation(5);
    EXPECT_TRUE(LocationsScene::Shown(s.ocp->bonusForProgress_Panel));
    ExpectOnly(s, kMain);
    EXPECT_TRUE(LocationButton::access_) << "the last switch's answer stands";
    EXPECT_FALSE(menu->isFrameOpen);
    EXPECT_FALSE(PlayerPrefs::HasKey("OnlineFirstLocation"));
  }
  LocationsScene s;
  OnlineEventControler::curentEventStatus = "ACTIVE";
  // A running event makes entry 5 a normal location with a first visit: one raise and one record,
  // both unchanged after leaving and entering again.
  s.MainMenu()->AnotherLocation(5);
  ExpectOnly(s, kOnline);
  EXPECT_EQ(s.newLocation.raised, 1);
  EXPECT_EQ(s.Events("OnlineFirstLocation"), 1);
  s.tr->GoToMainScene();
  s.MainMenu()->AnotherLocation(5);
  EXPECT_EQ(s.newLocation.raised, 1);
  EXPECT_EQ(s.Events("OnlineFirstLocation"), 1);
}

TEST(LocationSwitch, FirstVisitsOfTheDataCentreAndTheModuleGeneratorAreRecordedOnce) {
  LocationsScene s;
  // 6e7 is above the price of 5e7, so the first entry is allowed and marks the data centre as
  // researched.
  s.Energy(6e7);
  s.MainMenu()->AnotherLocation(0);
  s.tr->GoToMainScene();
  s.MainMenu()->AnotherLocation(0);
  EXPECT_EQ(s.Events("CompLiacktionFirstVisit"), 1);
  EXPECT_EQ(s.newLocation.raised, 1);
  EXPECT_TRUE(s.research->compLineResearched);
  // Once researched the price no longer matters.
  s.tr->GoToMainScene();
  s.Energy(0);
  s.MainMenu()->AnotherLocation(0);
  ExpectOnly(s, kComputer);

  // Cleared so that the check after the entries shows the visit itself setting the flag. The first
  // entry comes from the data centre's menu and the second from the main field's, and together
  // they leave one record.
  s.research->cardGeneratorOpen = false;
  s.MenuUnder(s.Screens()[kComputer])->AnotherLocation(4);
  s.tr->GoToMainScene();
  s.MainMenu()->AnotherLocation(4);
  ExpectOnly(s, kCard);
  EXPECT_TRUE(s.research->cardGeneratorOpen);
  EXPECT_EQ(s.Events("CardLokationFirstVisit"), 1);
  EXPECT_EQ(s.newLocation.raised, 1) << "the module generator raises no event";
}

TEST(LocationSwitch, CloseLocationClosesEveryLocationWhoseFlagIsSet) {
  struct Case {
    const char* name;
    std::vector<int> open;
  };
  const Case cases[] = {
      {"the main field alone", {kMain}},
      {"main field, lab and reactor", {kMain, kScience, kReactor}},
      {"module generator and online event", {kCard, kOnline}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocationsScene s;
    // A new scene starts with the main field shown; its flag is cleared so that each case opens
    // exactly what it lists.
    DataBase::mainscene = false;
    for (int k : c.open) {
      // The flags are set directly, without a switch, because a normal switch would close the
      // previous location and two could not be open together.
      switch (k) {
        case kMain: DataBase::mainscene = true; break;
        case kScience: DataBaseSciens::sciensOpen = true; break;
        case kReactor: DataBaseReactor::reactorOpen = true; break;
        case kCard: DataBaseCardGenerator::locationOpen = true; break;
        case kOnline: DataBaseOnlineFirst::locationOpen = true; break;
        default: break;
      }
    }
    s.Drain();
    s.tr->CloseLocation();
    // One button sound per closed location: the case with main field, lab and reactor must give
    // three. An early return after the first match would give one.
    EXPECT_EQ(Count(s.Drain(), "button"), static_cast<int>(c.open.size()));
    for (int k = 0; k < kScreenCount; ++k) EXPECT_FALSE(ShownFlag(k)) << k;
    for (int k : c.open) {
      EXPECT_FALSE(s.Screens()[static_cast<size_t>(k)]->activeSelf()) << k;
      EXPECT_FALSE(s.Cameras()[static_cast<size_t>(k)]->enabled()) << k;
    }
  }
}

// The menu ends at 5, so 6 is the first number past it. It matches no entry and leaves access_
// alone, and the frame then follows the old answer: true closes it, false keeps it open.
TEST(LocationSwitch, AMenuNumberOutsideTheMenuOnlyStoresIt) {
  for (bool access : {true, false}) {
    SCOPED_TRACE(access);
    LocationsScene s;
    LocationButton* menu = s.MainMenu();
    menu->AnimOpen();
    LocationButton::access_ = access;
    menu->AnotherLocation(6);
    EXPECT_EQ(NewLocationAcces::locationNum, 6);
    EXPECT_EQ(LocationButton::access_, access);
    EXPECT_EQ(menu->isFrameOpen, !access) << "the last answer decides whether the frame closes";
    ExpectOnly(s, kMain);
    EXPECT_FALSE(LocationsScene::Shown(s.ocp->warningSciensePanel));
  }
}

TEST(LocationSwitch, AFullResetReturnsToTheMainField) {
  LocationsScene s;
  s.research->reactorResearchOpen = true;
  s.MainMenu()->AnotherLocation(2);
  ASSERT_TRUE(ShownFlag(kReactor));
  // Called while the reactor is on screen, so the reset has to switch the location as well as
  // clear the saved progress.
  Loader::loader->RestartGame();
  ExpectOnly(s, kMain);
  EXPECT_TRUE(s.main.hudCanvas->activeInHierarchy());
  EXPECT_FALSE(s.research->reactorResearchOpen);
  // The reactor's first visit is forgotten with the rest of the store.
  EXPECT_FALSE(PlayerPrefs::HasKey("reactorFirstOpen"));
}

TEST(LocationSwitch, TheStartShowsTheMainFieldAndHidesTheOtherPairs) {
  LocationsScene s([](LocationsScene& b) {
    // A scene value left on: the start switches it off.
    b.tr->CamReactor->SetEnabled(true);
    // The callback sets up the scene before its start runs. These flags pretend that two locations
    // were left open, and the start has to clear them along with the camera.
    DataBaseReactor::reactorOpen = true;
    DataBaseSciens::sciensOpen = true;
  });
  ExpectOnly(s, kMain);
  EXPECT_FALSE(LocationButton::access_);
}

}  // namespace
