/*
 * Drives the tip ticker through its two static events, the main timer and the language change, and
 * compares its text with the advice table. Build wires the component and begins the scene, so
 * saved keys, time in game and language have to be set before it when they should affect the first
 * tip. A new player gets a fixed list of rows in order, and after that, or with a save or a long
 * session, rows are drawn at random.
 */
#include "Main_Singlton/Widgets/RunningLine.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "WidgetsFixture.h"

namespace {

class RunningLineTest : public WidgetScene {
 protected:
  RunningLine* line = nullptr;
  Engine::GameObject* tip = nullptr;

  void Build() {
    Engine::GameObject* holder = scene->CreateObject("RunningLine");
    line = holder->AddComponent<RunningLine>();
    tip = scene->CreateObject("Tip", holder);
    // Hidden before the scene begins, so that a visible tip afterwards proves the component showed
    // it.
    tip->SetActive(false);
    line->runningLineGO = tip;
    line->text = tip->AddComponent<Engine::Text>();
    Begin();
  }
  std::string Advice(int row, int lang) const {
    // A language index is not a column index; AdviceColumn maps one to the other.
    return hub->td->advice[static_cast<std::size_t>(row)][static_cast<std::size_t>(TranslateData::AdviceColumn(lang))];
  }
  static void Tick(int n = 1) {
    // Raises the event directly, so turns are counted in ticks and the clock does not matter.
    for (int i = 0; i < n; ++i) EventMaster::timerMain_Event.Raise();
  }
  // The rows whose text in this language is t.
  std::set<int> RowsOf(const std::string& t) const {
    // A set, because several rows may hold the same text. It is empty when the text is in no row.
    std::set<int> rows;
    for (int r = 0; r < TranslateData::adviceRows; ++r)
      if (Advice(r, Language::langv) == t) rows.insert(r);
    return rows;
  }
};

TEST_F(RunningLineTest, FreshInstallShowsScriptedTipsInTurnsOf33Ticks) {
  Build();
  EXPECT_EQ(RunningLine::runningLine, line);
  EXPECT_TRUE(tip->activeSelf()) << "shown at once when it starts hidden";
  EXPECT_EQ(line->text->text, Advice(0, Language::langv));

  // The tip survives 32 ticks and the 33rd hides it; the hidden turn is just as long.
  Tick(32);
  EXPECT_TRUE(tip->activeSelf());
  Tick();
  EXPECT_FALSE(tip->activeSelf());
  EXPECT_EQ(line->text->text, Advice(0, Language::langv)) << "hiding keeps the tip";
  Tick(32);
  EXPECT_FALSE(tip->activeSelf());
  Tick();
  EXPECT_TRUE(tip->activeSelf());
  EXPECT_EQ(line->text->text, Advice(1, Language::langv));

  // The remaining scripted tips, one per showing.
  for (int expected : {3, 6, 7, 16, 21, 28}) {
    // 66 ticks are one hidden turn and the start of the next showing, so one tip is used up per
    // round.
    Tick(66);
    EXPECT_EQ(line->text->text, Advice(expected, Language::langv));
  }
  // Rows 0, 1, 3, 6, 7, 16, 21 and 28 make eight scripted tips.
  EXPECT_EQ(line->fisrtTextNumber, 8);
  // Once all are shown, tips are random among the first 31 and the counter stays put.
  for (int i = 0; i < 20; ++i) line->AppoitnText();
  EXPECT_EQ(line->fisrtTextNumber, 8);
}

TEST_F(RunningLineTest, LanguageChangeTakesTheNextTipInTheNewLanguage) {
  Build();
  Language::langv = 0;
  EventMaster::changeTranslate_Event.Raise();
  EXPECT_EQ(line->text->text, Advice(1, 0));
  Language::langv = TranslateData::languageCount - 1;  // the last language has its own tips
  EventMaster::changeTranslate_Event.Raise();
  EXPECT_EQ(line->text->text, Advice(3, TranslateData::languageCount - 1));
  EXPECT_FALSE(line->text->text.empty());
}

TEST_F(RunningLineTest, RandomTipsStayAmongTheFirst31UntilTheLabWasOpened) {
  struct Case {
    const char* name;
    bool save;
    int timeInGame;
  };
  for (const Case c : {Case{"saved game", true, 0}, Case{"long session", false, 601}}) {
    SCOPED_TRACE(c.name);
    // The test framework runs these once per test, so each case calls them itself to get an empty
    // settings store and a new scene.
    TearDown();
    SetUp();
    if (c.save) Engine::PlayerPrefs::SetString("SVM", "{}");
    mn->timeInGame_Achive = c.timeInGame;
    Build();
    EXPECT_EQ(line->fisrtTextNumber, 0) << "no scripted tip is used up";
    for (int i = 0; i < 300; ++i) {
      line->AppoitnText();
      const std::set<int> rows = RowsOf(line->text->text);
      ASSERT_FALSE(rows.empty());
      // The lowest matching row is tested because a text could be repeated further down. The check
      // after the lab opens uses the highest row for the same reason.
      EXPECT_LT(*rows.begin(), RunningLine::tipsBeforeLab) << line->text->text;
    }
    // Set while the ticker is already running, so the key has to be looked up at a later draw and
    // not just at the start.
    Engine::PlayerPrefs::SetString("SciensFirstOpen", "SciensFirstOpen");
    bool later = false;
    for (int i = 0; i < 300 && !later; ++i) {
      line->AppoitnText();
      const std::set<int> rows = RowsOf(line->text->text);
      later = !rows.empty() && *rows.rbegin() >= RunningLine::tipsBeforeLab;
    }
    EXPECT_TRUE(later) << "the lab's tips join once it has been opened";
  }
}

TEST_F(RunningLineTest, TimeInGameOf600IsStillScripted) {
  // 600 is the last value that still gets scripted tips; the long session case above uses 601.
  mn->timeInGame_Achive = 600;
  Build();
  EXPECT_EQ(line->text->text, Advice(0, Language::langv));
  EXPECT_EQ(line->fisrtTextNumber, 1);
}

}  // namespace
