// The circle box: the deal, the shuffle, the pick and its payout, the take, and the hand-over
// from the medal award panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Ads/RewBlocks/AntimaterBonus.h"
#include "Ads/RewBlocks/CreateTimeBonus.h"
#include "Ads/RewBlocks/DoubleEnergyProfit.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/GoldTranzistorPanel.h"
#include "Engine/Core/Random.h"
#include "Main_Singlton/InfoTexts.h"
#include "Math-Text-UI/TXTForm.h"
#include "MedalScene.h"
#include "Sciens/AI/AI.h"

namespace {

using MedalTest::MedalScene;
using MedalTest::Options;
using Kind = SredingerBonus::Kind;

// Adds to the medal scene a counter of circle events and helpers that walk a box through its
// stages: open, shuffle, pick, reveal. The stages depend on each other, since a pick is ignored
// before the shuffle has ended and a take before the reveal has.
struct BoxScene : MedalScene {
  int circleEvents = 0;

  explicit BoxScene(Options o = {}) : MedalScene(o) {
    EventMaster::cyrcleChange_Event.Add(this, &BoxScene::OnCircle);
  }
  // The event is static and outlives the scene; a handler left on it would point to a destroyed
  // object.
  ~BoxScene() { EventMaster::cyrcleChange_Event.Remove(this, &BoxScene::OnCircle); }
  void OnCircle() { ++circleEvents; }

  SredingerBonus& Card(int i) const { return *Box().all_bonusObj[static_cast<size_t>(i)]; }
  // Gives the position of the card that carries a kind now, or -1. The shuffle may move the
  // rewards, so a position found before it must be looked up again afterwards.
  int CardOf(int kind) const {
    for (int i = 0; i < SredingerPanel::quaSlotts; ++i)
      if (Card(i).bonusNum == kind) return i;
    return -1;
  }
  // Real time in frames of 10 ms, so every wait of the routines ends on time.
  void Run(double seconds) {
    // Rounding matters because a product such as 0.29 * 100 comes out just under 29 in double;
    // cutting it would lose a frame and leave a routine unfinished.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 100.0)); ++i) Step(0.01);
  }
  // Opens the box at a highest level, with the rates the cards are drawn from.
  void OpenAt(int maxLevel) {
    // Level and rates go in before the panel opens, as the card values are worked out from them
    // while it opens.
    mn->maxAtomsLVL = maxLevel;
    mn->antimatterSpeed = 2.5f;
    mn->knowledgeSpeed = 4.0f;
    mn->totalNeitrinoBonus = 1.5f;
    ocp->OpenSredingerPanel();
  }
  void Shuffle() {
    Box().StartChange();
    // Long enough for the whole shuffle, after which canTake is set.
    Run(3.5);
  }
  void PickAndReveal(int card) {
    Box().PressBonusSlot(card);
    Run(2.1);
  }
  // Sorting drops the positions, so two results are equal exactly when the same kinds carry the
  // same values, wherever the cards lie.
  std::vector<std::pair<int, double>> Contents() const {
    std::vector<std::pair<int, double>> v;
    for (int i = 0; i < SredingerPanel::quaSlotts; ++i) v.emplace_back(Card(i).bonusNum, Card(i).bonusValue);
    std::sort(v.begin(), v.end());
    return v;
  }
};

// ---- the deal --------------------------------------------------------------------------------

TEST(CircleBoxDeal, EveryKindOnceEachValueInItsRange) {
  // Both ends are allowed values, and the table is indexed by kind. Antimatter, for instance, runs
  // from 2.5 * 16000 = 40000 to 2.5 * 21999 = 54997.5. A whole value must also have no fraction,
  // since those rewards are counts.
  struct Range {
    double lo, hi;
    bool whole;
  };
  // At level 500 (circle 5), antimatter 2.5/s, knowledge 4/s, neutrino bonus 1.5.
  const Range ranges[SredingerBonus::kindCount] = {
      {2.5 * 16000, 2.5 * 21999, false}, {1250, 2499, true}, {5, 7, true},
      {40 * 1.5 * 9000, 60 * 1.5 * 9000, false}, {4 * 1800, 4 * 3600, false}, {7, 11, true},
      {1800, 1800, true}, {2, 4, true}, {6, 11, true},
  };
  std::set<std::vector<std::pair<int, double>>> boxes;
  for (std::uint32_t seed : {1u, 7u, 42u, 1234u}) {
    BoxScene s;
    // Seeding comes after the scene is built, so numbers drawn during the build cannot shift the
    // deal.
    Engine::Random::InitState(seed);
    s.OpenAt(500);
    ASSERT_TRUE(s.Shown(s.ocp->sredingerPanel));
    std::set<int> kinds;
    for (int i = 0; i < SredingerPanel::quaSlotts; ++i) {
      const SredingerBonus& c = s.Card(i);
      EXPECT_EQ(c.serialNumber, i);
      // A fatal check, because the kind is used as an index into ranges and the sprites just
      // below.
      ASSERT_TRUE(c.bonusNum >= 0 && c.bonusNum < SredingerBonus::kindCount);
      kinds.insert(c.bonusNum);
      const Range& r = ranges[c.bonusNum];
      EXPECT_GE(c.bonusValue, r.lo) << "kind " << c.bonusNum;
      EXPECT_LE(c.bonusValue, r.hi) << "kind " << c.bonusNum;
      if (r.whole) {
        EXPECT_EQ(c.bonusValue, std::floor(c.bonusValue)) << "kind " << c.bonusNum;
      }
      // The panel keeps kinds and values by position, and the cards must agree with those arrays.
      EXPECT_EQ(c.bonusNum, s.Box().numBonuses[static_cast<size_t>(i)]);
      EXPECT_EQ(c.bonusValue, s.Box().value_Bonuses[static_cast<size_t>(i)]);
      EXPECT_EQ(c.bonusImage->sprite, s.Box().allBonusSprites[static_cast<size_t>(c.bonusNum)]);
      // Face up, nothing over it, before the shuffle.
      EXPECT_FALSE(s.Shown(c.closedCardObj) || s.Shown(c.shineObj) || s.Shown(c.halfColor) || s.Shown(c.choseObj));
    }
    // Nine different kinds on nine cards means that none is missing and none is dealt twice.
    EXPECT_EQ(kinds.size(), 9u);
    EXPECT_TRUE(s.Box().allBonusNums.empty());
    // The boost card reads as a duration, the others as numbers.
    const SredingerBonus& boost = s.Card(s.CardOf(Kind::boosts));
    std::string time;
    TXTForm::FormatToStringTime3(time, 1800.0);
    EXPECT_EQ(boost.bonusTxt->text, time);
    EXPECT_TRUE(s.Shown(s.Box().startChangeBttn));
    EXPECT_FALSE(s.Shown(s.Box().getBonusBttn) || s.Shown(s.Box().chooseAnyStotObj));
    EXPECT_FALSE(s.Box().canTake);
    // The boost card is fixed at 1800, so a difference between boxes has to come from the order of
    // kinds or the other amounts, which are sorted into the key here.
    boxes.insert(s.Contents());
  }
  // The deal and the amounts change from box to box.
  EXPECT_EQ(boxes.size(), 4u);
}

TEST(CircleBoxDeal, ValuesAreWorkedOutInSinglePrecision) {
  struct Case {
    int kind;
    // Puts the next random result in place, as an int or a float to match the draw that the kind
    // makes. Boosts draw nothing, so their entry queues nothing.
    std::function<void()> queue;
    double expected;
  };
  // The expected values repeat the float arithmetic, since the comparison is exact. For neutrinos
  // the bracket is multiplied first, 1.5 * 9000 = 13500, and then by 47.3; another order could
  // round differently.
  const Case cases[] = {
      {Kind::antimatter, [] { Engine::Random::QueueInt(16001); }, static_cast<double>(2.5f * 16001.0f)},
      {Kind::neutrinos, [] { Engine::Random::QueueFloat(47.3f); },
       static_cast<double>(47.3f * (1.5f * static_cast<float>(4 * 2250)))},
      {Kind::knowledge, [] { Engine::Random::QueueFloat(1999.7f); }, static_cast<double>(4.0f * 1999.7f)},
      {Kind::quants, [] { Engine::Random::QueueInt(11); }, 11.0},
      {Kind::boosts, [] {}, 1800.0},
  };
  BoxScene s;
  // Opening comes before any number is queued, because the deal draws numbers of its own and would
  // use them up.
  s.OpenAt(500);
  // A damaged highest level counts as the top one for the neutrinos' circle factor.
  s.mn->maxAtomsLVL = 580;
  for (const Case& c : cases) {
    c.queue();
    s.Box().Calc_BonusValue(3, c.kind);
    EXPECT_EQ(s.Box().value_Bonuses[3], c.expected) << "kind " << c.kind;
  }
  // A leftover number would be handed to whatever draws next.
  Engine::Random::ClearQueue();
  // Out-of-range positions and kinds write nothing.
  s.Box().value_Bonuses[0] = 5.0;
  s.Box().Calc_BonusValue(9, Kind::quants);
  s.Box().Calc_BonusValue(-1, Kind::quants);
  // Position 0 exists but kind 9 does not: the slot ends at 0 instead of the 5 put in above. The
  // positions 9 and -1 before it must not make the array grow.
  s.Box().Calc_BonusValue(0, 9);
  EXPECT_EQ(s.Box().value_Bonuses[0], 0.0);
  EXPECT_EQ(s.Box().value_Bonuses.size(), 9u);
}

TEST(CircleBoxDeal, OpeningRaisesTheCreationLevelToTheCirclesFirstLevel) {
  struct Case {
    int maxLevel, creation, expected;
  };
  // The first level of a circle is the whole quotient by 118 times 118: 250 gives 2 * 118 = 236. A
  // creation level of 10 is raised to that, 240 is already above it and stays, and 117 lies in the
  // circle that starts at 0.
  const Case cases[] = {{250, 10, 236}, {250, 236, 236}, {250, 240, 240}, {117, 0, 0}};
  for (const Case& c : cases) {
    BoxScene s;
    s.mn->atomLvlNow = c.creation;
    s.OpenAt(c.maxLevel);
    EXPECT_EQ(s.mn->atomLvlNow, c.expected) << c.maxLevel << " " << c.creation;
    EXPECT_EQ(s.mn->maxAtomsLVL, c.maxLevel);
  }
}

// ---- shuffle, pick, reveal, take ---------------------------------------------------------------

TEST(CircleBoxPlay, ShuffleKeepsTheCardsThenOnePickPaysAndTheTakeCountsTheBox) {
  BoxScene s;
  Engine::Random::InitState(99);
  DataBase::mainscene = true;
  // OpenAt opens the panel directly and not through the award check, so the field is paused by
  // hand. Without this, finding it running after the take would prove nothing.
  s.manag->CloseMianScene();
  s.OpenAt(300);
  const auto dealt = s.Contents();
  SredingerPanel& box = s.Box();
  const int quants = s.mn->quant;

  // Nothing can be picked face up or while shuffling.
  box.PressBonusSlot(s.CardOf(Kind::quants));
  box.StartChange();
  EXPECT_FALSE(s.Shown(box.startChangeBttn));
  // This second and the 2.5 s below add up to the 3.5 s a shuffle is given. The second StartChange
  // between them must not start it over, or the cards would not be ready in time.
  s.Run(1.0);
  box.PressBonusSlot(0);
  box.StartChange();
  s.Run(2.5);
  EXPECT_EQ(s.mn->quant, quants);

  // Pickable: all face down, the hint up, the same nine rewards on the cards.
  EXPECT_TRUE(box.canTake);
  EXPECT_TRUE(s.Shown(box.chooseAnyStotObj));
  for (int i = 0; i < 9; ++i) {
    EXPECT_TRUE(s.Shown(s.Card(i).closedCardObj)) << i;
    EXPECT_FALSE(s.Shown(s.Card(i).shineObj)) << i;
  }
  EXPECT_EQ(s.Contents(), dealt);

  const int pick = s.CardOf(Kind::quants);
  // Quants are counted in whole numbers, so the card pays the whole part of its value.
  const int paid = static_cast<int>(s.Card(pick).bonusValue);
  box.PressBonusSlot(pick);
  EXPECT_EQ(SredingerPanel::choosingSLot, pick);
  // The reward is paid at the press itself; the reveal and the take that follow pay nothing.
  EXPECT_EQ(s.mn->quant, quants + paid);
  EXPECT_FALSE(box.canTake);
  EXPECT_FALSE(s.Shown(box.chooseAnyStotObj));
  EXPECT_TRUE(s.Shown(s.Card(pick).choseObj));
  EXPECT_FALSE(s.Shown(s.Card(pick).closedCardObj));
  // A second press, on any card, pays nothing; the take button waits for the reveal.
  box.PressBonusSlot(pick);
  // The remainder wraps round, so a pick of 8 is followed by card 0.
  box.PressBonusSlot((pick + 1) % 9);
  // Before the reveal has ended the take is ignored, which the unchanged box count below shows.
  box.GetBonus();
  EXPECT_EQ(s.mn->quant, quants + paid);
  EXPECT_EQ(SredingerPanel::allsredingerBox, 0);

  s.Run(2.1);
  for (int i = 0; i < 9; ++i) {
    EXPECT_FALSE(s.Shown(s.Card(i).closedCardObj)) << i;
    // After the reveal the cards not chosen are dimmed, and the chosen one stays clear.
    EXPECT_EQ(s.Shown(s.Card(i).halfColor), i != pick) << i;
  }
  EXPECT_TRUE(s.Shown(box.getBonusBttn));

  // Goes through the button itself, so its link to the panel is tested along with the take.
  box.getBonusBttn->GetComponent<Engine::Button>()->Press();
  EXPECT_EQ(SredingerPanel::allsredingerBox, 1);
  EXPECT_EQ(s.circleEvents, 1);
  EXPECT_FALSE(s.Shown(s.ocp->sredingerPanel));
  EXPECT_FALSE(s.ocp->infoPanelOpen);
  EXPECT_TRUE(DataBase::mainscene);
  // The marks are cleared at the take, ready for the next deal.
  EXPECT_FALSE(s.Shown(s.Card(pick).choseObj));
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(s.Shown(s.Card(i).halfColor)) << i;
  // A stale take counts nothing more.
  box.GetBonus();
  EXPECT_EQ(SredingerPanel::allsredingerBox, 1);
  EXPECT_EQ(s.circleEvents, 1);
  EXPECT_EQ(s.mn->quant, quants + paid);
}

TEST(CircleBoxPlay, EachCardPaysItsRewardThroughItsOwner) {
  struct Case {
    int kind;
    std::function<double(BoxScene&)> read;
  };
  // Boosts are absent because they pay into three timers instead of one total; the next test
  // covers them.
  const Case cases[] = {
      {Kind::antimatter, [](BoxScene& s) { return static_cast<double>(s.mn->antimatterScore); }},
      {Kind::autoMerge, [](BoxScene& s) { return static_cast<double>(s.mn->autoMerging); }},
      {Kind::technoPoints, [](BoxScene& s) { return static_cast<double>(s.hub->computerLinePr->MainTechoPoints); }},
      {Kind::neutrinos, [](BoxScene& s) { return static_cast<double>(s.mn->prestigeScore); }},
      {Kind::knowledge, [](BoxScene& s) { return static_cast<double>(s.mn->knowledge); }},
      {Kind::quants, [](BoxScene& s) { return static_cast<double>(s.mn->quant); }},
      {Kind::goldTickets, [](BoxScene&) { return static_cast<double>(GoldTranzistorPanel::goldBilet); }},
      {Kind::neurons, [](BoxScene&) { return static_cast<double>(AI::neironReady); }},
  };
  for (const Case& c : cases) {
    BoxScene s;
    s.OpenAt(500);
    s.Shuffle();
    const int card = s.CardOf(c.kind);
    // CardOf gives -1 for a kind that is not found, which must not reach Card as an index.
    ASSERT_GE(card, 0);
    const double value = s.Card(card).bonusValue;
    const double before = c.read(s);
    // The quants expected after the pick: raised by the card's value when the quant card itself is
    // chosen, unchanged for any other kind. This catches a card that also pays quants.
    const int others = s.mn->quant + (c.kind == Kind::quants ? static_cast<int>(value) : 0);
    // Read at the pick: the field's own income runs on during the reveal.
    s.Box().PressBonusSlot(card);
    // Float resources take the card's value in single precision, counts its whole part.
    const bool whole = c.kind != Kind::antimatter && c.kind != Kind::neutrinos && c.kind != Kind::knowledge;
    // The sum is made in float, as the score itself is; adding in double could differ in the last
    // digits and fail the exact comparison.
    const double expected = whole ? before + std::floor(value)
                                  : static_cast<double>(static_cast<float>(before) + static_cast<float>(value));
    EXPECT_EQ(c.read(s), expected) << "kind " << c.kind;
    // No other card paid.
    EXPECT_EQ(s.mn->quant, others) << "kind " << c.kind;
    s.Run(2.1);
    EXPECT_TRUE(s.Shown(s.Box().getBonusBttn)) << "kind " << c.kind;
    if (c.kind == Kind::autoMerge) {
      std::string label;
      TXTForm::FormStr(label, static_cast<double>(s.mn->autoMerging));
      EXPECT_EQ(s.hub->infoTxt->autoMergingTxt->text, label);
    }
  }
}

TEST(CircleBoxPlay, TheBoostCardAddsHalfAnHourToEachBoostAndARunningOneKeepsRunning) {
  BoxScene s;
  Save& save = *s.hub->save;
  save.doubleEnergyProfit->RewardBonus();
  ASSERT_TRUE(save.doubleEnergyProfit->timerWork);
  s.OpenAt(300);
  s.Shuffle();
  // Read after the shuffle, since the boost already running loses seconds during those 3.5 s.
  const int energyBefore = save.doubleEnergyProfit->timeLeft;
  ASSERT_GT(energyBefore, 0);
  s.Box().PressBonusSlot(s.CardOf(Kind::boosts));
  EXPECT_EQ(save.doubleEnergyProfit->timeLeft, energyBefore + 1800);
  EXPECT_EQ(save.createTimeBonus->timeLeft, 1800);
  EXPECT_EQ(save.antimaterBonus->timeLeft, 1800);
  s.Run(2.1);
  for (RewardBlocks* b : std::initializer_list<RewardBlocks*>{save.doubleEnergyProfit, save.createTimeBonus,
                                                              save.antimaterBonus})
    EXPECT_TRUE(b->timerWork);
  // One countdown each: the running boost counts down at the same pace as the new ones.
  EXPECT_EQ(save.doubleEnergyProfit->timeLeft - save.antimaterBonus->timeLeft, energyBefore);
  // The energy boost was granted twice, yet its factor stays at 2: a further grant adds time, not
  // strength.
  EXPECT_EQ(s.mn->energyProfit_rwrdBonus, 2);
  EXPECT_EQ(s.mn->antimaterProfit_rwrdBonus, 2);
  EXPECT_EQ(s.mn->creationTime_rwrdBonus, 5);
}

TEST(CircleBoxPlay, ABoxClosedMidWayOpensFreshAndFaceUp) {
  BoxScene s;
  s.OpenAt(300);
  s.Shuffle();
  // The box must be ready for a pick when it is closed; otherwise the reopened one would have no
  // old state to clear.
  ASSERT_TRUE(s.Box().canTake);
  s.ocp->CloseSredingerPanel();
  s.ocp->OpenSredingerPanel();
  SredingerPanel& box = s.Box();
  EXPECT_FALSE(box.canTake);
  EXPECT_TRUE(s.Shown(box.startChangeBttn));
  EXPECT_FALSE(s.Shown(box.chooseAnyStotObj));
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(s.Shown(s.Card(i).closedCardObj)) << i;
  const int quants = s.mn->quant;
  box.PressBonusSlot(s.CardOf(Kind::quants));
  EXPECT_EQ(s.mn->quant, quants);
  // It plays through as a new box.
  s.Shuffle();
  s.PickAndReveal(0);
  box.GetBonus();
  EXPECT_EQ(SredingerPanel::allsredingerBox, 1);
}

// ---- the hand-over from the medals -----------------------------------------------------------------

TEST(CircleBoxHandOver, TheFirstMedalsCloseOpensTheBoxAndItsTakeEndsTheCircle) {
  BoxScene s;
  s.Reach(118);
  ASSERT_TRUE(s.Shown(s.ocp->medalPanel));
  EXPECT_FALSE(s.Shown(s.ocp->sredingerPanel));
  s.Award().GetMedal();
  ASSERT_TRUE(s.Shown(s.ocp->sredingerPanel));
  EXPECT_FALSE(DataBase::mainscene);
  EXPECT_TRUE(s.Shown(s.Box().startChangeBttn));
  // Opening the box raised the creation level to the first level of the new circle.
  EXPECT_EQ(s.mn->atomLvlNow, 118);
  s.Shuffle();
  s.PickAndReveal(4);
  s.Box().GetBonus();
  EXPECT_EQ(SredingerPanel::allsredingerBox, 1);
  EXPECT_TRUE(DataBase::mainscene);
  EXPECT_FALSE(s.ocp->infoPanelOpen);
  // The circle is done: the next levels of it offer nothing, the next circle a box again.
  s.Reach(200);
  EXPECT_FALSE(s.Shown(s.ocp->sredingerPanel));
  // The second medal would be due at 236 and go before the box, so it is marked as received, with
  // flag and count in step. The box then follows from 236 / 118 = 2 circles against one box taken.
  s.data->medal_received[1] = true;
  s.data->allOpenMedals = 2;
  s.Reach(236);
  EXPECT_TRUE(s.Shown(s.ocp->sredingerPanel));
}

TEST(CircleBoxHandOver, BoxesOfCirclesReachedBeforeALoadCountAsTaken) {
  {
    BoxScene first;
    first.mn->maxAtomsLVL = 300;
    first.hub->save->SaveMn();
  }
  BoxScene s(Options{.keepStore = true});
  // The count is worked out from the saved level, 300 / 118 = 2, although no box was opened in the
  // first scene.
  EXPECT_EQ(SredingerPanel::allsredingerBox, 2);
  // The start-up check offers the missed medal, not a box of a circle already reached.
  EXPECT_TRUE(s.Shown(s.ocp->medalPanel));
  EXPECT_FALSE(s.Shown(s.ocp->sredingerPanel));
  // Closes the panel without taking the medal; both medals due by level 300 are then marked by
  // hand, so that just the box rule is left to decide.
  s.ocp->ClosePanel(s.ocp->medalPanel);
  s.data->medal_received[0] = s.data->medal_received[1] = true;
  s.data->allOpenMedals = 2;
  s.Reach(300);
  EXPECT_FALSE(s.Shown(s.ocp->sredingerPanel));
}

}  // namespace
