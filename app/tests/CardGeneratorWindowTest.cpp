// The module generator's screen in a real window (under Xvfb when there is no display), played
// with the mouse: a generation started for drawings and antimatter, skipped for quants, and the
// new module applied to the first slot. Screenshots under
// build/frontend-test-output/generator-*.png.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Card_Generator/BonusBlockInTotatPanel.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/EnergoCard.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "Card_Generator/ProbabilityScaleCell.h"
#include "Card_Generator/SlotForEnergoCard.h"
#include "Card_Generator/TotalBonusPanel.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Math-Text-UI/TXTForm.h"
#include "GameWindowTest.h"

namespace {

using Engine::GameObject;

class CardGeneratorWindow : public FrontendTest::GameWindowTest {
 protected:
  GameObject& Enter() {
    LnObj::sin->transitionTo->OpenCardLockation();
    Steps(3);
    return *session->scene().Find("ModuleGenerator/Screen");
  }
};

TEST_F(CardGeneratorWindow, AModuleStartedSkippedAndAppliedWithTheMouse) {
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    Start(w, h);
    LnObj& hub = *LnObj::sin;
    CardProgress& cp = *hub.cardProgress;
    GeneratorCardPanel& panel = *cp.generatorPanel;
    GameObject& screen = Enter();
    ASSERT_TRUE(screen.activeInHierarchy());

    // Nothing to pay with yet: the start is off and says so by its red prices.
    ASSERT_FALSE(panel.startGenerationBttn->interactable);
    Capture("generator-empty-" + shape + ".png");

    // Exactly one start's price, and one quant for the skip; the drawings come last, as their
    // change refreshes the start control at once.
    hub.Antimater_Inc(cp.startGen_Antim_Cost - hub.mnPr->antimatterScore);
    hub.IncreaseQuants(1 - hub.mnPr->quant);
    hub.CardInc(static_cast<float>(cp.startGen_Drawing_Cost) - cp.allCardDrawing);
    Steps(2);
    ASSERT_TRUE(panel.startGenerationBttn->interactable);
    EXPECT_TRUE(panel.startGenerationAnim->activeSelf());
    EXPECT_EQ(panel.allDrawings_Txt->text, "1");

    Click(*screen.Find("Start/StartButton"));
    ASSERT_GT(GenerationPogressPanel::time_generation, 0);
    GameObject* countdown = screen.Find("Start/Countdown");
    ASSERT_TRUE(countdown->activeInHierarchy());
    EXPECT_FALSE(panel.startGenerationBttn->interactable);
    EXPECT_FALSE(screen.Find("Chooser/Plus1")->GetComponent<Engine::Button>()->interactable);
    EXPECT_EQ(panel.generationPanel.quantQuanityTxt->text, "1");
    EXPECT_FALSE(panel.generationPanel.timer_Txt->text.empty());
    Capture("generator-running-" + shape + ".png");

    Click(*countdown->Find("Skip"));
    EXPECT_EQ(GenerationPogressPanel::time_generation, 0);
    EXPECT_EQ(hub.mnPr->quant, 0);
    EXPECT_FALSE(countdown->activeInHierarchy());
    EnergoCard& pending = *cp.newCard;
    ASSERT_TRUE(pending.HasBonuses());
    GameObject* newCard = screen.Find("Cards/NewCard");
    ASSERT_TRUE(newCard->activeInHierarchy());
    EXPECT_TRUE(panel.applyCardBttn->interactable);
    Capture("generator-card-ready-" + shape + ".png");

    // Slot 0 is selected and empty: the card goes in and nothing is left pending.
    const int lvl = pending.cardLvl;
    Click(*newCard->Find("Apply"));
    EnergoCard& equipped = *cp.allCardCells.allSlots[0]->card;
    EXPECT_EQ(equipped.cardLvl, lvl);
    EXPECT_FALSE(pending.HasBonuses());
    EXPECT_FALSE(newCard->activeInHierarchy());
    EXPECT_TRUE(screen.Find("Slots/Slot0/Card")->activeInHierarchy());
    EXPECT_FALSE(panel.applyCardBttn->interactable);
    // Into an empty slot only the slot's side is scanned, and the scan ends with the swap.
    Steps(2);
    EXPECT_TRUE(screen.Find("Cards/ScannerLeft")->activeInHierarchy());
    EXPECT_FALSE(screen.Find("Cards/ScannerRight")->activeInHierarchy());
    Capture("generator-swap-" + shape + ".png");
    Steps(60);
    EXPECT_FALSE(screen.Find("Cards/ScannerLeft")->activeInHierarchy());
    Capture("generator-applied-" + shape + ".png");

    // The chance cells follow the chooser: two drawings per start move the chance of level 1.
    ProbabilityScaleCell& lowest = *panel.allPrbabilityCell_UI[0];
    ASSERT_TRUE(lowest.thisGO->activeInHierarchy());
    const auto expected = [&cp] {
      std::string text;
      TXTForm::FormStrFloat4(text, static_cast<double>(cp.current_Chanse_MakeCard[0]), "%");
      return text;
    };
    Steps(150);
    const std::string before = lowest.probabilityVal_Txt->text;
    EXPECT_EQ(before, expected());
    Click(*screen.Find("Chooser/Plus1"));
    Steps(150);
    EXPECT_EQ(cp.startGen_Drawing_Cost, 2);
    EXPECT_EQ(lowest.probabilityVal_Txt->text, expected());
    EXPECT_NE(lowest.probabilityVal_Txt->text, before);

    // The chance help beside the cells: this level's chances and the next level's.
    Click(*screen.Find("ChanceHelp"));
    GameObject* help = session->scene().Find("InfoCanvas/SafeArea/ProbabilityHelp");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->activeInHierarchy());
    EXPECT_EQ(help->Find("Window/Level0/Now/Chance")->GetComponent<Engine::Text>()->text, expected());
    EXPECT_FALSE(help->Find("Window/HeadNext")->GetComponent<Engine::Text>()->text.empty());
    Capture("generator-chance-help-" + shape + ".png");
    Click(*help->Find("Window/Close"));
    EXPECT_FALSE(help->activeInHierarchy());

    // The bonus set of the equipped module, one row per kind it gives.
    Click(*screen.Find("TotalBonusBttn"));
    TotalBonusPanel* total = session->scene().FindObjectOfType<TotalBonusPanel>();
    ASSERT_NE(total, nullptr);
    size_t kinds = 0;
    for (float v : hub.cardBonus->allBonuses) kinds += v > 0 ? 1 : 0;
    ASSERT_GT(kinds, 0u);
    for (size_t i = 0; i < total->allBonusLine.size(); ++i)
      EXPECT_EQ(total->allBonusLine[i]->thisGo->activeInHierarchy(), i < kinds) << "row " << i;
    EXPECT_FALSE(total->allBonusLine[0]->bonusValue->text.empty());
    Capture("generator-bonus-set-" + shape + ".png");
    Click(*total->gameObject()->Find("Window/Close"));
    EXPECT_FALSE(total->gameObject()->activeInHierarchy());
    Stop();
  }
}

}  // namespace
