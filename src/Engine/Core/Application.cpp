/*
 * Keeps application state in static members. The language is read from the environment during
 * static initialisation, and links go to a handler or, without one, to the log. ResetRunState
 * leaves the language, data folder and link handler as they are.
 */
#include "Engine/Core/Application.h"

#include <cctype>
#include <cstdlib>

#include "Engine/Debug.h"

namespace Engine {

std::string Application::systemLanguage = Application::DetectSystemLanguage();

void Application::OpenURL(const std::string& url) {
  lastOpenedURL = url;
  if (openUrlHandler) {
    openUrlHandler(url);
  } else {
    Debug::Log("OpenURL: " + url);
  }
}

std::string Application::LanguageFromLocale(const std::string& locale) {
  std::string code;
  for (char ch : locale) {
    if (ch == '_' || ch == '.' || ch == '@' || ch == '-') break;
    // A non-letter before the first separator rejects the whole name. The cast keeps isalpha
    // defined for negative chars.
    if (!std::isalpha(static_cast<unsigned char>(ch))) return "";
    code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
  }
  if (code.size() < 2 || code.size() > 3) return "";  // also rejects "C" and "POSIX"
  return code;
}

std::string Application::DetectSystemLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (value && *value) {
      // The first variable that is set decides, as the C library does.
      std::string code = LanguageFromLocale(value);
      // A set variable ends the search even when it names no language: LC_ALL=C gives "en"
      // although LANG may be ru_RU.
      return code.empty() ? "en" : code;
    }
  }
  return "en";
}

void Application::ResetRunState() {
  targetFrameRate = -1;
  isPaused = false;
  isFocused = true;
  quitRequested = false;
  lastOpenedURL.clear();
}

}  // namespace Engine
