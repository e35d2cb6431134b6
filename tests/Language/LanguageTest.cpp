#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/HubScene.h"

namespace {

TEST(TranslateData, ElementNames) {
  const TranslateData td;
  struct Case {
    size_t e;
    const char* symbol;
    const char* latin;
    const char* english;
  };
  const Case cases[] = {{0, "H", "Hydrogenium", "Hydrogen"}, {25, "Fe", "Ferrum", "Iron"},
                        {78, "Au", "Aurum", "Gold"},         {12, "Al", "Aluminium", "Aluminium"},
                        {117, "Og", "Oganesson", "Oganesson"}, {118, "Uue", "Ununennium", "Ununennium"},
                        {119, "Ubn", "Unbinilium", "Unbinilium"}, {128, "Ube", "Unbiennium", "Unbiennium"},
                        {171, "Usb", "Unseptbium", "Unseptbium"}};
  for (const Case& c : cases) {
    EXPECT_EQ(td.atomsCharName[c.e], c.symbol);
    EXPECT_EQ(td.atomsLatinName[c.e], c.latin);
    for (int lang = 0; lang < TranslateData::languageCount; ++lang)
      EXPECT_EQ(td.atomsTranslateName[static_cast<size_t>(lang)][c.e], c.english) << lang;
  }
  for (const std::string& symbol : td.atomsCharName) EXPECT_FALSE(symbol.empty());
}

TEST(TranslateData, TextsInEveryLanguage) {
  const TranslateData td;
  for (int lang = 0; lang < TranslateData::languageCount; ++lang) {
    EXPECT_EQ(td.loadCloud[static_cast<size_t>(lang)], "Loading...");
    EXPECT_EQ(td.chooseBonusReactor[static_cast<size_t>(lang)], "CHOOSE A RESOURCE TO ENHANCE");
    EXPECT_EQ(td.sciensStatus[static_cast<size_t>(lang)][0], "Schoolboy");
    EXPECT_FALSE(td.sciensStatus[static_cast<size_t>(lang)][42].empty());
  }
  EXPECT_EQ(td.reactorBonusDescription[5][TranslateData::english], "Neutrino extraction x4");
  EXPECT_EQ(td.reactorBonusDescription[6][TranslateData::english], td.chooseBonusReactor[TranslateData::english]);
}

TEST(Language, DeviceLanguageIndex) {
  struct Case {
    const char* code;
    int index;
  };
  for (const Case& c : {Case{"ru", 0}, Case{"be", 0}, Case{"uk", 1}, Case{"en", 1}, Case{"de", 3}, Case{"nb", 9},
                        Case{"zh", 12}, Case{"ro", 16}, Case{"", 1}, Case{"xx", 1}}) {
    EXPECT_EQ(Language::IndexOfSystemLanguage(c.code), c.index) << c.code;
  }
}

TEST(Language, StartBlockPrefersTheStoredChoice) {
  HubScene s;
  auto* lang = s.Make<Language>("Language");
  const std::string device = Engine::Application::systemLanguage;
  Engine::Application::systemLanguage = "de";
  struct Counter {
    int calls = 0;
    void On() { ++calls; }
  } changes;
  EventMaster::changeTranslate_Event.Add(&changes, &Counter::On);

  lang->StartBlock();
  EXPECT_EQ(Language::langv, 3);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("Lang"), 3);
  Engine::PlayerPrefs::SetInt("Lang", 11);
  lang->StartBlock();
  EXPECT_EQ(Language::langv, 11);
  lang->LanguageActivationBttn(16);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("Lang"), 16);
  EXPECT_EQ(changes.calls, 3);

  Engine::Application::systemLanguage = device;
  EventMaster::changeTranslate_Event.Remove(&changes, &Counter::On);
}

TEST(Language, TheRankLabelsFollowTheLanguage) {
  HubScene s;
  s.mn->StartBlock();
  auto* lang = s.Make<Language>("Language");
  s.ach->statusTxt = s.Label("status");
  s.mn->scienistStatusNow = MnPr::SceinistStatus::Rector;
  lang->LanguageActivationBttn(1);
  EXPECT_EQ(s.ach->statusTxt->text, "Rector of the University");
}

}  // namespace
