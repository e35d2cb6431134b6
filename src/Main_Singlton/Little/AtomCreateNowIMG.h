#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The HUD picture of the atom level the creator makes now: its circle's disc and its element
// symbol.
class AtomCreateNowIMG : public Engine::Component {
 public:
  Engine::Image* image = nullptr;
  Engine::Text* atomTxt = nullptr;

  // Picture and symbol of MnPr::atomLvlNow.
  void ChangeImage();

 protected:
  void Start() override { ChangeImage(); }
};
