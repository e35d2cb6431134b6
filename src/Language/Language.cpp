#include "Language/Language.h"

#include <array>
#include <string_view>

#include "Achive/Achivement.h"
#include "Engine/Core/Application.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"

namespace {

struct LanguageCode {
  std::string_view code;
  int index;
};

constexpr std::array<LanguageCode, 20> kCodes = {{{"ru", 0},  {"be", 0},  {"en", 1},  {"es", 2},  {"de", 3},
                                                  {"pt", 4},  {"fr", 5},  {"it", 6},  {"ko", 7},  {"ja", 8},
                                                  {"no", 9},  {"nb", 9},  {"nn", 9},  {"sv", 10}, {"pl", 11},
                                                  {"zh", 12}, {"tr", 13}, {"hu", 14}, {"cs", 15}, {"ro", 16}}};

constexpr std::array<std::string_view, Language::languageCount> kFlags = {
    "flag_ru", "flag_en", "flag_es", "flag_de", "flag_pt", "flag_fr", "flag_it", "flag_ko", "flag_ja",
    "flag_no", "flag_sv", "flag_pl", "flag_zh", "flag_tr", "flag_hu", "flag_cs", "flag_ro"};

}  // namespace

int Language::IndexOfSystemLanguage(const std::string& code) {
  for (const LanguageCode& c : kCodes)
    if (c.code == code) return c.index;
  return 1;
}

void Language::StartBlock() {
  if (Engine::PlayerPrefs::HasKey(langKey)) {
    langv = Engine::PlayerPrefs::GetInt(langKey);
    if (langv < 0 || langv >= languageCount) {
      Engine::Debug::LogError("Language: stored \"Lang\" out of range, English used");
      langv = 1;
    }
  } else {
    langv = IndexOfSystemLanguage(Engine::Application::systemLanguage);
    Engine::PlayerPrefs::SetInt(langKey, langv);
  }
  LanguageActivation();
}

void Language::LanguageActivation() {
  if (flagImg) flagImg->sprite = std::string(kFlags[static_cast<size_t>(langv)]);
  AppointText();
  EventMaster::changeTranslate_Event.Raise();
}

void Language::LanguageActivationBttn(int lang) {
  if (lang < 0 || lang >= languageCount) return;
  langv = lang;
  Engine::PlayerPrefs::SetInt(langKey, langv);
  LanguageActivation();
}

void Language::AppointText() {
  if (LnObj::sin && LnObj::sin->achivement) LnObj::sin->achivement->SciensStatusTXT();
}
