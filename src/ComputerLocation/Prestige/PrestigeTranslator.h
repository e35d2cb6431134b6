#pragma once

namespace Engine {
class Text;
}

// The fixed captions of the transistor prestige panel.
struct PrestigeTranslator {
  Engine::Text* prestigeTopTRTxt = nullptr;
  Engine::Text* computerTRTxt = nullptr;
  // The three boost captions keep the text the scene gives them.
  Engine::Text* profitTRTxt = nullptr;
  Engine::Text* speedTRTxt = nullptr;
  Engine::Text* costTRTxt = nullptr;
  Engine::Text* chooseCellTxt = nullptr;
  Engine::Text* discrictionAbout_Txt_TR = nullptr;
  Engine::Text* noShowMore_Txt_TR = nullptr;
  Engine::Text* handleChance_Txt_TR = nullptr;

  void AppointTranslate();
};
