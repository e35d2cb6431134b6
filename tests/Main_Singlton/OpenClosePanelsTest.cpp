// The panel switchboard: every opening and closing pair, the panel layer and which panels hold
// it up, the pairs with extra steps, and the link-outs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Atoms/FieldSound.h"
#include "ComputerLocation/CompLearnController.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Camera.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Media/AudioEvents.h"
#include "Engine/Services/Analytics.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/HubScene.h"
#include "Main_Singlton/LinkSettings.h"
#include "Medals/MedalManag.h"
#include "Reactor/MergeRods.h"
#include "Sciens/LegendaryScientist.h"
#include "Shop/LocationLoader.h"

namespace {

using Ocp = OpenClosePanels;
using Field = Engine::GameObject* OpenClosePanels::*;
using Op = void (OpenClosePanels::*)();

// Every panel field of the switchboard.
const Field kAllFields[] = {
    &Ocp::firstLearningPanel, &Ocp::menuPanel, &Ocp::menuPanel_IOS, &Ocp::shopPanel, &Ocp::shopPanel_RU,
    &Ocp::offlinePanel, &Ocp::AtomInfoPanel, &Ocp::newAtomInfoPanel, &Ocp::upPanel, &Ocp::upAntimaterPanel,
    &Ocp::prestigePanel, &Ocp::adsPanel, &Ocp::achivePanel, &Ocp::sceinsStatusChange, &Ocp::miniGamePanel,
    &Ocp::encyclopediaPanel, &Ocp::baselearningPanel, &Ocp::getlearningPrisePanel, &Ocp::greetingsPanel,
    &Ocp::warningSciensePanel, &Ocp::ByReactorSlotPanel, &Ocp::rodSlotPanel, &Ocp::maxExzoReached,
    &Ocp::progressBarrPanel, &Ocp::learningReactor, &Ocp::openNewLoactionBonusPanel, &Ocp::reset_Game_WarningPanel,
    &Ocp::reactorIsFilling_Congratulated, &Ocp::reactor_Bonus_For_Filing, &Ocp::reactor_Bonus_Animation,
    &Ocp::gamerewiev, &Ocp::legendSciensShop, &Ocp::legendSciensShopCard, &Ocp::legendSciensCard,
    &Ocp::allTrapsFilled, &Ocp::medalPanel, &Ocp::sredingerPanel, &Ocp::miniGameMedalPanel, &Ocp::medalAbylityPanel,
    &Ocp::winnerPanel, &Ocp::numFormatPanel, &Ocp::getBonusForLearning, &Ocp::checkAccesSceintistPanel,
    &Ocp::compLiocationClosedPanel, &Ocp::prestigeCompPanel, &Ocp::oneTechoPointsPanel, &Ocp::finishedCompPanel,
    &Ocp::rewardCompPanel, &Ocp::technoPointUpgradePanel, &Ocp::goldTranzistorsPanel, &Ocp::learningCompInfoPanel,
    &Ocp::neironCreatePanel, &Ocp::rememberPanel, &Ocp::HappyNYPanel, &Ocp::onlineUpgrade,
    &Ocp::onlineLastEventScore, &Ocp::congratulatedEventEnd, &Ocp::onlineBonusListPanel, &Ocp::medal_Online_Panel,
    &Ocp::prizeInfo_Panel, &Ocp::bonusForProgress_Panel, &Ocp::bonusForProgressInfo_Panel};

// One row of the table that the pair test walks. Rows hold member pointers instead of objects, so
// one constant table serves the new OpenClosePanels that each test gets.
struct Pair {
  const char* name;
  Op open;  // nullptr: the panel has no opening operation of its own
  Op close;
  Field field;
  // True when the panel is in all_panels. A false row is still shown on the layer, but the layer
  // drops as soon as some other panel closes.
  bool listed;  // holds the layer up
};

// Every pair shown on the layer (the medal panel, whose closing offers the circle box, has its
// own test).
const Pair kPairs[] = {
    {"Menu", &Ocp::OpenMenuPanel, &Ocp::CloseMenuPanal, &Ocp::menuPanel, true},
    {"MenuIOS", nullptr, &Ocp::CloseMenuPanal_IOS, &Ocp::menuPanel_IOS, true},
    {"Shop", &Ocp::OpenShopPanel, &Ocp::CloseShopPanal, &Ocp::shopPanel, true},
    {"ShopRU", &Ocp::OpenShopPanel_RU, &Ocp::CloseShopPanal_RU, &Ocp::shopPanel_RU, true},
    {"Remember", &Ocp::OpenRemeber, &Ocp::CloseRemeber, &Ocp::rememberPanel, false},
    {"EnergyShop", &Ocp::OpenUPPanel, &Ocp::CloseUPPanal, &Ocp::upPanel, true},
    {"AntimatterShop", &Ocp::OpenUPAntimaterPanel, &Ocp::CloseUPAntimaterPanal, &Ocp::upAntimaterPanel, true},
    {"Prestige", &Ocp::OpenPrestigePanel, &Ocp::ClosePrestigePanal, &Ocp::prestigePanel, true},
    {"Ads", &Ocp::OpenAdsPanel, &Ocp::CloseAdsPanal, &Ocp::adsPanel, true},
    {"Achive", &Ocp::OpenAchivePanel, &Ocp::CloseAchivePanal, &Ocp::achivePanel, true},
    {"SciensStatus", &Ocp::OpenSciensStatusPanel, &Ocp::CloseSciensStatusPanal, &Ocp::sceinsStatusChange, true},
    {"Encyclopedia", &Ocp::OpenEncyclopediaPanel, &Ocp::CloseEncyclopediaPanal, &Ocp::encyclopediaPanel, true},
    {"Learning", &Ocp::OpenLearningPanel, &Ocp::CloseLearningPanal, &Ocp::baselearningPanel, true},
    {"Offline", &Ocp::OpenOfflinePanel, &Ocp::CloseOfflinePanal, &Ocp::offlinePanel, true},
    {"WarningReset", &Ocp::OpenWarningResetPanel, &Ocp::CloseWarningResetPanel, &Ocp::reset_Game_WarningPanel,
     false},
    {"AtomInfo", &Ocp::OpenAtomInfoPanel, &Ocp::CloseAtomInfoPanal, &Ocp::AtomInfoPanel, true},
    {"Neiron", &Ocp::OpenNeironPanel, &Ocp::CloseNeironPanal, &Ocp::neironCreatePanel, true},
    {"NewAtomInfo", &Ocp::OpenNewAtomInfoPanel, &Ocp::CloseNewAtomInfoPanal, &Ocp::newAtomInfoPanel, true},
    {"FirstLearning", &Ocp::OpenFirstLearningPanel, &Ocp::CloseFirstLearningPanel, &Ocp::firstLearningPanel, true},
    {"CheckAccesScientist", &Ocp::OpenCheckAccesScientistPanel, &Ocp::CloseCheckAccesScientistPanel,
     &Ocp::checkAccesSceintistPanel, false},
    {"GameRwv", &Ocp::OpenGameRwvPanel, &Ocp::CloseGameRwvPanel, &Ocp::gamerewiev, true},
    {"WarningSciense", &Ocp::OpenWarningScienePanel, &Ocp::CloseWarningScienePanal, &Ocp::warningSciensePanel, true},
    {"BySlotReactor", &Ocp::OpenBySlotReactorPanel, &Ocp::CloseBySlotReactorPanal, &Ocp::ByReactorSlotPanel, true},
    {"FillingReactor", &Ocp::OpenFillingReactorPanel, &Ocp::CloseFillingReactorPanal, &Ocp::progressBarrPanel,
     true},
    {"ReactorCongratulated", &Ocp::OpenCongratulated_ReactorFillPanel, &Ocp::CloseCongratulated_ReactorFillPanal,
     &Ocp::reactorIsFilling_Congratulated, true},
    {"ReactorBonusForFilling", &Ocp::OpenReactorBonusForFillingPanel, &Ocp::CloseReactorBonusForFillingPanal,
     &Ocp::reactor_Bonus_For_Filing, false},
    {"ReactorBonusAnimation", &Ocp::OpenReactorBonusAnimationPanel, &Ocp::CloseReactorBonusAnimationPanel,
     &Ocp::reactor_Bonus_Animation, false},
    {"RodInfo", &Ocp::OpenRodInfoPanel, &Ocp::CloseRodInfoPanal, &Ocp::rodSlotPanel, true},
    {"MaxExzo", &Ocp::OpenMaxExzoInfoPanel, &Ocp::CloseMaxExzoInfoPanal, &Ocp::maxExzoReached, false},
    {"LearningReactor", &Ocp::OpenLearningReactorPanel, &Ocp::CloseLearingReactorPanal, &Ocp::learningReactor, true},
    {"FirstVisit", &Ocp::OpenFirstVisitPanel, &Ocp::CloseReactorFirstVisitPanel, &Ocp::openNewLoactionBonusPanel,
     true},
    {"Sredinger", &Ocp::OpenSredingerPanel, &Ocp::CloseSredingerPanel, &Ocp::sredingerPanel, false},
    {"NoAccessCompLine", &Ocp::OpenNoAccessCompLinePanel, &Ocp::CloseNoAccessCompLinePanal,
     &Ocp::compLiocationClosedPanel, false},
    {"MiniGameMedal", &Ocp::OpenMiniGameMedalPanel, &Ocp::CloseMiniGameMedalPanal, &Ocp::miniGameMedalPanel, true},
    {"MedalNoLoad", &Ocp::OpenMedalNoLoadPanel, &Ocp::CloseMedalNoLoadPanal, &Ocp::medalAbylityPanel, true},
    {"WinnerMedal", &Ocp::OpenWinnerMedalPanel, &Ocp::CloseWinnerMedalPanel, &Ocp::winnerPanel, false},
    {"LegendShop", &Ocp::OpenLegendShopPanel, &Ocp::CloseLegendShopPanal, &Ocp::legendSciensShop, true},
    {"LegendShopCard", &Ocp::OpenLegendShopCardPanel, &Ocp::CloseLegendShopCardPanal, &Ocp::legendSciensShopCard,
     true},
    {"LegendCard", &Ocp::OpenLegendCardPanel, &Ocp::CloseLegendCardPanal, &Ocp::legendSciensCard, true},
    {"AllTrapsFilled", &Ocp::OpenAllTrapsFilledPanel, &Ocp::CloseAllTrapsFilledPanal, &Ocp::allTrapsFilled, false},
    {"Greetings", nullptr, &Ocp::CloseGreetingsPanal, &Ocp::greetingsPanel, true},
    {"NumFormat", &Ocp::OpenNumFormatPanel, &Ocp::CloseNumFormatPanel, &Ocp::numFormatPanel, false},
    {"GetLearningBonus", &Ocp::OpenGetLearningBonusPanel, &Ocp::CloseGetLearningBonusPanel,
     &Ocp::getBonusForLearning, false},
    {"PrestigeCompLine", &Ocp::OpenPrestigeCompLinePanel, &Ocp::ClosePrestigeCompLinePanel, &Ocp::prestigeCompPanel,
     true},
    {"TechnoPointOne", &Ocp::OpenTechnoPointOnePanel, &Ocp::CloseTechnoPointOnePanel, &Ocp::oneTechoPointsPanel,
     false},
    {"FinishedCompLine", &Ocp::OpenFinishedCompLinePanel, &Ocp::CloseFinishedCompLinePanel, &Ocp::finishedCompPanel,
     false},
    {"RewardCompLine", &Ocp::OpenRewardCompLinePanel, &Ocp::CloseRewardCompLinePanel, &Ocp::rewardCompPanel, true},
    {"TechnoPointUpgrade", &Ocp::OpenTechnoPointUpgradePanel, &Ocp::CloseTechnoPointUpgradePanel,
     &Ocp::technoPointUpgradePanel, false},
    {"GoldTranzsistors", &Ocp::OpenGoldTranzsistorsPanel, &Ocp::CloseGoldTranzsistorsPanel,
     &Ocp::goldTranzistorsPanel, true},
    {"CompLearning", &Ocp::OpenCompLearningPanel, &Ocp::CloseCompLearningPanel, &Ocp::learningCompInfoPanel, false},
    {"HappyNewYear", &Ocp::OpenHappyNewYearPanel, &Ocp::CloseHappyNewYearPanel, &Ocp::HappyNYPanel, true},
    {"OnlineUpgrade", &Ocp::OpenOnlineUpgradePanel, &Ocp::CloseOnlineUpgradePanal, &Ocp::onlineUpgrade, true},
    {"LastEventPrize", &Ocp::OpenLastEventPrizePanel, &Ocp::CloseLastEventPrizePanel, &Ocp::onlineLastEventScore,
     true},
    {"EventEndCongratulated", &Ocp::OpenEventEndCongratulatedPanel, &Ocp::CloseEventEndCongratulatedPanel,
     &Ocp::congratulatedEventEnd, true},
    {"OnlineBonusList", &Ocp::Open_OnlineBonusList_Panel, &Ocp::Close_OnlineBonusList_Panel,
     &Ocp::onlineBonusListPanel, true},
    {"MedalOnline", &Ocp::Open_MedalOnline_Panel, &Ocp::Close_MedalOnline_Panel, &Ocp::medal_Online_Panel, true},
    {"PrizeOnline", &Ocp::Open_PrizeOnline_Panel, &Ocp::Close_PrizeOnline_Panel, &Ocp::prizeInfo_Panel, true},
    {"BonusForProgress", &Ocp::Open_BonusOnline_ForProgress_Panel, &Ocp::Close_BonusOnline_ForProgress_Panel,
     &Ocp::bonusForProgress_Panel, true},
};

// Member pointers are only applied to a plain pointer argument: g++ 12 under UBSan miscompiles
// `.*` and `->*` whose object is a member of `this`.
Engine::GameObject*& At(OpenClosePanels* o, Field f) { return o->*f; }
void Call(OpenClosePanels* o, Op op) { (o->*op)(); }

// Returns the keys in the order they were played and empties the engine's queue, so each call
// covers just the time since the last one. Tests also call it for the emptying alone, to drop the
// sounds of their setup before the step they measure.
std::vector<std::string> Played() {
  std::vector<std::string> keys;
  for (const Engine::AudioCommand& c : Engine::AudioEvents::Drain())
    if (c.kind == Engine::AudioCommand::Kind::Play) keys.push_back(c.key);
  return keys;
}

// Gives each test a switchboard whose panel fields all point at objects of their own, with the
// layer down, the sound queue empty and analytics recorded in memory. Tests call the open and
// close operations directly, then read the active flags, the layer and the sounds.
class Switchboard : public ::testing::Test {
 protected:
  Switchboard() {
    Engine::Analytics::SetService(analytics);
    Make<FieldSound>("Sounds");
    // A separate object for each field lets the tests tell panels apart by address when they
    // search all_panels.
    for (Field f : kAllFields) At(&ocp, f) = s.Panel("panel");
    // Three help pages make 0 to 2 the valid page numbers. The test of silent panels uses 3 and -1
    // as the ones just outside.
    for (int i = 0; i < 3; ++i) ocp.achiveLearning.push_back(s.Panel("help" + std::to_string(i)));
    ocp.panelPanel = s.Panel("panelPanel");
    ocp.particlesGO = s.Panel("particles");
    Engine::GameObject* info = s.Panel("InfoCanvas");
    ocp.infoCanvas = info->AddComponent<Engine::Canvas>();
    Engine::GameObject* main = s.Panel("MainCanvas");
    ocp.mainCanvas = main->AddComponent<Engine::Canvas>();
    ocp.PanelCamera = s.Panel("PanelCamera")->AddComponent<Engine::Camera>();
    // Comes after the fields are filled, because all_panels is later compared with these very
    // objects. It also comes before the hiding below, which covers the unlisted panels that
    // StartBlock leaves alone.
    ocp.StartBlock();
    // The layer starts down, as the scene builds it.
    info->SetActive(false);
    ocp.panelPanel->SetActive(false);
    ocp.PanelCamera->SetEnabled(false);
    for (Engine::GameObject* p : ocp.achiveLearning) p->SetActive(false);
    for (Field f : kAllFields) At(&ocp, f)->SetActive(false);
    s.Begin();
    // Drops whatever was played during the start, so that a test begins with an empty queue.
    Played();
  }
  // These statics outlive the fixture, so the region, the merge slots, the analytics service and
  // the system language are put back here. Otherwise a test that changes one of them would alter
  // the result of the tests run after it.
  ~Switchboard() override {
    LocationLoader::ResetStatics();
    MergeRods::ResetStatics();
    Engine::Analytics::SetService(nullptr);
    Engine::Application::systemLanguage = savedLanguage;
  }

  template <class T>
  T* Make(const std::string& name) {
    return s.Make<T>(name);
  }

  // Returns the switchboard's flag and, on the way, checks that the canvas object, the camera and
  // the backing panel agree with it. The checks do not stop the test, so the caller still gets a
  // value when one of them fails.
  bool LayerUp() const {
    const bool up = ocp.infoPanelOpen;
    // Every part of the layer follows the one flag.
    EXPECT_EQ(ocp.infoCanvas->gameObject()->activeSelf(), up);
    EXPECT_EQ(ocp.PanelCamera->enabled(), up);
    EXPECT_EQ(ocp.panelPanel->activeSelf(), up);
    return up;
  }
  // Counts the recorded events with exactly this name since the fixture was built.
  int Sent(const std::string& name) const {
    return static_cast<int>(std::count_if(analytics->events.begin(), analytics->events.end(),
                                          [&](const Engine::AnalyticsEvent& e) { return e.name == name; }));
  }

  // Members are initialised in the order they are declared, so the scene has to stand before the
  // reference below is bound to its panels. The recorder and the saved language are also ready
  // before the constructor body runs.
  HubScene s;
  OpenClosePanels& ocp = *s.panels;
  std::shared_ptr<Engine::MemoryAnalytics> analytics = std::make_shared<Engine::MemoryAnalytics>();
  std::string savedLanguage = Engine::Application::systemLanguage;
};

// Takes each row through three stages: open, close of something else, and its own close. The rows
// share one scene, so a row has to leave the layer down and the panels hidden for the next.
TEST_F(Switchboard, EveryPairShowsItsPanelOnTheLayerAndHidesIt) {
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(p.name);
    Engine::GameObject* panel = At(&ocp, p.field);
    // Two rows, MenuIOS and Greetings, have no opening operation, so the shared OpenPanels is
    // called with the panel itself.
    if (p.open)
      Call(&ocp, p.open);
    else
      ocp.OpenPanels(panel);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(LayerUp());
    std::vector<std::string> sounds = Played();
    // back() on an empty vector is undefined, so this has to stop the test instead of just noting
    // a failure.
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), "menuopen");

    // Only the listed panels hold the layer up when some other panel closes.
    ocp.ClosePanel(nullptr);
    // Closing nullptr hides no panel but still makes the switchboard decide again whether the
    // layer stays. Ads, a listed row, keeps it up; WinnerMedal, an unlisted one, loses it, yet its
    // own object stays active.
    EXPECT_EQ(LayerUp(), p.listed);
    EXPECT_TRUE(panel->activeSelf());

    // For an unlisted row the layer is already down at this point, and the close must still hide
    // the panel.
    Call(&ocp, p.close);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(LayerUp());
    sounds = Played();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "button"), sounds.end());
    // Side panels some pairs show directly go away for the next row.
    for (Field f : kAllFields) At(&ocp, f)->SetActive(false);
  }
}

// The table above has 58 rows, 42 of them marked as listed. The size check and the lookup of each
// row together leave no room in the list for a panel from outside the table.
TEST_F(Switchboard, TheLayerIsHeldByExactlyTheFortyTwoListedPanels) {
  ASSERT_EQ(ocp.all_panels.size(), 42u);
  for (const Pair& p : kPairs) {
    const bool inList =
        std::find(ocp.all_panels.begin(), ocp.all_panels.end(), At(&ocp, p.field)) != ocp.all_panels.end();
    EXPECT_EQ(inList, p.listed) << p.name;
  }
  // These four fields have no row in the table. With its 58 rows they make up the 62 entries of
  // kAllFields, so each panel field is checked once.
  for (Field f : {&Ocp::medalPanel, &Ocp::miniGamePanel, &Ocp::getlearningPrisePanel,
                  &Ocp::bonusForProgressInfo_Panel})
    EXPECT_EQ(std::find(ocp.all_panels.begin(), ocp.all_panels.end(), At(&ocp, f)), ocp.all_panels.end());
  // StartBlock hides what it lists.
  ocp.adsPanel->SetActive(true);
  // A second call must leave the ads panel hidden even though it was shown a moment ago.
  ocp.StartBlock();
  EXPECT_FALSE(ocp.adsPanel->activeSelf());
}

// The layer is not counted up and down: a close looks for listed panels that are still active.
// Closing the ads finds the energy shop and changes nothing else; closing the energy shop finds
// none, so the layer drops and the particles return.
TEST_F(Switchboard, TwoListedPanelsShareTheLayerUntilTheLastCloses) {
  ocp.OpenUPPanel();
  ocp.OpenAdsPanel();
  EXPECT_FALSE(ocp.particlesGO->activeSelf());
  ocp.CloseAdsPanal();
  EXPECT_TRUE(LayerUp());
  EXPECT_TRUE(ocp.upPanel->activeSelf());
  EXPECT_FALSE(ocp.particlesGO->activeSelf());
  ocp.CloseUPPanal();
  EXPECT_FALSE(LayerUp());
  EXPECT_TRUE(ocp.particlesGO->activeSelf());
}

// The winner panel is active but not in all_panels, so the close finds nothing that holds the
// layer. The panel object itself is not touched.
TEST_F(Switchboard, AnUnlistedPanelAloneLetsAnyCloseTakeTheLayerDown) {
  ocp.OpenWinnerMedalPanel();
  ocp.CloseAdsPanal();  // not even shown
  EXPECT_FALSE(LayerUp());
  EXPECT_TRUE(ocp.winnerPanel->activeSelf());
}

// A screen the scene does not have (its field empty) must not darken the game with nothing on
// the layer to close.
TEST_F(Switchboard, APanelThatIsNotInTheSceneRaisesNoLayer) {
  // With the region flag false, OpenShopPanel goes for this field and hands on a null panel. The
  // opening has to give up before its first step, which is why the particles and the sound queue
  // are checked as well as the layer.
  ocp.shopPanel = nullptr;
  Played();
  ocp.OpenShopPanel();
  EXPECT_FALSE(LayerUp());
  EXPECT_TRUE(ocp.particlesGO->activeSelf());
  EXPECT_TRUE(Played().empty());
}

TEST_F(Switchboard, ParticlesStayAsTheyWereWhenAnotherLocationIsShown) {
  // Opening switches the particles off only while the main canvas is shown. Closing the last panel
  // switches them on in either case, as the check after CloseUPPanal shows.
  ocp.mainCanvas->gameObject()->SetActive(false);
  ocp.particlesGO->SetActive(false);
  ocp.OpenUPPanel();
  EXPECT_FALSE(ocp.particlesGO->activeSelf());
  ocp.CloseUPPanal();
  EXPECT_TRUE(ocp.particlesGO->activeSelf());

  // Set to true this time, since a false value that stays false could not show whether the opening
  // had written it.
  ocp.particlesGO->SetActive(true);
  ocp.OpenAdsPanel();
  EXPECT_TRUE(ocp.particlesGO->activeSelf());
  // A disabled main canvas counts as not shown too.
  ocp.CloseAdsPanal();
  ocp.mainCanvas->gameObject()->SetActive(true);
  // The object is active and just the component is disabled, so a test of the object alone would
  // take the main field as shown and hide the particles.
  ocp.mainCanvas->SetEnabled(false);
  ocp.OpenAdsPanel();
  EXPECT_TRUE(ocp.particlesGO->activeSelf());
}

TEST_F(Switchboard, OpeningAShownPanelRepeatsTheSteps) {
  ocp.OpenUPPanel();
  Played();
  // The second opening neither toggles the panel nor returns early: the opening sound is played
  // again and the panel stays up.
  ocp.OpenUPPanel();
  EXPECT_EQ(Played(), std::vector<std::string>{"menuopen"});
  EXPECT_TRUE(ocp.upPanel->activeSelf());
}

TEST_F(Switchboard, TheShopOpensTheVariantOfTheRegion) {
  // The region flag picks the field at the moment of opening, so changing it between rounds is
  // enough and no new StartBlock is needed.
  for (bool russia : {false, true}) {
    LocationLoader::isRussia = russia;
    ocp.OpenShopPanel();
    EXPECT_EQ(ocp.shopPanel_RU->activeSelf(), russia);
    EXPECT_EQ(ocp.shopPanel->activeSelf(), !russia);
    // Each close belongs to one variant, so both are called to bring the layer down whichever was
    // opened.
    ocp.CloseShopPanal();
    ocp.CloseShopPanal_RU();
    EXPECT_FALSE(LayerUp());
  }
}

TEST_F(Switchboard, TheMenuOpensThePanelOfThePlatform) {
  auto* platform = Make<GamePlatform>("GamePlatform");
  platform->StartBlock();
  struct Case {
    Enums::GamePlatform platform;
    Field shown;
  };
  // Of the three platforms, googlePlay alone gets menuPanel; the other two share menuPanel_IOS.
  for (Case c : {Case{Enums::GamePlatform::googlePlay, &Ocp::menuPanel}, Case{Enums::GamePlatform::IOS, &Ocp::menuPanel_IOS},
                 Case{Enums::GamePlatform::rustore, &Ocp::menuPanel_IOS}}) {
    platform->platform = c.platform;
    ocp.OpenMenuPanel();
    EXPECT_TRUE(At(&ocp, c.shown)->activeSelf());
    EXPECT_EQ(ocp.menuPanel->activeSelf(), c.shown == &Ocp::menuPanel);
    // Hides menuPanel and no other. In the IOS and rustore cases the panel shown is the other one,
    // which is listed and therefore still holds the layer until its own close follows.
    ocp.CloseMenuPanal();
    // Only the matching close hides the iOS menu.
    EXPECT_EQ(ocp.menuPanel_IOS->activeSelf(), c.shown == &Ocp::menuPanel_IOS);
    ocp.CloseMenuPanal_IOS();
    EXPECT_FALSE(LayerUp());
  }
}

TEST_F(Switchboard, TheFirstLearningOpeningShowsThePrizeAndReportsOnce) {
  // Starts at 1 so that the 0 expected after the opening can only come from OpenLearningPanel.
  CompLearnController::locationNum = 1;
  ocp.OpenLearningPanel();
  EXPECT_EQ(CompLearnController::locationNum, 0);
  EXPECT_TRUE(ocp.getlearningPrisePanel->activeSelf());
  // The stored key is what makes the first opening the only one with a prize: the second opening
  // below finds it and leaves the prize panel hidden.
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("Lrng2OpenPanel"));
  ocp.CloseLearningBaseBonusPanel();
  EXPECT_FALSE(ocp.getlearningPrisePanel->activeSelf());
  ocp.CloseLearningPanal();
  ocp.OpenLearningPanel();
  EXPECT_FALSE(ocp.getlearningPrisePanel->activeSelf());
  ocp.CloseLearningPanal();
  // Two openings and two closings have happened by now, so a count of 1 shows that both the press
  // and the exit are reported for the first round alone.
  EXPECT_EQ(Sent("Press_Learnig_First_Location"), 1);
  EXPECT_EQ(Sent("Exit_First_Learn"), 1);

  // The counterpart of the 0 above: both learning panels write the same static, and this one
  // selects location 1.
  ocp.OpenCompLearningPanel();
  EXPECT_EQ(CompLearnController::locationNum, 1);
}

// Follows the medal panel through its opening over another panel, a repeated opening, the
// hand-over on closing and the final close of the circle box. Neither of the two panels is in
// all_panels, so nothing in the list would keep the layer up between them.
TEST_F(Switchboard, TheMedalPanelGuardsItselfAndHandsOverToTheCircleBox) {
  ocp.OpenUPPanel();
  ocp.OpenMedalPanel();
  EXPECT_FALSE(ocp.upPanel->activeSelf());
  EXPECT_TRUE(ocp.medalPanel->activeSelf());
  Played();
  // Unlike the energy shop, this opening returns at once when its panel is already shown, so no
  // sound is queued.
  ocp.OpenMedalPanel();
  EXPECT_TRUE(Played().empty());

  ocp.CloseMedalPanel();
  EXPECT_FALSE(ocp.medalPanel->activeSelf());
  EXPECT_TRUE(ocp.sredingerPanel->activeSelf());
  // Closing the medals takes the layer down or leaves it, but opening the circle box has it up by
  // the end of the call.
  EXPECT_TRUE(LayerUp());
  Played();
  ocp.OpenSredingerPanel();
  EXPECT_TRUE(Played().empty());

  // With the circle box already up, closing the medals leaves it alone.
  ocp.OpenMedalPanel();
  ocp.CloseMedalPanel();
  EXPECT_TRUE(ocp.sredingerPanel->activeSelf());

  // The two flags are set against each other so that the change is visible: with mainSceneOpen
  // true, closing the circle box has to turn mainscene from false to true.
  DataBase::mainscene = false;
  MedalManag::mainSceneOpen = true;
  ocp.CloseSredingerPanel();
  EXPECT_TRUE(DataBase::mainscene);
  EXPECT_FALSE(LayerUp());
  // The fixture's destructor does not reset this static, so it is cleared here for the tests that
  // follow.
  MedalManag::mainSceneOpen = false;
}

TEST_F(Switchboard, ClosingPanelsClearsWhatTheyLeftBehind) {
  // The achievements take their help page and the rank change with them.
  ocp.OpenAchivePanel();
  ocp.OpenEncyclopediaLearningPanel(2);
  ocp.OpenSciensStatusPanel();
  ocp.CloseAchivePanal();
  EXPECT_FALSE(ocp.achiveLearning[2]->activeSelf());
  EXPECT_FALSE(ocp.sceinsStatusChange->activeSelf());
  EXPECT_FALSE(LayerUp());

  // The card is a listed panel too. Closing the shop has to hide it as well, or the layer would
  // stay up behind it.
  ocp.OpenLegendShopPanel();
  ocp.OpenLegendShopCardPanel();
  ocp.CloseLegendShopPanal();
  EXPECT_FALSE(ocp.legendSciensShopCard->activeSelf());
  EXPECT_FALSE(LayerUp());

  // The chosen scientist is a static pointer, so it would keep its value after the card is gone.
  // Closing the card sets it back to null.
  auto* legend = Make<LegendaryScientist>("Legend");
  LegendaryScientist::choosenScient = legend;
  ocp.OpenLegendCardPanel();
  ocp.CloseLegendCardPanal();
  EXPECT_EQ(LegendaryScientist::choosenScient, nullptr);

  MergeRods::slot1 = reinterpret_cast<SlotForMerge*>(legend);
  MergeRods::slot2 = reinterpret_cast<SlotForMerge*>(legend);
  // The merge slots are static in the same way, and closing the rod panel has to empty both, not
  // just the first.
  ocp.OpenRodInfoPanel();
  ocp.CloseRodInfoPanal();
  EXPECT_EQ(MergeRods::slot1, nullptr);
  EXPECT_EQ(MergeRods::slot2, nullptr);

  // The info panel is not in all_panels, so the layer would drop without it. It is checked by
  // itself to show that the parent's close hides it.
  ocp.Open_BonusOnline_ForProgress_Panel();
  ocp.bonusForProgressInfo_Panel->SetActive(true);
  ocp.Close_BonusOnline_ForProgress_Panel();
  EXPECT_FALSE(ocp.bonusForProgressInfo_Panel->activeSelf());
  EXPECT_FALSE(LayerUp());
}

TEST_F(Switchboard, OpeningSomePanelsFirstClearsTheWayOrRemembersIt) {
  ocp.OpenTechnoPointUpgradePanel();
  // Two panels are now up, one unlisted and one listed. Opening the gold transistors hides both,
  // so that panel alone is left on the layer and its own close can bring it down.
  ocp.OpenPrestigeCompLinePanel();
  ocp.OpenGoldTranzsistorsPanel();
  EXPECT_FALSE(ocp.technoPointUpgradePanel->activeSelf());
  EXPECT_FALSE(ocp.prestigeCompPanel->activeSelf());
  EXPECT_TRUE(ocp.goldTranzistorsPanel->activeSelf());
  ocp.CloseGoldTranzsistorsPanel();

  Played();
  ocp.OpenAllTrapsFilledPanel();
  // The order matters here: the warning sound is queued before the common opening sound, which
  // follows from playing it ahead of the shared opening step.
  EXPECT_EQ(Played(), (std::vector<std::string>{"TrapsFull", "menuopen"}));
  ocp.CloseAllTrapsFilledPanal();

  ocp.OpenCongratulated_ReactorFillPanel();
  // The mark that the panel has been shown is a string equal to its own key, not a number, so a
  // reader has to fetch it with GetString. The next panel keeps its mark in the same form.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("ReactorCograltulated_BeenShown"), "ReactorCograltulated_BeenShown");
  ocp.OpenGameRwvPanel();
  EXPECT_EQ(Engine::PlayerPrefs::GetString("gamerewiev"), "gamerewiev");
}

// These panels bypass the shared opening and closing. That is why the layer and the sound queue
// are checked once, at the end, for the whole sequence.
TEST_F(Switchboard, PanelsOffTheLayerComeAndGoSilently) {
  ocp.OpenMiniGamePanel();
  EXPECT_TRUE(ocp.miniGamePanel->activeSelf());
  ocp.CloseMiniGamePanal();
  EXPECT_FALSE(ocp.miniGamePanel->activeSelf());

  ocp.OpenEncyclopediaLearningPanel(0);
  // Opening a page first hides the one recorded in achLearn and then records its own number, so at
  // most one help page is up. Here page 0 goes away, page 1 appears and achLearn becomes 1.
  ocp.OpenEncyclopediaLearningPanel(1);
  EXPECT_FALSE(ocp.achiveLearning[0]->activeSelf());
  EXPECT_TRUE(ocp.achiveLearning[1]->activeSelf());
  EXPECT_EQ(OpenClosePanels::achLearn, 1);
  // A page number the scene does not have changes nothing.
  ocp.OpenEncyclopediaLearningPanel(3);
  // The number has to be checked before the current page is hidden. Otherwise a wrong one would
  // leave no page shown, with achLearn pointing past the end.
  ocp.OpenEncyclopediaLearningPanel(-1);
  EXPECT_EQ(OpenClosePanels::achLearn, 1);
  EXPECT_TRUE(ocp.achiveLearning[1]->activeSelf());
  ocp.CloseEncyclopediaLearningPanal();
  EXPECT_FALSE(ocp.achiveLearning[1]->activeSelf());

  EXPECT_FALSE(LayerUp());
  EXPECT_TRUE(Played().empty());
}

// Runs each link operation under a set platform and language and reads the address the engine was
// asked to open. The store link depends on the platform, the chat link on the language, and the
// rest on neither in these rows.
TEST_F(Switchboard, LinkOutsOpenTheBuildsAddresses) {
  auto* platform = Make<GamePlatform>("GamePlatform");
  platform->StartBlock();
  struct Case {
    const char* name;
    Op op;
    Enums::GamePlatform platform;
    const char* language;
    const char* url;
  };
  // The chat rows cover both sides of the language choice: uk, ru and be lead to one chat, while
  // pl and en lead to the other.
  const Case cases[] = {
      {"store googlePlay", &Ocp::LeaveFeedback, Enums::GamePlatform::googlePlay, "en", LinkSettings::storeGooglePlay},
      {"store IOS", &Ocp::LeaveFeedback, Enums::GamePlatform::IOS, "en", LinkSettings::storeIOSReview},
      {"store rustore", &Ocp::LeaveFeedback, Enums::GamePlatform::rustore, "en", LinkSettings::storeRustore},
      {"chat uk", &Ocp::JoinTelegram, Enums::GamePlatform::googlePlay, "uk", LinkSettings::chatRussian},
      {"chat ru", &Ocp::JoinTelegram, Enums::GamePlatform::googlePlay, "ru", LinkSettings::chatRussian},
      {"chat be", &Ocp::JoinTelegram, Enums::GamePlatform::googlePlay, "be", LinkSettings::chatRussian},
      {"chat pl", &Ocp::JoinTelegram, Enums::GamePlatform::googlePlay, "pl", LinkSettings::chatInternational},
      {"chat en", &Ocp::JoinTelegram, Enums::GamePlatform::googlePlay, "en", LinkSettings::chatInternational},
      {"community", &Ocp::JoinDiscord, Enums::GamePlatform::googlePlay, "en", LinkSettings::community},
      {"velto", &Ocp::CheckOutVelto, Enums::GamePlatform::googlePlay, "en", LinkSettings::gameVelto},
      {"mirsa", &Ocp::CheckOutMirsa, Enums::GamePlatform::googlePlay, "en", LinkSettings::gameMirsa},
      {"quendo", &Ocp::CheckOutQuendo, Enums::GamePlatform::googlePlay, "en", LinkSettings::gameQuendo},
  };
  std::vector<std::string> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform->platform = c.platform;
    Engine::Application::systemLanguage = c.language;
    // Cleared for each row, so an operation that opens nothing cannot pass on the address left by
    // the row before.
    Engine::Application::lastOpenedURL.clear();
    Call(&ocp, c.op);
    EXPECT_EQ(Engine::Application::lastOpenedURL, c.url);
    EXPECT_EQ(Played(), std::vector<std::string>{"button"});
    seen.push_back(c.url);
  }
  // Nine different pages, none of them empty.
  std::sort(seen.begin(), seen.end());
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  EXPECT_EQ(seen.size(), 9u);
  // rfind with position 0 can match only at the very start, so a result of 0 means the address
  // begins with this prefix.
  for (const std::string& url : seen) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;

  EXPECT_FALSE(Engine::Application::quitRequested);
  ocp.CloseGame();
  EXPECT_TRUE(Engine::Application::quitRequested);
  // The request is a static of the engine and would still be set for the next test, whose own
  // check could then start from true.
  Engine::Application::quitRequested = false;
}

}  // namespace
