// The event prestige: its speed from the atoms filled and the block level, the accrual on the
// manager's fixed step, cashing into the two multipliers with the run's reset, the bonus
// tracks, the auto-next-block option, and the points offered for time away.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60sec.h"
#include "EventPrestigeScene.h"

namespace {

using P = PrestigeOnlineFirst;
using Record = SaveData_OnlineFirst;

// A bonus track counts from -1 because level 0 is already its first purchase. Until then each
// track must read as neutral for the way it is used: 0 for the share of time away that is earned,
// 1 for the two factors that multiply a speed.
TEST(EventPrestige, AFreshEventHasNeutralMultipliersAndTracksAndNoSpeed) {
  EventPrestigeScene s;
  const P& p = *s.prestige;
  EXPECT_EQ(p.mainScore_Speed, 1.0f);
  EXPECT_EQ(p.mainScore_Mev, 1.0f);
  EXPECT_EQ(p.offlinePrestige_LVL, -1);
  EXPECT_EQ(p.prestigeSpeed_LVL, -1);
  EXPECT_EQ(p.gunSpeedBonus_LVL, -1);
  EXPECT_EQ(p.offlinePrestigeValue, 0.0f);
  EXPECT_EQ(p.prestigeSpeedValue, 1.0f);
  EXPECT_EQ(p.gunSpeedBonusValue, 1.0f);
  EXPECT_FALSE(P::offlinePrestige_LVL_MaxLvl || P::prestigeSpeed_LVL_MaxLvl || P::gunSpeedBonus_LVL_MaxLvl);
  EXPECT_EQ(p.speed, 0.0f);
  // No offline track: time away earns nothing.
  s.prestige->GetOfflinePrestigeBonus(100000.0f);
  EXPECT_EQ(P::totoalPrestige_Offline, 0.0f);
  EXPECT_FALSE(s.offlinePanel->activeSelf());
}

TEST(EventPrestige, StoredMultipliersThatCannotBeRealStartAtOne) {
  const struct {
    float stored;
    float started;
  } cases[] = {{0.0f, 1.0f}, {-3.0f, 1.0f}, {0.5f, 0.5f}, {7.25f, 7.25f}};
  // Only 0 and the negative value are replaced. 0.5 comes back as 0.5, so the repair is no floor
  // at 1. A multiplier of 0 would hold whatever it multiplies at 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Record r;
    r.prestigeScore_Speed = c.stored;
    r.prestigeScore_MeV = c.stored;
    EventPrestigeScene s(r);
    EXPECT_EQ(s.prestige->mainScore_Speed, c.started);
    EXPECT_EQ(s.prestige->mainScore_Mev, c.started);
  }
  // Negative counts of a damaged record would make the speed negative.
  Record r;
  r.allFiilingCells = -500;
  r.valueForCollect = -2.0f;
  // A block level above 0 is needed for the last check to mean anything. With level 3 an
  // unrepaired count would give -500 * 1.78e-8 * 3, which is below 0, while level 0 would turn the
  // product into a zero that passes.
  r.blockLvl = 3;
  EventPrestigeScene s(r);
  EXPECT_EQ(s.prestige->allFiilingCells, 0);
  EXPECT_EQ(s.prestige->valueForCollect, 0.0f);
  EXPECT_GE(s.prestige->speed, 0.0f);
}

// The rule is track factor * atoms * 1.78e-8 * block level. 1,000,000 atoms at level 10 give
// 0.178; track level 0 has the factor 1.1 and gives 0.1958, and track level 4 has the factor 2 and
// gives 0.356. A zero in either the atoms or the block level makes the speed 0 whatever the track.
TEST(EventPrestige, TheSpeedGrowsWithTheAtomsFilledAndTheBlockLevel) {
  EventPrestigeScene s;
  P& p = *s.prestige;
  const struct {
    int64_t atoms;
    int32_t block;
    int32_t speedTrack;
    float expected;
  } cases[] = {
      // The worked example: 1,000,000 atoms at block level 10 give 0.178 points per second.
      {1000000, 10, -1, 0.178f},
      {500, 0, -1, 0.0f},
      {500, 1, -1, 500.0f * 1.78e-8f},
      {1000000, 10, 0, 0.1958f},
      {1000000, 10, 4, 0.356f},
      {0, 171, 4, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.atoms << " atoms, block " << c.block << ", track " << c.speedTrack);
    p.allFiilingCells = c.atoms;
    BlockCells::BlockLvl(c.block);
    p.prestigeSpeed_LVL = c.speedTrack;
    // The three inputs must be in place before this call, which turns the track level into its
    // factor and stores the speed. One scene serves all the cases, so a factor left over from the
    // case before would show up here.
    p.StartBlock();
    // Single precision, in the grouping of the rule.
    const float exact = p.prestigeSpeedValue *
                        (static_cast<float>(c.atoms) * 1.78e-8f * static_cast<float>(c.block));
    // Float multiplication is not associative, so this exact comparison holds only while the
    // expected value groups its factors as CalcSpeed does. The next check allows a small tolerance
    // because its expected values are rounded decimals.
    EXPECT_EQ(p.CalcSpeed(), exact);
    EXPECT_NEAR(p.CalcSpeed(), c.expected, 1e-6f);
    EXPECT_EQ(p.speed, exact);
  }
}

TEST(EventPrestige, TheFirstBlockCountsOnceTheBlockAdvances) {
  EventPrestigeScene s;
  P& p = *s.prestige;
  ASSERT_EQ(BlockCells::blockLvl, 0);
  // A filled cell counts its atoms, though the speed stays 0 on the first block.
  s.manager->Filling_BlockCells(1);
  // One hit on one cell adds one atom to the prestige count, even at block level 0 where the count
  // cannot yet produce any speed.
  EXPECT_EQ(p.allFiilingCells, 1);
  p.allFiilingCells = 500;
  p.CalcPrestigeSpeed();
  EXPECT_EQ(p.speed, 0.0f);
  // Nothing here asks for a new speed after the block changes: NextBlock has to do that itself.
  // The 500 atoms gathered before it then count at level 1, which gives 500 * 1.78e-8 = 8.9e-6
  // points per second.
  s.manager->NextBlock();
  EXPECT_EQ(BlockCells::blockLvl, 1);
  EXPECT_EQ(p.speed, 500.0f * 1.78e-8f * 1.0f);
}

TEST(EventPrestige, TheRunningPrestigeBoostMultipliesTheSpeed) {
  EventPrestigeScene s;
  P& p = *s.prestige;
  p.allFiilingCells = 1000000;
  BlockCells::BlockLvl(10);
  // CalcSpeed returns the speed without the boost, here 0.178, while CalcPrestigeSpeed stores the
  // boosted one in speed, here 0.89 at a multiplier of 5. Callers have to pick the one they mean.
  const float base = p.CalcSpeed();
  // 5 while the boost runs, 1 otherwise; a factor below 1 is not applied.
  const struct {
    int32_t multiplier;
    float expected;
  } cases[] = {{5, base * 5.0f}, {1, base}, {0, base}};
  // The multiplier 0 is the edge case: multiplied in as it stands it would stop the accrual, so
  // the stored speed must equal the base instead.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.multiplier);
    s.manager->rwrdx5->prestigeSpeed.multiplier = c.multiplier;
    p.CalcPrestigeSpeed();
    EXPECT_EQ(p.speed, c.expected);
    // The base speed for time away leaves the boost out.
    EXPECT_EQ(p.CalcSpeed(), base);
  }
}

TEST(EventPrestige, PointsAccrueOnTheManagersStepWithTheWholeAccumulatedTime) {
  for (bool screenOpen : {false, true}) {
    SCOPED_TRACE(screenOpen ? "event screen open" : "event screen closed");
    EventPrestigeScene s;
    P& p = *s.prestige;
    // The text starts with a value the code would not write, so a closed screen can be shown to
    // leave it alone and not merely to write the same thing.
    Engine::GameObject* go = s.scene->CreateObject("points");
    p.prestigeValueForCollectTxt = go->AddComponent<Engine::Text>();
    p.prestigeValueForCollectTxt->text = "untouched";
    int raised = 0;
    // The handler holds a reference to the local counter, while the event is static and outlives
    // this pass of the loop. It therefore has to be removed at the end of the body, or a later
    // raise would write to a variable that is gone.
    P::changeValEvent.Add(&s, "count", [&raised] { ++raised; });
    DataBaseOnlineFirst::locationOpen = screenOpen;
    p.allFiilingCells = 1000000;
    BlockCells::BlockLvl(10);
    p.CalcPrestigeSpeed();
    // The accumulator starts from 0 so that the ticks can be counted: two steps reach 0.2 s, which
    // is short of 0.25, and the third reaches 0.3 s and fires.
    s.manager->uiUpdateTimer = 0.0f;

    s.manager->Step(0.1f);
    s.manager->Step(0.1f);
    EXPECT_EQ(p.valueForCollect, 0.0f) << "no tick before 0.25 s";
    s.manager->Step(0.1f);
    // The time is summed step by step as the timer does it, because 0.3f written directly may
    // differ in the last bit. The whole 0.3 s is paid, not just 0.25, so at 0.178 per second the
    // tick adds about 0.0534 points.
    const float elapsed = 0.1f + 0.1f + 0.1f;
    EXPECT_EQ(p.valueForCollect, p.speed * elapsed);
    EXPECT_EQ(s.manager->uiUpdateTimer, 0.0f);
    // The points grow whether the screen is open or not. Only the event and the text depend on the
    // open screen, and both follow once per tick, not once per step.
    EXPECT_EQ(raised, screenOpen ? 1 : 0);
    std::string shown;
    TXTForm::FormStrFloat6(shown, static_cast<double>(p.valueForCollect));
    EXPECT_EQ(p.prestigeValueForCollectTxt->text, screenOpen ? shown : "untouched");
    P::changeValEvent.Remove(&s, "count");
  }
}

// A started event with MeV, a rating score, a block at level 12 and gun upgrades of which
// some were bought with quants.
Record RunInProgress() {
  Record r;
  r.score_Mev = 500.0;
  r.score_Rate = 7.25;
  r.blockLvl = 12;
  r.current_filling = 30;
  r.gun_lvl = 5;
  r.gun_lvl_UPBYTOQAUNTS = 2;
  r.crit_Chance_CurrentLVL = 4;
  r.crit_Chance_CurrentLVL_UPBYTOQAUNTS = 1;
  // The multiplier 8 with 2.5 points waiting is chosen to cross 10 in a single cashing: 8 + 2.5 =
  // 10.5. That lets the same record also exercise the offer of the group display.
  r.prestigeScore_Speed = 8.0f;
  r.prestigeScore_MeV = 1.0f;
  r.valueForCollect = 2.5f;
  r.allFiilingCells = 123456;
  r.timerPrestige = 90;
  return r;
}

// The caller must read the rating after its last filling and before it cashes in. Progress of an
// unfinished block that was credited during the reset would then make the score differ from that
// value.
void ExpectRunReset(const EventPrestigeScene& s, double rating) {
  const P& p = *s.prestige;
  EXPECT_EQ(p.valueForCollect, 0.0f);
  EXPECT_EQ(p.allFiilingCells, 0);
  EXPECT_EQ(p.timerPrestige, 0);
  EXPECT_EQ(p.speed, 0.0f);
  EXPECT_EQ(BlockCells::blockLvl, 0);
  EXPECT_EQ(s.manager->blockCells->current_filling, 0);
  EXPECT_EQ(s.manager->blockCells->allFillingCellsInBlock, 0);
  EXPECT_EQ(s.manager->blockCells->progress_Mev, 0.0);
  EXPECT_EQ(MnPr_OnlineFirst::score_Mev, 0.0);
  // The half-filled block was not credited.
  EXPECT_EQ(MnPr_OnlineFirst::score_MevPlus, rating);
  // What was bought with quants stays.
  EXPECT_EQ(s.manager->gun->lvl_gun, 2);
  // The fixture had level 4 here, of which 1 was bought with quants, so a reset to 0 and a reset
  // that forgets this upgrade both fail.
  EXPECT_EQ(s.manager->gun->upgradeGun->crit_Chance_CurrentLVL, 1);
}

TEST(EventPrestige, CashingIntoGunSpeedRaisesItAndResetsTheRun) {
  EventPrestigeScene s(RunInProgress());
  // The panel is opened first so that its closing can be seen. Filling two cells next gives the
  // block some progress, without which the check that nothing is credited would prove nothing.
  s.sw->Open_Prestige_Panel();
  s.manager->Filling_BlockCells(2);
  ASSERT_GT(s.manager->blockCells->progress_Mev, 0.0);
  const double rating = MnPr_OnlineFirst::score_MevPlus;
  // The gun speed before, at the level the reset will leave (the quant-bought level 2).
  s.manager->gun->lvl_gun = 2;
  // The speed is worked out at the level the reset will leave, so the levels cancel and only the
  // multiplier differs. Dividing by the old 8 and multiplying by the new 10.5 then has to give the
  // speed after cashing.
  s.manager->gun->CalcGunSpeed();
  const double speedBefore = s.manager->gun->speed_gun;

  s.manager->GetPrestigeSpeed();
  EXPECT_EQ(s.prestige->mainScore_Speed, 10.5f);
  EXPECT_EQ(s.prestige->mainScore_Mev, 1.0f);
  ExpectRunReset(s, rating);
  EXPECT_FALSE(s.prestigePanel->activeSelf()) << "the prestige panel closes";
  // The new multiplier drives the gun at once.
  EXPECT_DOUBLE_EQ(s.manager->gun->speed_gun, speedBefore / 8.0 * 10.5);
  // Reaching 10 offers the group display once per event.
  EXPECT_TRUE(s.visualTypePanel->activeSelf());
  // This flag is the memory of the offer. It stays set when the panel is hidden, which is why the
  // second cashing can tell that the offer was already made.
  EXPECT_TRUE(s.manager->saveDataOnlineFirst.showVisualPanel);

  s.visualTypePanel->SetActive(false);
  // One more point takes the multiplier from 10.5 to 11.5, still past the threshold of 10, so only
  // the stored flag can keep the panel hidden.
  s.prestige->valueForCollect = 1.0f;
  s.sw->Open_Prestige_Panel();
  s.manager->GetPrestigeSpeed();
  EXPECT_EQ(s.prestige->mainScore_Speed, 11.5f);
  EXPECT_FALSE(s.visualTypePanel->activeSelf()) << "offered only once";
}

TEST(EventPrestige, CashingIntoMevRaisesTheCellEnergyAndResetsTheRun) {
  EventPrestigeScene s(RunInProgress());
  // The fixture's 2.5 points are replaced by 0.5, so the MeV multiplier goes from 1 to 1.5 and the
  // energy range must grow by exactly that ratio.
  s.prestige->valueForCollect = 0.5f;
  s.manager->Filling_BlockCells(3);
  const double rating = MnPr_OnlineFirst::score_MevPlus;
  // The energy range of the first block with the old multiplier.
  BlockCells& b = *s.manager->blockCells;
  // The range is taken for level 0 because the reset ends there. Comparing against the range of
  // level 12 would mix the effect of the block with that of the multiplier. The call after the two
  // reads puts the target back for the current block.
  b.AtomTarget(0);
  const float minBefore = b.min;
  const float maxBefore = b.max;
  b.AtomTarget(BlockCells::blockLvl);

  s.manager->GetPrestigeMeV();
  EXPECT_EQ(s.prestige->mainScore_Mev, 1.5f);
  EXPECT_EQ(s.prestige->mainScore_Speed, 8.0f);
  ExpectRunReset(s, rating);
  EXPECT_FLOAT_EQ(b.min, minBefore * 1.5f);
  EXPECT_FLOAT_EQ(b.max, maxBefore * 1.5f);
  // Only the gun-speed cashing offers the group display.
  EXPECT_FALSE(s.visualTypePanel->activeSelf());

  // The save after the prestige keeps the rating score and the quant-bought levels.
  const Record saved = Record::FromJson(s.manager->SaveData());
  // The saved text is read back as a record, so these checks cover the live values being gathered
  // into the record as well as the reset itself.
  EXPECT_EQ(saved.score_Mev, 0.0);
  EXPECT_EQ(saved.score_Rate, rating);
  EXPECT_EQ(saved.prestigeScore_MeV, 1.5f);
  EXPECT_EQ(saved.gun_lvl, 2);
  EXPECT_EQ(saved.blockLvl, 0);
  EXPECT_EQ(saved.valueForCollect, 0.0f);
}

// Levels 0 to 4 pick the five table entries. A level below 0 gives the base value and one above 4
// gives the last entry, so even INT_MIN and INT_MAX never index outside a table.
TEST(EventPrestige, TrackValuesReadTheirTablesAtEveryLevel) {
  const struct {
    int32_t level;
    float offline, prestigeSpeed, gunSpeed;
  } cases[] = {
      {INT_MIN, 0.0f, 1.0f, 1.0f}, {-2, 0.0f, 1.0f, 1.0f},    {-1, 0.0f, 1.0f, 1.0f},
      {0, 0.1f, 1.1f, 3.0f},       {1, 0.25f, 1.25f, 5.0f},   {2, 0.5f, 1.5f, 9.0f},
      {3, 0.75f, 1.75f, 17.0f},    {4, 1.0f, 2.0f, 33.0f},    {5, 1.0f, 2.0f, 33.0f},
      {6, 1.0f, 2.0f, 33.0f},      {7, 1.0f, 2.0f, 33.0f},    {INT_MAX, 1.0f, 2.0f, 33.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(P::CheckValuePrestigeBonus(P::offlinePrestigBonus_Arr, c.level, P::offlinePrestigBonus_Base), c.offline);
    EXPECT_EQ(P::CheckValuePrestigeBonus(P::prestigeSpeedBonus_Arr, c.level, P::prestigeSpeedBonus_Base),
              c.prestigeSpeed);
    EXPECT_EQ(P::CheckValuePrestigeBonus(P::gunSpeedBonus_Arr, c.level, P::gunSpeedBonus_Base), c.gunSpeed);
  }
}

// One row describes one track, so a single loop can test all three. Level and value are pointers
// to members because they belong to the instance; the flag is a plain pointer because the flags
// are static.
struct Track {
  int32_t option;
  int32_t P::*level;
  float P::*value;
  bool* maxFlag;
  std::vector<float> values;  // after each of six purchases
};

TEST(EventPrestige, EachPurchaseRaisesItsTrackByOneLevelUpToFourAndSpendsEveryPoint) {
  const Track tracks[] = {
      {1, &P::offlinePrestige_LVL, &P::offlinePrestigeValue, &P::offlinePrestige_LVL_MaxLvl,
       {0.1f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f}},
      {2, &P::prestigeSpeed_LVL, &P::prestigeSpeedValue, &P::prestigeSpeed_LVL_MaxLvl,
       {1.1f, 1.25f, 1.5f, 1.75f, 2.0f, 2.0f}},
      {3, &P::gunSpeedBonus_LVL, &P::gunSpeedBonusValue, &P::gunSpeedBonus_LVL_MaxLvl,
       {3.0f, 5.0f, 9.0f, 17.0f, 33.0f, 33.0f}},
  };
  for (const Track& t : tracks) {
    SCOPED_TRACE(t.option);
    EventPrestigeScene s(RunInProgress());
    P& p = *s.prestige;
    // Five purchases lead from -1 to 4, and the sixth shows that a full track neither grows nor
    // reads past its table. Each pass fills the run's values again, since the purchase before it
    // cleared them.
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      MnPr_OnlineFirst::score_Mev = 40.0;
      BlockCells::BlockLvl(9);
      p.valueForCollect = 250.0f;
      p.allFiilingCells = 1000;
      s.sw->Open_Prestige_Panel();
      // The chosen option is static state that UpPrestige_Bonuses reads, so it has to be set
      // before the call.
      P::bonusOption = t.option;
      p.UpPrestige_Bonuses();
      EXPECT_EQ(p.*t.level, i < 4 ? i : 4);
      EXPECT_EQ(p.*t.value, t.values[static_cast<size_t>(i)]);
      // The flag turns on with the fifth purchase, at level 4, and stays on through the sixth.
      EXPECT_EQ(*t.maxFlag, i >= 4);
      // All the points go, not only the price; the event's run starts over.
      EXPECT_EQ(p.valueForCollect, 0.0f);
      EXPECT_EQ(p.allFiilingCells, 0);
      EXPECT_EQ(MnPr_OnlineFirst::score_Mev, 0.0);
      EXPECT_EQ(BlockCells::blockLvl, 0);
      EXPECT_FALSE(s.prestigePanel->activeSelf());
    }
    // The auto-next option is separate from the three tracks and must not be switched on by any of
    // their purchases.
    EXPECT_FALSE(p.autoNextBlock);
  }
}

TEST(EventPrestige, TheGunSpeedTrackDrivesTheGunAtOnce) {
  EventPrestigeScene s;
  EnergoGun& gun = *s.manager->gun;
  const double before = gun.speed_gun;
  ASSERT_GT(before, 0.0);
  P::bonusOption = 3;
  s.prestige->UpPrestige_Bonuses();
  // A fresh event is already at gun level 1, where the reset leaves it, so the ratio of the two
  // speeds is the track's factor alone: 3 at level 0.
  EXPECT_DOUBLE_EQ(gun.speed_gun, before * 3.0);
}

TEST(EventPrestige, TheAutoNextOptionAndUnknownOptions) {
  {
    EventPrestigeScene s(RunInProgress());
    // Option 0 is the auto-next option. It has no level, only a switch.
    P::bonusOption = 0;
    s.prestige->UpPrestige_Bonuses();
    EXPECT_TRUE(s.prestige->autoNextBlock);
    EXPECT_EQ(MnPr_OnlineFirst::score_Mev, 0.0) << "bought through a block, the run starts over";
  }
  {
    // Bought directly, only the prestige run starts over.
    EventPrestigeScene s(RunInProgress());
    // UpPrestige_Bonuses adds the reset of the whole event run; this method on its own clears the
    // points but leaves the 500 MeV and block 12 as they were.
    s.prestige->GetPrestigeNextBlock();
    EXPECT_TRUE(s.prestige->autoNextBlock);
    EXPECT_EQ(s.prestige->valueForCollect, 0.0f);
    EXPECT_EQ(MnPr_OnlineFirst::score_Mev, 500.0);
    EXPECT_EQ(BlockCells::blockLvl, 12);
  }
  {
    EventPrestigeScene s(RunInProgress());
    // An option without a track changes no level, yet the points and the run are cleared all the
    // same. The option must therefore be a valid one before the call is made.
    P::bonusOption = 9;
    s.prestige->UpPrestige_Bonuses();
    EXPECT_FALSE(s.prestige->autoNextBlock);
    EXPECT_EQ(s.prestige->offlinePrestige_LVL, -1);
    EXPECT_EQ(s.prestige->prestigeSpeed_LVL, -1);
    EXPECT_EQ(s.prestige->gunSpeedBonus_LVL, -1);
    EXPECT_EQ(s.prestige->valueForCollect, 0.0f);
    EXPECT_EQ(MnPr_OnlineFirst::score_Mev, 0.0);
  }
}

// Fills cells one hit at a time, collecting full blocks, until the block level changes or the
// filling reaches the need; returns the filling just before the last hit.
int32_t FillUntilNeed(EventPrestigeScene& s, int32_t startLevel) {
  BlockCells& b = *s.manager->blockCells;
  int32_t before = b.current_filling;
  // The guard ends the loop if hits stop adding to the filling, so a fault shows as a failed check
  // and not as a test that hangs.
  for (int guard = 0; guard < 100000 && BlockCells::blockLvl == startLevel; ++guard) {
    if (b.current_filling >= b.cell_quaNeedFillToNextLelev) break;
    if (!BlockCells::emptyCells) s.manager->GetAllMeVsAndClearCells();
    // The filling is noted before the hit because an advance resets it to 0, after which the value
    // that led to the advance can no longer be read.
    before = b.current_filling;
    s.manager->Filling_BlockCells(1);
  }
  return before;
}

TEST(EventPrestige, WithAutoNextTheBlockAdvancesAsSoonAsItsFillingReachesTheNeed) {
  {
    EventPrestigeScene s;
    s.prestige->autoNextBlock = true;
    // The need is read now because after the advance the same field belongs to the next block.
    const int32_t need = s.manager->blockCells->cell_quaNeedFillToNextLelev;
    ASSERT_GT(need, 0);
    const int32_t before = FillUntilNeed(s, 0);
    EXPECT_EQ(BlockCells::blockLvl, 1);
    EXPECT_EQ(before, need - 1) << "advanced by the hit that reached the need";
    EXPECT_EQ(s.manager->blockCells->current_filling, 0);
    // The next block counts the atoms of the first: the speed is no longer 0.
    EXPECT_EQ(s.prestige->speed, static_cast<float>(s.prestige->allFiilingCells) * 1.78e-8f * 1.0f);
    // The exact check above would also hold with no atoms counted, as 0 equals 0. This one rules
    // that out.
    EXPECT_GT(s.prestige->speed, 0.0f);
  }
  {
    EventPrestigeScene s;
    FillUntilNeed(s, 0);
    EXPECT_EQ(BlockCells::blockLvl, 0) << "without the option the player moves on";
    EXPECT_GE(s.manager->blockCells->current_filling, s.manager->blockCells->cell_quaNeedFillToNextLelev);
  }
}

TEST(EventPrestige, TheTimerCountsOncePerSecondHoweverOftenTheEventStarts) {
  EventPrestigeScene s;
  // Starting the event again must not subscribe the timer a second time. With one extra
  // subscription, three raises would add 6 and not 3.
  s.manager->StartBlock();
  s.manager->StartBlock();
  const int32_t before = s.prestige->timerPrestige;
  for (int i = 0; i < 3; ++i) EventMaster::timerMain_Event.Raise();
  EXPECT_EQ(s.prestige->timerPrestige, before + 3);
  s.prestige->GetPrestigeMeV();
  EXPECT_EQ(s.prestige->timerPrestige, 0);
}

TEST(EventPrestige, TimeAwayIsOfferedAtTheOfflineTracksShareOfTheBaseSpeed) {
  const struct {
    const char* name;
    int32_t level;
    float seconds;
    float baseSpeed;
    float offered;
    bool shown;
  } cases[] = {
      {"level 0, an hour at 0.01/s", 0, 3600.0f, 0.01f, 0.1f * 3600.0f * 0.01f, true},
      {"level 4, an hour at 0.01/s", 4, 3600.0f, 0.01f, 1.0f * 3600.0f * 0.01f, true},
      // No speed: the smallest rate stands in, and so little is not shown.
      {"level 0, no speed", 0, 3600.0f, 0.0f, 0.1f * 3600.0f * 1.78e-8f, false},
      {"not bought", -1, 3600.0f, 0.01f, 0.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Record r;
    r.offlinePrestige_LVL = c.level;
    EventPrestigeScene s(r);
    // The base speed is set after the scene is built because the start of the event overwrites it
    // with the speed of the loaded record. An hour at 0.01 then offers 3.6 points at track level 0
    // and 36 at level 4.
    P::startSpeed_Offline = c.baseSpeed;
    s.prestige->GetOfflinePrestigeBonus(c.seconds);
    EXPECT_EQ(P::totoalPrestige_Offline, c.offered);
    // Without the track the time is not recorded either, so no trace of the gap is left behind.
    EXPECT_EQ(P::timer_Offline, c.level < 0 ? 0.0f : c.seconds);
    EXPECT_EQ(s.offlinePanel->activeSelf(), c.shown);
  }
}

TEST(EventPrestige, AnOfferStandsWhileItsPanelIsOpenAndTakingItCreditsThePoints) {
  Record r;
  r.offlinePrestige_LVL = 0;
  EventPrestigeScene s(r);
  // One point is already waiting, so the credit must add to it: 1 + 3.6 = 4.6. An assignment in
  // place of the addition would lose it.
  s.prestige->valueForCollect = 1.0f;
  P::startSpeed_Offline = 0.01f;
  s.prestige->GetOfflinePrestigeBonus(3600.0f);
  ASSERT_TRUE(s.offlinePanel->activeSelf());
  // The offer is copied because taking it sets the static total to 0.
  const float offered = P::totoalPrestige_Offline;
  // A second gap while the offer is on screen is dropped.
  s.prestige->GetOfflinePrestigeBonus(7200.0f);
  EXPECT_EQ(P::totoalPrestige_Offline, offered);
  EXPECT_EQ(P::timer_Offline, 3600.0f);
  EXPECT_TRUE(s.offlinePanel->activeSelf());

  s.prestige->Increase_PrestigeOffline();
  EXPECT_EQ(s.prestige->valueForCollect, 1.0f + offered);
  EXPECT_EQ(P::totoalPrestige_Offline, 0.0f);
  EXPECT_EQ(P::timer_Offline, 0.0f);
  // Taking the offer clears all three static values, including the base speed, so the same time
  // away cannot be credited twice.
  EXPECT_EQ(P::startSpeed_Offline, 0.0f);
}

TEST(EventPrestige, TheEventStartTakesTheBaseSpeedForTimeAway) {
  Record r;
  r.allFiilingCells = 1000000;
  r.blockLvl = 10;
  EventPrestigeScene s(r);
  // The start stores the speed without the boost, so a boost that was running does not raise what
  // time away earns.
  EXPECT_EQ(P::startSpeed_Offline, s.prestige->CalcSpeed());
  EXPECT_NEAR(P::startSpeed_Offline, 0.178f, 1e-6f);
}

}  // namespace
