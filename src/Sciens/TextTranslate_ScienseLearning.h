#pragma once

namespace Engine {
class Text;
}

// The texts of the lab tutorial's seven steps, one field per step panel in order.
class TextTranslate_ScienseLearning {
 public:
  static constexpr int stepCount = 7;

  Engine::Text* fisrt = nullptr;
  Engine::Text* second = nullptr;
  Engine::Text* third = nullptr;
  Engine::Text* fourth = nullptr;
  Engine::Text* fifth = nullptr;
  Engine::Text* sixth = nullptr;
  Engine::Text* seventh = nullptr;

  // Puts the seven step texts in the current language (nothing before the hub has the table).
  void AppointTrText();
};
