#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The texts of a locked location's access panel in the current language.
class NewLocationTranslate : public Engine::Component {
 public:
  Engine::Text* locationNameTxt = nullptr;
  Engine::Text* noAccessTxt = nullptr;
  Engine::Text* needenergyTxt = nullptr;
  Engine::Text* byforQuantTxt = nullptr;

  // The location's name by its menu number (a number without a name keeps the last one) and the
  // panel's fixed texts.
  void AppointTextTranslate(int32_t locNum);
};
