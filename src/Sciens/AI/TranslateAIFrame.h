#pragma once

namespace Engine {
class Text;
}

// The captions of the AI lab's locked frame.
struct TranslateAIFrame {
  Engine::Text* nameTxt = nullptr;
  Engine::Text* noAccessTxt = nullptr;
  Engine::Text* neededKnowTxt = nullptr;
  Engine::Text* byForBttnTxt = nullptr;

  void Appoint_Translate();
};
