// The chance help panel's rows: the chances now and one generator level higher for the same
// drawings per start, "MAX LVL" at the last level, "-" for a level without a chance.
#include <gtest/gtest.h>

#include <string>

#include "CardScene.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/ProbalityLaerningPanel.h"
#include "Card_Generator/ProbalityScaleCellinPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace {

struct Panel {
  CardScene s;
  ProbalityLaerningPanel* help = nullptr;
  Panel() {
    s.cp().StartBlock();
    Engine::GameObject* root = s.scene->CreateObject("ChanceHelp");
    help = root->AddComponent<ProbalityLaerningPanel>();
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i < 15; ++i) {
        Engine::GameObject* o = s.scene->CreateObject("Cell", root);
        auto* cell = o->AddComponent<ProbalityScaleCellinPanel>();
        cell->probabilityVal_Txt = o->AddComponent<Engine::Text>();
        cell->barColor = o->AddComponent<Engine::Image>();
        cell->barGradient.keys = {{0.0f, Engine::Color{0, 0, 1, 1}}, {1.0f, Engine::Color{1, 0, 0, 1}}};
        (row == 0 ? help->allCellsNow : help->allCellsLvlPlus).push_back(cell);
      }
  }
  std::string Next(size_t i) const { return help->allCellsLvlPlus[i]->probabilityVal_Txt->text; }
};

TEST(ChanceHelp, NextLevelTakesTheTopLevelsFirstAndGivesTheRestToTheLowest) {
  Panel p;
  CardProgress& cp = p.s.cp();
  cp.generatorLvl = 0;
  cp.startGen_Drawing_Cost = 2;
  p.help->Press();
  // Row of level 1 times two drawings, from the top: 0.4, 5.62, 36, 50, and level 0 the rest.
  ASSERT_EQ(p.help->chanceLvlPlusOne.size(), cp.current_Chanse_MakeCard.size());
  EXPECT_NEAR(p.help->chanceLvlPlusOne[4], 0.4f, 1e-5f);
  EXPECT_NEAR(p.help->chanceLvlPlusOne[3], 5.62f, 1e-5f);
  EXPECT_NEAR(p.help->chanceLvlPlusOne[2], 36.0f, 1e-5f);
  EXPECT_NEAR(p.help->chanceLvlPlusOne[1], 50.0f, 1e-5f);
  EXPECT_NEAR(p.help->chanceLvlPlusOne[0], 7.98f, 1e-4f);
  for (size_t i = 5; i < 15; ++i) EXPECT_EQ(p.help->chanceLvlPlusOne[i], 0.0f) << i;
  EXPECT_EQ(p.Next(1), "50.00%");
  EXPECT_EQ(p.Next(5), "-");
  EXPECT_EQ(p.help->allCellsLvlPlus[5]->barColor->color.a, p.s.hub->dataCardGener->tranparent_Color.a);

  // At the last level the second row reads "MAX LVL" and keeps the last computed chances.
  cp.generatorLvl = DataBaseCardGenerator::maxGeneratorLvl - 1;
  p.help->Press();
  for (size_t i = 0; i < 15; ++i) EXPECT_EQ(p.Next(i), "MAX LVL") << i;
  EXPECT_NEAR(p.help->chanceLvlPlusOne[1], 50.0f, 1e-5f);
}

}  // namespace
