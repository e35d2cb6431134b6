// The mini game in the main scene: its price in taps, the particles and their worth, the
// 20-second timer on real time, catching, the medal's catch-all, doubling, collecting and
// leaving early.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Atoms/Slot.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Math-Text-UI/TXTForm.h"
#include "MiniGameScene.h"

namespace {

// Writes an amount with the game's own formatter, so the score checks compare values and do not
// depend on how large numbers are abbreviated.
std::string Score(double v) {
  std::string s;
  TXTForm::FormStrFloat(s, v);
  return s;
}

TEST(MiniGamePrice, TheIndicatorLightsAtThePriceAndAStartSpendsIt) {
  // The price is 180 less the whole part of the module bonus: 12.9 counts as 12 and gives 168,
  // where subtracting first and then cutting would give 167. A start spends one price and keeps
  // the rest, so 365 taps leave 185, enough for the button to stay lit.
  const struct {
    const char* name;
    float cardCost;
    int taps;
    int price;
    bool lit;
    int left;
    bool litAfter;
  } cases[] = {
      {"one tap short", 0.0f, 179, 180, false, 179, false},
      {"exactly the price", 0.0f, 180, 180, true, 0, false},
      {"twice the price less", 0.0f, 365, 180, true, 185, true},
      {"a module bonus of 30", 30.0f, 150, 150, true, 0, false},
      {"a bonus truncated", 12.9f, 168, 168, true, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MiniGameScene s;
    s.hub->cardBonus->miniGame_Cost_0 = c.cardCost;
    // The price is stored, so a changed bonus has no effect until this call works it out again.
    s.creater->CostMiniGame();
    ASSERT_EQ(s.creater->bonusForTapQua, c.price);
    // The last tap through the creation button itself.
    s.mn->tapsAll = c.taps - 1;
    s.main.createButton->Press();
    ASSERT_EQ(s.mn->tapsAll, c.taps);
    EXPECT_EQ(s.indicator->button->interactable, c.lit);
    EXPECT_EQ(s.indicator->go->activeSelf(), c.lit);
    // The fill is the share of the price already tapped, held at 1: 179 taps of 180 give about
    // 0.994, and 365 give 1 and not 2.03.
    EXPECT_FLOAT_EQ(s.indicator->image->fillAmount(), std::min(1.0f, static_cast<float>(c.taps) / c.price));

    // Pressed in the unlit case too, where it must neither start a round nor spend a tap.
    s.indicator->button->Press();
    EXPECT_EQ(s.game->playOn, c.lit);
    EXPECT_EQ(s.mn->tapsAll, c.left);
    EXPECT_EQ(s.indicator->button->interactable, c.litAfter);
    EXPECT_EQ(s.main.hub->infoTxt->tapsTxt->text, std::to_string(c.left));
  }
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Tells whether an object counts as occupying space on the screen. A switched-off image alone does
// not count, while a text or a button does, even without an enabled image.
bool Draws(const Engine::GameObject& o) {
  for (const Engine::Image* img : o.GetComponents<Engine::Image>())
    if (img->enabled()) return true;
  return o.GetComponent<Engine::Text>() != nullptr || o.GetComponent<Engine::Button>() != nullptr;
}

// Gathers an object and everything below it, parents before children. It makes no test for active
// objects, so parts that are hidden at the moment have their place respected too.
void Collect(Engine::GameObject* o, std::vector<Engine::GameObject*>& out) {
  out.push_back(o);
  for (Engine::GameObject* c : o->children()) Collect(c, out);
}

// Beside the creation button, under the tap counter it belongs to, clear of everything else the
// HUD draws and of the field's cells; the counter's text lets taps through to the play button.
TEST(MiniGamePrice, TheIndicatorSitsUnderTheTapCounterAndCoversNothingElse) {
  MiniGameScene s;
  Engine::GameObject* mine = s.indicator->gameObject();
  Engine::GameObject* taps = s.main.hudCanvas->Find("Taps");
  ASSERT_NE(taps, nullptr);
  // Later siblings are drawn above earlier ones, so the lower index puts the indicator beneath the
  // counter.
  EXPECT_LT(mine->GetSiblingIndex(), taps->GetSiblingIndex());
  std::vector<Engine::GameObject*> parts;
  Collect(mine, parts);
  for (Engine::GameObject* part : parts) {
    if (!Draws(*part)) continue;
    const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(*part);
    for (Engine::GameObject* top : s.main.hudCanvas->children()) {
      // The indicator may overlap its own parts and the counter it belongs to, so both are left
      // out.
      if (top == mine || top == taps) continue;
      std::vector<Engine::GameObject*> all;
      Collect(top, all);
      for (Engine::GameObject* o : all) {
        if (!Draws(*o)) continue;
        const Engine::Rect other = Engine::RectUtility::WorldRectInCanvas(*o);
        // An object without area covers nothing, yet its edges could still pass the overlap test
        // inside a larger rectangle.
        if (other.width <= 0.0f || other.height <= 0.0f) continue;
        EXPECT_FALSE(Overlap(r, other)) << part->name << " over " << o->name;
      }
    }
    for (const Slot* slot : s.main.slots) {
      const Engine::Vector3 p = slot->gameObject()->WorldPosition();
      const Engine::Vector2 size = slot->gameObject()->rect.sizeDelta;
      // Slots are placed in world units, 100 canvas units to one, and a position is the slot's
      // centre. Half the size is taken off to reach the corner: a slot 100 wide at x = 1 runs from
      // 50 to 150.
      const Engine::Rect cell{p.x * 100.0f - size.x / 2.0f, p.y * 100.0f - size.y / 2.0f, size.x, size.y};
      EXPECT_FALSE(Overlap(r, cell)) << part->name << " over " << slot->gameObject()->name;
    }
  }
  const Engine::Vector2 at = Engine::RectUtility::CanvasToScreen(*taps, Engine::RectUtility::PlacementOf(*taps).pivotPosition);
  // The counter lies on top at this point, but the touch must reach the button below it.
  EXPECT_EQ(s.events->PointerDown(at), s.indicator->button->gameObject());
}

TEST(MiniGamePrice, SavedTapsLightTheButtonAtStartAndARisenPriceBuysNothing) {
  MiniGameScene s;
  s.mn->tapsAll = 200;
  // Brings up the button from a stored number of taps alone, with no tap made in this scene.
  s.creater->StartBlock();
  EXPECT_TRUE(s.indicator->button->interactable);
  EXPECT_FLOAT_EQ(s.indicator->image->fillAmount(), 1.0f);

  // Lit at a module price of 150; the module goes and the price is 180 again, with the
  // button still lit from before.
  s.hub->cardBonus->miniGame_Cost_0 = 30.0f;
  s.creater->CostMiniGame();
  s.SetTaps(150);
  ASSERT_TRUE(s.indicator->button->interactable);
  s.hub->cardBonus->miniGame_Cost_0 = 0.0f;
  s.creater->CostMiniGame();
  s.creater->FillingMiniGameIndicator();
  // Being lit is no proof that the taps suffice: the press compares them with the current price
  // again, 150 against 180, buys nothing and puts the button out.
  s.indicator->button->Press();
  EXPECT_FALSE(s.game->playOn);
  EXPECT_EQ(s.mn->tapsAll, 150);
  EXPECT_FALSE(s.indicator->button->interactable);
}

TEST(MiniGamePrice, StartingWhileARoundRunsIsIgnored) {
  MiniGameScene s;
  s.SetTaps(400);
  s.Start(20);
  ASSERT_TRUE(s.game->playOn);
  // Called directly, past the button, because the guard has to sit in the method itself. A second
  // charge would take the taps from 400 - 180 = 220 down to 40.
  s.game->OpenMiniGame();
  EXPECT_EQ(s.mn->tapsAll, 220);
}

TEST(MiniGameParticles, SeventeenToTwentyFourPlusTheModuleBonus) {
  // The module bonus shifts both ends by its whole part, so 3.9 gives the same 20 to 27 as 3.0.
  const struct {
    float bonus;
    int low, high;
  } cases[] = {{0.0f, 17, 24}, {3.0f, 20, 27}, {3.9f, 20, 27}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bonus);
    MiniGameScene s;
    s.hub->cardBonus->miniGame_MoreBalls_1 = c.bonus;
    // Both start outside the possible range, so the first round replaces them.
    int low = 1000, high = 0;
    // Eight totals are possible. If they are equally likely, a given end stays unseen in 150
    // rounds with a chance of (7/8)^150, about 2 in a billion, and the scene's fixed seed makes
    // the outcome the same at each run.
    for (int round = 0; round < 150; ++round) {
      // Each start spends the full price, so the taps are put back for the next round.
      s.SetTaps(180);
      s.indicator->button->Press();
      ASSERT_TRUE(s.game->playOn);
      // The first one is made at once, the others are still to come.
      const int total = static_cast<int>(AMSpawner::allAtoms.size()) + AMSpawner::AMCount;
      ASSERT_EQ(AMSpawner::allAtoms.size(), 1u);
      low = std::min(low, total);
      high = std::max(high, total);
      s.game->Close();
      // Outlasts the 0.35 s fade, so particles of closed rounds do not pile up.
      s.Step(0.4);
    }
    EXPECT_EQ(low, c.low);
    EXPECT_EQ(high, c.high);
  }
}

TEST(MiniGameParticles, OneAfterAnotherFromTheSpawnerUntilAllAreMade) {
  MiniGameScene s;
  s.Start(5);
  EXPECT_EQ(s.Live().size(), 1u);
  // The first particle came with the start, and two intervals add two more.
  s.Run(s.spawner->timer * 2);
  EXPECT_EQ(s.Live().size(), 3u);
  // Five intervals pass with two particles left to make, so making must stop at the round's number
  // and not run on with the clock.
  s.Run(s.spawner->timer * 5);
  EXPECT_EQ(s.Live().size(), 5u);
  EXPECT_EQ(AMSpawner::AMCount, 0);
  EXPECT_EQ(s.ParticleObjects(), 5);
}

TEST(MiniGameParticles, ARoundRestartedRightAfterClosingKeepsItsOwnPace) {
  MiniGameScene s;
  // Enough for two rounds at 180 taps.
  s.SetTaps(360);
  s.Start(10);
  s.Run(0.2);
  s.game->Close();
  // The closed round's next particle was due at 0.5 s.
  s.Start(10);
  // A leftover call of the closed round would fall 0.3 s into this one, so a single particle at
  // 0.4 s shows that it was dropped. This round's own second one comes at 0.5 s, which leaves 10 -
  // 2 = 8 to make.
  s.Run(0.4);
  EXPECT_EQ(s.Live().size(), 1u);
  s.Run(0.1);
  EXPECT_EQ(s.Live().size(), 2u);
  EXPECT_EQ(AMSpawner::AMCount, 8);
}

TEST(MiniGameCatch, EachParticleIsWorthTwentySecondsOfAntimatterAndTheLastShowsTheResult) {
  MiniGameScene s;
  const int caughtBefore = s.mn->caugthPParticlesAll;
  s.Start(20);
  EXPECT_EQ(s.game->antimater_ValTxt->text, "= 100");
  // 20 s at the scene's rate of 5 a second make 100, and the particle carries this worth itself.
  EXPECT_EQ(s.Live().front()->bonusForDestr, 100.0f);
  s.CatchAllAsTheyCome();
  EXPECT_EQ(MiniGameManager::bonusForGame, 2000.0f);
  EXPECT_EQ(s.game->scoreTxt->text, Score(2000.0));
  EXPECT_EQ(s.mn->caugthPParticlesAll, caughtBefore + 20);
  // The last catch ends the round at once, without waiting for the timer.
  EXPECT_TRUE(s.ResultShown());
  EXPECT_EQ(s.result->scoreTxt->text, Score(2000.0));
  EXPECT_TRUE(s.result->rwrdBttn->interactable);
  EXPECT_TRUE(s.result->quantBttn->interactable);
  // A caught particle fades, goes 0.35 s later and cannot be caught twice.
  EXPECT_GT(s.ParticleObjects(), 0);
  s.Run(0.4);
  EXPECT_EQ(s.ParticleObjects(), 0);
}

TEST(MiniGameCatch, AParticleMadeWhenTheWorthWasDifferentKeepsItsOwnWorth) {
  MiniGameScene s;
  s.Start(2);
  // Changed after the first particle exists and before the second is made. The worth is fixed when
  // a particle is created, so the two differ: 20 * 5 = 100 and 20 * 10 = 200.
  s.mn->antimatterSpeed = 10.0f;
  s.Run(1.0);
  std::vector<AMMovement*> live = s.Live();
  ASSERT_EQ(live.size(), 2u);
  EXPECT_EQ(live[0]->bonusForDestr, 100.0f);
  EXPECT_EQ(live[1]->bonusForDestr, 200.0f);
  live[0]->Catch();
  // The second catch of the same particle must pay nothing, or the sum below would be 200.
  live[0]->Catch();
  EXPECT_EQ(MiniGameManager::bonusForGame, 100.0f);
  // One particle is still live, so the round goes on.
  EXPECT_FALSE(s.ResultShown());
  live[1]->Catch();
  EXPECT_EQ(MiniGameManager::bonusForGame, 300.0f);
  EXPECT_TRUE(s.ResultShown());
}

TEST(MiniGameCatch, ATouchOnTheDrawnParticleCatchesItAndTheBackdropKeepsTapsOffTheField) {
  MiniGameScene s;
  s.Start(3);
  s.Run(0.3);  // it has flown off the spawn point
  AMMovement* first = s.Live().front();
  // The touch goes through the event system at the drawn position, so this fails if picture and
  // touch area drift apart during flight.
  EXPECT_EQ(s.TouchAt(*first->gameObject()), first->gameObject());
  EXPECT_TRUE(first->Gone());
  EXPECT_EQ(MiniGameManager::bonusForGame, 100.0f);

  // A tap on the darkened main field above the game's top bar lands on the backdrop.
  Engine::GameObject* hit = s.events->PointerDown({540.0f, 1915.0f});
  s.events->PointerUp({540.0f, 1915.0f});
  EXPECT_EQ(hit, s.ocp->miniGamePanel);
}

TEST(MiniGameCatch, AFadingParticleLetsATapThroughToALiveOneBeneathIt) {
  MiniGameScene s;
  s.Start(3);
  s.Run(1.0);
  std::vector<AMMovement*> live = s.Live();
  ASSERT_EQ(live.size(), 3u);
  // The last made is drawn on top; both held still at one place.
  for (AMMovement* am : {live[1], live[2]}) {
    // Without speed neither particle leaves the shared spot, so draw order alone decides which one
    // a touch meets.
    am->amRB->velocity = {0.0f, 0.0f};
    am->gameObject()->rect.anchoredPosition = {100.0f, 100.0f};
  }
  live[2]->Catch();
  // The caught particle is still drawn above the other while it fades, but it must no longer take
  // touches.
  EXPECT_EQ(s.TouchAt(*live[2]->gameObject()), live[1]->gameObject());
  EXPECT_TRUE(live[1]->Gone());
  EXPECT_EQ(MiniGameManager::bonusForGame, 200.0f);
}

TEST(MiniGameTimer, ARoundLastsTwentyAndAHalfSecondsOfRealTime) {
  // The timer follows real time and the making of particles follows game time. With game time
  // stopped the round still ends at 20.5 s, but only the particle made at the start exists;
  // otherwise the twentieth comes at 19 * 0.5 = 9.5 s.
  const struct {
    const char* name;
    float timeScale;
    int particlesMade;
  } cases[] = {{"game time running", 1.0f, 20}, {"game time stopped", 0.0f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MiniGameScene s;
    s.Start(20);
    Engine::Time::timeScale = c.timeScale;
    EXPECT_EQ(s.game->timerTxt->text, "00:00:20");
    s.Run(1.5);
    // The text changes on the half seconds, as the time left is counted from 20.5: 20.5 - 1.5 =
    // 19. That is why it still reads 1 at 20.4 s and reaches 0 together with the result.
    EXPECT_EQ(s.game->timerTxt->text, "00:00:19");
    s.Run(18.9);  // 20.4 s
    EXPECT_EQ(s.game->timerTxt->text, "00:00:01");
    EXPECT_FALSE(s.ResultShown());
    EXPECT_EQ(static_cast<int>(s.Live().size()), c.particlesMade);
    s.Run(0.1);  // 20.5 s
    EXPECT_EQ(s.game->timerTxt->text, "00:00:00");
    EXPECT_TRUE(s.ResultShown());
    EXPECT_FALSE(s.game->TimerRunning());
    // The uncaught ones are taken away unpaid.
    EXPECT_TRUE(s.Live().empty());
    EXPECT_EQ(MiniGameManager::bonusForGame, 0.0f);
    // The end of the timer does not close the round; it stays open until the result is collected.
    EXPECT_TRUE(s.game->playOn);
  }
}

TEST(MiniGameTimer, TheSecondsFreezeOnceEverythingIsCaught) {
  MiniGameScene s;
  s.Start(3);
  s.Run(2.0);
  s.CatchAllAsTheyCome();
  ASSERT_TRUE(s.ResultShown());
  // The second under way at the last catch still runs out, so the text is read after it. It showed
  // 19 at the catch and stops at 18 with the change at 2.5 s.
  s.Run(1.0);
  const std::string frozen = s.game->timerTxt->text;
  EXPECT_FALSE(s.game->TimerRunning());
  s.Run(5.0);
  EXPECT_EQ(s.game->timerTxt->text, frozen);
  EXPECT_EQ(frozen, "00:00:18");
}

TEST(MiniGameTimer, AQuickReplayAfterTheLastCatchGetsItsFullTime) {
  MiniGameScene s;
  s.SetTaps(360);
  s.Start(1);
  s.Live().front()->Catch();
  ASSERT_TRUE(s.ResultShown());
  s.Run(0.2);
  // Collecting ends the first round while its timer would still have a wait pending.
  s.game->GetBonus();
  s.Start(17);
  // 20.5 s after the first round's start, whose timer would have ended this one.
  s.Run(20.3);
  EXPECT_FALSE(s.ResultShown());
  EXPECT_FALSE(s.Live().empty());
  // Completes the 20.5 s of the second round, counted from its own start.
  s.Run(0.2);
  EXPECT_TRUE(s.ResultShown());
}

TEST(MiniGameResult, DoublingOnceForARewardOrForTwoQuants) {
  // Doubling costs two quants or a watched reward. With a single quant nothing is bought: the
  // result stays at 2000, the quant is kept, no purchase is recorded and the shop opens instead.
  const struct {
    const char* name;
    bool byQuants;
    int quants;
    float result;
    int quantsAfter;
    bool shopOpens;
    int purchases;
  } cases[] = {
      {"free reward", false, 0, 4000.0f, 0, false, 0},
      {"two quants", true, 2, 4000.0f, 0, false, 1},
      {"three quants", true, 3, 4000.0f, 1, false, 1},
      {"one quant opens the shop", true, 1, 2000.0f, 1, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MiniGameScene s;
    ASSERT_NE(Ads::instance, nullptr);
    s.mn->quant = c.quants;
    s.Start(20);
    s.CatchAllAsTheyCome();
    ASSERT_TRUE(s.ResultShown());
    Engine::Button* first = c.byQuants ? s.result->quantBttn : s.result->rwrdBttn;
    first->Press();
    EXPECT_EQ(MiniGameManager::bonusForGame, c.result);
    EXPECT_EQ(s.result->scoreTxt->text, Score(c.result));
    EXPECT_EQ(s.mn->quant, c.quantsAfter);
    EXPECT_EQ(s.shop->activeSelf(), c.shopOpens);
    EXPECT_EQ(s.Events("SQ_Antimateria_MiniGame_x2"), c.purchases);
    // Nothing was doubled in the shop case, so the checks for used-up buttons do not apply to it.
    if (c.shopOpens) continue;
    // Neither way doubles a second time.
    EXPECT_FALSE(s.result->rwrdBttn->Press());
    // Both buttons go dark after either way is used; otherwise a reward followed by quants would
    // multiply the result by four.
    EXPECT_FALSE(s.result->quantBttn->Press());
    EXPECT_EQ(MiniGameManager::bonusForGame, c.result);
  }
}

TEST(MiniGameResult, CollectingPaysTheResultAndPutsTheGameAway) {
  MiniGameScene s;
  s.Start(4);
  s.CatchAllAsTheyCome();
  s.result->rwrdBttn->Press();
  ASSERT_EQ(MiniGameManager::bonusForGame, 800.0f);
  // Read just before collecting, with no frame in between, so the field's own income cannot blur
  // the difference.
  const float before = s.mn->antimatterScore;
  // The button is found by its object name, so renaming it in the scene breaks this step.
  s.result->gameObject()->Find("Collect")->GetComponent<Engine::Button>()->Press();
  EXPECT_EQ(s.mn->antimatterScore, before + 800.0f);
  EXPECT_FALSE(s.game->playOn);
  EXPECT_EQ(MiniGameManager::bonusForGame, 0.0f);
  EXPECT_FALSE(s.Shown(s.game->minigameCanvas));
  EXPECT_FALSE(s.ocp->miniGamePanel->activeSelf());
  EXPECT_FALSE(s.result->gameObject()->activeSelf());

  // The next round starts from nothing, with both ways of doubling open again.
  s.Start(4);
  EXPECT_EQ(s.game->scoreTxt->text, Score(0.0));
  s.CatchAllAsTheyCome();
  // Four particles at 100: neither the old 800 nor its doubling carries over.
  EXPECT_EQ(MiniGameManager::bonusForGame, 400.0f);
  EXPECT_TRUE(s.result->rwrdBttn->interactable);
  EXPECT_TRUE(s.result->quantBttn->interactable);
}

TEST(MiniGameResult, LeavingEarlyPaysWhatWasCaughtAndTakesTheRestAway) {
  MiniGameScene s;
  s.Start(10);
  s.Run(1.0);
  std::vector<AMMovement*> live = s.Live();
  // Made at 0, 0.5 and 1.0 s; the other seven are still to come when the round is left.
  ASSERT_EQ(live.size(), 3u);
  live[0]->Catch();
  live[2]->Catch();
  const float before = s.mn->antimatterScore;
  s.game->Close();
  // Leaving early pays through the same total as collecting: two catches at 100.
  EXPECT_EQ(s.mn->antimatterScore, before + 200.0f);
  EXPECT_FALSE(s.game->playOn);
  EXPECT_FALSE(s.game->TimerRunning());
  EXPECT_TRUE(AMSpawner::allAtoms.empty());
  EXPECT_FALSE(s.Shown(s.game->minigameCanvas));
  EXPECT_FALSE(s.ocp->miniGamePanel->activeSelf());
  // A tap on one of the fading ones pays nothing.
  const int caught = s.mn->caugthPParticlesAll;
  // The object exists until its fade ends and no frame has passed, so the pointer is still valid
  // here.
  live[1]->Catch();
  EXPECT_EQ(MiniGameManager::bonusForGame, 0.0f);
  EXPECT_EQ(s.mn->caugthPParticlesAll, caught);
  // Covers both the 0.35 s fade and the moment, half a second after leaving, at which the closed
  // round would have made its next particle.
  s.Run(1.0);
  // Nothing more was made and nothing is left.
  EXPECT_EQ(s.ParticleObjects(), 0);

  s.Start(3);
  EXPECT_EQ(MiniGameManager::bonusForGame, 0.0f);
  EXPECT_EQ(s.Live().size(), 1u);
  s.Run(1.0);
  EXPECT_EQ(s.Live().size(), 3u);
}

TEST(MiniGameMedal, TheCatchAllTakesEveryParticleAtFullWorthForOneUse) {
  MiniGameScene s;
  MedalsIcon* medal = s.GrantCatchAllMedal();
  ASSERT_EQ(medal->numberUses, 5);
  const int caughtBefore = s.mn->caugthPParticlesAll;
  s.Start(20);
  EXPECT_TRUE(s.Shown(s.game->medal));
  EXPECT_EQ(s.game->quaTxt->text, "5");
  // Owning the medal shortens the interval, so that the whole round is on the field early enough
  // to be swept up together.
  EXPECT_EQ(s.spawner->timer, AMSpawner::medalTimer);
  // One every 0.04 s: the twentieth at 0.76 s, and the button lights with the next call.
  s.Run(0.74);
  // One at the start and one per full 0.04 s: 0.74 s holds 18 intervals, hence 19 particles.
  EXPECT_EQ(s.Live().size(), 19u);
  EXPECT_FALSE(s.game->medalBttn->interactable);
  s.Run(0.02);
  EXPECT_EQ(s.Live().size(), 20u);
  EXPECT_FALSE(s.game->medalBttn->interactable);
  s.Run(0.04);
  EXPECT_TRUE(s.game->medalBttn->interactable);

  // Taken before the press, because Live leaves out particles that are gone and would return
  // nothing afterwards.
  std::vector<AMMovement*> live = s.Live();
  s.game->medalBttn->Press();
  EXPECT_EQ(MiniGameManager::bonusForGame, 2000.0f);
  EXPECT_EQ(s.mn->caugthPParticlesAll, caughtBefore + 20);
  // One use pays for the whole sweep, however many particles it takes.
  EXPECT_EQ(medal->numberUses, 4);
  EXPECT_EQ(s.game->quaTxt->text, "4");
  EXPECT_TRUE(s.ResultShown());
  EXPECT_TRUE(AMSpawner::allAtoms.empty());
  // Fading particles pay nothing more, by touch or by a second press.
  s.TouchAt(*live[5]->gameObject());
  live[7]->Catch();
  s.game->medalBttn->Press();
  EXPECT_EQ(MiniGameManager::bonusForGame, 2000.0f);
  EXPECT_EQ(medal->numberUses, 4);
}

TEST(MiniGameMedal, WithoutUsesTheButtonStaysDarkAndTheShortIntervalStays) {
  MiniGameScene s;
  MedalsIcon* medal = s.GrantCatchAllMedal();
  s.Start(3);
  // Three particles are complete at 0.08 s and the button lights one interval later, so 0.2 s is
  // ample.
  s.Run(0.2);
  s.game->medalBttn->Press();
  ASSERT_EQ(medal->numberUses, 4);
  // The round must be collected before another can start, as a start during an open round is
  // ignored.
  s.game->GetBonus();
  // Used up: the medal starts reloading.
  while (medal->numberUses > 0) medal->UseMedal();
  ASSERT_FALSE(medal->filling);
  s.Start(3);
  // The interval depends on having the medal and not on its uses, so it stays short while the
  // medal reloads.
  EXPECT_EQ(s.spawner->timer, AMSpawner::medalTimer);
  s.Run(0.2);
  EXPECT_EQ(s.Live().size(), 3u);
  EXPECT_FALSE(s.game->medalBttn->interactable);
  // Even with the whole round on the field, a press without uses catches nothing.
  s.game->medalBttn->Press();
  EXPECT_EQ(MiniGameManager::bonusForGame, 0.0f);
}

TEST(MiniGameMedal, NoMedalNoButtonAndTheNormalInterval) {
  MiniGameScene s;
  s.Start(3);
  EXPECT_FALSE(s.Shown(s.game->medal));
  EXPECT_GT(s.spawner->timer, AMSpawner::medalTimer);
}

TEST(MiniGameField, ParticlesBounceAboutInsideTheFieldAndGlowAtCollisions) {
  MiniGameScene s;
  // The largest round without a module bonus, for as many collisions as possible; the last
  // particle appears at 23 * 0.5 = 11.5 s.
  s.Start(24);
  Engine::GameObject* field = s.spawner->spawnPoint->parent();
  const Engine::Rect inside = Engine::RectUtility::WorldRectInCanvas(*field);
  bool glowed = false;
  // 1000 frames of 0.02 s make 20 s, which stays inside the 20.5 s of the round, so the particles
  // are not taken away during the check.
  for (int frame = 0; frame < 1000; ++frame) {
    s.Step(0.02);
    for (AMMovement* am : s.Live()) {
      const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(*am->gameObject());
      ASSERT_TRUE(std::isfinite(r.x) && std::isfinite(r.y));
      // A margin of 15 canvas units allows for a particle pressing into a wall before the
      // collision pushes it back. A particle that got through would soon be far beyond it.
      ASSERT_GE(r.xMin(), inside.xMin() - 15.0f);
      ASSERT_LE(r.xMax(), inside.xMax() + 15.0f);
      ASSERT_GE(r.yMin(), inside.yMin() - 15.0f);
      ASSERT_LE(r.yMax(), inside.yMax() + 15.0f);
      // Collected over the whole run, because the glow is not expected in any particular frame;
      // one particle at full opacity is enough.
      glowed = glowed || am->amGlow->color.a == 1.0f;
    }
  }
  EXPECT_TRUE(glowed);
}

}  // namespace
