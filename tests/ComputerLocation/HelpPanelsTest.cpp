// The two help panels in the main scene: the topics and their texts, the panel's own title and
// introduction, the chosen topic's objects, and the first opening of the main field's help.
#include <gtest/gtest.h>

#include <string>

#include "ComputerLocation/CompLearnController.h"
#include "DataCentreScene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/OpenClosePanels.h"

namespace {

using DataCentreTest::GameScene;
using Engine::GameObject;
using Engine::PlayerPrefs;

constexpr int kEnglish = TranslateData::english;
constexpr int kSpanish = 2;

struct Help : GameScene {
  Help() : GameScene(Fresh()) { Language::langv = kEnglish; }
  static std::function<void(MainScene&)> Fresh() {
    PlayerPrefs::UseMemoryStore();
    return {};
  }

  OpenClosePanels& ocp() const { return *hub().openClosePanels; }
  const TranslateData& td() const { return *hub().td; }
  static CompLearnController& Ctrl(GameObject* panel) { return *panel->GetComponent<CompLearnController>(); }
  static Engine::Button* Tile(GameObject* panel, int i) {
    GameObject* o = panel->Find("Window/Topic" + std::to_string(i));
    return o ? o->GetComponent<Engine::Button>() : nullptr;
  }
};

void SwitchTo(int lang) {
  Language::langv = lang;
  EventMaster::changeTranslate_Event.Raise();
}

TEST(HelpPanels, TheMainFieldsSixteenTopics) {
  Help g;
  g.ocp().OpenLearningPanel();
  GameObject* panel = g.ocp().baselearningPanel;
  CompLearnController& c = Help::Ctrl(panel);
  ASSERT_EQ(c.buttonsGO.size(), 16u);
  // What each topic's English text begins with.
  const char* const starts[16] = {"Menu:",          "Scientific status:", "Energy:",       "Antimatter:",
                                  "Encyclopedia:",  "Shop:",              "Other locations:", "Reference button:",
                                  "Upgrades for antimatter", "Upgrades for energy", "Neutrino:", "Minigame:",
                                  "Taps button:",   "Reward contracts:",  "Sort:",         "Automatic mergers"};
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    Engine::Button* tile = Help::Tile(panel, i);
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->Press());
    EXPECT_EQ(c.mainDescr_TRTxt->text.rfind(starts[i], 0), 0u) << c.mainDescr_TRTxt->text;
    EXPECT_TRUE(c.descriptionFrame->activeSelf());
    EXPECT_FALSE(c.sortingAnim->activeSelf());
    for (int j = 0; j < 16; ++j) EXPECT_EQ(c.buttonsGO[static_cast<size_t>(j)]->activeSelf(), i == j) << j;
  }
  // A topic out of the table leaves the text as it was.
  const std::string last = c.mainDescr_TRTxt->text;
  for (int topic : {16, 17, -1}) {
    c.PressBttnToGetInfo(topic);
    EXPECT_EQ(c.mainDescr_TRTxt->text, last) << topic;
  }
  // Hidden, the panel forgets the chosen topic; shown again, it starts with the introduction.
  g.ocp().CloseLearningPanal();
  for (GameObject* o : c.buttonsGO) EXPECT_FALSE(o->activeSelf());
  g.ocp().OpenLearningPanel();
  EXPECT_TRUE(c.sortingAnim->activeSelf());
  EXPECT_FALSE(c.descriptionFrame->activeSelf());
}

TEST(HelpPanels, TheDataCentresTopics) {
  Help g;
  g.ocp().OpenCompLearningPanel();
  EXPECT_EQ(CompLearnController::locationNum, 1);
  GameObject* panel = g.ocp().learningCompInfoPanel;
  CompLearnController& c = Help::Ctrl(panel);
  // Eleven tiles: the table's twelfth topic has no text in any language.
  ASSERT_EQ(c.buttonsGO.size(), 11u);
  EXPECT_EQ(Help::Tile(panel, 11), nullptr);
  for (int i : {0, 6, 10}) {
    ASSERT_TRUE(Help::Tile(panel, i)->Press());
    EXPECT_EQ(c.mainDescr_TRTxt->text, g.td().learning_Descript_CompLine[static_cast<size_t>(i)][kEnglish]);
  }
  c.PressBttnToGetInfo(12);
  EXPECT_EQ(c.mainDescr_TRTxt->text, g.td().learning_Descript_CompLine[10][kEnglish]);
  // Another help number writes nothing.
  CompLearnController::locationNum = 2;
  c.PressBttnToGetInfo(0);
  c.Appoint_Translate();
  EXPECT_EQ(c.mainDescr_TRTxt->text, g.td().learning_Descript_CompLine[10][kEnglish]);
  EXPECT_EQ(c.firstDescr_TRTxt->text, g.td().main_Descript_CompLine[kEnglish]);
}

TEST(HelpPanels, EachPanelOpensWithItsOwnTitleAndIntroduction) {
  Help g;
  CompLearnController& base = Help::Ctrl(g.ocp().baselearningPanel);
  CompLearnController& comp = Help::Ctrl(g.ocp().learningCompInfoPanel);
  // Both were made while the switch named the main field.
  g.ocp().OpenCompLearningPanel();
  EXPECT_EQ(comp.firstDescr_TRTxt->text, g.td().main_Descript_CompLine[kEnglish]);
  EXPECT_EQ(comp.top_TrTxt->text, g.td().topText_LRN[kEnglish]);

  // A language change while the data centre's help is open writes its texts into both panels.
  SwitchTo(kSpanish);
  EXPECT_EQ(comp.firstDescr_TRTxt->text, g.td().main_Descript_CompLine[kSpanish]);
  EXPECT_EQ(comp.top_TrTxt->text, g.td().topText_LRN[kSpanish]);
  g.ocp().CloseCompLearningPanel();
  // The main field's help still opens with its own.
  g.ocp().OpenLearningPanel();
  EXPECT_EQ(base.firstDescr_TRTxt->text, g.td().base_Lrng2[kSpanish]);
  EXPECT_EQ(base.top_TrTxt->text, g.td().topText_LRN[kSpanish]);
  SwitchTo(kEnglish);
  EXPECT_EQ(base.firstDescr_TRTxt->text, g.td().base_Lrng2[kEnglish]);
}

TEST(HelpPanels, TheFirstOpeningGivesTheGiftOnce) {
  Help g;
  g.RecordAnalytics();
  OpenClosePanels& p = g.ocp();
  GameObject* gift = p.getlearningPrisePanel;
  ASSERT_NE(gift, nullptr);
  EXPECT_FALSE(PlayerPrefs::HasKey("Lrng2OpenPanel"));

  // The tutorial's invitation opens the help.
  GameObject* invite = g.main.hudCanvas->Find("Learning/LearningInvitation");
  ASSERT_NE(invite, nullptr);
  invite->SetActive(true);
  ASSERT_TRUE(invite->GetComponent<Engine::Button>()->Press());
  EXPECT_TRUE(p.baselearningPanel->activeSelf());
  EXPECT_EQ(CompLearnController::locationNum, 0);
  EXPECT_TRUE(PlayerPrefs::HasKey("Lrng2OpenPanel"));
  EXPECT_EQ(PlayerPrefs::GetString("Lrng2OpenPanel"), "Lrng2OpenPanel");
  EXPECT_TRUE(gift->activeSelf());
  EXPECT_EQ(g.Events("Press_Learnig_First_Location"), 1);
  // With the help opened the invitation goes at the next tick.
  g.Ticks(1);
  EXPECT_FALSE(invite->activeSelf());

  // The gift's button pays and puts it away; the help stays.
  const int quants = g.hub().mnPr->quant;
  ASSERT_TRUE(gift->Find("Window/Close")->GetComponent<Engine::Button>()->Press());
  EXPECT_FALSE(gift->activeSelf());
  EXPECT_EQ(g.hub().mnPr->quant, quants + 2);
  EXPECT_TRUE(p.baselearningPanel->activeSelf());

  p.CloseLearningPanal();
  p.OpenLearningPanel();
  EXPECT_FALSE(gift->activeSelf());
  EXPECT_EQ(g.Events("Press_Learnig_First_Location"), 1);
}

// Taps on the help's own controls, which lie beside the gift, reach them only once it is taken.
TEST(HelpPanels, TheGiftsBackdropHoldsTheHelpBelowIt) {
  Help g;
  OpenClosePanels& p = g.ocp();
  p.OpenLearningPanel();
  GameObject* gift = p.getlearningPrisePanel;
  GameObject* help = p.baselearningPanel;
  ASSERT_TRUE(gift->activeInHierarchy());
  Engine::EventSystem events(*g.scene);
  auto tap = [&](const char* path) {
    GameObject* o = help->Find(path);
    ASSERT_NE(o, nullptr) << path;
    const Engine::Vector2 at =
        Engine::RectUtility::CanvasToScreen(*o, Engine::RectUtility::WorldRectInCanvas(*o).center());
    events.PointerDown(at);
    events.PointerUp(at);
  };
  for (const char* path : {"Window/Topic0", "Window/Topic3", "Window/Topic15", "Window/Close"}) {
    SCOPED_TRACE(path);
    tap(path);
    EXPECT_TRUE(help->activeInHierarchy());
    EXPECT_TRUE(gift->activeInHierarchy());
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(help->Find("Window/Chosen" + std::to_string(i))->activeSelf()) << i;
  }

  ASSERT_TRUE(gift->Find("Window/Close")->GetComponent<Engine::Button>()->Press());
  ASSERT_FALSE(gift->activeInHierarchy());
  tap("Window/Topic3");
  EXPECT_TRUE(help->Find("Window/Chosen3")->activeSelf());
  tap("Window/Close");
  EXPECT_FALSE(help->activeInHierarchy());
}

}  // namespace
