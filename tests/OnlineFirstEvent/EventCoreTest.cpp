// The event's core on the main scene: the manager, the block of cells and the gun together.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Engine/Core/Random.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/Save.h"
#include "OnlineControl/LeaderBoardPanel.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/ElectronBullet/AllBulletsList.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"
#include "SceneHarness.h"

namespace {

using M = MnPr_OnlineFirst;
using Record = SaveData_OnlineFirst;

// Boots the main scene on an in-memory preference store and hands out the manager, the cell block
// and the gun. Tests write chances, levels and static scores straight into these objects and then
// go through the manager's calls, so each scenario builds its own scene and calls Start before it
// fires.
struct EventScene : MainSceneHarness {
  M* m = nullptr;
  BlockCells* block = nullptr;
  EnergoGun* gun = nullptr;

  // To resume an event, pass the text that SaveData returned or a record's ToJson; it travels
  // inside the main save, the same way a real stored event does.
  explicit EventScene(const std::string& stored = {}) {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    clearRandomQueue = true;
    SaveMain r;
    r.saveOnlineFirst = stored;
    // The save has to be in the store before the scene is built and begun, so that StartBlock
    // finds the stored event.
    Engine::PlayerPrefs::SetString("SVM", r.ToJson());
    BuildMain();
    m = hub->mnPr_Online1;
    block = m->blockCells;
    gun = m->gun;
    Begin();
    // Seeding comes after Begin, so random draws taken during start-up cannot shift the sequence a
    // test sees, and the statistical tests repeat exactly.
    Engine::Random::InitState(20261229);
  }
  void Start() { m->StartBlock(); }
  // Charges the gun fully and presses fire.
  void Fire() {
    // The cost changes as atoms are filled, so it is read anew for every shot instead of being
    // kept from an earlier one.
    gun->progress_current = gun->progress_cost_Now;
    m->FireGun_Start();
  }
  // Marks the opening free shots as used up. Until then a shot fills one cell whatever the chances
  // say, so tests of accuracy, double hits or destruction must call this first.
  void UseFreeShots() {
    gun->freeShots_Counter = EnergoGun::freeShots;
  }
};

// The expected needs are 20 cells times (level + 1) times a coefficient that rises with the level:
// 20 * 10 * 1 = 200 at level 9, 20 * 11 * 2 = 440 at level 10, 20 * 172 * 74 = 254560 at level
// 171. BlockLvl clamps to 0..171, which the two calls after the loop check.
TEST(EventLevels, TheNeedOfEachLevelFollowsItsCoefficient) {
  EventScene s;
  s.Start();
  const struct {
    int level, need;
  } cases[] = {{0, 20}, {9, 200}, {10, 440}, {99, 20000}, {100, 22220}, {110, 28860}, {171, 254560}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    BlockCells::BlockLvl(c.level);
    s.block->CalcQuaCellToNextLvl();
    EXPECT_EQ(s.block->cell_quaNeedFillToNextLelev, c.need);
  }
  BlockCells::BlockLvl(500);
  EXPECT_EQ(BlockCells::blockLvl, 171);
  BlockCells::BlockLvl(-3);
  EXPECT_EQ(BlockCells::blockLvl, 0);
}

TEST(EventGun, AShotCostsByTheAtomsFilledUpToTheLevelsCap) {
  // Arguments of ShotCost follow the order B, L, F, N, a: base cost, block level, atoms already
  // filled, atoms needed, atoms in the cell. In the fourth case F equals N, so the higher cap
  // applies as soon as the need is reached, not one atom later.
  const double B = 10.0;
  const float g = 1.037f;
  // 1.037 to the 63rd is about 9.86, just under the cap of 10. The group cell's growing part is a
  // geometric sum, f63 * (1 + g), or about 20.09; three capped atoms add 30, so five atoms cost
  // about 50.09 times the base.
  const double f63 = static_cast<double>(std::min(std::pow(g, 63.0f), 10.0f));
  const struct {
    const char* what;
    int L, F, N, a;
    double cost;
  } cases[] = {
      {"first atom of level 0", 0, 0, 20, 1, B},
      {"growth capped at 10 below level 10", 0, 200, 400, 1, 10 * B},
      {"level 20 below its need: cap 20", 20, 1000, 2000, 1, 20 * B},
      {"level 20 past its need: cap 60", 20, 2000, 2000, 1, 60 * B},
      {"group cell of 5 at F 63: two growing atoms and three capped",
       0, 63, 10000, 5, B * f63 * (1.0 - std::pow(static_cast<double>(g), 2.0)) / static_cast<double>(1.0f - g) + B * 10 * 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(EnergoGun::ShotCost(B, c.L, c.F, c.N, c.a), c.cost, c.cost * 1e-9);
  }
}

TEST(EventGun, TheFirstTwentyShotsOfAnEventEachFillOneCellAndTheCountIsSaved) {
  // The text outlives the inner scope, so the first scene is gone before the second one is built
  // from it. That makes the second half a real reload and not a look at objects still in memory.
  std::string saved;
  {
    EventScene s;
    s.Start();
    s.gun->accuracy_chance = 0.0f;  // would always miss
    s.gun->destroy_chance = 1.0f;
    s.gun->doubleHit_chance = 1.0f;
    s.gun->lvl_gun = 5;
    for (int i = 0; i < 12; ++i) s.Fire();
    EXPECT_EQ(s.block->allFillingCellsInBlock, 12);
    EXPECT_EQ(s.gun->freeShots_Counter, 12);
    EXPECT_EQ(s.gun->lvl_gun, 5);  // no destroy roll on a free shot
    saved = s.m->SaveData();
  }
  EventScene again(saved);
  again.Start();
  // The start credits the twelve cells and empties the block; eight free shots remain.
  EXPECT_GT(M::score_Mev, 0.0);
  EXPECT_EQ(again.block->allFillingCellsInBlock, 0);
  EXPECT_EQ(again.gun->freeShots_Counter, 12);
  EXPECT_EQ(again.gun->lvl_gun, 5);
  again.gun->accuracy_chance = 0.0f;
  // Twelve shots were saved and eight remain, which makes twenty. Accuracy is zero here, so these
  // eight fills can come from nothing but the free shots.
  for (int i = 0; i < 8; ++i) again.Fire();
  EXPECT_EQ(again.block->allFillingCellsInBlock, 8);
  // The ninth shot rolls: a miss fills nothing.
  again.Fire();
  EXPECT_EQ(again.block->allFillingCellsInBlock, 8);
}

// With accuracy at zero the shots run miss, hit, miss, so the filled count reads 0, 1, 1. The
// forced hit clears numberMissesRow, which is why the third shot may miss again.
TEST(EventGun, ASecondMissInARowIsAHitAndAMissLeavesTheCostAlone) {
  EventScene s;
  s.Start();
  s.UseFreeShots();
  s.gun->accuracy_chance = 0.0f;
  s.gun->doubleHit_chance = 0.0f;
  s.gun->destroy_chance = 0.0f;
  const double cost = s.gun->progress_cost_Now;
  s.Fire();
  EXPECT_EQ(s.block->allFillingCellsInBlock, 0);
  EXPECT_EQ(s.gun->progress_cost_Now, cost);
  EXPECT_EQ(s.gun->progress_current, 0.0);  // the charge is spent
  s.Fire();
  EXPECT_EQ(s.block->allFillingCellsInBlock, 1);
  EXPECT_EQ(s.gun->numberMissesRow, 0);
  s.Fire();
  EXPECT_EQ(s.block->allFillingCellsInBlock, 1);
}

TEST(EventGun, ADoubleHitNeedsTwoFreeCellsAndEachCellRollsItsOwnCrit) {
  EventScene s;
  s.Start();
  s.UseFreeShots();
  s.gun->accuracy_chance = 1.0f;
  s.gun->doubleHit_chance = 1.0f;
  s.gun->destroy_chance = 0.0f;
  s.gun->crit_chance = 0.5f;
  // Nine double hits fill 18 of the 20 cells and the tenth takes the last two, after which
  // emptyCells turns false.
  for (int i = 0; i < 9; ++i) s.Fire();
  EXPECT_EQ(s.block->allFillingCellsInBlock, 18);
  s.Fire();
  EXPECT_EQ(s.block->allFillingCellsInBlock, 20);
  EXPECT_FALSE(BlockCells::emptyCells);
  // A full block takes no shot.
  s.Fire();
  EXPECT_EQ(s.block->allFillingCellsInBlock, 20);
  s.m->GetAllMeVsAndClearCells();
  // Leaves a single free cell by hand. The double-hit chance is still 1, yet the shot may fill
  // just that one cell and must not run past 20.
  s.block->allFillingCellsInBlock = 19;
  BlockCells::emptyCells = true;
  s.Fire();
  EXPECT_EQ(s.block->allFillingCellsInBlock, 20);
}

TEST(EventGun, ADestroyTakesTheNextCellsAtomsButNeverTheLastLevel) {
  const struct {
    const char* what;
    int visual, lvl, expected;
  } cases[] = {
      {"standard display at level 10", 0, 10, 9},
      {"at level 1 nothing is lost", 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EventScene s;
    s.Start();
    s.UseFreeShots();
    s.gun->accuracy_chance = 1.0f;
    s.gun->doubleHit_chance = 0.0f;
    s.gun->destroy_chance = 1.0f;
    s.gun->lvl_gun = c.lvl;
    s.Fire();
    EXPECT_EQ(s.gun->lvl_gun, c.expected);
    // The warning key appears when a level was really lost; at level 1 there is nothing to lose,
    // so it must stay absent.
    EXPECT_EQ(Engine::PlayerPrefs::HasKey("OpenWarningDamage"), c.lvl > 1);
  }
  // The group display at level 1 of the block: the next cell stands for several atoms.
  EventScene s;
  s.Start();
  BlockCells::BlockLvl(10);
  s.block->CalcQuaCellToNextLvl();
  s.m->ChooseNewVisualOption_1();
  // Block level 10 needs 440 atoms, dealt over 20 cells as 22 each. The first destroy therefore
  // takes the gun from 30 to 8, and the second would go below zero but stops at 1.
  EXPECT_EQ(BlockCells::atomsInOneCell[0], 22);
  s.UseFreeShots();
  s.gun->accuracy_chance = 1.0f;
  s.gun->doubleHit_chance = 0.0f;
  s.gun->destroy_chance = 1.0f;
  s.gun->lvl_gun = 30;
  s.Fire();
  EXPECT_EQ(s.gun->lvl_gun, 8);
  s.Fire();
  EXPECT_EQ(s.gun->lvl_gun, 1);
}

TEST(EventGun, RatesOverManyShotsStayWithinTheirChances) {
  EventScene s;
  s.Start();
  s.UseFreeShots();
  s.gun->accuracy_chance = 0.6f;
  s.gun->doubleHit_chance = 0.25f;
  s.gun->destroy_chance = 0.1f;
  s.gun->crit_chance = 0.2f;
  // Each destroy takes one level in the standard display, so 20000 shots can never bring the gun
  // down to its floor of 1, where a destroy would no longer show as a lower level.
  s.gun->lvl_gun = 1000000;
  int shots = 0, cells = 0, destroys = 0, crits = 0, fills = 0;
  for (int i = 0; i < 20000; ++i) {
    const int before = s.block->allFillingCellsInBlock;
    const int lvl = s.gun->lvl_gun;
    s.Fire();
    ++shots;
    const int filled = s.block->allFillingCellsInBlock - before;
    cells += filled;
    if (filled > 0) ++fills;
    if (s.gun->lvl_gun < lvl) ++destroys;
    if (filled > 0 && EnergoGun::critHit) ++crits;
    // Collecting at 18 keeps at least two cells free before every shot. With one free cell a
    // double hit would shrink to a single one and pull the average below 1.25.
    if (s.block->allFillingCellsInBlock >= 18) s.m->GetAllMeVsAndClearCells();
  }
  // A miss is always followed by a hit, so of the shots a share (1 - p) / (2 - p) misses.
  const double missShare = 0.4 / 1.4;
  EXPECT_NEAR(1.0 - static_cast<double>(fills) / shots, missShare, 0.02);
  EXPECT_NEAR(static_cast<double>(cells) / fills, 1.25, 0.03);
  EXPECT_NEAR(static_cast<double>(destroys) / fills, 0.1, 0.015);
  // A quarter of the fills cover two cells, yet the expected share stays 0.2, so critHit must
  // stand for one cell's roll. Counting a crit on either cell would give 0.75 * 0.2 + 0.25 * 0.36
  // = 0.24, outside the tolerance.
  EXPECT_NEAR(static_cast<double>(crits) / fills, 0.2, 0.02);
}

TEST(EventGun, TheChargeFollowsTheSpeedAndAutoFireShootsOncePerStep) {
  EventScene s;
  s.Start();
  const double cost = s.gun->progress_cost_Now;
  EXPECT_DOUBLE_EQ(cost, DataBaseOnlineFirst::base_Time_ChargingGun[0]);
  EXPECT_DOUBLE_EQ(s.gun->speed_gun, 1.0);
  // Level 1 charges one unit a second: the first shot is ready after the base charge time.
  const int steps = static_cast<int>(std::ceil(cost / 0.02)) + 1;
  for (int i = 0; i < steps; ++i) s.m->Step(0.02f);
  EXPECT_GE(s.gun->progress_current, cost);
  EXPECT_EQ(s.block->allFillingCellsInBlock, 0);  // without auto-fire the gun waits
  // Auto-fire at a speed far above the cost: one shot per step.
  OnlineOne_RwrdBonus::autoFire = true;
  // One step now charges about 2e7 units, enough for a great many shots, but the surplus must not
  // fire more than once. The five shots are still free ones, so each fills exactly one cell.
  s.gun->speed_gun = 1e9;
  for (int i = 0; i < 5; ++i) s.m->Step(0.02f);
  EXPECT_EQ(s.block->allFillingCellsInBlock, 5);
  EXPECT_TRUE(EnergoGun::animatorStop);
}

TEST(EventBlock, ACollectPaysTheBlocksMevAndAHiredScientistTurnsItIntoRatingPoints) {
  EventScene s;
  s.Start();
  for (int i = 0; i < 5; ++i) s.Fire();
  const double mev = s.block->progress_Mev;
  EXPECT_GT(mev, 0.0);
  EXPECT_EQ(s.block->progress_Rate, 0.0f);  // no scientist, no rating points
  s.m->GetAllMeVsAndClearCells();
  EXPECT_DOUBLE_EQ(M::score_Mev, mev);
  EXPECT_EQ(M::score_MevPlus, 0.0);
  EXPECT_EQ(s.block->allFillingCellsInBlock, 0);
  EXPECT_EQ(s.block->progress_Mev, 0.0);
  // A collect of nothing does nothing.
  s.m->GetAllMeVsAndClearCells();
  EXPECT_DOUBLE_EQ(M::score_Mev, mev);

  OnlineFirstLegendary::legendaryOpen = true;
  OnlineFirstLegendary* sci = s.m->legendaryUps;
  for (int i = 0; i < 4; ++i) s.Fire();
  // Both parts are cast to float before the addition, because progress_Rate is a float and must
  // match this rounding. The values are read before the collect, which resets the block.
  const float expected =
      (static_cast<float>(s.block->progress_Mev) + static_cast<float>(s.block->progress_LegendaryBonus_Mev)) * sci->rate_TotalBonus;
  EXPECT_FLOAT_EQ(s.block->progress_Rate, expected);
  EXPECT_DOUBLE_EQ(s.block->progress_LegendaryBonus_Mev, s.block->progress_Mev * static_cast<double>(sci->moreMev_TotalBonus));
  const double before = M::score_Mev;
  const double paid = s.block->progress_Mev + s.block->progress_LegendaryBonus_Mev;
  s.m->GetAllMeVsAndClearCells();
  EXPECT_DOUBLE_EQ(M::score_Mev, before + paid);
  EXPECT_DOUBLE_EQ(M::score_MevPlus, static_cast<double>(expected));
}

TEST(EventBlock, ACellIsTheDrawTimesItsAtomsAndACritMultipliesIt) {
  EventScene s;
  s.Start();
  BlockCells::BlockLvl(10);
  s.block->CalcQuaCellToNextLvl();
  s.m->ChooseNewVisualOption_1();
  s.gun->crit_chance = 0.0f;
  // Queue order matters: the crit roll is drawn before the cell's value. Swapping the two would
  // feed 3 to the crit roll and 100 to the draw.
  Engine::Random::QueueFloat(100.0f);  // the crit roll fails
  Engine::Random::QueueFloat(3.0f);    // the cell's draw
  // With min equal to max the draw is 3 even when nothing is queued, as in the second fill. The
  // first cell is 3 * 22 atoms = 66; the crit is 66 * (2 + 1) = 198, checked from below with a
  // small margin.
  s.block->min = 3.0f;
  s.block->max = 3.0f;
  s.m->Filling_BlockCells(1);
  EXPECT_FLOAT_EQ((*s.block->valueInCell)[0], 66.0f);
  EXPECT_DOUBLE_EQ(s.block->progress_Mev, 66.0);
  EXPECT_EQ(s.block->current_filling, 22);
  // A crit: the value times crit power + 1.
  s.gun->crit_chance = 1.0f;
  s.gun->crit_power = 2.0f;
  s.m->Filling_BlockCells(1);
  EXPECT_TRUE(EnergoGun::critHit);
  EXPECT_GE((*s.block->valueInCell)[1], 3.0f * 22.0f * 3.0f * 0.999f);
}

TEST(EventBlock, TheGroupDisplayDealsWhatIsStillNeeded) {
  EventScene s;
  s.Start();
  BlockCells::BlockLvl(10);
  s.block->CalcQuaCellToNextLvl();
  s.block->current_filling = 5;
  BlockCells::visualOption = 1;
  s.block->FillingCellAfterChangeVisual();
  // 440 - 5 leaves 435 atoms for 20 cells: 21 each with 15 over, so the last 15 cells get 22 and 5
  // * 21 + 15 * 22 = 435.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(BlockCells::atomsInOneCell[static_cast<std::size_t>(i)], i < 5 ? 21 : 22) << i;
  // Ten atoms missing: the dealing stays as it was.
  s.block->current_filling = 430;
  s.block->FillingCellAfterChangeVisual();
  EXPECT_EQ(BlockCells::atomsInOneCell[19], 22);
  // The standard display: one atom a cell.
  BlockCells::visualOption = 0;
  s.block->FillingCellAfterChangeVisual();
  EXPECT_EQ(BlockCells::atomsInOneCell[7], 1);
}

TEST(EventBlock, TheNextBlockRaisesTheLevelAndTheLastLevelStays) {
  EventScene s;
  s.Start();
  // Level 0 needs 20 atoms and the twenty free shots supply exactly that, so no roll can spoil the
  // count.
  for (int i = 0; i < 20; ++i) s.Fire();
  EXPECT_TRUE(s.block->CheckNextBlock());
  // Taken before NextBlock, which pays the block's MeV into the score and raises the range the
  // next cells are drawn from.
  const double mev = s.block->progress_Mev;
  const float min0 = s.block->min;
  s.m->NextBlock();
  EXPECT_EQ(BlockCells::blockLvl, 1);
  EXPECT_DOUBLE_EQ(M::score_Mev, mev);
  EXPECT_EQ(s.block->current_filling, 0);
  EXPECT_EQ(s.block->cell_quaNeedFillToNextLelev, 40);
  EXPECT_GT(s.block->min, min0);
  BlockCells::BlockLvl(171);
  s.block->current_filling = 99;
  s.m->NextBlock();
  EXPECT_EQ(BlockCells::blockLvl, 171);
  EXPECT_EQ(s.block->current_filling, 0);
}

TEST(EventBlock, WithAutoNextTheBlockMovesOnTheMomentItsNeedIsReached) {
  EventScene s;
  s.Start();
  s.m->prestige->autoNextBlock = true;
  for (int i = 0; i < 19; ++i) s.Fire();
  EXPECT_EQ(BlockCells::blockLvl, 0);
  // The twentieth atom triggers the move inside the shot itself: the block is paid, emptied and
  // raised a level without a call to NextBlock from here.
  s.Fire();
  EXPECT_EQ(BlockCells::blockLvl, 1);
  EXPECT_EQ(s.block->allFillingCellsInBlock, 0);
  EXPECT_GT(M::score_Mev, 0.0);
}

TEST(EventManager, AStartCreditsTheSavedBlockAndKeepsItsLevelAndFilling) {
  Record r;
  r.blockLvl = 3;
  r.current_filling = 7;
  r.allFillingBlocks = 7;
  r.progress_Mev = 70.0;
  r.score_Mev = 5.0;
  EventScene s(r.ToJson());
  s.Start();
  // 5 already scored plus 70 from the saved block. The cells come back empty, but the 7 atoms
  // counted towards the next level are kept, so current_filling and allFillingCellsInBlock differ
  // after a start.
  EXPECT_DOUBLE_EQ(M::score_Mev, 75.0);
  EXPECT_EQ(BlockCells::blockLvl, 3);
  EXPECT_EQ(s.block->current_filling, 7);
  EXPECT_EQ(s.block->allFillingCellsInBlock, 0);
  EXPECT_TRUE(BlockCells::emptyCells);
  EXPECT_TRUE(M::eventWork);
  EXPECT_TRUE(s.m->gameObject()->activeSelf());
}

TEST(EventManager, TheLowAntimatterFallBackTakesNothingAndWarnsOnce) {
  EventScene s;
  s.Start();
  s.m->allBulets->DefineBullet(3);  // ten antimatter per atom
  // Exactly the price of one atom: the fill is allowed and leaves zero. Slightly less, 9.9999,
  // switches to bullet 0 and takes no antimatter at all.
  s.hub->mnPr->antimatterScore = 10.0f;
  s.m->Filling_BlockCells(1);
  EXPECT_FLOAT_EQ(s.hub->mnPr->antimatterScore, 0.0f);
  EXPECT_EQ(AllBulletsList::Now().num, 3);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("LohProtonAttention"));
  s.hub->mnPr->antimatterScore = 9.9999f;
  s.m->Filling_BlockCells(1);
  EXPECT_EQ(AllBulletsList::Now().num, 0);
  EXPECT_FLOAT_EQ(s.hub->mnPr->antimatterScore, 9.9999f);
  EXPECT_EQ(s.block->allFillingCellsInBlock, 2);  // the cell is filled anyway
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("LohProtonAttention"));
}

TEST(EventManager, ThePrestigeLosesTheBlockInProgressAndAllMevButNotTheRating) {
  EventScene s;
  s.Start();
  BlockCells::BlockLvl(12);
  // Both scores are set before the shots because firing adds to the block's progress, not to these
  // totals. After the prestige a score of zero shows that the unfinished block was dropped and not
  // paid out.
  M::score_MevPlus = 42.0;
  M::score_Mev = 1000.0;
  for (int i = 0; i < 10; ++i) s.Fire();
  s.m->GetPrestigeMeV();
  EXPECT_EQ(M::score_Mev, 0.0);
  EXPECT_EQ(M::score_MevPlus, 42.0);
  EXPECT_EQ(BlockCells::blockLvl, 0);
  EXPECT_EQ(s.block->allFillingCellsInBlock, 0);
  EXPECT_EQ(s.block->progress_Mev, 0.0);
}

TEST(EventManager, TheUploadThrottleCountsFromTheLastUpload) {
  EventScene s;
  s.Start();
  OnlineFirstLegendary::legendaryOpen = true;
  // Entering the rating is at once; afterwards the throttle needs the own row known.
  for (int i = 0; i < 20; ++i) s.Fire();
  s.m->GetAllMeVsAndClearCells();
  ASSERT_GE(M::score_MevPlus, 0.01);
  EXPECT_TRUE(M::playerInRate);
  PlayerTopEntry own;
  own.rating = 1;
  LeaderBoardPanel::thisPalyer = own;
  DataBaseOnlineFirst::locationOpen = false;
  s.m->timerToSendSerever = 0.0f;
  // Advances the timer by hand, then collects. Three shots are enough to have something to collect
  // even with the free shots gone, since a second miss in a row counts as a hit; an empty collect
  // would do nothing and never reach the upload.
  const auto collectAfter = [&](float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) s.m->timerToSendSerever += 0.02f;
    for (int i = 0; i < 3; ++i) s.Fire();
    s.m->GetAllMeVsAndClearCells();
  };
  collectAfter(10.0f);
  EXPECT_GT(s.m->timerToSendSerever, 9.9f);  // not yet: no upload, the timer runs on
  // The timer was not reset by the refused upload, so 10 + 10.2 passes the 20 seconds.
  collectAfter(10.2f);
  EXPECT_EQ(s.m->timerToSendSerever, 0.0f);  // past 20 s: uploaded and reset
  DataBaseOnlineFirst::locationOpen = true;
  collectAfter(2.1f);
  EXPECT_EQ(s.m->timerToSendSerever, 0.0f);  // the open screen's 2 s
}

TEST(EventManager, ANewEventThrowsTheEventAwayAndTheSaveKeepsNothing) {
  EventScene s;
  s.Start();
  // The block holds 20 cells, so the last five shots are refused; the collect then puts a score in
  // place for the reset to erase.
  for (int i = 0; i < 25; ++i) s.Fire();
  s.m->GetAllMeVsAndClearCells();
  M::score_MevPlus = 3.0;
  s.hub->save->SaveMn();
  // Proves that the running event was really saved, so the empty text after the reset means it was
  // removed.
  EXPECT_NE(s.hub->save->SVM.saveOnlineFirst, "");
  s.m->EndEvent_ResetData();
  EXPECT_FALSE(M::eventWork);
  EXPECT_FALSE(s.m->gameObject()->activeSelf());
  EXPECT_EQ(M::score_Mev, 0.0);
  EXPECT_EQ(M::score_MevPlus, 0.0);
  EXPECT_EQ(s.gun->freeShots_Counter, 0);
  EXPECT_EQ(s.m->SaveData(), "");
  s.hub->save->SaveMn();
  EXPECT_EQ(s.hub->save->SVM.saveOnlineFirst, "");
}

}  // namespace

namespace {

TEST(EventManager, ANewEventInheritsNoBonusOfTheLastOnesBlock) {
  EventScene s;
  s.Start();
  OnlineFirstLegendary::legendaryOpen = true;
  for (int i = 0; i < 5; ++i) s.Fire();
  // Without a bonus in the block the checks below would pass for nothing. StartBlock credits
  // whatever the block still holds, so a leftover bonus would turn up as score in the new event.
  ASSERT_GT(s.block->progress_LegendaryBonus_Mev, 0.0);
  s.m->EndEvent_ResetData();
  s.m->StartBlock();
  EXPECT_EQ(M::score_Mev, 0.0);
  EXPECT_EQ(s.block->progress_LegendaryBonus_Mev, 0.0);
}

}  // namespace
