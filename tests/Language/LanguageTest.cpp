// The language choice, the arrows and the binder pass, on the hub scene.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Atoms/FieldSound.h"
#include "Engine/Core/Application.h"
#include "Engine/Debug.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/UI/Image.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/HubScene.h"

namespace {

// Counts the raises of the language event and keeps the language seen at the latest one. If the
// event were raised before the new language was set, langAtCall would hold the old index.
struct ChangeCounter {
  int calls = 0;
  int langAtCall = -1;
  void On() {
    ++calls;
    langAtCall = Language::langv;
  }
};

// The hub scene with the language component, the field's sound player and a device language.
struct LanguageScene : HubScene {
  Language* lang = nullptr;
  FieldSound* sound = nullptr;
  ChangeCounter changes;
  // Saves the device language before the constructor body overwrites it, as member initializers
  // run first. The destructor puts it back so that later tests see the former value.
  std::string device = Engine::Application::systemLanguage;

  explicit LanguageScene(const std::string& deviceLanguage = "en") {
    Engine::Application::systemLanguage = deviceLanguage;
    lang = Make<Language>("Language");
    hub->language = lang;
    sound = Make<FieldSound>("Sounds");
    // Added before the language component's StartBlock is called, so the raise made at start is
    // counted too.
    EventMaster::changeTranslate_Event.Add(&changes, &ChangeCounter::On);
    Begin();
  }
  ~LanguageScene() {
    // The event is static and outlives this scene, while changes is a member of it. Without the
    // removal the event would keep a pointer to a destroyed counter.
    EventMaster::changeTranslate_Event.Remove(&changes, &ChangeCounter::On);
    Engine::Application::systemLanguage = device;
  }
};

TEST(Language, DeviceLanguageChoosesTheIndex) {
  struct Case {
    const char* device;
    int index;
  };
  // Both short codes and full names are accepted. Several inputs share an index, such as the three
  // codes for 9, and an empty or unknown language falls back to 1, the same index as "en".
  const Case cases[] = {{"ru", 0},          {"be", 0},        {"Belarusian", 0},  {"en", 1},      {"uk", 1},
                        {"Ukrainian", 1},   {"", 1},          {"xx", 1},          {"es", 2},      {"de", 3},
                        {"pt", 4},          {"fr", 5},        {"it", 6},          {"ko", 7},      {"ja", 8},
                        {"no", 9},          {"nb", 9},        {"nn", 9},          {"sv", 10},     {"pl", 11},
                        {"zh", 12},         {"Chinese", 12},  {"ChineseSimplified", 12},
                        {"ChineseTraditional", 12},           {"tr", 13},         {"hu", 14},     {"cs", 15},
                        {"Czech", 15},      {"ro", 16},       {"Romanian", 16}};
  for (const Case& c : cases) EXPECT_EQ(Language::IndexOfSystemLanguage(c.device), c.index) << c.device;
}

TEST(Language, LangWrapsAtBothEnds) {
  // The wrap is not a modulo. Anything below 0 becomes the last index and anything above 16
  // becomes 0: -5 gives 16, where a modulo by 17 would give 12, and 40 gives 0, where it would
  // give 6.
  const std::pair<int, int> cases[] = {{-1, 16}, {-5, 16}, {0, 0}, {5, 5}, {16, 16}, {17, 0}, {40, 0}};
  for (auto [in, out] : cases) {
    Language::Lang(in);
    EXPECT_EQ(Language::Lang(), out) << in;
  }
  // The chosen index is static, so it is reset to keep the last value of this loop out of the
  // following tests.
  Language::ResetStatics();
}

TEST(Language, FirstStartFollowsTheDeviceAndStoresIt) {
  const std::pair<const char*, int> cases[] = {{"be", 0}, {"uk", 1}, {"ChineseTraditional", 12}, {"ro", 16}};
  for (auto [device, index] : cases) {
    LanguageScene s(device);
    s.lang->StartBlock();
    EXPECT_EQ(Language::langv, index) << device;
    // The default of -99 is no valid index, so a missing key can't be taken for a stored language.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Lang", -99), index) << device;
    EXPECT_EQ(s.changes.calls, 1);
    EXPECT_EQ(s.changes.langAtCall, index);
  }
}

TEST(Language, StoredChoiceWinsAndAnOutOfRangeOneIsWrappedButKept) {
  const std::pair<int, int> cases[] = {{11, 11}, {17, 0}, {-1, 16}, {0, 0}};
  for (auto [stored, chosen] : cases) {
    LanguageScene s("de");
    // The choice is stored before StartBlock, which reads it. The device language "de" would give
    // 3, a value none of the cases expects, so a start that followed the device would fail.
    Engine::PlayerPrefs::SetInt("Lang", stored);
    s.lang->StartBlock();
    EXPECT_EQ(Language::langv, chosen) << stored;
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Lang"), stored) << "the start does not write back";
  }
}

TEST(Language, ArrowsCycleThroughEveryLanguageAndStoreEachPress) {
  // "ro" is the last index, 16, so the very first press forward has to wrap to 0 and the press
  // back has to wrap to 16 again.
  LanguageScene s("ro");
  s.lang->StartBlock();
  ASSERT_EQ(Language::langv, 16);
  s.lang->LanguageActivationBttn(1);
  EXPECT_EQ(Language::langv, 0);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("Lang"), 0);
  s.lang->LanguageActivationBttn(-1);
  EXPECT_EQ(Language::langv, 16);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("Lang"), 16);

  std::set<int> seen;
  // Starting from 16, seventeen presses visit 0 to 16 once each and end on 16. A skipped or
  // repeated language would leave fewer than 17 values in the set.
  for (int i = 0; i < 17; ++i) {
    s.lang->LanguageActivationBttn(1);
    seen.insert(Language::langv);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Lang"), Language::langv);
  }
  EXPECT_EQ(seen.size(), 17u);
  EXPECT_EQ(Language::langv, 16);
  // One raise at start and one per press, each after the new language was set.
  EXPECT_EQ(s.changes.calls, 1 + 2 + 17);
  EXPECT_EQ(s.changes.langAtCall, 16);
}

TEST(Language, TheNextStartOpensInTheChosenLanguage) {
  {
    LanguageScene s("en");
    s.lang->StartBlock();
    s.lang->LanguageActivationBttn(1);
    ASSERT_EQ(Language::langv, 2);
    // The store survives the scene; the next start must not look at the device.
    Engine::Application::systemLanguage = "ja";
    Language* again = s.Make<Language>("Language2");
    // Clears the static index so that the 2 expected below can come only from the store. Following
    // the device would give 8 for "ja".
    Language::langv = 0;
    again->StartBlock();
    EXPECT_EQ(Language::langv, 2);
  }
}

TEST(Language, ArrowPlaysTheButtonSoundOnlyWhileEffectsAreOn) {
  for (bool effectsOn : {true, false}) {
    LanguageScene s;
    s.lang->StartBlock();
    // The "music" setting at 0 turns effects off. It is written after the start and just before
    // the press, so the press has to look at the current setting.
    if (!effectsOn) Engine::PlayerPrefs::SetInt("music", 0);
    Engine::AudioSource* button = FieldSound::Source("button");
    ASSERT_NE(button, nullptr);
    // Stops the source first, so isPlaying afterwards tells only about the sound of this press.
    button->Stop();
    s.lang->LanguageActivationBttn(1);
    EXPECT_EQ(button->isPlaying(), effectsOn);
    EXPECT_EQ(Language::langv, 2) << "the press works the same when silent";
  }
}

TEST(Language, TheFlagOfThePlatformsScreenFollowsTheLanguage) {
  struct Case {
    Enums::GamePlatform platform;
    bool mainChanges;
  };
  for (Case c : {Case{Enums::GamePlatform::googlePlay, true}, Case{Enums::GamePlatform::IOS, false},
                 Case{Enums::GamePlatform::rustore, false}}) {
    LanguageScene s("fr");
    auto* platform = s.Make<GamePlatform>("GamePlatform");
    // The platform is set and started before the language component starts, because that start
    // already writes a flag and has to know which of the two images to use.
    platform->platform = c.platform;
    platform->StartBlock();
    s.lang->mainImage = s.Make<Engine::Image>("Flag");
    s.lang->mainImage_IOS = s.Make<Engine::Image>("FlagIOS");
    // Both images get a marker text. The image of the other screen must still hold it at the end,
    // after the start and after a press.
    s.lang->mainImage->sprite = s.lang->mainImage_IOS->sprite = "untouched";
    s.lang->StartBlock();
    Engine::Image* shows = c.mainChanges ? s.lang->mainImage : s.lang->mainImage_IOS;
    Engine::Image* stays = c.mainChanges ? s.lang->mainImage_IOS : s.lang->mainImage;
    EXPECT_EQ(shows->sprite, "flag_fr");
    s.lang->LanguageActivationBttn(1);
    EXPECT_EQ(shows->sprite, "flag_it");
    EXPECT_EQ(stays->sprite, "untouched");
  }
}

// Every label of the binder pass shows its entry in the current language, in every language;
// labels that share an entry show the same text.
TEST(Language, BinderPassWritesEveryLabelFromItsEntry) {
  LanguageScene s;
  std::map<std::string, Engine::Text*> labels;
  for (const Language::Binding& b : Language::Bindings()) {
    Engine::Text* t = s.Label(b.labelName);
    // Each binding holds a pointer to a member of Language, so this fills the real label field
    // that the binder pass writes to.
    s.lang->*b.label = t;
    labels[b.labelName] = t;
  }
  // The map is keyed by label name, so two bindings with the same name would make it smaller than
  // the expected count.
  ASSERT_EQ(labels.size(), 264u);
  std::set<std::string> entries;
  for (const Language::Binding& b : Language::Bindings()) entries.insert(b.entryName);
  // There are fewer entries than labels: 264 labels draw on 201 entries, so some labels share
  // their text.
  EXPECT_EQ(entries.size(), 201u);

  s.lang->StartBlock();
  const TranslateData& td = *s.hub->td;
  // Seventeen steps of one cover every language whichever one the start chose. The check comes
  // before the press, so the language set by the start is covered as well.
  for (int step = 0; step < 17; ++step) {
    for (const Language::Binding& b : Language::Bindings())
      ASSERT_EQ(labels[b.labelName]->text, (td.*b.entry)[static_cast<std::size_t>(Language::langv)])
          << b.labelName << " in language " << Language::langv;
    s.lang->LanguageActivationBttn(1);
  }

  // Assigning the index directly writes no label and raises no event, so the binder pass is run by
  // hand.
  Language::langv = TranslateData::english;
  s.lang->AppointText();
  const std::pair<const char*, const char*> english[] = {
      {"bySlotWarning_Rct", "ATTENTION !!!"}, {"openMedalWarning", "ATTENTION !!!"},
      {"attentionByTrap_Info", "ATTENTION !!!"}, {"enciclopedia_MnScr", "ENCYCLOPEDIA"},
      {"lvlsceinsCardScn", "Level :"}, {"incProfitProgBar_Rct", "Increase \nproduction"},
      {"resetGamePanelButtonText_MN", "RESET GAME"}, {"bigContract_NTR", "Big Contract (60 minutes)"},
      {"offlinePanel_Off", "Absent time:"}, {"offlinePanelTitle_Off", "Off-line bonus"},
      {"educateWithQuanta", "TEACH"}, {"compLearnCostText_CompLine", "Cost"}};
  for (auto [label, text] : english) EXPECT_EQ(labels[label]->text, text) << label;
}

TEST(Language, LabelFieldFindsTheBindersFields) {
  LanguageScene s;
  // The result is the address of the field and not the label in it, so it can be compared although
  // no label has been assigned here. An unknown name gives nullptr.
  EXPECT_EQ(s.lang->LabelField("energy_mainTxt"), &s.lang->energy_mainTxt);
  EXPECT_EQ(s.lang->LabelField("createNeiron_AI"), &s.lang->createNeiron_AI);
  EXPECT_EQ(s.lang->LabelField("nothing"), nullptr);
}

TEST(Language, TheRankLabelsFollowTheLanguage) {
  LanguageScene s;
  s.mn->StartBlock();
  s.ach->statusTxt = s.Label("status");
  s.ach->statusTxt1 = s.Label("status1");
  // The rank is set before the language component starts, since the labels are checked straight
  // after that start.
  s.mn->scienistStatusNow = MnPr::SceinistStatus::Rector;
  s.lang->StartBlock();
  EXPECT_EQ(s.ach->statusTxt->text, "Rector of the University");
  EXPECT_EQ(s.ach->statusTxt1->text, "Rector of the University");
}

TEST(Language, TheTableIsBuiltOnceAndNeverReplaced) {
  LanguageScene s;
  const TranslateData* first = s.hub->td.get();
  s.lang->StartBlock();
  EXPECT_EQ(s.lang->td, first);
  // Seven of the twenty presses go back and thirteen go forward, so neither direction may rebuild
  // the table. Pointers to it held elsewhere stay valid for that reason.
  for (int i = 0; i < 20; ++i) s.lang->LanguageActivationBttn(i % 3 == 0 ? -1 : 1);
  EXPECT_EQ(s.hub->td.get(), first);
  EXPECT_EQ(s.lang->td, first);
}

TEST(Language, AppointArrayTextFillsOneColumn) {
  LanguageScene s;
  const TranslateData& td = *s.hub->td;
  std::vector<Engine::Text*> labels;
  for (int i = 0; i < 4; ++i) labels.push_back(s.Label("line" + std::to_string(i)));
  // The grid is indexed by row and then by language: label i gets row i in the given column.
  Language::AppointArrayText(labels, td.locationNamedEnergy, TranslateData::english);
  EXPECT_EQ(labels[0]->text, "Data center");
  EXPECT_EQ(labels[3]->text, "Hadron Collider");
  // Fewer labels than rows: the first rows only.
  std::vector<Engine::Text*> two(labels.begin(), labels.begin() + 2);
  Language::AppointArrayText(two, td.place, TranslateData::english);
  EXPECT_EQ(labels[1]->text, "2 position");
  // The third label was not part of the shorter list, so it keeps its text from the first fill.
  EXPECT_EQ(labels[2]->text, "Exoparticle Reactor");

  std::vector<std::string> errors;
  // The sink captures errors by reference and copies each line, as it receives only a view of it.
  // It is replaced before errors goes out of scope.
  Engine::Debug::SetSink([&](Engine::Debug::Level level, std::string_view line) {
    if (level == Engine::Debug::Level::Error) errors.emplace_back(line);
  });
  // A column past the grid writes nothing; more labels than rows writes the rows there are.
  Language::AppointArrayText(labels, td.bonusForPrestige, TranslateData::languageCount);
  EXPECT_EQ(labels[0]->text, "1 position");
  std::vector<Engine::Text*> five = labels;
  five.push_back(s.Label("line4"));
  // Column 0 exists here but the table has four rows for five labels. The first four are written
  // and the fifth stays empty. Together with the bad column above this makes the two expected
  // errors.
  Language::AppointArrayText(five, td.locationNamedEnergy, 0);
  EXPECT_EQ(five[3]->text, td.locationNamedEnergy[3][0]);
  EXPECT_EQ(five[4]->text, "");
  Engine::Debug::SetSink({});
  EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
