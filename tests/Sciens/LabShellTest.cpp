// The science lab's shell in the game's main scene: its switchboard, the access notice, the
// tutorial the lab's gift opens, the scientists' grid layout, the open-a-new-location panel and
// the research prompts of the locked locations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CamSizeTransf/CameraSize.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/ParticleMan.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/CheckLockationAccess.h"
#include "Main_Singlton/DataBase.h"
#include "Medals/DataMedals.h"
#include "Reactor/DataBaseReactor.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/LabShellScene.h"
#include "Sciens/Researh/MedalOffOPen.h"

namespace {

using Engine::GameObject;
using Engine::PlayerPrefs;

bool Shown(const GameObject* o) { return LocationsScene::Shown(o); }

// ---- the switchboard ------------------------------------------------------------------------------

struct Opener {
  const char* name;
  void (OpenCloseSciensPanels::*open)();
  bool DataBaseResearh::*flag;
  // The value the opener must leave in ColliderInfoBlock::locationNumber, by which the shared
  // panel knows its location.
  int number;
};
// Shared by the first two tests. The data centre stays last: the first test opens the collider
// right after looping over these rows and relies on another location having been shown before it.
const Opener kOpeners[] = {
    {"collider", &OpenCloseSciensPanels::OpenColliderFirstPanel, &DataBaseResearh::colliderResearchOpen, 3},
    {"reactor", &OpenCloseSciensPanels::OpenReactorFirstPanel, &DataBaseResearh::reactorResearchOpen, 2},
    {"data centre", &OpenCloseSciensPanels::OpenCompLimeFirstPanel, &DataBaseResearh::compLineResearched, 0},
};

TEST(LabSwitchboard, ALocationOpenerOverTheResearchCardShowsThePanelAfreshForItsLocation) {
  LabShellScene s;
  s.EnterLab();
  const TranslateData& td = *s.hub->td;
  const GameObject* name = s.LocationPanel()->Find("Name");
  for (const Opener& o : kOpeners) {
    SCOPED_TRACE(o.name);
    // The card is switched on directly, not through the switchboard, so the single "menuopen"
    // drained below is the opener's own. The location panel stays up from one round to the next,
    // so later rounds also cover an opener called over an open panel.
    s.lab->researchInfoPanel->SetActive(true);
    (s.lab->*o.open)();
    EXPECT_EQ(ColliderInfoBlock::locationNumber, o.number);
    EXPECT_FALSE(Shown(s.lab->researchInfoPanel));
    EXPECT_TRUE(LabShellScene::OnView(s.LocationPanel()));
    EXPECT_TRUE(Shown(s.lab->fakePanel));
    EXPECT_EQ(s.Drain(), std::vector<std::string>{"menuopen"});
  }
  // Called twice in a row, the panel shows the second location: the collider after the data centre.
  s.lab->OpenColliderFirstPanel();
  EXPECT_EQ(LocationsScene::TextOf(name), td.collider[TranslateData::english]);
  EXPECT_TRUE(Shown(s.block->colliderIMG));
  EXPECT_FALSE(Shown(s.block->compIMG));
}

TEST(LabSwitchboard, AnOpenerOfALocationAlreadyOpenedDoesNothing) {
  for (const Opener& o : kOpeners) {
    SCOPED_TRACE(o.name);
    LabShellScene s;
    s.EnterLab();
    // With the location's flag set the opener must return before it touches anything: number,
    // card, panel, backdrop and sound are each checked. No opener uses the number 7, so any write
    // to it would show.
    s.research->*o.flag = true;
    ColliderInfoBlock::locationNumber = 7;
    s.lab->researchInfoPanel->SetActive(true);
    (s.lab->*o.open)();
    EXPECT_EQ(ColliderInfoBlock::locationNumber, 7);
    EXPECT_TRUE(Shown(s.lab->researchInfoPanel));
    EXPECT_FALSE(Shown(s.LocationPanel()));
    EXPECT_FALSE(Shown(s.lab->fakePanel));
    EXPECT_TRUE(s.Drain().empty());
  }
}

TEST(LabSwitchboard, TheResearchCardTakesThePlaceOfTheLocationPanelAndClosesWithOneSound) {
  LabShellScene s;
  s.EnterLab();
  s.lab->OpenReactorFirstPanel();
  s.Drain();
  // The card and the location panel exclude each other: opening the card hides the panel, just as
  // the openers hide the card. The backdrop stays on through the exchange, and the sound is
  // "chosencell", not "menuopen".
  s.lab->OpenResearchInfoPanel();
  EXPECT_FALSE(Shown(s.LocationPanel()));
  EXPECT_TRUE(Shown(s.lab->researchInfoPanel));
  EXPECT_TRUE(Shown(s.lab->fakePanel)) << "the backdrop is not touched";
  EXPECT_EQ(s.Drain(), std::vector<std::string>{"chosencell"});

  // No cell selected: only the card goes, with one "button".
  s.lab->CloseResearchInfoPanel();
  EXPECT_FALSE(Shown(s.lab->researchInfoPanel));
  EXPECT_TRUE(Shown(s.lab->fakePanel));
  EXPECT_EQ(s.Drain(), std::vector<std::string>{"button"});
}

TEST(LabSwitchboard, ClosersThatCloseAnotherPanelPlayTheCloseSoundForEach) {
  struct Case {
    const char* name;
    void (OpenCloseSciensPanels::*open)();
    void (OpenCloseSciensPanels::*close)();
    GameObject* OpenCloseSciensPanels::*panel;
    // How many "button" sounds the closer plays. The shop and the research tree give two, because
    // their closers close another panel as well, which plays its own; the other two give one.
    int buttons;
  };
  const Case cases[] = {
      {"shop", &OpenCloseSciensPanels::OpenShopPanel, &OpenCloseSciensPanels::CloseShopPanel,
       &OpenCloseSciensPanels::shopSciensPanel, 2},
      {"research tree", &OpenCloseSciensPanels::OpenResearchBlockPanel, &OpenCloseSciensPanels::CloseResearchBlockPanel,
       &OpenCloseSciensPanels::researchBlock, 2},
      {"tutorial", &OpenCloseSciensPanels::OpenLearningPanelPanel, &OpenCloseSciensPanels::CloseLearningPanelPanel,
       &OpenCloseSciensPanels::LearningPanel, 1},
      {"university slot", &OpenCloseSciensPanels::OpenUniverSlotPanel, &OpenCloseSciensPanels::CloseUniverSlotPanel,
       &OpenCloseSciensPanels::byUniverSlotPanel, 1},
  };
  // One scene serves all the rows, so each has to end with its panel and the backdrop off and the
  // sounds drained, or the next row starts wrong.
  LabShellScene s;
  s.EnterLab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (s.lab->*c.open)();
    EXPECT_TRUE(Shown(s.lab->*c.panel));
    EXPECT_TRUE(Shown(s.lab->fakePanel));
    EXPECT_EQ(s.Drain(), std::vector<std::string>{"menuopen"});
    (s.lab->*c.close)();
    EXPECT_FALSE(Shown(s.lab->*c.panel));
    EXPECT_FALSE(Shown(s.lab->fakePanel));
    EXPECT_EQ(s.Drain(), std::vector<std::string>(static_cast<size_t>(c.buttons), "button"));
  }
}

TEST(LabSwitchboard, TheMedalPanelForTheNextMedalIsSilentForAGivenOneItSounds) {
  LabShellScene s;
  s.EnterLab();
  s.hub->dataMedals->allOpenMedals = 3;
  // Without an argument the panel takes the number of medals already open, here 3, and makes no
  // sound. With an argument it shows that medal and plays "menuopen".
  s.lab->OpenMedalPanel();
  EXPECT_EQ(MedalOffOPen::medalNum, 3);
  EXPECT_TRUE(Shown(s.lab->medalInfo));
  EXPECT_TRUE(Shown(s.lab->fakePanel));
  EXPECT_TRUE(s.Drain().empty());
  s.lab->CloseMedalOpenPanelPanel();
  EXPECT_FALSE(Shown(s.lab->fakePanel));
  s.Drain();
  s.lab->OpenMedalPanel(2);
  EXPECT_EQ(MedalOffOPen::medalNum, 2);
  EXPECT_TRUE(Shown(s.lab->medalInfo));
  EXPECT_EQ(s.Drain(), std::vector<std::string>{"menuopen"});
}

// ---- the access notice -------------------------------------------------------------------------

// The data centre already open, so that only the lab's notice can open the unlock notice.
void DataCentreOpen(LabShellScene& s) { s.research->compLineResearched = true; }

TEST(LabAccessNotice, WaitsWhileEnergyIsShortAPanelIsUpOrTheLabIsOnView) {
  struct Case {
    const char* name;
    GameObject* OpenClosePanels::*panel;  // nullptr: the lab on view instead
  };
  const Case cases[] = {
      {"mini game", &OpenClosePanels::miniGamePanel},         {"shop", &OpenClosePanels::shopPanel},
      {"regional shop", &OpenClosePanels::shopPanel_RU},      {"achievements", &OpenClosePanels::achivePanel},
      {"location warning", &OpenClosePanels::warningSciensePanel}, {"the lab on view", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LabShellScene s;
    DataCentreOpen(s);
    // A marker value: the notice must not replace it, which is checked at the end.
    CheckLockationAccess::lockNumber = 2;
    // Just under the 5e7 needed. With no panel up and the lab off view, energy alone holds the
    // notice back here.
    s.Energy(4.99e7);
    s.Ticks(2);
    EXPECT_FALSE(Shown(s.ocp->checkAccesSceintistPanel)) << "energy short";

    s.Energy(5e7);
    // Energy is now enough, so the panel or the lab on view is the only thing left to block. While
    // it does, nothing may be recorded: neither the key nor the event.
    if (c.panel)
      (s.ocp->*c.panel)->SetActive(true);
    else
      DataBaseSciens::sciensOpen = true;
    s.Ticks(2);
    EXPECT_FALSE(Shown(s.ocp->checkAccesSceintistPanel));
    EXPECT_FALSE(PlayerPrefs::HasKey("ShowSceintistAccesPanel"));
    EXPECT_EQ(s.newLocation.raised, 0);

    if (c.panel)
      (s.ocp->*c.panel)->SetActive(false);
    else
      DataBaseSciens::sciensOpen = false;
    // With the obstacle gone a single tick shows the notice, stores the key, marks the lab as
    // researched and raises the event once. The notice then leaves the timer, so later ticks
    // cannot run it again.
    s.Ticks(1);
    EXPECT_TRUE(Shown(s.ocp->checkAccesSceintistPanel));
    EXPECT_TRUE(PlayerPrefs::HasKey("ShowSceintistAccesPanel"));
    EXPECT_TRUE(s.research->scienseResearched);
    EXPECT_EQ(s.newLocation.raised, 1);
    EXPECT_EQ(CheckLockationAccess::lockNumber, 2) << "the notice shows the number set last";
    EXPECT_EQ(EventMaster::timerMain_Event.CountFor(s.access), 0);
  }
}

TEST(LabAccessNotice, OpensOnceAtExactlyTheDataCentresPriceAndNeverAgain) {
  LabShellScene s;
  DataCentreOpen(s);
  // Exactly the price, so equality has to pass. Five more ticks after closing show that the notice
  // comes once.
  s.Energy(5e7);
  s.Ticks(1);
  ASSERT_TRUE(Shown(s.ocp->checkAccesSceintistPanel));
  // Before any unlock by energy the notice tells of the data centre.
  const TranslateData& td = *s.hub->td;
  EXPECT_EQ(LocationsScene::TextOf(s.ocp->checkAccesSceintistPanel->Find("Description")),
            td.dataAccessDescript[TranslateData::english]);
  EXPECT_TRUE(Shown(s.ocp->checkAccesSceintistPanel->Find("Location0")));
  s.ocp->CloseCheckAccesScientistPanel();
  s.Ticks(5);
  EXPECT_FALSE(Shown(s.ocp->checkAccesSceintistPanel));
  EXPECT_EQ(s.newLocation.raised, 1);
}

TEST(LabAccessNotice, EitherKeyMeansTheCheckNeverRunsAndTheLabCountsAsResearched) {
  for (const char* key : {"ShowSceintistAccesPanel", "SciensFirstOpen"}) {
    SCOPED_TRACE(key);
    // The key is there from the scene's start, so the check is not even put on the timer, yet the
    // lab still counts as researched. Energy of 1e9, twenty times the price, then changes nothing.
    LabShellScene s([key](LocationsScene&) { PlayerPrefs::SetFlag(key); });
    EXPECT_EQ(EventMaster::timerMain_Event.CountFor(s.access), 0);
    EXPECT_TRUE(s.research->scienseResearched);
    DataCentreOpen(s);
    s.Energy(1e9);
    s.Ticks(2);
    EXPECT_FALSE(Shown(s.ocp->checkAccesSceintistPanel));
  }
}

TEST(LabAccessNotice, AKeyStoredWhileWaitingEndsTheWaitAtTheNextTick) {
  LabShellScene s;
  // Without a key the notice waits on the timer. The key comes only after the start, so the tick
  // itself has to look for it again, leave the timer and show nothing.
  ASSERT_EQ(EventMaster::timerMain_Event.CountFor(s.access), 1);
  PlayerPrefs::SetFlag("SciensFirstOpen");
  s.Ticks(1);
  EXPECT_EQ(EventMaster::timerMain_Event.CountFor(s.access), 0);
  EXPECT_FALSE(Shown(s.ocp->checkAccesSceintistPanel));
  EXPECT_EQ(s.newLocation.raised, 0);
}

// ---- the tutorial ----------------------------------------------------------------------------

const TranslateData::Text& StepText(const TranslateData& td, int k) { return td.scenceLearning[static_cast<size_t>(k)]; }

TEST(LabTutorial, TakingTheLabsGiftShowsTheLabWithItsTutorialThroughItsSevenStepsToTwoQuants) {
  LabShellScene s;
  const TranslateData& td = *s.hub->td;
  // AnotherLocation(1) brings up the gift panel; taking the gift leads into the lab, and two
  // frames pass before the tutorial is checked.
  s.MainMenu()->AnotherLocation(1);
  ASSERT_TRUE(Shown(s.ocp->openNewLoactionBonusPanel));
  ASSERT_TRUE(s.ButtonAt(s.ocp->openNewLoactionBonusPanel, "Take")->Press());
  s.Step(0.1);
  s.Step(0.1);
  EXPECT_TRUE(DataBaseSciens::sciensOpen);
  GameObject* panel = s.lab->LearningPanel;
  ASSERT_TRUE(LabShellScene::OnView(panel)) << "the tutorial stays up after its first start";
  EXPECT_TRUE(LabShellScene::OnView(s.lab->fakePanel));

  const int quants = s.mn->quant;
  // k counts from 0 while the objects are named Step1 to Step7: at k = 2 Step3 is on view, the
  // other six are not, and its text is entry 2. Next is pressed on the first six only, so the loop
  // ends on Step7 with its gift.
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    GameObject* step = panel->Find("Step" + std::to_string(k + 1));
    ASSERT_TRUE(LabShellScene::OnView(step));
    for (int other = 1; other <= 7; ++other)
      if (other != k + 1) {
        EXPECT_FALSE(Shown(panel->Find("Step" + std::to_string(other))));
      }
    EXPECT_EQ(LocationsScene::TextOf(step->Find("Text")), StepText(td, k)[TranslateData::english]);
    if (k < 6) {
      ASSERT_TRUE(s.ButtonAt(step, "Next")->Press());
    }
  }
  // Back and forth again.
  GameObject* last = panel->Find("Step7");
  ASSERT_TRUE(s.ButtonAt(last, "Back")->Press());
  EXPECT_TRUE(Shown(panel->Find("Step6")));
  ASSERT_TRUE(s.ButtonAt(panel->Find("Step6"), "Next")->Press());

  Engine::Button* take = s.ButtonAt(last, "Take");
  ASSERT_TRUE(take->Press());
  // The gift adds two quants and closes the tutorial. The second press must fail, because the
  // button's step is hidden by then; otherwise the gift could be taken again.
  EXPECT_EQ(s.mn->quant, quants + 2);
  EXPECT_FALSE(Shown(last));
  EXPECT_FALSE(Shown(panel));
  EXPECT_FALSE(Shown(s.lab->fakePanel));
  EXPECT_FALSE(take->Press()) << "the gift is gone with its step";
  EXPECT_EQ(s.mn->quant, quants + 2);
}

TEST(LabTutorial, TheStepsAreInTheCurrentLanguageWhenOpenedAndFollowASwitchWhileOnView) {
  LabShellScene s;
  const TranslateData& td = *s.hub->td;
  s.EnterLab();
  // The language changes three times: with the tutorial closed and the event raised, with it open,
  // and closed without the event. The last case leaves only the opening itself to bring the new
  // texts.
  Language::langv = 3;
  EventMaster::changeTranslate_Event.Raise();
  s.lab->OpenLearningPanelPanel();
  s.Step(0.1);
  GameObject* first = s.lab->LearningPanel->Find("Step1/Text");
  EXPECT_EQ(LocationsScene::TextOf(first), StepText(td, 0)[3]);
  Language::langv = 5;
  EventMaster::changeTranslate_Event.Raise();
  // All seven steps are checked though one is on view: hidden steps must follow the switch too.
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(LocationsScene::TextOf(s.lab->LearningPanel->Find("Step" + std::to_string(k + 1) + "/Text")),
              StepText(td, k)[5])
        << k;
  // Closed, switched, opened again: the new language.
  s.lab->CloseLearningPanelPanel();
  Language::langv = 0;
  s.lab->OpenLearningPanelPanel();
  EXPECT_EQ(LocationsScene::TextOf(first), StepText(td, 0)[0]);
  // Without this the check above would prove nothing, as equal texts in both languages would hide
  // a missed update.
  EXPECT_NE(StepText(td, 0)[0], StepText(td, 0)[5]);
}

TEST(LabTutorial, TheCloseControlClosesWithoutTheGift) {
  LabShellScene s;
  s.EnterLab();
  s.lab->OpenLearningPanelPanel();
  s.Step(0.1);
  // Kept to show that closing early pays nothing; the sounds of the opening are drained so that
  // only the close is heard.
  const int quants = s.mn->quant;
  s.Drain();
  ASSERT_TRUE(s.ButtonAt(s.lab->LearningPanel, "Close")->Press());
  EXPECT_FALSE(Shown(s.lab->LearningPanel));
  EXPECT_FALSE(Shown(s.lab->fakePanel));
  EXPECT_EQ(s.mn->quant, quants);
  EXPECT_EQ(s.Drain(), std::vector<std::string>{"button"});
}

// ---- the scientists' grid --------------------------------------------------------------------

TEST(LabGrid, TheBottomAnchorFollowsTheSafeAreaAndTheRowGapNeverPassesEighty) {
  struct Case {
    const char* name;
    // Scale put into CameraSize::incrTransform before the lab is shown. The bottom anchor is -850
    // times it: 1.3125 gives -1115.625.
    float s;
    float bottom;
    // A third of what the height leaves after 860: (100 + 850 * s - 860) / 3. At 1.0 that is 30;
    // at 1.3125 it would be 118.5, so the limit of 80 holds; at 0.75 it is about -40.8, and the
    // negative gap is kept, so rows overlap.
    float gap;
  };
  // Built: top 180, bottom -1700, first row -490, cells 260 high.
  const Case cases[] = {
      {"16:9", 1.0f, -850.0f, (950.0f - 860.0f) / 3.0f},
      {"9:21", 1.3125f, -1115.625f, 80.0f},
      {"4:3", 0.75f, -637.5f, (737.5f - 860.0f) / 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LabShellScene s;
    // Must be set before EnterLab, because the layout is worked out on the first showing and not
    // again.
    CameraSize::incrTransform = c.s;
    s.EnterLab();
    const PositionSciens& p = *s.position;
    EXPECT_FLOAT_EQ(p.botPosit_RcTr->rect.anchoredPosition.y, c.bottom);
    EXPECT_FLOAT_EQ(p.gridGroup->spacing.y, c.gap);
    EXPECT_FLOAT_EQ(p.gridGroup->spacing.x, 40.0f);
    // The top anchor is the built first row moved up by two rows, each a cell and a gap high: with
    // a gap of 30, -490 + 2 * 290 = 90.
    EXPECT_FLOAT_EQ(p.topPosit_RcTr->rect.anchoredPosition.y, -490.0f + 2.0f * (260.0f + c.gap));
    // Once: showing the lab again moves nothing.
    s.tr->GoToMainScene();
    s.tr->OpenScientists();
    s.Step(0.1);
    EXPECT_FLOAT_EQ(p.botPosit_RcTr->rect.anchoredPosition.y, c.bottom);
  }
}

// ---- the open-a-new-location panel -------------------------------------------------------------

struct Location {
  const char* name;
  void (OpenCloseSciensPanels::*open)();
  bool DataBaseResearh::*flag;
  // Energy needed, not spent when the location is opened with it; the quants below are the other
  // way to pay and are taken.
  double price;
  int quants;
};
const Location kReactor{"reactor", &OpenCloseSciensPanels::OpenReactorFirstPanel, &DataBaseResearh::reactorResearchOpen,
                        1e15, 200};
const Location kCollider{"collider", &OpenCloseSciensPanels::OpenColliderFirstPanel,
                         &DataBaseResearh::colliderResearchOpen, 7.5e20, 350};
const Location kDataCentre{"data centre", &OpenCloseSciensPanels::OpenCompLimeFirstPanel,
                           &DataBaseResearh::compLineResearched, 5e7, 100};

TEST(LabLocationPanel, ShowsTheProgressTowardThePriceOrTheResearchButton) {
  struct Case {
    const char* name;
    const Location* location;
    double energy;
    const char* percent;  // nullptr: the research group
    float fill;
  };
  const Case cases[] = {
      {"reactor just below", &kReactor, 9.99e14, "99.90 %", 0.999f},
      {"no energy at all", &kReactor, 0.0, "<0.0001 %", 0.0f},
      {"a tenth of the collider", &kCollider, 7.5e19, "10.00 %", 0.1f},
      {"reactor at exactly its price", &kReactor, 1e15, nullptr, 0.0f},
      {"collider at exactly its price", &kCollider, 7.5e20, nullptr, 0.0f},
      {"data centre above its price", &kDataCentre, 6e7, nullptr, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LabShellScene s;
    s.EnterLab();
    s.Energy(c.energy);
    (s.lab->*c.location->open)();
    const ColliderInfoBlock& b = *s.block;
    // The panel shows one of two groups, progress or research, and the button works only with the
    // second. Equality counts as enough: at exactly 1e15 the reactor row expects the research
    // group, at 9.99e14 still "99.90 %".
    EXPECT_EQ(Shown(b.showPercentGO), c.percent != nullptr);
    EXPECT_EQ(Shown(b.researchLockationGO), c.percent == nullptr);
    EXPECT_EQ(b.researchBttn->interactable, c.percent == nullptr);
    if (c.percent) {
      EXPECT_EQ(b.percentText->text, c.percent);
      EXPECT_NEAR(b.fillingImg->fillAmount(), c.fill, 1e-4f);
      EXPECT_EQ(b.costQuantsText->text, std::to_string(c.location->quants));
    }
  }
}

TEST(LabLocationPanel, FollowsTheEnergyOnTheTickWhileShownAndStopsWhenHidden) {
  LabShellScene s;
  const TranslateData& td = *s.hub->td;
  s.EnterLab();
  s.Energy(5e14);
  s.lab->OpenReactorFirstPanel();
  const ColliderInfoBlock& b = *s.block;
  // Right already on opening, before any tick: 5e14 of 1e15 is half. From here on the panel reads
  // the energy on the tick.
  EXPECT_EQ(b.percentText->text, "50.00 %");
  EXPECT_EQ(b.descriptLocationTxt->text, td.topLearn_Rct[TranslateData::english]);
  EXPECT_EQ(b.openNewLocationTxt->text, td.openCollider[TranslateData::english]);
  EXPECT_EQ(b.neededEnergyTrText->text, td.needEnergy[TranslateData::english]);
  EXPECT_EQ(b.researchTxt->text, td.reserchBttScn[TranslateData::english]);
  EXPECT_TRUE(Shown(b.reactorIMG));
  EXPECT_FALSE(Shown(b.colliderIMG));
  EXPECT_FALSE(Shown(b.compIMG));
  s.Energy(7.5e14);
  s.Ticks(1);
  EXPECT_EQ(b.percentText->text, "75.00 %");
  s.Energy(1e15);
  s.Ticks(1);
  EXPECT_TRUE(Shown(b.researchLockationGO));
  EXPECT_TRUE(b.researchBttn->interactable);
  s.lab->CloseReactorFirstPanel();
  // A hidden panel must be off the timer, or it would go on being updated unseen.
  EXPECT_EQ(EventMaster::timerMain_Event.CountFor(s.block), 0);
}

// The three locations had their first visits (and gifts) before they were locked again.
void Visited(LocationsScene&) {
  for (const char* key : {"ColliderFirstOpen", "reactorFirstOpen", "ComputerFirstOpen"}) PlayerPrefs::SetFlag(key);
}

// What the research announcement sees of the collider when it is raised.
struct ColliderProbe {
  // The starting values are the opposite of what is expected, 30 attempts and the collider not yet
  // shown, so a probe that was never called fails the test.
  float attempts = -1.0f;
  bool colliderShown = true;
  void Seen() {
    attempts = DataBaseCollider::instance->attemtQua;
    colliderShown = DataBaseCollider::colliderOpen;
  }
};

TEST(LabLocationPanel, OpeningForEnergyAtExactlyThePriceSpendsNothingAndShowsTheLocation) {
  for (const Location* l : {&kDataCentre, &kReactor, &kCollider}) {
    SCOPED_TRACE(l->name);
    LabShellScene s(Visited);
    s.EnterLab();
    // A value other than 30, so the refill can be told from what was there.
    DataBaseCollider::instance->attemtQua = 4.0f;
    ColliderProbe probe;
    // The probe listens only around the press and is removed while it still exists, since the
    // event was given its address.
    EventMaster::openNewLocation_Event.Add(&probe, &ColliderProbe::Seen);
    s.Energy(l->price);
    const int quants = s.mn->quant;
    (s.lab->*l->open)();
    s.lab->researchBlock->SetActive(true);
    ASSERT_TRUE(s.block->researchBttn->Press());
    EventMaster::openNewLocation_Event.Remove(&probe, &ColliderProbe::Seen);

    EXPECT_TRUE(s.research->*l->flag);
    EXPECT_EQ(s.mn->enegry_scoreNow.vaL, LargeNum(l->price).vaL) << "nothing spent";
    EXPECT_EQ(s.mn->enegry_scoreNow.poW, LargeNum(l->price).poW);
    EXPECT_EQ(s.mn->quant, quants);
    EXPECT_FALSE(Shown(s.LocationPanel()));
    EXPECT_FALSE(Shown(s.lab->researchBlock));
    EXPECT_FALSE(Shown(s.lab->fakePanel));
    EXPECT_FALSE(DataBaseSciens::sciensOpen);
    EXPECT_EQ(s.newLocation.raised, 1);
    if (l == &kDataCentre) {
      EXPECT_TRUE(DataBaseComputer::instance->computerLockationOpen);
    }
    if (l == &kReactor) {
      EXPECT_TRUE(DataBaseReactor::reactorOpen);
    }
    if (l == &kCollider) {
      // The order is attempts, announcement, then the collider itself: the probe saw 30 and a
      // closed collider, while the flag read here after the press is true.
      EXPECT_TRUE(DataBaseCollider::colliderOpen);
      EXPECT_EQ(probe.attempts, 30.0f) << "set before the collider is shown";
      EXPECT_FALSE(probe.colliderShown);
      EXPECT_EQ(s.hub->particleMan->attemtQuaNow2Txt->text, "30");
    }
    EXPECT_EQ(s.Events("ColliderResearch"), l == &kCollider ? 1 : 0);
    for (const char* e : {"CompLineLocation_OpenQuants", "ReactorResearchQuants", "ColliderResearchQuants"})
      EXPECT_EQ(s.Events(e), 0) << e;
  }
}

TEST(LabLocationPanel, EnergyShortOfThePriceOpensNothing) {
  LabShellScene s;
  s.EnterLab();
  s.Energy(9.99e14);
  s.lab->OpenReactorFirstPanel();
  // At 9.99e14 the disabled button refuses the press. The direct call after it shows that the
  // method checks the energy by itself too.
  EXPECT_FALSE(s.block->researchBttn->Press());
  // Even called directly.
  s.block->OpenNewLoaction();
  EXPECT_FALSE(s.research->reactorResearchOpen);
  EXPECT_TRUE(Shown(s.LocationPanel()));
  EXPECT_TRUE(DataBaseSciens::sciensOpen);
}

TEST(LabLocationPanel, OpeningForQuantsTakesExactlyThePriceOrOpensTheShop) {
  struct Case {
    const Location* location;
    const char* analytics;
  };
  const Case cases[] = {{&kDataCentre, "CompLineLocation_OpenQuants"},
                        {&kReactor, "ReactorResearchQuants"},
                        {&kCollider, "ColliderResearchQuants"}};
  for (const Case& c : cases) {
    // One short and exact, for example 199 and 200 for the reactor. One short opens the shop and
    // leaves the quants, the panel and the attempts alone; the exact price leaves 0 quants and
    // opens the location.
    for (int quants : {c.location->quants - 1, c.location->quants}) {
      SCOPED_TRACE(std::string(c.location->name) + " with " + std::to_string(quants));
      LabShellScene s(Visited);
      s.EnterLab();
      DataBaseCollider::instance->attemtQua = 4.0f;
      s.mn->quant = quants;
      (s.lab->*c.location->open)();
      s.Drain();
      Engine::Button* buy = s.ButtonAt(s.LocationPanel(), "Progress/Quants");
      ASSERT_TRUE(buy->Press());
      const bool enough = quants == c.location->quants;
      EXPECT_EQ(s.research->*c.location->flag, enough);
      EXPECT_EQ(s.mn->quant, enough ? 0 : quants);
      EXPECT_EQ(Shown(s.ocp->shopPanel), !enough);
      EXPECT_EQ(Shown(s.LocationPanel()), !enough);
      EXPECT_EQ(s.Events(c.analytics), enough ? 1 : 0);
      EXPECT_EQ(s.newLocation.raised, enough ? 1 : 0);
      const std::vector<std::string> sounds = s.Drain();
      if (!enough) {
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front(), "menuopen");
      }
      if (c.location == &kCollider) {
        EXPECT_EQ(DataBaseCollider::instance->attemtQua, enough ? 30.0f : 4.0f);
      }
    }
  }
}

// ---- the research prompts of locked locations --------------------------------------------------

TEST(LabResearchPrompt, ARefusedLockedLocationLeadsToTheLabsPanelForIt) {
  struct Case {
    const char* name;
    // The menu's number for the location; the next field is the number the lab's panel must get.
    // The rows hold equal pairs, but they are checked as two values.
    int menuNum;
    int number;
  };
  const Case cases[] = {{"data centre, energy short", 0, 0}, {"reactor", 2, 2}, {"collider", 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The prompt exists only after the lab's first visit, so the flag is needed; the next test
    // covers a game without it.
    LabShellScene s([](LocationsScene&) { PlayerPrefs::SetFlag("SciensFirstOpen"); });
    s.MainMenu()->AnotherLocation(c.menuNum);
    GameObject* warning = s.ocp->warningSciensePanel;
    ASSERT_TRUE(Shown(warning));
    Engine::Button* prompt = s.ButtonAt(warning, "Research");
    EXPECT_EQ(LocationsScene::TextOf(warning->Find("Research/Label")),
              s.hub->td->reserchBttScn[TranslateData::english]);
    ASSERT_TRUE(prompt->Press());
    s.Step(0.1);
    EXPECT_FALSE(Shown(warning));
    EXPECT_TRUE(DataBaseSciens::sciensOpen);
    EXPECT_FALSE(DataBase::mainscene);
    EXPECT_TRUE(LabShellScene::OnView(s.LocationPanel()));
    EXPECT_EQ(ColliderInfoBlock::locationNumber, c.number);
  }
}

TEST(LabResearchPrompt, BeforeTheLabsFirstVisitThereIsNoPromptAndTheButtonsDoNothing) {
  LabShellScene s;
  s.MainMenu()->AnotherLocation(2);
  ASSERT_TRUE(Shown(s.ocp->warningSciensePanel));
  EXPECT_FALSE(Shown(s.ocp->warningSciensePanel->Find("Research")));
  s.ocp->CloseWarningScienePanal();
  // The prompt's actions are called directly, since there is no button to press. Before the first
  // visit they must not leave the main scene.
  for (void (TransitionToReactor::*go)() : {&TransitionToReactor::GoToReactorResearch,
                                            &TransitionToReactor::GoToColliderResearch,
                                            &TransitionToReactor::GoToCompLineResearch}) {
    (s.tr->*go)();
    EXPECT_TRUE(DataBase::mainscene);
    EXPECT_FALSE(DataBaseSciens::sciensOpen);
    EXPECT_FALSE(Shown(s.LocationPanel()));
  }
}

TEST(LabResearchPrompt, OnlyTheLocationsResearchOpensHaveAPrompt) {
  // The data centre's entry with enough energy goes in; the module generator and the online
  // event are never refused for research.
  LabShellScene s([](LocationsScene&) { PlayerPrefs::SetFlag("SciensFirstOpen"); });
  for (int num : {1, 4, 5}) {
    SCOPED_TRACE(num);
    // Set by hand, and the warning is closed again in each round so that the next opening starts
    // fresh.
    NewLocationAcces::locationNum = num;
    s.ocp->OpenWarningScienePanel();
    EXPECT_FALSE(Shown(s.ocp->warningSciensePanel->Find("Research")));
    s.ocp->CloseWarningScienePanal();
  }
  // Opened already: the prompt's action leaves the view alone.
  s.research->reactorResearchOpen = true;
  s.tr->GoToReactorResearch();
  EXPECT_TRUE(DataBase::mainscene);
  EXPECT_FALSE(Shown(s.LocationPanel()));
}

}  // namespace
