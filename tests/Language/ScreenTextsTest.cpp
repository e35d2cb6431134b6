// Labels outside the binder: the restore control of the info panel, labels bound to one entry,
// and the main scene's captions and settings screens with the language arrows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Scene.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/HubScene.h"
#include "Main_Singlton/Little/ShowFacts.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/LanguageBindings.h"
#include "Scenes/MainScene.h"

namespace {

// Wires ShowFacts by hand: the Restore object is both the control that is shown or hidden and the
// owner of the label. Each test calls Begin itself, so it can store the key or choose the language
// first.
struct FactsScene : HubScene {
  ShowFacts* facts = nullptr;
  Engine::GameObject* panel = nullptr;

  FactsScene() {
    panel = scene->CreateObject("AtomInfoPanel");
    facts = panel->AddComponent<ShowFacts>();
    facts->yesShow = scene->CreateObject("Restore", panel);
    facts->text = facts->yesShow->AddComponent<Engine::Text>();
  }
};

TEST(ShowFacts, TheControlShowsExactlyWhileTheNewElementPanelIsOff) {
  for (bool off : {false, true}) {
    FactsScene s;
    // The presence of the key means that the panel is off. With off false nothing is written and
    // the control must stay hidden; with off true the key is there before Begin and the control
    // must show.
    if (off) Engine::PlayerPrefs::SetString(ShowFacts::noInfoKey, ShowFacts::noInfoKey);
    s.Begin();
    EXPECT_EQ(s.facts->yesShow->activeSelf(), off);
  }
}

TEST(ShowFacts, PressingSwitchesThePanelOnAndHidesTheControl) {
  FactsScene s;
  Engine::PlayerPrefs::SetString(ShowFacts::noInfoKey, ShowFacts::noInfoKey);
  s.Begin();
  ASSERT_TRUE(s.facts->yesShow->activeSelf());
  s.facts->ChangeFacktsStatus();
  // A press works by deleting the key, so switching on leaves no stored value behind.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(ShowFacts::noInfoKey));
  EXPECT_FALSE(s.facts->yesShow->activeSelf());
  // Shown again later: the key is gone, so it stays hidden; a second press changes nothing.
  s.panel->SetActive(false);
  s.panel->SetActive(true);
  EXPECT_FALSE(s.facts->yesShow->activeSelf());
  s.facts->ChangeFacktsStatus();
  EXPECT_FALSE(s.facts->yesShow->activeSelf());
}

TEST(ShowFacts, TheLabelFollowsEveryLanguageChange) {
  FactsScene s;
  Language::langv = TranslateData::english;
  s.Begin();
  EXPECT_EQ(s.facts->text->text, "Show info window when new atom is discovered");
  for (int lang : {0, 12, 16}) {
    // Overwritten in each pass, so the expected text can only come from the handler that Raise
    // calls, not from an earlier write.
    s.facts->text->text = "stale";
    Language::langv = lang;
    EventMaster::changeTranslate_Event.Raise();
    EXPECT_EQ(s.facts->text->text, s.hub->td->restoreInfoWindowBtn_AtInfo[static_cast<std::size_t>(lang)]);
  }
  // The subscription outlives hiding the panel.
  s.panel->SetActive(false);
  s.facts->text->text = "stale";
  // The language is still 16 from the loop and the panel is inactive, so only a live subscription
  // can replace the text.
  EventMaster::changeTranslate_Event.Raise();
  EXPECT_NE(s.facts->text->text, "stale");
}

TEST(TextBinding, WritesItsEntryAtStartAndOnEveryChange) {
  HubScene s;
  Engine::Text* caption = s.Label("caption");
  Engine::Text* row = s.Label("row");
  s.Make<TextBinding>("b1")->Bind(caption, &TranslateData::manualMerge);
  // BindRow fixes the first index of a row-by-language table: row 3 in language 5 reads
  // locationNamedEnergy[3][5].
  s.Make<TextBinding>("b2")->BindRow(row, &TranslateData::locationNamedEnergy, 3);
  Language::langv = TranslateData::english;
  s.Begin();
  EXPECT_EQ(caption->text, "AUTO MERGE");
  EXPECT_EQ(row->text, "Hadron Collider");
  caption->text = row->text = "stale";
  Language::langv = 5;
  EventMaster::changeTranslate_Event.Raise();
  EXPECT_EQ(caption->text, s.hub->td->manualMerge[5]);
  EXPECT_EQ(row->text, s.hub->td->locationNamedEnergy[3][5]);
}

// The main scene with the language captions and the settings screens, headless.
struct MainWithLanguage {
  // This initializer runs before the constructor body overwrites systemLanguage, so it keeps the
  // value that the destructor puts back for later tests.
  std::string device = Engine::Application::systemLanguage;
  std::unique_ptr<Engine::Scene> scene;
  MainScene main;
  LanguageBindings texts;

  explicit MainWithLanguage(const char* deviceLanguage) {
    // A new store comes first because a stored choice outranks the device language; with none
    // stored, "ko" must lead to language 7.
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::Application::systemLanguage = deviceLanguage;
    scene = std::make_unique<Engine::Scene>(std::make_shared<Engine::ManualClock>());
    main = MainScene::Build(*scene);
    // The bindings are built on the finished MainScene, so they come second. Begin and one Frame
    // then run before a test reads any label.
    texts = LanguageBindings::Build(*scene, main);
    scene->Begin();
    scene->Frame();
  }
  ~MainWithLanguage() {
    scene.reset();
    Engine::Application::systemLanguage = device;
  }
};

TEST(LanguageBindings, TheSettingsArrowsSwitchEveryShownText) {
  MainWithLanguage m("ko");
  const TranslateData& td = *m.main.hub->td;
  ASSERT_EQ(Language::langv, 7);
  EXPECT_EQ(m.texts.energyCaption->text, td.energy_ACH[7]);
  EXPECT_EQ(m.texts.autoMergeCaption->text, td.manualMerge[7]);
  EXPECT_EQ(m.texts.settings.title->text, td.topText_MN[7]);
  EXPECT_EQ(m.texts.settingsIOS.languageCaption->text, td.languageText_MN[7]);
  EXPECT_EQ(m.texts.settings.flag->sprite, "flag_ko");

  // The settings button opens this platform's screen; its arrows switch the language.
  ASSERT_TRUE(m.texts.settingsButton->Press());
  ASSERT_TRUE(m.texts.settings.panel->activeSelf());
  EXPECT_FALSE(m.texts.settingsIOS.panel->activeSelf());
  // Made stale before the press, so the checks below prove that the arrow rewrote these labels on
  // its way from 7 to 6.
  m.texts.energyCaption->text = m.texts.autoMergeCaption->text = m.texts.settings.title->text = "stale";
  ASSERT_TRUE(m.texts.settings.previous->Press());
  EXPECT_EQ(Language::langv, 6);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("Lang"), 6);
  EXPECT_EQ(m.texts.settings.flag->sprite, "flag_it");
  EXPECT_EQ(m.texts.energyCaption->text, td.energy_ACH[6]);
  EXPECT_EQ(m.texts.autoMergeCaption->text, td.manualMerge[6]);
  EXPECT_EQ(m.texts.settings.title->text, td.topText_MN[6]);
  // Two presses go from 6 through 7 to 8, past the starting language, so both directions are
  // covered.
  ASSERT_TRUE(m.texts.settings.next->Press());
  ASSERT_TRUE(m.texts.settings.next->Press());
  EXPECT_EQ(Language::langv, 8);
  EXPECT_EQ(m.texts.settings.flag->sprite, "flag_ja");

  ASSERT_TRUE(m.texts.settings.close->Press());
  EXPECT_FALSE(m.texts.settings.panel->activeSelf());
}

TEST(LanguageBindings, TheChoiceSurvivesARestart) {
  Engine::PlayerPrefs::UseMemoryStore();
  auto store = Engine::PlayerPrefs::Store();
  {
    MainWithLanguage m("en");
    ASSERT_TRUE(m.texts.settingsButton->Press());
    ASSERT_TRUE(m.texts.settings.next->Press());
    EXPECT_EQ(Language::langv, 2);
    // Taken again inside the block, because the constructor of MainWithLanguage installed its own
    // store after the first one was fetched. This is the store that received the choice, and the
    // handle keeps it past the end of the scene.
    store = Engine::PlayerPrefs::Store();
  }
  // The same store, a new scene on another device language: the stored choice wins.
  Engine::PlayerPrefs::SetStore(store);
  const std::string device = Engine::Application::systemLanguage;
  Engine::Application::systemLanguage = "ja";
  // Built step by step rather than with MainWithLanguage, whose constructor would replace the
  // store that was just put back.
  auto scene = std::make_unique<Engine::Scene>(std::make_shared<Engine::ManualClock>());
  MainScene main = MainScene::Build(*scene);
  LanguageBindings texts = LanguageBindings::Build(*scene, main);
  scene->Begin();
  scene->Frame();
  EXPECT_EQ(Language::langv, 2);
  // Language 2 has the Spanish flag; following the device language "ja" would have given language
  // 8 and flag_ja.
  EXPECT_EQ(texts.settings.flag->sprite, "flag_es");
  scene.reset();
  // There is no fixture here to restore the device language, so the test does it itself, after the
  // scene is gone as in the fixture's destructor.
  Engine::Application::systemLanguage = device;
}

}  // namespace
