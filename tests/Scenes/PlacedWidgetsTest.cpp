// The small widgets on the main scene's screens: each where a player meets it, doing its job
// there, headless on the manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "Ads/Ads.h"
#include "Ads/CheckRewBttn.h"
#include "Ads/InternetAccess.h"
#include "Ads/RewBlocks/AntimaterBonus.h"
#include "Ads/RewBlocks/AutoMergeBonus.h"
#include "Ads/RewBlocks/CreateTimeBonus.h"
#include "Ads/RewBlocks/DoubleEnergyProfit.h"
#include "Atoms/Corefuser.h"
#include "Atoms/InfoPanelAtoms.h"
#include "Atoms/Slot.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/Net/HttpService.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/Widgets/NeuronTiles.h"
#include "Main_Singlton/Widgets/Salut.h"
#include "Main_Singlton/Widgets/Signal.h"
#include "Math-Text-UI/ColorChange.h"
#include "Math-Text-UI/QuantQuaText.h"
#include "Math-Text-UI/RwrdBttnWithTimerVisual.h"
#include "Scenes/GameStatics.h"
#include "Shop/Scaner.h"
#include "Upgrade/UpForReward.h"
#include "SceneHarness.h"

namespace {

using Engine::GameObject;

// Seconds as the countdown writes them.
std::string Clock(int seconds) {
  // Sixteen bytes leave room for the usual seven characters and the terminator. For 75 seconds, 75
  // / 60 is 1 and 75 % 60 is 15, which gives "01 : 15".
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d : %02d", seconds / 60, seconds % 60);
  return buf;
}

// Starts each test from the same point: an in-memory store, a fixed random seed, one language and
// no panel open.
struct WidgetsScene : MainSceneHarness {
  WidgetsScene() {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    // Seeded before the scene is built, so that anything random during the build or the test
    // repeats from run to run.
    Engine::Random::InitState(2125);
    BuildMain();
    Begin();
    // Set after Begin, so it replaces whatever language the start-up chose.
    Language::langv = 1;
    CloseEveryPanel();
  }
  void CloseEveryPanel() {
    // The list may hold null entries, and a panel that is already closed is not closed a second
    // time.
    for (GameObject* p : ocp->all_panels)
      if (p && p->activeSelf()) ocp->ClosePanel(p);
  }
  // Frames of 50 ms.
  void Run(double seconds) {
    // The margin absorbs rounding in the summed time. Without it, a sum that ends a hair below the
    // target would add one more step; Run(1.0) is meant to be 20 steps and Run(1.2) 24.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.05) Step(0.05);
  }
  GameObject* Find(const std::string& path) const { return scene->Find(path); }
};

TEST(PlacedWidgets, HudRewardButtonIsLitAgainEachTimeItIsShown) {
  WidgetsScene s;
  GameObject* button = s.Find("HUD/RewardButton");
  ASSERT_NE(button, nullptr);
  auto* check = button->GetComponent<CheckRewBttn>();
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->rwrdBttn, button->GetComponent<Engine::Button>());
  ASSERT_NE(check->rwrdBttn, nullptr);
  // Even during the first cool-down: the button opens the boosts panel, never a reward itself.
  ASSERT_FALSE(Ads::instance->rewardTime);
  // Dimmed by hand first, so that only hiding and showing the button can account for it being lit
  // again.
  check->rwrdBttn->interactable = false;
  button->SetActive(false);
  button->SetActive(true);
  EXPECT_TRUE(check->rwrdBttn->interactable);
  EXPECT_TRUE(check->rwrdBttn->Press());
  EXPECT_TRUE(s.ocp->adsPanel->activeSelf());
}

TEST(PlacedWidgets, ConnectivityProbeSitsIdleBesideTheRewardService) {
  WidgetsScene s;
  // The probe is looked up on the very object that carries Ads.
  auto* probe = Ads::instance->gameObject()->GetComponent<InternetAccess>();
  ASSERT_NE(probe, nullptr);
  // With an empty list the probe would have nothing to ask, and its silence would prove nothing.
  EXPECT_FALSE(probe->urls.empty());
  s.Run(2.0);
  // Nobody asks it: nothing goes out.
  if (Engine::Net::HttpClient* http = Engine::Net::HttpService::Client()) {
    // Reached only when the service has a client; without one this check is skipped.
    EXPECT_EQ(http->pending(), 0u);
  }
}

TEST(PlacedWidgets, BoostsPanelShowsTheQuantsAndFollowsAPurchase) {
  WidgetsScene s;
  GameObject* holder = s.Find("InfoCanvas/SafeArea/AdsPanel/Quants");
  ASSERT_NE(holder, nullptr);
  auto* balance = holder->GetComponent<QuantQuaText>();
  ASSERT_NE(balance, nullptr);
  ASSERT_NE(balance->quantTxt, nullptr);
  // The blocks must all point to the one label of the panel, or a purchase through one of them
  // would leave the shown balance behind. The casts bring different block types into one list.
  for (RewardBlocks* b : {static_cast<RewardBlocks*>(s.hub->save->doubleEnergyProfit),
                          static_cast<RewardBlocks*>(s.hub->save->antimaterBonus),
                          static_cast<RewardBlocks*>(s.hub->save->createTimeBonus)})
    EXPECT_EQ(b->quantQuaText, balance);
  // This block is found by a scene search that includes inactive objects, since the boosts panel
  // is closed at this point.
  EXPECT_EQ(s.scene->FindObjectOfType<AutoMergeBonus>(true)->quantQuaText, balance);

  // Changed while the panel is closed, so the text checked next shows that opening it reads the
  // current balance.
  s.mn->quant = 17;
  s.ocp->OpenAdsPanel();
  EXPECT_EQ(balance->quantTxt->text, "17");
  // A quant button of the panel spends two; the label must not keep the old balance.
  ASSERT_TRUE(s.hub->save->doubleEnergyProfit->quantBttn->Press());
  // The balance is 17 - 2 = 15; the label is read after one frame.
  s.Step(0.05);
  EXPECT_EQ(s.mn->quant, 15);
  EXPECT_EQ(balance->quantTxt->text, "15");
}

TEST(PlacedWidgets, SuperpositionRewardIsDimmedWithItsCountdownUntilTheRewardIsThere) {
  WidgetsScene s;
  UpForReward* model = s.hub->upForReward;
  ASSERT_NE(model, nullptr);
  GameObject* button = model->rwrdBtn->gameObject();
  auto* look = button->GetComponent<RwrdBttnWithTimerVisual>();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->bttnType, 0);
  // The look dims the button's own image, so the alpha checked below is that of the button a
  // player taps.
  EXPECT_EQ(look->bttn_img, button->GetComponent<Engine::Image>());
  ASSERT_NE(look->timer_Go, nullptr);

  s.ocp->OpenUPAntimaterPanel();
  ASSERT_TRUE(button->activeInHierarchy());
  // While the reward is not there the button is faint and its countdown is shown; both are
  // reversed once it is.
  EXPECT_FLOAT_EQ(look->bttn_img->color.a, 0.15f);
  EXPECT_TRUE(look->timer_Go->activeSelf());
  // Read from the running cool-down instead of a fixed number, so the test does not depend on how
  // long that is or how much of it has passed.
  const int left = Ads::instance->timerReward;
  EXPECT_EQ(look->timerText->text, Clock(left));
  s.Ticks(1);
  EXPECT_EQ(look->timerText->text, Clock(left - 1));
  // One tick is already spent, so this runs one more than is left and surely passes the end of the
  // cool-down.
  s.Ticks(left);
  ASSERT_TRUE(Ads::instance->rewardTime);
  EXPECT_FLOAT_EQ(look->bttn_img->color.a, 1.0f);
  EXPECT_FALSE(look->timer_Go->activeSelf());
  // The text is emptied too, not just hidden along with its object.
  EXPECT_TRUE(look->timerText->text.empty());
}

TEST(PlacedWidgets, TappingTheEndOfGameBarCyclesItsFillColour) {
  WidgetsScene s;
  GameObject* o = s.Find("HUD/InfinityBar/Palette");
  ASSERT_NE(o, nullptr);
  auto* palette = o->GetComponent<ColorChange>();
  ASSERT_NE(palette, nullptr);
  Engine::Image* fill = s.Find("HUD/InfinityBar/Fill")->GetComponent<Engine::Image>();
  // The palette recolours the images in its list; here that is the bar's fill and nothing else.
  ASSERT_EQ(palette->allImg.size(), 1u);
  EXPECT_EQ(palette->allImg[0], fill);
  // With a single colour a tap would change nothing, and the cycle below could not be seen.
  ASSERT_GE(palette->allColors.size(), 2u);
  // The first colour is the bar's own, so nothing changes before the first tap.
  EXPECT_EQ(fill->color, palette->allColors[0]);
  Engine::Button* press = o->GetComponent<Engine::Button>();
  ASSERT_NE(press, nullptr);
  const std::size_t n = palette->allColors.size();
  // Runs one full round. The remainder wraps the last press back to the start: with three colours
  // the presses give indices 1, 2 and 0.
  for (std::size_t i = 1; i <= n; ++i) {
    ASSERT_TRUE(press->Press());
    EXPECT_EQ(fill->color, palette->allColors[i % n]) << i;
  }
}

TEST(PlacedWidgets, FireworksBurstOverTheNewElementGreetingOnlyWhileItIsShown) {
  WidgetsScene s;
  GameObject* fireworks = s.Find("Fireworks");
  ASSERT_NE(fireworks, nullptr);
  auto* canvas = fireworks->GetComponent<Engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->renderMode, Engine::Canvas::RenderMode::WorldSpace);
  // A higher sorting order draws the bursts over the info canvas. That is also why the tap on the
  // greeting has to be tested further down.
  EXPECT_GT(canvas->sortingOrder, s.ocp->infoCanvas->sortingOrder);
  auto* salut = fireworks->GetComponent<Salut>();
  ASSERT_NE(salut, nullptr);
  ASSERT_NE(salut->salutPS, nullptr);
  EXPECT_FALSE(fireworks->activeInHierarchy());

  s.ocp->OpenNewAtomInfoPanel();
  ASSERT_TRUE(s.hub->corefuser->newInfoPanelAtoms->gameObject()->activeInHierarchy());
  EXPECT_TRUE(fireworks->activeInHierarchy());
  s.Run(1.2);
  // The first burst must come within 1.2 seconds of the greeting being shown.
  EXPECT_GE(salut->salutPS->playCount(), 1);
  // The height is fixed, while the sideways place may vary within 1.5 units of the middle.
  const Engine::Vector3 at = salut->salutPS->gameObject()->transform.localPosition;
  EXPECT_EQ(at.y, 7.0f);
  EXPECT_LE(std::fabs(at.x), 1.5f);
  const int plays = salut->salutPS->playCount();
  s.Run(10.0);
  EXPECT_GT(salut->salutPS->playCount(), plays) << "bursts keep coming while the greeting is up";

  // Drawn over the greeting, they take no taps: its OK button still closes it.
  GameObject* ok = s.hub->corefuser->newInfoPanelAtoms->gameObject()->Find("Close");
  ASSERT_NE(ok, nullptr);
  // A real pointer tap is used instead of Press(), which would go straight to the button. If the
  // canvas in front caught the tap, the greeting would stay open.
  Engine::EventSystem events(*s.scene);
  // The button's centre is found in canvas coordinates and then converted, because the pointer
  // events are given screen positions.
  const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(*ok);
  const Engine::Vector2 p = Engine::RectUtility::CanvasToScreen(*ok, r.center());
  events.PointerDown(p);
  events.PointerUp(p);
  EXPECT_FALSE(s.hub->corefuser->newInfoPanelAtoms->gameObject()->activeInHierarchy());
  EXPECT_FALSE(fireworks->activeInHierarchy());
  // The count is taken right after closing; five more seconds must not add to it.
  const int closed = salut->salutPS->playCount();
  s.Run(5.0);
  EXPECT_EQ(salut->salutPS->playCount(), closed);
}

TEST(PlacedWidgets, SignalRunsOnceRoundTheSlotGridWhenANewElementIsGreeted) {
  WidgetsScene s;
  GameObject* o = s.main.fieldCanvas->Find("Signal");
  ASSERT_NE(o, nullptr);
  auto* signal = o->GetComponent<Signal>();
  ASSERT_NE(signal, nullptr);
  // Four corners make the path round the grid, and the fifth point repeats the first to close it.
  ASSERT_EQ(signal->points.size(), 5u);
  EXPECT_FALSE(signal->statusLoop);
  EXPECT_FALSE(o->activeSelf()) << "idle until a new element is greeted";
  s.ocp->OpenNewAtomInfoPanel();
  ASSERT_TRUE(o->activeInHierarchy());
  s.Step(1.0 / 60.0);  // its start
  const Engine::Vector3 first = signal->points.front()->transform.localPosition;
  const Engine::Vector3 last = signal->points.back()->transform.localPosition;
  EXPECT_EQ(first, last) << "a closed path";
  // Every slot lies inside the path.
  for (Slot* slot : s.main.slots) {
    const Engine::Vector3 p = slot->gameObject()->WorldPosition();
    // Only the sideways distance is compared, against that of the first corner.
    EXPECT_LT(std::fabs(p.x), std::fabs(first.x));
  }
  // The signal must work on the particle system's own emission settings, not a copy, since the
  // loop below reads them from the system.
  ASSERT_EQ(signal->signalSize, &signal->ps->emission);

  // One lap: the sum of the sides over the distance per frame, in frames.
  float lap = 0.0f;
  for (std::size_t i = 1; i < signal->points.size(); ++i) {
    const Engine::Vector3 a = signal->points[i - 1]->transform.localPosition;
    const Engine::Vector3 b = signal->points[i]->transform.localPosition;
    // For a side that runs along one axis one of the two terms is zero, so the sum is its length:
    // from (-2, 3) to (2, 3) it is 4 + 0.
    lap += std::fabs(b.x - a.x) + std::fabs(b.y - a.y);
  }
  // The speed is a distance per frame, not per second. Rounding up covers the last partial step: a
  // lap of 10 at 0.3 a frame takes 34 frames.
  const int frames = static_cast<int>(std::ceil(lap / signal->signalSpeed));
  bool sawEmission = false, sawCorner = false;
  // Half a lap is enough to pass a corner. The flags collect over the frames because emission need
  // not be on in each one.
  for (int i = 0; i < frames / 2; ++i) {
    s.Step(1.0 / 60.0);
    sawEmission = sawEmission || signal->ps->emission.enabled;
    sawCorner = sawCorner || signal->pointIndex >= 2;
  }
  EXPECT_TRUE(sawEmission);
  EXPECT_TRUE(sawCorner);
  EXPECT_GT(signal->ps->particleCount(), 0);
  // Together with the half lap before, this makes about one and a half laps, which leaves room for
  // the signal to finish and hide.
  for (int i = 0; i < frames; ++i) s.Step(1.0 / 60.0);
  EXPECT_FALSE(o->activeSelf()) << "one lap, then it hides itself";
  // The index is back at the start, ready for the next greeting.
  EXPECT_EQ(signal->pointIndex, 0);
}

TEST(PlacedWidgets, ScienceLabRevealsItsNeuronTilesWhenFirstShown) {
  WidgetsScene s;
  GameObject* grid = s.Find("ScienceLab/NeuronTiles");
  ASSERT_NE(grid, nullptr);
  auto* tiles = grid->GetComponent<NeuronTiles>();
  ASSERT_NE(tiles, nullptr);
  const std::size_t n = tiles->falseTiles.size();
  // More than two tiles are needed to tell a gradual reveal from one that shows them all at once.
  ASSERT_GT(n, 2u);
  // Tiles still to be revealed are kept in falseTiles with their image disabled; revealing one
  // moves it to trueTiles.
  for (Engine::Image* t : tiles->falseTiles) EXPECT_FALSE(t->enabled());

  s.Run(1.0);  // the lab is not shown yet: nothing is revealed
  EXPECT_EQ(tiles->falseTiles.size(), n);
  s.Find("ScienceLab")->SetActive(true);
  // A frame in which no time passes, so the one tile revealed here cannot come from waiting.
  s.Step(0.0);
  EXPECT_EQ(tiles->trueTiles.size(), 1u) << "the first tile at once";
  // One step of 0.05 seconds for each tile. With 20 tiles that is 20 steps for the 19 still
  // hidden.
  s.Run(0.05 * static_cast<double>(n));
  EXPECT_TRUE(tiles->falseTiles.empty());
  // The count equals the starting one, so no tile was lost or added twice on the way between the
  // lists.
  ASSERT_EQ(tiles->trueTiles.size(), n);
  for (Engine::Image* t : tiles->trueTiles) EXPECT_TRUE(t->enabled());
}

TEST(PlacedWidgets, ShopScannerRunsWhileTheShopIsShown) {
  WidgetsScene s;
  // The shop exists as two panels, and each has a scanner of its own that must stand still while
  // its panel is closed.
  for (const char* path : {"InfoCanvas/SafeArea/ShopPanel/GiftsSection/MaxAtom/Scaner",
                           "InfoCanvas/SafeArea/ShopPanel_RU/GiftsSection/MaxAtom/Scaner"}) {
    SCOPED_TRACE(path);
    GameObject* o = s.Find(path);
    ASSERT_NE(o, nullptr);
    auto* scaner = o->GetComponent<Scaner>();
    ASSERT_NE(scaner, nullptr);
    EXPECT_FALSE(scaner->move);
  }
  // From here only the ShopPanel scanner is followed; the assertion after opening confirms that
  // this is the panel shown.
  auto* scaner = s.Find("InfoCanvas/SafeArea/ShopPanel/GiftsSection/MaxAtom/Scaner")->GetComponent<Scaner>();
  s.ocp->OpenShopPanel();
  ASSERT_TRUE(scaner->gameObject()->activeInHierarchy());
  // Checked before any frame runs, so being shown is by itself enough to start the scanner.
  EXPECT_TRUE(scaner->move);
  s.Run(1.0);
  // Twenty steps of 0.05 are added up in floating point, so the sum is compared with a small
  // tolerance.
  EXPECT_NEAR(scaner->elapsedTime, 1.0f, 1e-4f);
  s.CloseEveryPanel();
  // The clock goes on for another second while the shop is closed. A scanner still running would
  // reach 2.0, and one that reset itself would fall to 0.
  s.Run(1.0);
  EXPECT_NEAR(scaner->elapsedTime, 1.0f, 1e-4f) << "hidden, it stands still";
}

}  // namespace
