// The rating list: filling the cells by request kind, the paging bounds and offers, the local
// re-sort, the prize of a place, names as typed, the drag watch and the two layout components.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/Screen.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "OnlineControl/GetPrizeForEvent/PrizeForPlace.h"
#include "OnlineControl/GetPrizeForEvent/ScrollComand.h"
#include "OnlineControl/RateWigthController.h"
#include "OnlineControl/Rate_Height_Controller.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "RatingListFixture.h"

namespace {

using namespace RatingListTest;
using Auth = AuthentificoationForOnline;

TEST(RatingList, RowsAroundThePlayerFillTheCellsAndFindTheOwnRow) {
  RatingScene s;
  Auth::player_ServerId = 5;
  // A longer list first, so the hidden cells are seen to keep its texts.
  s.Show(Rows(10, 1, 500), 1);
  // Places 31 to 36. The own row at index 3 fits by place, but its 700 points break the falling
  // scores, so the check below also shows that rows appear in the order given.
  std::vector<PlayerTopEntry> rows = Rows(6, 31, 500);
  rows[3] = Row(5, "Me", 700.0, 34, 500);
  s.Show(rows, 0);

  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(s.Shown(i)) << i;
    EXPECT_EQ(s.Rank(i), std::to_string(31 + i));
    EXPECT_EQ(s.Marked(i), i == 3) << i;
  }
  EXPECT_EQ(s.Name(3), "Me");
  // The first list had ten rows from place 1, so cells 6 to 9 still read 7 to 10.
  for (int i = 6; i < 10; ++i) {
    EXPECT_FALSE(s.Shown(i)) << i;
    EXPECT_EQ(s.Rank(i), std::to_string(1 + i)) << "a hidden cell keeps its old texts";
  }
  ASSERT_TRUE(LeaderBoardPanel::thisPalyer.has_value());
  EXPECT_EQ(LeaderBoardPanel::thisPalyer->user.id, 5);
  EXPECT_EQ(LeaderBoardPanel::thisPalyer->rating, 34);
  EXPECT_EQ(LeaderBoardPanel::userRating, 34);
  EXPECT_EQ(LeaderBoardPanel::maxRate, 31);
  // The last of the six rows is at place 36, which gives 35.
  EXPECT_EQ(LeaderBoardPanel::minRate, 35) << "the last row's place - 1";
  EXPECT_EQ(s.total->text, "500");
  // Places from 6 on are paid by percentage: 34 * 100 / 500 = 6.8, in the bucket above 5 and up to
  // 10 percent, worth 50 and 35.
  EXPECT_EQ(s.cells[3]->quantPrize_TextVal->text, "50") << "34 of 500 is 6.8 %";
  EXPECT_EQ(s.cells[3]->pointsPrize_TextVal->text, "35");
  EXPECT_EQ(s.cells[3]->leaderPercent_TextVal->text.back(), '%');
  EXPECT_FLOAT_EQ(s.Position(), 1.0f) << "own row at index 3: the top";
  EXPECT_TRUE(s.board->CheckCurentList_ForPLayer());
}

TEST(RatingList, TheOwnRowFarDownIsScrolledToUnlessThePlayerScrolls) {
  RatingScene s;
  Auth::player_ServerId = 5;
  std::vector<PlayerTopEntry> rows = Rows(10, 1, 100);
  // Only the id decides which row is the player's own; the name here stays "P9".
  rows[9].user.id = 5;
  s.Show(rows, 0);
  // Row 9 sits 9 rows below the top of a content 10 rows high.
  EXPECT_NEAR(s.Position(), 1.0f - 9.0f / 10.0f, 1e-4f);

  // 109 is the id Rows gave this row, so exactly one row carries the player's id again.
  rows[9].user.id = 109;
  rows[8].user.id = 5;
  s.scroll->SetVerticalNormalizedPosition(0.5f);
  // The flag is static and is cleared again below, so that the same rows can be shown once more
  // and this time scroll to 1 - 8/10.
  ScrollComand::userIsScrolling = true;
  s.Show(rows, 0);
  EXPECT_NEAR(s.Position(), 0.5f, 1e-4f) << "the list stays under the finger";
  EXPECT_EQ(LeaderBoardPanel::userRating, 9) << "the own row is still found";
  ScrollComand::userIsScrolling = false;
  s.Show(rows, 0);
  EXPECT_NEAR(s.Position(), 1.0f - 8.0f / 10.0f, 1e-4f);
}

TEST(RatingList, EachRequestKindScrollsItsWay) {
  struct Case {
    int kind;
    float expected;
  };
  // Kinds 1 and 2 go to the top and kind 3 to the bottom. Kind 7 stands for any other value and
  // leaves the list at the 0.4 set beforehand.
  for (const Case c : {Case{1, 1.0f}, Case{2, 1.0f}, Case{3, 0.0f}, Case{7, 0.4f}}) {
    SCOPED_TRACE(c.kind);
    RatingScene s;
    s.scroll->SetVerticalNormalizedPosition(0.4f);
    s.Show(Rows(10, 41, 100), c.kind);
    EXPECT_NEAR(s.Position(), c.expected, 1e-4f);
    EXPECT_EQ(s.board->lastRequestKind, c.kind);
    EXPECT_EQ(LeaderBoardPanel::maxRate, 41);
    // Ten rows from place 41 end at 50, so the lower bound is 49 whatever the kind.
    EXPECT_EQ(LeaderBoardPanel::minRate, 49);
    EXPECT_FALSE(LeaderBoardPanel::thisPalyer.has_value()) << "the player is not among these rows";
  }
}

TEST(RatingList, TheFirstRowWithScoreZeroSetsTheLowerBoundAndIsHidden) {
  RatingScene s;
  // Places 20 to 25. The first zero is at place 23, so the bound is 22; the rule of the last row
  // alone would have given 24.
  std::vector<PlayerTopEntry> rows = Rows(6, 20, 100);
  rows[3].score = 0.0;
  rows[4].score = 0.0;
  rows[5].score = 0.0;
  s.Show(rows, 0);
  EXPECT_EQ(LeaderBoardPanel::minRate, 22);
  EXPECT_TRUE(s.Shown(2));
  EXPECT_FALSE(s.Shown(3));
  EXPECT_FALSE(s.Shown(5));

  // With more rows than cells and no zero among those with a cell, the bound stays.
  s.Show(Rows(12, 60, 100), 2);
  // The upper bound follows the first row, while the lower one keeps the 22 of the list before:
  // row 12 has no cell, so the end of the list is never reached.
  EXPECT_EQ(LeaderBoardPanel::maxRate, 60);
  EXPECT_EQ(LeaderBoardPanel::minRate, 22);
}

TEST(RatingList, NamesAreShownAsTyped) {
  RatingScene s;
  // Markup in a name must not be able to style the row or hide part of the name.
  const std::string typed = "<b>Boss</b> <color=red>X</color>";
  std::vector<PlayerTopEntry> rows = Rows(2, 1, 10);
  rows[0].user.name = typed;
  s.Show(rows, 1);
  // Three things are checked: markup handling is off, the stored text is untouched, and what would
  // be drawn equals it.
  const Engine::Text& name = *s.cells[0]->playerName_Text;
  EXPECT_FALSE(name.supportRichText);
  EXPECT_EQ(name.text, typed);
  EXPECT_EQ(name.displayText(), typed);
}

// The player (id 5) among four rows from place 11.
struct ReSortScene : RatingScene {
  // The own id has to be set before Show, because the own row is looked up while the cells are
  // filled. Without it the later re-sort would have no row to move.
  ReSortScene() {
    Auth::player_ServerId = 5;
    Show({Row(1, "A", 100.0, 11, 300), Row(5, "Me", 50.0, 12, 300), Row(3, "C", 40.0, 13, 300),
          Row(4, "D", 30.0, 14, 300)},
         0);
    LeaderBoardPanel::minRate = 13;
  }
  // Takes the order from the static list and not from the cells, so the sort can be checked apart
  // from the display.
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const PlayerTopEntry& e : LeaderBoardPanel::playerAround) ids.push_back(e.user.id);
    return ids;
  }
};

TEST(RatingList, TheLocalReSortMovesTheOwnRowAndRenumbers) {
  struct Case {
    double score;
    std::vector<int> ids;
    int ownPlace;
  };
  // The other scores are 100, 40 and 30. 120 goes before them all, 35 fits between 40 and 30 and
  // takes place 13, and 1 falls to the end at 14.
  const Case cases[] = {
      {120.0, {5, 1, 3, 4}, 11},
      {35.0, {1, 3, 5, 4}, 13},
      {1.0, {1, 3, 4, 5}, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    ReSortScene s;
    // The new score comes from the game's own counter; the row in the list still holds 50 until
    // the re-sort writes it over.
    MnPr_OnlineFirst::score_MevPlus = c.score;
    s.board->RateNow();
    EXPECT_EQ(s.Ids(), c.ids);
    // Places are dealt out again from the first row's 11, so they stay 11 to 14 in whatever order
    // the rows end up.
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(LeaderBoardPanel::playerAround[static_cast<size_t>(k)].rating, 11 + k);
      EXPECT_EQ(s.Rank(k), std::to_string(11 + k));
    }
    ASSERT_TRUE(LeaderBoardPanel::thisPalyer.has_value());
    EXPECT_EQ(LeaderBoardPanel::thisPalyer->user.id, 5);
    EXPECT_EQ(LeaderBoardPanel::thisPalyer->rating, c.ownPlace);
    EXPECT_DOUBLE_EQ(LeaderBoardPanel::thisPalyer->score, c.score);
    EXPECT_EQ(LeaderBoardPanel::userRating, c.ownPlace);
    // Place to index: place 13 is index 2. The mark has to move with the row and leave its old
    // cell.
    const int ownIndex = c.ownPlace - 11;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.Marked(k), k == ownIndex) << k;
  }
}

TEST(RatingList, TheReSortWhileScrollingRefreshesTheCellsButNotTheBoundsOrPosition) {
  ReSortScene s;
  // A full refresh would write the player count 300 here, so this word shows whether one took
  // place.
  s.total->text = "kept";
  s.scroll->SetVerticalNormalizedPosition(0.3f);
  // 45 lies between 100 and 40, so the own row keeps index 1 and only its score changes.
  MnPr_OnlineFirst::score_MevPlus = 45.0;
  ASSERT_TRUE(s.board->CheckCurentList_ForPLayer());
  s.board->RateNow_PlayerisVisual();
  EXPECT_EQ(s.Ids(), (std::vector<int>{1, 5, 3, 4}));
  EXPECT_EQ(s.Name(1), "Me");
  EXPECT_EQ(s.cells[1]->score_Value_TextVal->text, "45.0");
  EXPECT_NEAR(s.Position(), 0.3f, 1e-4f);
  EXPECT_EQ(LeaderBoardPanel::minRate, 13);
  EXPECT_EQ(LeaderBoardPanel::maxRate, 11);
  EXPECT_EQ(s.total->text, "kept");
}

TEST(RatingList, AReSortWithoutTheOwnRowInTheListKeepsTheOldRowAndStillSorts) {
  ReSortScene s;
  // A later page that does not hold the player.
  s.Show({Row(7, "G", 10.0, 51, 300), Row(8, "H", 90.0, 52, 300)}, 2);
  // The own row is known from the first page but is not in the list now, so 77 can only go into
  // the remembered copy.
  MnPr_OnlineFirst::score_MevPlus = 77.0;
  s.board->RateNow();
  // The page came in with 10 before 90; after the sort id 8 leads and takes over place 51.
  EXPECT_EQ(s.Ids(), (std::vector<int>{8, 7}));
  EXPECT_EQ(LeaderBoardPanel::playerAround[0].rating, 51);
  ASSERT_TRUE(LeaderBoardPanel::thisPalyer.has_value());
  EXPECT_EQ(LeaderBoardPanel::thisPalyer->user.id, 5);
  EXPECT_DOUBLE_EQ(LeaderBoardPanel::thisPalyer->score, 77.0);
  EXPECT_FALSE(s.board->CheckCurentList_ForPLayer());
}

TEST(RatingList, NoReSortBeforeTheOwnRowIsKnown) {
  RatingScene s;
  s.Show(Rows(3, 1, 10), 1);
  // This would beat the leader's 1000, so any re-sort that did run would be seen in the first row.
  MnPr_OnlineFirst::score_MevPlus = 5000.0;
  s.board->RateNow();
  s.board->RateNow_PlayerisVisual();
  EXPECT_EQ(LeaderBoardPanel::playerAround[0].user.id, 100);
  EXPECT_DOUBLE_EQ(LeaderBoardPanel::playerAround[0].score, 1000.0);
  EXPECT_FALSE(LeaderBoardPanel::thisPalyer.has_value());
}

TEST(RatingList, TheOwnRowWithoutACellIsNotShown) {
  RatingScene s;
  Auth::player_ServerId = 5;
  // Twelve rows meet ten cells. The own row at index 11 gets no cell, so it is neither marked nor
  // remembered.
  std::vector<PlayerTopEntry> rows = Rows(12, 1, 100);
  rows[11].user.id = 5;
  s.Show(rows, 1);
  EXPECT_FALSE(s.board->CheckCurentList_ForPLayer());
  EXPECT_FALSE(LeaderBoardPanel::thisPalyer.has_value());
}

TEST(RatingList, PullingPastAnEndOffersItsLoadButtonForAWhile) {
  struct Case {
    const char* name;
    bool own;
    int minRate;
    int maxRate;
    float y;
    bool top;
    bool bottom;
  };
  // Position 0 is the bottom and 1 the top, and a pull must go more than 0.06 beyond. The bottom
  // offer also needs the player count from the own row: with 1000 players and a bound of 999 no
  // page is left. The top offer needs only a first place other than 1.
  const Case cases[] = {
      {"past the bottom", true, 49, 10, -0.07f, false, true},
      {"past the bottom, no page below", true, 999, 10, -0.5f, false, false},
      {"past the bottom, own row unknown", false, 49, 10, -0.5f, false, false},
      {"not quite past the bottom", true, 49, 10, -0.06f, false, false},
      {"past the top", true, 49, 10, 1.07f, true, false},
      {"past the top at place 1", true, 49, 1, 1.5f, false, false},
      {"in between", true, 49, 10, 0.5f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RatingScene s;
    if (c.own) LeaderBoardPanel::thisPalyer = Row(5, "Me", 1.0, 30, 1000);
    LeaderBoardPanel::minRate = c.minRate;
    LeaderBoardPanel::maxRate = c.maxRate;
    s.board->OnScrollEnd({0.0f, c.y});
    EXPECT_EQ(s.top->interactable, c.top);
    EXPECT_EQ(s.bottom->interactable, c.bottom);
    EXPECT_EQ(LeaderBoardPanel::isLoading, c.top || c.bottom);
    // An offer lives 2.5 s: at 2.4 it still stands, and the next 0.2 takes it past its end. Cases
    // without an offer must stay off all the way through.
    RunFor(s, 2.4);
    EXPECT_EQ(LeaderBoardPanel::isLoading, c.top || c.bottom);
    s.Step(0.2);
    EXPECT_FALSE(LeaderBoardPanel::isLoading);
    EXPECT_FALSE(s.top->interactable);
    EXPECT_FALSE(s.bottom->interactable);
  }
}

TEST(RatingList, ASecondPullDuringAnOfferDoesNothingButAfterAPressItOffersAgain) {
  RatingScene s;
  LeaderBoardPanel::thisPalyer = Row(5, "Me", 1.0, 30, 1000);
  LeaderBoardPanel::minRate = 49;
  LeaderBoardPanel::maxRate = 10;
  s.board->OnScrollEnd({0.0f, -0.2f});
  // The first offer still stands, so this pull at the other end must neither open a second one nor
  // replace the first.
  s.board->OnScrollEnd({0.0f, 1.2f});
  EXPECT_FALSE(s.top->interactable);
  EXPECT_TRUE(s.bottom->interactable);

  // The clock from here: the press and the new offer come at 1.0 s, so the new one runs to 3.5 s.
  // The check at 3.0 lies past the old end of 2.5, and the one at 3.6 past the new end.
  RunFor(s, 1.0);
  s.bottom->Press();  // no client: nothing is loaded, the offer ends
  EXPECT_FALSE(s.bottom->interactable);
  EXPECT_FALSE(LeaderBoardPanel::isLoading);
  s.board->OnScrollEnd({0.0f, 1.2f});
  EXPECT_TRUE(s.top->interactable);
  // The pressed offer's end (at 2.5 s) does not cut the new one short.
  RunFor(s, 2.0);
  EXPECT_TRUE(s.top->interactable);
  EXPECT_TRUE(LeaderBoardPanel::isLoading);
  RunFor(s, 0.6);
  EXPECT_FALSE(s.top->interactable);
  EXPECT_FALSE(LeaderBoardPanel::isLoading);
}

TEST(RatingList, ScrollViewPullsReachTheOffers) {
  RatingScene s;
  // No own row is set, which is enough for the top offer: it depends on the first place alone.
  LeaderBoardPanel::maxRate = 10;
  // Goes through the scroll view's event, so it also proves that the panel subscribed when the
  // scene started.
  s.scroll->onValueChanged.Invoke({0.0f, 1.3f});
  EXPECT_TRUE(s.top->interactable);
}

TEST(RatingList, RowsKeptAtCreationAreShownAQuarterSecondLater) {
  // The statics are filled before the scene exists, as when the panel is created again while rows
  // from earlier are still held.
  Auth::player_ServerId = 5;
  MnPr_OnlineFirst::playerInRate = true;
  LeaderBoardPanel::playerAround = {Row(1, "A", 9.0, 1, 2), Row(5, "Me", 4.0, 2, 2)};
  RatingScene s;
  EXPECT_EQ(s.board->appointCount, 0);
  // The delay is 0.25 s: nothing is shown at 0.2, and the frame that reaches 0.3 shows the rows
  // exactly once.
  s.Step(0.2);
  EXPECT_EQ(s.board->appointCount, 0);
  s.Step(0.1);
  EXPECT_EQ(s.board->appointCount, 1);
  EXPECT_EQ(s.board->lastRequestKind, 0);
  EXPECT_TRUE(s.Marked(1));
}

TEST(RatingList, TheNamePanelOpensAndCloses) {
  RatingScene s;
  s.board->OpenClose_ChangeName();
  EXPECT_TRUE(s.changeName->activeSelf());
  s.board->OpenClose_ChangeName();
  EXPECT_FALSE(s.changeName->activeSelf());
  // A panel without this object must take the call and do nothing; getting past the next line is
  // the check.
  s.board->changeName = nullptr;
  s.board->OpenClose_ChangeName();
}

TEST(RatingListPrize, PlacesAndBucketsTakeTheirTableEntries) {
  struct Case {
    int place;
    float percent;
    int medal;
    int quants;
    int points;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Places 1 to 5 have entries of their own, whatever the percentage: place 3 at 100 % still gets
  // 150. From place 6 the percentage picks the bucket, and upper limits belong to the lower
  // bucket: 10.0 is medal 6, 10.1 is medal 7.
  const Case cases[] = {
      {1, 0.1f, 0, 250, 220},     {2, 60.0f, 1, 175, 185},   {3, 100.0f, 2, 150, 150},
      {4, 0.0f, 3, 100, 125},     {5, 50.0f, 4, 75, 100},    {6, 0.6f, 5, 50, 50},
      {10, 5.0f, 5, 50, 50},      {11, 5.5f, 6, 50, 35},     {100, 10.0f, 6, 50, 35},
      {101, 10.1f, 7, 40, 24},    {200, 20.0f, 7, 40, 24},   {201, 20.1f, 8, 30, 15},
      {300, 30.0f, 8, 30, 15},    {500, 50.0f, 9, 20, 9},    {501, 50.1f, 10, 10, 6},
      {700, 70.0f, 10, 10, 6},    {701, 70.1f, 11, 5, 4},    {900, 90.0f, 11, 5, 4},
      {901, 90.1f, 12, 2, 2},     {6, 100.0f, 12, 2, 2},
      // Nothing is earned and no table read outside the tables' range.
      {0, 0.0f, -1, 0, 0},        {-3, 1.0f, -1, 0, 0},      {7, 100.5f, -1, 0, 0},
      {2, 150.0f, -1, 0, 0},      {7, -1.0f, -1, 0, 0},      {7, nan, -1, 0, 0},
      {3, std::numeric_limits<float>::infinity(), -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "place " << c.place << " at " << c.percent << " %");
    // A place below 1, or a percentage that is negative, over 100 or not a finite number, gives -1
    // and zeros. This holds for the top places too: place 2 at 150 % earns nothing.
    const PrizeForPlace p = PrizeForPlace::Of(c.place, c.percent);
    EXPECT_EQ(p.medalIndex, c.medal);
    EXPECT_EQ(p.quants, c.quants);
    EXPECT_EQ(p.points, c.points);
    EXPECT_EQ(p.earned(), c.medal >= 0);
  }
}

TEST(RatingListPrize, ARowShowsThePrizeOfItsPlace) {
  struct Case {
    int place;
    int players;
    const char* quants;
    const char* points;
  };
  // The percentage is place * 100 / players. 10 of 200 is 5 % and earns 50 points, 11 of 200 is
  // 5.5 % and earns 35, and 250 of 200 is 125 %, out of range. Place 3 of 4 is paid by its place,
  // not its 75 %.
  const Case cases[] = {
      {3, 4, "150", "150"}, {10, 200, "50", "50"}, {11, 200, "50", "35"},
      {0, 200, "0", "0"},   {-2, 200, "0", "0"},   {250, 200, "0", "0"},
  };
  RatingScene s;
  User_LeaderBoard& cell = *s.cells[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    // The same cell is used for all cases, so a prize left from the case before would show up as a
    // wrong text.
    cell.AppointText("X", c.place, 12.5, 1, c.players);
    EXPECT_EQ(cell.quantPrize_TextVal->text, c.quants);
    EXPECT_EQ(cell.pointsPrize_TextVal->text, c.points);
  }
  cell.AppointText("X", 11, 12.5, 1, 200);
  // These bucket numbers are the medal index less 5: 5.5 % has medal 6 and gives 1, 100 % has
  // medal 12 and gives 7.
  EXPECT_EQ(cell.CaclPrizePercentRate(5.5f), 1);
  EXPECT_EQ(cell.CaclPrizePercentRate(100.0f), 7);
  EXPECT_EQ(cell.leaderPercent_TextVal->text.substr(cell.leaderPercent_TextVal->text.size() - 2), " %");
}

TEST(RatingListScroll, DragsSetTheFlagAndEachEndClearsItThirtyFiveSecondsLater) {
  SceneHarness h;
  h.NewScene();
  auto* watch = h.scene->CreateObject("List")->AddComponent<ScrollComand>();
  h.Begin();
  EXPECT_FALSE(ScrollComand::userIsScrolling);
  watch->OnBeginDrag({});
  EXPECT_TRUE(ScrollComand::userIsScrolling);
  // This end starts a 35 s wait that a later drag does not cancel. 20 + 14.9 s is just short of
  // it, and the next 0.2 s passes it while the second drag is still going on.
  watch->OnEndDrag({});  // second 0
  RunFor(h, 20.0);
  EXPECT_TRUE(ScrollComand::userIsScrolling);
  watch->OnBeginDrag({});  // second 20, still dragging at 35
  RunFor(h, 14.9);
  EXPECT_TRUE(ScrollComand::userIsScrolling);
  h.Step(0.2);
  EXPECT_FALSE(ScrollComand::userIsScrolling) << "the first drag's reset clears it mid-drag";
  watch->OnEndDrag({});
  RunFor(h, 34.8);
  EXPECT_FALSE(ScrollComand::userIsScrolling);
  // ResetScrolling clears the flag at once, without waiting for a drag to end.
  watch->OnBeginDrag({});
  watch->ResetScrolling();
  EXPECT_FALSE(ScrollComand::userIsScrolling);
}

// Remembers the global screen size when created and puts it back when destroyed, even if a failed
// assertion leaves the test early. It must be created before the first SetResolution.
struct ScreenSize {
  int w = Engine::Screen::width;
  int h = Engine::Screen::height;
  ~ScreenSize() { Engine::Screen::SetResolution(w, h); }
};

TEST(RatingListLayout, RowHeightFollowsTheScreenShapeAndTheListHeightItsMarkers) {
  struct Case {
    int w;
    int h;
    float rowHeight;
    float minHeight;
    float offset;
    float listHeight;
  };
  // Height over width is about 1.78, 1.33 and 2.22; only the squarest screen gets the lower row of
  // 77. In the second and third case the list height equals minHeight, so the minimum has taken
  // over there.
  const Case cases[] = {
      {1080, 1920, 85.0f, 400.0f, 0.5f, 500.0f},  // markers 600 apart
      {1536, 2048, 77.0f, 700.0f, 0.5f, 700.0f},
      {1080, 2400, 85.0f, 600.0f, 0.3f, 600.0f},
  };
  ScreenSize keep;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    Engine::Screen::SetResolution(c.w, c.h);
    SceneHarness h;
    h.NewScene();
    Engine::GameObject* root = h.scene->CreateObject("Canvas");
    Engine::GameObject* list = h.scene->CreateObject("List", root);
    list->rect.sizeDelta = {1000.0f, 100.0f};
    Engine::GameObject* up = h.scene->CreateObject("Up", root);
    Engine::GameObject* down = h.scene->CreateObject("Down", root);
    // 100 - (-500) gives the distance of 600 between the markers.
    up->rect.anchoredPosition = {0.0f, 100.0f};
    down->rect.anchoredPosition = {0.0f, -500.0f};
    auto* grid = h.scene->CreateObject("Grid", list)->AddComponent<Engine::GridLayoutGroup>();
    auto* ctl = list->AddComponent<Rate_Height_Controller>();
    ctl->grid = grid;
    ctl->pointUp_Tr = up;
    ctl->pointDown_Tr = down;
    ctl->minHeight = c.minHeight;
    ctl->offset = c.offset;
    // No frame follows: both sizes must be set by the time Begin returns.
    h.Begin();
    EXPECT_FLOAT_EQ(grid->cellSize.x, 1058.6f);
    EXPECT_FLOAT_EQ(grid->cellSize.y, c.rowHeight);
    EXPECT_FLOAT_EQ(ctl->y, c.listHeight);
    EXPECT_FLOAT_EQ(list->rect.sizeDelta.y, c.listHeight);
    // Only the height may change; the width stays as it was set above.
    EXPECT_FLOAT_EQ(list->rect.sizeDelta.x, 1000.0f);
  }
}

TEST(RatingListLayout, RowWidthIsTheParentsWidth) {
  SceneHarness h;
  h.NewScene();
  Engine::GameObject* root = h.scene->CreateObject("Canvas");
  Engine::GameObject* parent = h.scene->CreateObject("Parent", root);
  parent->rect.sizeDelta = {930.0f, 300.0f};
  auto* grid = h.scene->CreateObject("Grid", parent)->AddComponent<Engine::GridLayoutGroup>();
  // The width of 10 is there to be replaced, while the height of 85 must come through unchanged.
  grid->cellSize = {10.0f, 85.0f};
  auto* ctl = grid->gameObject()->AddComponent<RateWigthController>();
  ctl->parentWidth = parent;
  ctl->targetGrid = grid;
  h.Begin();
  EXPECT_FLOAT_EQ(grid->cellSize.x, 930.0f);
  EXPECT_FLOAT_EQ(grid->cellSize.y, 85.0f);
}

}  // namespace
