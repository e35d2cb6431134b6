// The chance cells on the generator's screen: a run of eleven card levels with their chances,
// counted up over a few frames and redrawn when the chooser changes the drawings per start.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Card_Generator/CardProgress.h"
#include "Card_Generator/ChooseGeneratorQuaPanel.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "Card_Generator/ProbabilityScaleCell.h"
#include "ComputerLocation/DataCentreScene.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/TransitionToReactor.h"

namespace {

struct EmptyStore {
  EmptyStore() { Engine::PlayerPrefs::UseMemoryStore(); }
};

struct Screen : EmptyStore, DataCentreTest::GameScene {
  CardProgress& cp;
  GeneratorCardPanel& panel;
  Screen() : cp(*hub().cardProgress), panel(*cp.generatorPanel) {
    hub().transitionTo->OpenCardLockation();
    Settle();
  }
  // Frames of a tenth of a second until every count-up has landed.
  void Settle() {
    for (int i = 0; i < 40; ++i) Step(0.1);
  }
  ProbabilityScaleCell& Cell(size_t i) const { return *panel.allPrbabilityCell_UI[i]; }
  // Texts of cells 0..10 (card levels 1..11), and that 11..14 are hidden.
  void Expect(const std::array<const char*, 11>& texts, const std::array<float, 4>& chances) const {
    for (size_t i = 0; i < 15; ++i) {
      SCOPED_TRACE("card level " + std::to_string(i));
      const ProbabilityScaleCell& c = Cell(i);
      if (i > 10) {
        EXPECT_FALSE(c.thisGO->activeSelf());
        continue;
      }
      EXPECT_TRUE(c.thisGO->activeSelf());
      EXPECT_EQ(c.probabilityVal_Txt->text, texts[i]);
      const float chance = i < 4 ? chances[i] : 0.0f;
      EXPECT_FLOAT_EQ(c.barValueCircle->fillAmount(), chance / 100.0f);
      EXPECT_FLOAT_EQ(c.probabilityVal_Txt->color.a, chance > 0 ? 1.0f : 0.5f);
    }
  }
};

TEST(ChanceCells, ShowTheChancesForOneAndTwoDrawingsPerStart) {
  Screen s;
  ASSERT_EQ(s.cp.startGen_Drawing_Cost, 1);
  // Generator level 0, one drawing: the table's row as it stands.
  s.Expect({"69.00%", "20.00%", "10.00%", "1.00%", "0.000%", "0.000%", "0.000%", "0.000%", "0.000%", "0.000%",
            "0.000%"},
           {69.0f, 20.0f, 10.0f, 1.0f});

  // Two drawings: from the top, 1 x 2, 10 x 2, 20 x 2, and level 0 keeps the rest of 100.
  s.cp.quaDrawingObj->PlusQua1();
  ASSERT_EQ(s.cp.startGen_Drawing_Cost, 2);
  // The cells count up: right after the change they are still on their way.
  s.Step(0.1);
  EXPECT_NE(s.Cell(0).probabilityVal_Txt->text, "38.00%");
  EXPECT_LT(s.Cell(0).barValueCircle->fillAmount(), 0.38f);
  s.Settle();
  s.Expect({"38.00%", "40.00%", "20.00%", "2.00%", "0.000%", "0.000%", "0.000%", "0.000%", "0.000%", "0.000%",
            "0.000%"},
           {38.0f, 40.0f, 20.0f, 2.0f});
}

TEST(ChanceCells, TheShownRunFollowsTheLowestPossibleLevel) {
  Screen s;
  struct Case {
    int lowest;  // lowest card level with a chance
    size_t first;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{3, 2}, Case{5, 4}, Case{8, 4}, Case{14, 4}}) {
    SCOPED_TRACE("lowest level " + std::to_string(c.lowest));
    s.cp.current_Chanse_MakeCard.assign(15, 0.0f);
    s.cp.current_Chanse_MakeCard[static_cast<size_t>(c.lowest)] = 100.0f;
    s.panel.AppointProbabilityCellsReset();
    for (size_t i = 0; i < 15; ++i)
      EXPECT_EQ(s.Cell(i).thisGO->activeSelf(), i >= c.first && i <= c.first + 10) << "cell " << i;
    EXPECT_FLOAT_EQ(s.Cell(static_cast<size_t>(c.lowest)).barValueCircle->fillAmount(), 1.0f);
    EXPECT_EQ(s.Cell(static_cast<size_t>(c.lowest)).probabilityVal_Txt->text, "100.0%");
  }
}

}  // namespace
