// The generator's rules: chances of a start, the level from progress, the start price, the
// highest drawings per start, the old-player grant and the making of a card.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "Achive/Achivement.h"
#include "CardScene.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Main_Singlton/EventMaster.h"

namespace {

using G = DataBaseCardGenerator;

// EventMaster's events are static and outlive a test, so whoever adds a Counter has to remove it
// with the same object and method before it goes out of scope.
struct Counter {
  int calls = 0;
  void On() { ++calls; }
};

// Each level's chance is multiplied by the drawings per start and taken out of 100 from the top
// level down; the lower levels share what is left. With two drawings 1, 10 and 20 become 2, 20 and
// 40, leaving 38 for level 0. With ten, level 3 takes 10, level 2 gets only the remaining 90 of
// its 100, and levels 1 and 0 get nothing.
TEST(GeneratorRules, ChancesServeTheHighestLevelsFirst) {
  struct Case {
    int lvl;
    int perStart;
    std::array<float, 4> firstFour;
  };
  const Case cases[] = {
      {0, 1, {69, 20, 10, 1}},
      {0, 2, {38, 40, 20, 2}},
      {0, 10, {0, 0, 90, 10}},
  };
  // One scene serves all the cases, so a chance left over from the case before would show up here.
  CardScene s;
  for (const Case& c : cases) {
    s.cp().generatorLvl = c.lvl;
    s.cp().startGen_Drawing_Cost = c.perStart;
    s.cp().CalcCurrentValueCanceGenerationCard();
    ASSERT_EQ(s.cp().current_Chanse_MakeCard.size(), 15u);
    for (size_t l = 0; l < 4; ++l)
      EXPECT_EQ(s.cp().current_Chanse_MakeCard[l], c.firstFour[l]) << "D=" << c.perStart << " level " << l;
    for (size_t l = 4; l < 15; ++l) EXPECT_EQ(s.cp().current_Chanse_MakeCard[l], 0.0f) << l;
  }
}

// The current progress is what remains above the threshold of the level reached: 34 is past the 10
// of level 1, so 24 remains. Level 29 is the last one; beyond its 3501860 only the remainder
// grows.
TEST(GeneratorRules, LevelFollowsTheProgressAndOnlyARiseIsAnnounced) {
  struct Case {
    float progress;
    int lvl;
    float current;
  };
  const Case cases[] = {
      {0, 0, 0},           {9.5f, 0, 9.5f},          {10, 1, 0},
      {34, 1, 24},         {3501860, 29, 0},         {3506860, 29, 5000},
      {1e12f, 29, 1e12f - 3501860},
  };
  for (const Case& c : cases) {
    // A fresh scene starts each case at level 0, so any level above it is a rise. A jump over many
    // levels, such as 0 to 29, still raises the event once.
    CardScene s;
    Counter rises;
    EventMaster::generatorCardChangeLvl_Event.Add(&rises, &Counter::On);
    s.cp().generatrProgress = c.progress;
    s.cp().Appoint_GeneratorLvl();
    EXPECT_EQ(s.cp().generatorLvl, c.lvl) << c.progress;
    EXPECT_EQ(s.cp().curentGeneratorProgress, c.current) << c.progress;
    EXPECT_EQ(rises.calls, c.lvl > 0 ? 1 : 0) << c.progress;
    EventMaster::generatorCardChangeLvl_Event.Remove(&rises, &Counter::On);
  }

  // A lower level (a loaded cloud copy) is taken silently; the chances follow a rise only.
  CardScene s;
  s.cp().generatrProgress = 100;
  s.cp().Appoint_GeneratorLvl();
  ASSERT_EQ(s.cp().generatorLvl, 3);
  EXPECT_EQ(s.cp().current_Chanse_MakeCard[5], 0.1f);
  // The counter joins after the rise to level 3, so it can only count what the fall to level 1
  // raises.
  Counter rises;
  EventMaster::generatorCardChangeLvl_Event.Add(&rises, &Counter::On);
  s.cp().generatrProgress = 12;
  s.cp().Appoint_GeneratorLvl();
  EXPECT_EQ(s.cp().generatorLvl, 1);
  EXPECT_EQ(rises.calls, 0);
  EventMaster::generatorCardChangeLvl_Event.Remove(&rises, &Counter::On);
}

// A drawing's price starts at 35 and climbs by 4 with each drawing ever put in; a start pays the
// mean of the first and last price times its drawings, divided by the discount. For 100 put in and
// 10 more: (435 + 475) * 10 / 2 = 4550, and 4550 / 1.25 = 3640.
TEST(GeneratorRules, StartPriceGrowsWithAllDrawingsEverPutIn) {
  struct Case {
    int total;
    int perStart;
    float discount;
    float price;
  };
  const Case cases[] = {
      {0, 1, 1, 37}, {0, 3, 1, 123}, {3, 1, 1, 49}, {0, 1, 2, 18.5f}, {100, 10, 1.25f, 3640},
  };
  CardScene s;
  for (const Case& c : cases) {
    s.cp().startGen_TotalVal = c.total;
    s.cp().startGen_Drawing_Cost = c.perStart;
    s.cp().discount_StartGenAntimater = c.discount;
    s.cp().CalcCost_StartGen();
    EXPECT_EQ(s.cp().startGen_Antim_Cost, c.price) << c.total << "/" << c.perStart;
  }
}

// The maximum is the cards' bonus plus a base of 2 plus the legend's level counted from one: 3 + 2
// + 3 = 8 with the legend at level 2.
TEST(GeneratorRules, HighestDrawingsPerStartFromCardsAndTheLegend) {
  CardScene s;
  s.cards->iteration_CardGenerator_9 = 3;
  s.lab->legendaryScientists[4]->levelNow = 2;
  s.cp().MaxIterationOnOneTime();
  EXPECT_EQ(s.cp().max_Drawing_Cost, 3 + 2 + 3);

  // The choice is put at the old maximum of 8, so that the drop to 5 has to pull it down and both
  // chances and price must be worked out again.
  s.cp().startGen_Drawing_Cost = 8;
  s.cp().CalcCurrentValueCanceGenerationCard();
  // The card leaves its slot: the maximum drops and D with it, chances and price for 5.
  s.cards->iteration_CardGenerator_9 = 0;
  s.cp().MaxIterationOnOneTime();
  EXPECT_EQ(s.cp().max_Drawing_Cost, 5);
  EXPECT_EQ(s.cp().startGen_Drawing_Cost, 5);
  EXPECT_EQ(s.cp().current_Chanse_MakeCard[3], 5.0f);
  EXPECT_EQ(s.cp().current_Chanse_MakeCard[2], 50.0f);
  EXPECT_EQ(s.cp().startGen_Antim_Cost, (35.0f + 55.0f) * 5 * 0.5f);

  // Without a hired legend only the cards count.
  s.lab->legendaryScientists[4]->levelNow = -1;
  s.cp().MaxIterationOnOneTime();
  EXPECT_EQ(s.cp().max_Drawing_Cost, 2);
}

// One step is paid per five atom levels, rounded down, and nothing up to level 10. The drawings
// per step depend on the highest atom: 25 and 26 both make five steps, but pay 5 and 8 each, so 25
// and 40. Steps already paid, or drawings already put into starts, rule the grant out.
TEST(GeneratorRules, OldSavesGetTheirDrawingsOnce) {
  struct Case {
    int maxAtom;
    int paidSteps;
    int putIntoStarts;
    float drawings;
    int stepsAfter;
  };
  const Case cases[] = {
      {100, 0, 0, 320, 20}, {10, 0, 0, 0, 0},    {11, 0, 0, 10, 2},   {25, 0, 0, 25, 5},
      {26, 0, 0, 40, 5},    {251, 0, 0, 2500, 50}, {100, 3, 0, 0, 3}, {100, 0, 5, 0, 0},
  };
  for (const Case& c : cases) {
    CardScene s;
    s.mn->maxAtomsLVL = c.maxAtom;
    s.cp().drawingGets_lvl = c.paidSteps;
    s.cp().startGen_TotalVal = c.putIntoStarts;
    s.cp().GivePointOldPlayers();
    EXPECT_EQ(s.cp().allCardDrawing, c.drawings) << c.maxAtom;
    EXPECT_EQ(s.cp().drawingGets_lvl, c.stepsAfter) << c.maxAtom;
    // The second call must add nothing, whether the first one paid or refused.
    s.cp().GivePointOldPlayers();
    EXPECT_EQ(s.cp().allCardDrawing, c.drawings) << "twice " << c.maxAtom;
  }
}

// The roll is compared with the running sums 69, 89, 99 and 100, and a sum belongs to the next
// level: 69 gives level 1. A roll of exactly 100 lies past them all and falls back to level 0.
TEST(GeneratorRules, CardLevelRollWalksTheChances) {
  struct Case {
    float roll;
    int lvl;
  };
  CardScene s;
  s.cp().CalcCurrentValueCanceGenerationCard();  // level 0, D = 1: 69, 20, 10, 1
  for (Case c : {Case{0, 0}, Case{68.99f, 0}, Case{69, 1}, Case{98.5f, 2}, Case{99.5f, 3}, Case{100, 0}}) {
    Engine::Random::QueueFloat(c.roll);
    EXPECT_EQ(s.cp().DefineCardLevel(), c.lvl) << c.roll;
  }
}

// 0.125, 0.375 and 0.625 are exact in binary and so are true ties. 0.135f lies just above its tie
// and goes up, 2.675f just below and goes down. 1e20f is beyond a 64-bit integer and must come
// back unchanged.
TEST(GeneratorRules, ValuesRoundToCentsWithTiesToEven) {
  struct Case {
    float in;
    float out;
  };
  for (Case c : {Case{0.125f, 0.12f}, Case{0.375f, 0.38f}, Case{0.625f, 0.62f}, Case{0.135f, 0.14f},
                 Case{2.675f, 2.67f}, Case{0.004f, 0.0f}, Case{1234.5678f, 1234.57f}, Case{1e20f, 1e20f}})
    EXPECT_EQ(CardProgress::RoundValue(c.in), c.out) << c.in;
}

TEST(GeneratorRules, CardsCarryDistinctOfferedKindsWithinTheirRanges) {
  CardScene s;
  s.cp().StartBlock();
  std::set<float> kind0AtLvl3, kind25AtLvl14;
  for (int round = 0; round < 300; ++round) {
    const int lvl = round % G::maxLvl_energo_Card;
    // The pending card is reused, and values left from the round before would be counted among
    // this round's kinds.
    s.pending().DestroyCard();
    s.cp().DefineBonusesAndValue(lvl);
    EnergoCard& card = s.pending();
    ASSERT_EQ(card.cardLvl, lvl);
    ASSERT_EQ(card.bonusQuanity, G::bonusQuanityInCard[static_cast<size_t>(lvl)]);
    int carried = 0;
    for (int kind = 0; kind < G::quaDifferentBonuses; ++kind) {
      const float v = card.ValueOf(kind);
      if (v == 0) continue;
      ++carried;
      const auto& range = G::bonusValue[static_cast<size_t>(kind)][static_cast<size_t>(lvl)];
      // An upper bound of zero marks a kind that this card level does not offer.
      ASSERT_NE(range[1], 0.0) << "kind " << kind << " not offered at " << lvl;
      if (G::IsWholeKind(kind)) {
        EXPECT_EQ(v, std::trunc(v));
        EXPECT_GE(v, static_cast<float>(range[0]));
        // The maximum itself is never drawn, unless both bounds are equal.
        if (range[0] < range[1]) {
          EXPECT_LT(v, static_cast<float>(range[1])) << "kind " << kind;
        }
      } else {
        // The value was rounded after the draw, so the bounds are rounded too; otherwise a value
        // rounded at the edge could fall just outside the raw range.
        EXPECT_GE(v, CardProgress::RoundValue(static_cast<float>(range[0]))) << "kind " << kind;
        EXPECT_LE(v, CardProgress::RoundValue(static_cast<float>(range[1]))) << "kind " << kind;
        EXPECT_EQ(v, CardProgress::RoundValue(v)) << "kind " << kind;
      }
      if (lvl == 3 && kind == 0) kind0AtLvl3.insert(v);
      if (lvl == 14 && kind == 25) kind25AtLvl14.insert(v);
    }
    // This is also the check for distinct kinds: a kind drawn twice would fill one entry only and
    // leave the count short.
    EXPECT_EQ(carried, card.bonusQuanity) << "level " << lvl;
  }
  // Without these two checks an empty set would let the loops below pass with nothing tested.
  ASSERT_FALSE(kind0AtLvl3.empty());
  ASSERT_FALSE(kind25AtLvl14.empty());
  for (float v : kind0AtLvl3) EXPECT_TRUE(v == 8 || v == 9) << v;
  for (float v : kind25AtLvl14) EXPECT_TRUE(v >= 12 && v <= 14) << v;
}

TEST(GeneratorRules, AFinishedGenerationMakesAndCountsACard) {
  CardScene s;
  s.cp().StartBlock();
  Engine::Random::QueueFloat(99.5f);  // level 3 at generator level 0
  s.cp().GenerationCard();
  EXPECT_EQ(s.pending().cardLvl, 3);
  EXPECT_EQ(s.pending().bonusQuanity, 2);
  EXPECT_EQ(s.cp().totalCreatedCards, 1);

  // The unrolled form counts nothing; a level beyond the table is read as the top level.
  s.pending().DestroyCard();
  // Level 20 is past the last index, 14, and has to be cut to it before the tables are read.
  s.cp().GenerationCard(20);
  EXPECT_EQ(s.pending().cardLvl, 14);
  EXPECT_EQ(s.pending().bonusQuanity, 5);
  EXPECT_EQ(s.cp().totalCreatedCards, 1);
}

}  // namespace
