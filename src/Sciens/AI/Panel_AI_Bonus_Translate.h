#pragma once

namespace Engine {
class Text;
}

// The captions of a pair's bonus panel.
struct Panel_AI_Bonus_Translate {
  Engine::Text* nameTxt = nullptr;
  Engine::Text* currentProfitTxt = nullptr;
  Engine::Text* multiplierTxt = nullptr;
  Engine::Text* timeShiftTxt = nullptr;
  Engine::Text* totalTxt = nullptr;
  Engine::Text* getbonusTxt = nullptr;

  void Appoint_Translate();
};
