#pragma once
#include <functional>
#include <string>

namespace Engine {

// The running application: frame-rate wish, pause and focus state, quitting, links, language.
struct Application {
  static inline int targetFrameRate = -1;
  // Set by Scene::SendApplicationPause; time stops while true.
  static inline bool isPaused = false;
  static inline bool isFocused = true;
  static inline bool quitRequested = false;

  // Asks the front end to end the run.
  static void Quit() { quitRequested = true; }
  // Records the address and hands it to openUrlHandler (set by the front end).
  static void OpenURL(const std::string& url);
  static inline std::string lastOpenedURL;
  static inline std::function<void(const std::string&)> openUrlHandler;

  // Language code ("en", "ru", "de", ...) from LC_ALL, LC_MESSAGES or LANG (first set wins) at start;
  // "en" when none names one. Settable for tests.
  static std::string systemLanguage;
  // Folder of the saved game and settings; set by the front end.
  static inline std::string dataPath;

  // Parses a locale name like "ru_RU.UTF-8" into "ru"; "" for "C", "POSIX" or garbage.
  static std::string LanguageFromLocale(const std::string& locale);
  // Reads the environment as at start-up.
  static std::string DetectSystemLanguage();

  // Pause, focus, quit request, frame rate and last URL back to start-up values.
  static void ResetRunState();
};

}  // namespace Engine
