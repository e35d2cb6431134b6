#pragma once

namespace Engine {
class Text;
}

// The neuron printer panel's title.
struct NeironOrderPanel_Translate {
  Engine::Text* nameTxt = nullptr;

  void Appoint_Translate();
};
