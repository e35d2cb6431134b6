#pragma once

namespace Engine {
class Text;
}

// The fixed captions of the gold-transistor panel, written each time it is shown.
struct GoldTransistorTranslator {
  Engine::Text* TopTRTxt = nullptr;
  Engine::Text* decriptTRTxt = nullptr;
  Engine::Text* baseSystenTRTxt = nullptr;
  Engine::Text* randomTRTxt = nullptr;
  Engine::Text* chooseCellTRTxt = nullptr;
  Engine::Text* goldTicketTRTxt = nullptr;
  Engine::Text* handleDistridTRTxt = nullptr;

  void AppointTranslate();
};
