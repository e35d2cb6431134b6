// The award table of the online event in the main scene: opened from a location menu it shows
// the 13 medals with their numbers and prizes, follows every later language change (shown or
// not), and a table never opened fills and subscribes nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "LeaderBoardFixture.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LocationButton.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/GetPrizeForEvent/InfoPrizeOnlinePanel.h"
#include "OnlineControl/GetPrizeForEvent/InfoPrizeOnline_Block.h"

namespace {

// Drives the award panel through the scene's hub and reads back its Text components. Speak
// switches the language, a menu button or Open_PrizeOnline_Panel opens the table, and a step of
// the game follows before the texts are read. Expected texts come from two sources: the literals
// in kRows, and the translation table for whichever language is active. CountFor on the
// translation event shows how often the panel has subscribed: 0 before the first opening and 2
// from then on.
constexpr int kRussian = 0;
constexpr int kEnglish = 1;

// The values are strings because they are compared with what the Text components show, not with
// numbers.
struct Row {
  const char* position;
  const char* number;
  const char* quants;
  const char* points;
};
// The award table as the player reads it in English.
const Row kRows[] = {
    {"1 position", "1", "250", "220"},          {"2 position", "2", "175", "185"},
    {"3 position", "3", "150", "150"},          {"4 position", "4", "100", "125"},
    {"5 position", "5", "75", "100"},           {"Top 5% of players", "6", "50", "50"},
    {"Top 10% of players", "7", "50", "35"},    {"Top 20% of players", "8", "40", "24"},
    {"Top 30% of players", "9", "30", "15"},    {"Top 50% of players", "10", "20", "9"},
    {"Top 70% of players", "11", "10", "6"},    {"Top 90% of players", "12", "5", "4"},
    {"Every player", "13", "2", "2"},
};

class AwardScheme : public LeaderBoardTest::LeaderBoardScene {
 protected:
  // Reaches the component through the panel object whether that is active or not, which the hidden
  // and never-opened cases need.
  InfoPrizeOnlinePanel& Panel() const {
    return *game->hub().openClosePanels->prizeInfo_Panel->GetComponent<InfoPrizeOnlinePanel>();
  }
  const TranslateData& Td() const { return *game->hub().td; }
  // LanguageActivation takes no argument, so the static language has to be set before the call.
  void Speak(int lang) {
    Language::langv = lang;
    game->hub().language->LanguageActivation();
  }
  // The award buttons of every location menu.
  std::vector<Engine::Button*> AwardButtons() const {
    std::vector<Engine::Button*> out;
    game->scene->ForEachObject([&out](Engine::GameObject& o) {
      // The name alone is not enough: the object must also sit directly under a parent called
      // "Entries" and carry a Button.
      if (o.name == "AwardScheme" && o.parent() && o.parent()->name == "Entries")
        if (auto* b = o.GetComponent<Engine::Button>()) out.push_back(b);
    });
    return out;
  }
  // Compares with the table's column for the language, so it works for any language without
  // literals. Rows are matched by index: block i shows place[i] and medalOnlineName[i], while the
  // rank label is the same for all.
  void ExpectLanguage(int lang) {
    const InfoPrizeOnlinePanel& p = Panel();
    const auto l = static_cast<size_t>(lang);
    EXPECT_EQ(p.top_Tr_Txt->text, Td().awardScheme[l]);
    EXPECT_EQ(p.rankInRating_Tr_Txt->text, Td().rankInRating[l]);
    EXPECT_EQ(p.medal_Tr_Txt->text, Td().medal[l]);
    EXPECT_EQ(p.rewardForMedal_Tr_Txt->text, Td().rewaerdOnline[l]);
    for (size_t i = 0; i < p.blocks.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(p.blocks[i]->rank_Tr_Txt->text, Td().place[i][l]);
      EXPECT_EQ(p.blocks[i]->medalName_Tr_Txt->text, Td().medalOnlineName[i][l]);
      EXPECT_EQ(p.blocks[i]->rang_Tr_Txt->text, Td().rang[l]);
    }
  }
  // Takes no language, since the numbers must stay the same whichever one is active.
  void ExpectNumbers() {
    const InfoPrizeOnlinePanel& p = Panel();
    for (size_t i = 0; i < p.blocks.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(p.blocks[i]->rang_Value_Txt->text, kRows[i].number);
      EXPECT_EQ(p.blocks[i]->quantPrize_Val_Txt->text, kRows[i].quants);
      EXPECT_EQ(p.blocks[i]->pointPrize_Val_Txt->text, kRows[i].points);
    }
  }
};

TEST_F(AwardScheme, EveryLocationMenuOpensTheTableWithItsThirteenMedalsAndPrizes) {
  const std::vector<Engine::Button*> buttons = AwardButtons();
  // The main field's menu and those of the six locations.
  ASSERT_EQ(buttons.size(), 7u);
  OpenClosePanels& ocp = *game->hub().openClosePanels;
  // Set before the first opening, because the texts below are compared with English literals.
  Speak(kEnglish);
  for (Engine::Button* b : buttons) {
    ASSERT_TRUE(b->interactable);
    b->onClick.Invoke();
    EXPECT_TRUE(ocp.prizeInfo_Panel->activeSelf());
    // Closing after each press makes the next button prove that it opens the panel itself.
    ocp.Close_PrizeOnline_Panel();
    EXPECT_FALSE(ocp.prizeInfo_Panel->activeSelf());
  }
  buttons[0]->onClick.Invoke();
  game->Step(0.02);
  const InfoPrizeOnlinePanel& p = Panel();
  ASSERT_EQ(p.blocks.size(), 13u);
  EXPECT_EQ(p.top_Tr_Txt->text, "AWARD TABLE");
  EXPECT_EQ(p.rankInRating_Tr_Txt->text, "Position in the ranking");
  EXPECT_EQ(p.medal_Tr_Txt->text, "Medal");
  EXPECT_EQ(p.rewardForMedal_Tr_Txt->text, "Award");
  for (size_t i = 0; i < p.blocks.size(); ++i) {
    SCOPED_TRACE(i);
    const InfoPrizeOnline_Block& row = *p.blocks[i];
    EXPECT_EQ(row.rank_Tr_Txt->text, kRows[i].position);
    EXPECT_EQ(row.rang_Tr_Txt->text, "RANK");
    EXPECT_FALSE(row.medalName_Tr_Txt->text.empty());
    char sprite[32];
    // Sprites count from 00 while the shown number counts from 1: the "1 position" row uses
    // medal_online_00 and "Every player", number 13, uses medal_online_12.
    std::snprintf(sprite, sizeof sprite, "medal_online_%02zu", i);
    EXPECT_EQ(row.medalImge->sprite, sprite);
  }
  ExpectNumbers();
  // By now the panel has been opened eight times, seven in the loop and once after it, yet the
  // count is 2, so reopening adds no subscription.
  EXPECT_EQ(EventMaster::changeTranslate_Event.CountFor(&p), 2);
}

TEST_F(AwardScheme, ALanguageChangeRetranslatesShownOrHiddenAndKeepsTheNumbers) {
  Speak(kEnglish);
  OpenClosePanels& ocp = *game->hub().openClosePanels;
  ocp.Open_PrizeOnline_Panel();
  game->Step(0.02);
  ExpectLanguage(kEnglish);

  Speak(kRussian);
  // Checked straight after the switch, with no step in between: the event itself must rewrite the
  // texts.
  ExpectLanguage(kRussian);
  // Guards against a Russian column that merely repeats the English text, which the comparison
  // with the table would accept.
  EXPECT_NE(Panel().blocks[12]->rank_Tr_Txt->text, "Every player");
  ExpectNumbers();

  // Hidden, it still follows, and a second opening subscribes nothing more.
  ocp.Close_PrizeOnline_Panel();
  Speak(kEnglish);
  ExpectLanguage(kEnglish);
  ocp.Open_PrizeOnline_Panel();
  game->Step(0.02);
  EXPECT_EQ(EventMaster::changeTranslate_Event.CountFor(&Panel()), 2);
  ExpectNumbers();
}

TEST_F(AwardScheme, NeverOpenedItFillsAndSubscribesNothing) {
  // Two language changes before any opening must leave no trace in the panel.
  Speak(kRussian);
  Speak(kEnglish);
  game->Ticks(3);
  const InfoPrizeOnlinePanel& p = Panel();
  EXPECT_EQ(EventMaster::changeTranslate_Event.CountFor(&p), 0);
  EXPECT_TRUE(p.top_Tr_Txt->text.empty());
  for (const InfoPrizeOnline_Block* row : p.blocks) {
    EXPECT_TRUE(row->rank_Tr_Txt->text.empty());
    EXPECT_TRUE(row->rang_Value_Txt->text.empty());
    EXPECT_TRUE(row->quantPrize_Val_Txt->text.empty());
  }
}

// A row outside the table writes nothing rather than reading past the prizes.
TEST_F(AwardScheme, ARowOutsideTheTableIsRefused) {
  InfoPrizeOnline_Block& row = *Panel().blocks[0];
  // Valid rows are 0 to 12; -1 and 13 are the nearest values outside, and 100 lies far beyond.
  for (int rank : {-1, 13, 100}) {
    row.AppointDatas(rank, Td());
    // The panel has not been opened in this test, so the row starts empty and any text found here
    // was written by the refused call.
    EXPECT_TRUE(row.rang_Value_Txt->text.empty()) << rank;
    EXPECT_TRUE(row.rank_Tr_Txt->text.empty()) << rank;
  }
}

}  // namespace
