// Unlocking locations: by energy on the tick with one notice at a time, the module generator
// without one, the reminder, and the access panel of a locked location with its entries by
// energy and by quants.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Collider/ParticleMan.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "Engine/UI/Image.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/CheckLockationAccess.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/LocationsScene.h"
#include "Math-Text-UI/TXTForm.h"
#include "Reactor/DataBaseReactor.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"

namespace {

using Engine::PlayerPrefs;

// Looked up through the scene because the check is also the listener whose subscription to the
// main tick is counted below.
CheckLockationAccess* Check(const LocationsScene& s) { return s.scene->FindObjectOfType<CheckLockationAccess>(); }

bool NoticeShown(const LocationsScene& s) { return LocationsScene::Shown(s.ocp->checkAccesSceintistPanel); }

// The lab's own access notice has been shown before: only the unlock by energy opens the notice.
void LabNoticeDone(LocationsScene&) { PlayerPrefs::SetFlag("ShowSceintistAccesPanel"); }

// ---- automatic unlock ----------------------------------------------------------------------------

TEST(LocationUnlock, EnergyReachingAPriceUnlocksOnTheTickWithItsNotice) {
  // flag is a pointer to member, so one loop can read a different research flag for each row
  // through s.research->*c.flag.
  struct Case {
    const char* name;
    double energy;
    bool DataBaseResearh::*flag;
    int lockNumber;  // -1: nothing unlocks
  };
  const Case cases[] = {
      {"data centre at exactly its price", 5e7, &DataBaseResearh::compLineResearched, 0},
      {"data centre just below", 4.99e7, &DataBaseResearh::compLineResearched, -1},
      {"reactor at exactly its price, the data centre open", 1e15, &DataBaseResearh::reactorResearchOpen, 2},
      {"collider at exactly its price, the others open", 7.5e20, &DataBaseResearh::colliderResearchOpen, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocationsScene s(LabNoticeDone);
    // A tick unlocks one location, the cheapest still closed. At 1e15 with the data centre closed,
    // it would take the tick instead of the reactor, so the cheaper ones are opened beforehand.
    if (c.flag != &DataBaseResearh::compLineResearched) s.research->compLineResearched = true;
    if (c.flag == &DataBaseResearh::colliderResearchOpen) s.research->reactorResearchOpen = true;
    // No location has the number -7, so finding it unchanged proves that a tick without an unlock
    // does not write lockNumber.
    CheckLockationAccess::lockNumber = -7;
    s.Energy(c.energy);
    s.Ticks(1);
    const bool unlocked = c.lockNumber >= 0;
    EXPECT_EQ(s.research->*c.flag, unlocked);
    EXPECT_EQ(NoticeShown(s), unlocked);
    EXPECT_EQ(CheckLockationAccess::lockNumber, unlocked ? c.lockNumber : -7);
    EXPECT_EQ(s.newLocation.raised, unlocked ? 1 : 0);
  }
}

TEST(LocationUnlock, OneNoticePerTickTheNextAfterItIsClosed) {
  LocationsScene s(LabNoticeDone);
  // 1e21 covers all three prices at once (5e7, 1e15 and 7.5e20), so it is the notice and not the
  // energy that holds the later unlocks back.
  s.Energy(1e21);
  s.Ticks(1);
  EXPECT_TRUE(s.research->compLineResearched);
  EXPECT_FALSE(s.research->reactorResearchOpen);
  EXPECT_EQ(CheckLockationAccess::lockNumber, 0);
  // The notice stays up: nothing more unlocks.
  s.Ticks(3);
  EXPECT_FALSE(s.research->reactorResearchOpen);
  EXPECT_EQ(s.newLocation.raised, 1);

  // Closing the notice unlocks nothing by itself; the next tick does it, again for a single
  // location in order of price.
  s.ocp->CloseCheckAccesScientistPanel();
  s.Ticks(1);
  EXPECT_TRUE(s.research->reactorResearchOpen);
  EXPECT_FALSE(s.research->colliderResearchOpen);
  EXPECT_EQ(CheckLockationAccess::lockNumber, 2);
  s.ocp->CloseCheckAccesScientistPanel();
  s.Ticks(1);
  EXPECT_TRUE(s.research->colliderResearchOpen);
  EXPECT_EQ(CheckLockationAccess::lockNumber, 3);
  EXPECT_EQ(s.newLocation.raised, 3);

  // All five open: the next tick takes the check off the tick for good.
  s.ocp->CloseCheckAccesScientistPanel();
  // The check is still subscribed right after the last unlock. It leaves on the following tick,
  // when it finds nothing closed, so the counts before and after that tick must be 1 and 0.
  EXPECT_EQ(EventMaster::timerMain_Event.CountFor(Check(s)), 1);
  s.Ticks(1);
  EXPECT_EQ(EventMaster::timerMain_Event.CountFor(Check(s)), 0);
  EXPECT_FALSE(NoticeShown(s));
}

TEST(LocationUnlock, TheModuleGeneratorUnlocksWithoutANotice) {
  LocationsScene s;
  // The generator follows the data centre's research: no energy is set here, and the flag alone
  // makes the tick open it.
  s.research->compLineResearched = true;
  s.research->cardGeneratorOpen = false;
  s.Ticks(1);
  EXPECT_TRUE(s.research->cardGeneratorOpen);
  EXPECT_FALSE(NoticeShown(s));
  // The number is stored even though no notice shows it, and the new-location event is raised as
  // for the other unlocks.
  EXPECT_EQ(CheckLockationAccess::lockNumber, 4);
  EXPECT_EQ(s.newLocation.raised, 1);
}

// Deferred means not lost: 6e7 is enough from the start, two ticks pass without effect while the
// block is on, and the first tick after it is lifted unlocks and shows the notice.
TEST(LocationUnlock, APanelInTheWayOrTheLabOnScreenDefersTheUnlock) {
  struct Case {
    const char* name;
    // The bool turns the obstacle on or off, so the same function blocks and releases.
    std::function<void(LocationsScene&, bool)> block;
  };
  const Case cases[] = {
      {"shop", [](LocationsScene& s, bool on) { s.ocp->shopPanel->SetActive(on); }},
      {"achievements", [](LocationsScene& s, bool on) { s.ocp->achivePanel->SetActive(on); }},
      {"location warning", [](LocationsScene& s, bool on) { s.ocp->warningSciensePanel->SetActive(on); }},
      {"science lab on screen", [](LocationsScene&, bool on) { DataBaseSciens::sciensOpen = on; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocationsScene s;
    s.Energy(6e7);
    c.block(s, true);
    s.Ticks(2);
    EXPECT_FALSE(s.research->compLineResearched);
    c.block(s, false);
    s.Ticks(1);
    EXPECT_TRUE(s.research->compLineResearched);
    EXPECT_TRUE(NoticeShown(s));
  }
}

// The reminder asks for a highest atom level of exactly 7, no hired scientist and no stored key.
// Levels 6 and 8 both fail, so the level is compared for equality and not as a minimum.
TEST(LocationUnlock, TheReminderOpensOnceAtLevelSevenWithoutScientists) {
  struct Case {
    const char* name;
    int maxLevel;
    int hired;
    bool keyStored;
    bool opens;
  };
  const Case cases[] = {
      {"level 7, nobody hired", 7, 0, false, true},
      {"level 6", 6, 0, false, false},
      {"level 8", 8, 0, false, false},
      {"a scientist hired", 7, 1, false, false},
      {"already reminded", 7, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocationsScene s;
    if (c.keyStored) PlayerPrefs::SetString("RemeberLocation", "RemeberLocation");
    s.mn->maxAtomsLVL = c.maxLevel;
    s.hub->allScienist->allOpenScientist = c.hired;
    s.Ticks(1);
    EXPECT_EQ(LocationsScene::Shown(s.ocp->rememberPanel), c.opens);
    // Opening the reminder stores the key in the same tick, while a case that fails on level or
    // scientists must leave the store untouched.
    EXPECT_EQ(PlayerPrefs::HasKey("RemeberLocation"), c.opens || c.keyStored);
    // What follows concerns the shown panel, so it makes sense just for the one row that opens it.
    if (!c.opens) continue;
    EXPECT_EQ(LocationsScene::TextOf(s.ocp->rememberPanel->Find("Text")),
              s.hub->td->rememberForAnotherLocationTxt[TranslateData::english]);
    s.ocp->CloseRemeber();
    // Level and scientists are unchanged here, so the stored key is what keeps the panel closed
    // during these ticks.
    s.Ticks(2);
    EXPECT_FALSE(LocationsScene::Shown(s.ocp->rememberPanel)) << "once per game";
  }
}

TEST(LocationUnlock, TheNoticeDescribesTheLocationUnlockedLast) {
  LocationsScene s;
  const TranslateData& td = *s.hub->td;
  // The order is that of lockNumber: 0 data centre, 1 lab, 2 reactor, 3 collider. The array index
  // below relies on it.
  const TranslateData::Text* descriptions[] = {&td.dataAccessDescript, &td.labAccessDescript,
                                               &td.reactorAccessDescript, &td.collideAccessDescript};
  Engine::GameObject* notice = s.ocp->checkAccesSceintistPanel;
  for (int num = 0; num < 4; ++num) {
    SCOPED_TRACE(num);
    // The panel reads this static when it opens, so it has to be set first.
    CheckLockationAccess::lockNumber = num;
    s.ocp->OpenCheckAccesScientistPanel();
    EXPECT_EQ(LocationsScene::TextOf(notice->Find("Title")), td.warning[TranslateData::english]);
    EXPECT_EQ(LocationsScene::TextOf(notice->Find("Description")), (*descriptions[num])[TranslateData::english]);
    // All four pictures are checked each time, so one left on from the previous number is caught.
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(notice->Find("Location" + std::to_string(k))->activeSelf(), k == num) << k;
    s.ocp->CloseCheckAccesScientistPanel();
  }
  // Another number keeps the description; as no picture has its index, none is shown.
  CheckLockationAccess::lockNumber = 4;
  s.ocp->OpenCheckAccesScientistPanel();
  // The loop ended with number 3, hence the collider's text: number 4 matches no description and
  // the last one written stays.
  EXPECT_EQ(LocationsScene::TextOf(notice->Find("Description")), td.collideAccessDescript[TranslateData::english]);
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(notice->Find("Location" + std::to_string(k))->activeSelf()) << k;
}

// An unlocked collider's screen comes up with its box generator at the level its filling has
// reached, and the antimatter speed takes the generator's rate in.
TEST(LocationUnlock, OpeningTheColliderSetsUpItsBoxGenerator) {
  LocationsScene s;
  DataBaseCollider* c = DataBaseCollider::instance;
  // A hard check, because index 2 is read next and would be out of range in a shorter list.
  ASSERT_GE(c->generator_CostSum_Arr.size(), 3u);
  Engine::GameObject* screen = s.tr->CanvasCollider->gameObject();

  // While the flag is false, OpenCollider must leave the screen down; the same call after setting
  // the flag brings it up.
  s.research->colliderResearchOpen = false;
  s.research->OpenCollider();
  EXPECT_FALSE(screen->activeSelf());

  // The filling is put exactly on the threshold with index 2. A threshold counts as reached when
  // met, and passing the one at index i gives level i + 1, so level 3 is expected.
  c->Box_Filling_Now(static_cast<float>(c->generator_CostSum_Arr[2]));
  // The expected speed is worked out by entering the level 3 rate by hand and recalculating. Both
  // are then put back to a rate of 0, so the later match has to come from OpenCollider itself.
  c->collider_AntimaterProfit = c->generator_Profit_Arr[3];
  s.hub->Antimater_Speed();
  const float expected = s.mn->antimatterSpeed;
  c->collider_AntimaterProfit = 0;
  s.hub->Antimater_Speed();

  s.research->colliderResearchOpen = true;
  s.research->OpenCollider();
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_EQ(c->generatorLvl, 3);
  EXPECT_FLOAT_EQ(c->collider_AntimaterProfit, c->generator_Profit_Arr[3]);
  EXPECT_FLOAT_EQ(s.mn->antimatterSpeed, expected);

  // An empty box still runs the generator's first level.
  c->Box_Filling_Now(0);
  s.research->OpenCollider();
  // Level 0 is a working level with a rate of 0.1, not a stopped generator, so opening the
  // collider with an empty box must still set a rate.
  EXPECT_EQ(c->generatorLvl, 0);
  EXPECT_FLOAT_EQ(c->collider_AntimaterProfit, 0.1f);
}

// ---- the access panel ----------------------------------------------------------------------------

// The warning of a refused menu entry, whose content is the access panel.
void OpenAccess(LocationsScene& s, int num) {
  // The refusal stores num as the location number, which the panel's texts, prices and entry then
  // use. The entry must really be refused, so callers keep the energy below the price or leave the
  // location unresearched. A failed ASSERT here leaves this helper alone; the calling test goes
  // on.
  s.MainMenu()->AnotherLocation(num);
  ASSERT_TRUE(LocationsScene::Shown(s.ocp->warningSciensePanel)) << num;
}

// Uses the formatter itself, so the comparison tests which two values the panel shows and in what
// order, not how they are rounded. The text comes back through the first argument.
std::string Expected(LargeNum cost, LargeNum energy) {
  std::string text;
  TXTForm::FormStringTwoValue(text, cost, energy, 1e10);
  return text;
}

// The lab, number 1, is missing because its energy price is 0: the menu does not refuse it, so
// OpenAccess could not bring up its panel.
TEST(LocationAccessPanel, ShowsTheLocationsTextsAndPrices) {
  struct Case {
    int num;
    const char* price;
    const char* sprite;
  };
  const Case cases[] = {{0, "100", "location_computer_button"},
                        {2, "200", "location_reactor_button"},
                        {3, "350", "location_collider_button"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num);
    LocationsScene s;
    const TranslateData& td = *s.hub->td;
    OpenAccess(s, c.num);
    const Engine::GameObject* panel = s.ocp->warningSciensePanel;
    EXPECT_EQ(LocationsScene::TextOf(panel->Find("Name")), td.locationNamedEnergy[c.num][TranslateData::english]);
    EXPECT_EQ(LocationsScene::TextOf(panel->Find("NoAccess")), "Access denied");
    EXPECT_EQ(LocationsScene::TextOf(panel->Find("NeedEnergy")), "Required amount of energy:");
    EXPECT_EQ(LocationsScene::TextOf(panel->Find("Buy/Label")), "Buy access for Quanta");
    EXPECT_EQ(s.access->quantCost->text, c.price);
    EXPECT_EQ(s.access->bttnImg->sprite, c.sprite);
  }
}

TEST(LocationAccessPanel, FiguresBarPercentAndEnterFollowTheEnergyEveryTick) {
  LocationsScene s;
  // Without energy the data centre is refused, which is needed to open the panel at all; the steps
  // then raise the energy with it open.
  s.Energy(0);
  OpenAccess(s, 0);
  const LargeNum cost(5e7);
  struct Step {
    double energy;
    float fill;
    const char* percent;
    bool enter;
  };
  // Fill is energy divided by 5e7: 2.5e7 gives 0.5, and 3e8 would give 6 but is held at 1 and 100
  // %. The last row goes down again, 1e3 giving 2e-5 or 0.002 %, and shows that the enter button
  // is switched off again as well as on.
  const Step steps[] = {
      {2.5e7, 0.5f, "50.00 %", false},
      {5e7, 1.0f, "100 %", true},
      {3e8, 1.0f, "100 %", true},
      {1e3, 2e-5f, "0.002 %", false},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.energy);
    s.Energy(st.energy);
    s.Ticks(1);
    // Read back after the tick instead of taken from the table, so the expected text uses the
    // energy the game really holds then.
    const LargeNum energy = s.mn->enegry_scoreNow;
    EXPECT_EQ(s.access->accsesCostTxt->text, Expected(cost, energy));
    EXPECT_NEAR(s.access->fillingImg->fillAmount(), st.fill, 1e-6f);
    EXPECT_EQ(s.access->progressPercent->text, st.percent);
    EXPECT_EQ(s.access->enterenceBttn->interactable, st.enter);
  }
  // Hidden, the panel no longer follows.
  s.ocp->CloseWarningScienePanal();
  const std::string shown = s.access->progressPercent->text;
  // This would read 50.00 % if the hidden panel still followed; it has to keep the 0.002 % of the
  // last step.
  s.Energy(2.5e7);
  s.Ticks(1);
  EXPECT_EQ(s.access->progressPercent->text, shown);
}

// shown is a function because it must be asked after the entry: the data centre's flag lives on an
// instance that is looked up at the time of the call.
struct EnterCase {
  int num;
  bool DataBaseResearh::*flag;
  std::function<bool()> shown;
};

// The rows have the numbers 0, 2 and 3 without a gap for the lab, so the row index is not the
// location number. The buying test below converts it and depends on this order.
const EnterCase kEnter[] = {
    {0, &DataBaseResearh::compLineResearched, [] { return DataBaseComputer::instance->computerLockationOpen; }},
    {2, &DataBaseResearh::reactorResearchOpen, [] { return DataBaseReactor::reactorOpen; }},
    {3, &DataBaseResearh::colliderResearchOpen, [] { return DataBaseCollider::colliderOpen; }},
};

TEST(LocationAccessPanel, EnteringByEnergyUnlocksAndShowsTheLocation) {
  for (const EnterCase& c : kEnter) {
    SCOPED_TRACE(c.num);
    LocationsScene s;
    s.Energy(0);
    OpenAccess(s, c.num);
    // Any start value other than 0 or 30 tells setting from adding: adding 30 to 7 would give 37.
    DataBaseCollider::instance->attemtQua = 7;
    s.Energy(DataBase::LocAccess_Cost_En[static_cast<size_t>(c.num)]);
    // The button follows the energy on the tick, so one is needed before it can be pressed. The
    // open warning holds back the tick's own unlock, so the research flag checked below is set by
    // the button.
    s.Ticks(1);
    ASSERT_TRUE(s.access->enterenceBttn->interactable);
    const int quants = s.mn->quant;
    const int raisedBefore = s.newLocation.raised;

    s.access->enterenceBttn->Press();
    EXPECT_TRUE(s.research->*c.flag);
    EXPECT_TRUE(c.shown());
    EXPECT_FALSE(LocationsScene::Shown(s.ocp->warningSciensePanel)) << "entering closes the panel";
    // At least one more, not exactly one, since a location's first visit may raise the event in
    // addition to the unlock.
    EXPECT_GE(s.newLocation.raised, raisedBefore + 1);
    // The reactor's first visit pays its own gift; nothing is taken.
    EXPECT_EQ(s.mn->quant, quants + (c.num == 2 ? 3 : 0));
    if (c.num == 3) {
      EXPECT_FLOAT_EQ(DataBaseCollider::instance->attemtQua, 30.0f) << "set, not added";
      EXPECT_EQ(s.hub->particleMan->attemtQuaNow2Txt->text, "30");
    } else {
      EXPECT_FLOAT_EQ(DataBaseCollider::instance->attemtQua, 7.0f);
    }
  }
}

// The order is entry first, payment second. For the reactor the balance starts at 205, the first
// visit's gift makes it 208, the listener sees 208, and taking 200 leaves 8.
TEST(LocationAccessPanel, BuyingTheEntryTakesItsQuantsAfterEntering) {
  struct Case {
    int num;
    const char* event;
  };
  const Case cases[] = {{0, "CompLineLocation_OpenQuants"}, {2, "ReactorResearchQuants"}, {3, "ColliderResearchQuants"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num);
    LocationsScene s;
    s.Energy(0);
    OpenAccess(s, c.num);
    // Maps the location number to its row in kEnter: 0 stays 0, 2 becomes 1 and 3 becomes 2.
    const EnterCase& e = kEnter[c.num == 0 ? 0 : c.num - 1];
    const int price = DataBase::LocAccess_Cost_Qu[static_cast<size_t>(c.num)];
    // Adding the difference to the present balance sets it to exactly price + 5, whatever the
    // scene started with; the difference may be negative.
    s.hub->IncreaseQuants(price + 5 - s.mn->quant);
    DataBaseCollider::instance->attemtQua = 12;

    // The quants as the entry raises its events: the price is still there.
    struct Watch {
      MnPr* mn;
      // Stays -1 if the event is never raised, which no real balance here could be mistaken for.
      int seen = -1;
      void Record() { seen = mn->quant; }
    } watch{s.mn};
    EventMaster::openNewLocation_Event.Add(&watch, &Watch::Record);
    s.access->GoToNewLocation_quants();
    // The event is static and outlives this loop pass, while watch is a local. Without the
    // removal, the next raise would call into an object that is gone.
    EventMaster::openNewLocation_Event.Remove(&watch, &Watch::Record);
    const int gift = c.num == 2 ? 3 : 0;
    EXPECT_EQ(watch.seen, price + 5 + gift) << "the price is taken after the entry";
    EXPECT_TRUE(s.research->*e.flag);
    EXPECT_TRUE(e.shown());
    EXPECT_EQ(s.mn->quant, 5 + gift);
    EXPECT_EQ(s.Events(c.event), 1);
    if (c.num == 3) {
      EXPECT_FLOAT_EQ(DataBaseCollider::instance->attemtQua, 30.0f);
    }
  }
}

TEST(LocationAccessPanel, BuyingTheLabsFirstVisitPaysItsGift) {
  LocationsScene s;
  NewLocationAcces::locationNum = 1;
  // The panel is opened by hand with the number preset, because the menu lets the player into the
  // lab without refusing.
  s.ocp->OpenWarningScienePanel();
  s.hub->IncreaseQuants(150 - s.mn->quant);
  const float neutrinos = s.mn->prestigeScore;
  s.access->GoToNewLocation_quants();
  // The balance was set to the lab's price of 150, so exact money is enough and leaves 0.
  EXPECT_EQ(s.mn->quant, 0);
  EXPECT_FLOAT_EQ(s.mn->prestigeScore, neutrinos + 250.0f);
  EXPECT_TRUE(LocationsScene::Shown(s.ocp->openNewLoactionBonusPanel));
  EXPECT_EQ(s.Events("ScienceFirstVisit_Quants"), 1);
  // Buying the lab's first visit raises the event once and records its own name, whereas the free
  // first visit through the menu raises none.
  EXPECT_EQ(s.newLocation.raised, 1);
}

TEST(LocationAccessPanel, TooFewQuantsOpenTheShopAndChangeNothing) {
  for (const int num : {0, 1, 2, 3}) {
    SCOPED_TRACE(num);
    LocationsScene s;
    NewLocationAcces::locationNum = num;
    s.ocp->OpenWarningScienePanel();
    const int price = DataBase::LocAccess_Cost_Qu[static_cast<size_t>(num)];
    // One quant short of the price is the closest case that must fail; for the data centre that is
    // 99 of 100.
    s.hub->IncreaseQuants(price - 1 - s.mn->quant);
    s.ocp->warningSciensePanel->Find("Buy")->GetComponent<Engine::Button>()->Press();
    EXPECT_TRUE(LocationsScene::Shown(s.ocp->shopPanel));
    EXPECT_TRUE(LocationsScene::Shown(s.ocp->warningSciensePanel)) << "the panel waits under the shop";
    EXPECT_EQ(s.mn->quant, price - 1);
    EXPECT_FALSE(s.research->compLineResearched);
    EXPECT_FALSE(s.research->reactorResearchOpen);
    EXPECT_FALSE(s.research->colliderResearchOpen);
    // The lab has no flag in this list of checks, so its missing first-visit key stands for not
    // having been entered.
    EXPECT_FALSE(PlayerPrefs::HasKey("SciensFirstOpen"));
    EXPECT_TRUE(DataBase::mainscene);
  }
}

// Numbers 4 and 5 are real menu entries that the access panel does not sell, and -1 is outside the
// menu. Both ways of entering must ignore them.
TEST(LocationAccessPanel, ANumberWithoutAnEntryTakesNothing) {
  for (const int num : {4, 5, -1}) {
    SCOPED_TRACE(num);
    LocationsScene s;
    NewLocationAcces::locationNum = num;
    // 1000 is more than the dearest entry at 350, so the unchanged balance cannot be put down to a
    // lack of quants.
    s.hub->IncreaseQuants(1000 - s.mn->quant);
    s.access->GoToNewLocation_quants();
    s.access->GoToNewLocation();
    EXPECT_EQ(s.mn->quant, 1000);
    EXPECT_EQ(s.newLocation.raised, 0);
    EXPECT_TRUE(DataBase::mainscene);
  }
}

}  // namespace
