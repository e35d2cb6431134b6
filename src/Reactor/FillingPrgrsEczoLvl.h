#pragma once
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The reactor's filling bar: the filling out of 888 with its percentage, and the button that
// offers the bonus choice once the reactor is full.
class FillingPrgrsEczoLvl : public Engine::Component {
 public:
  Engine::GameObject* thisGo = nullptr;
  Engine::GameObject* lastReactorFilling_GO = nullptr;
  Engine::GameObject* finalCongratuleted_GO = nullptr;
  Engine::Image* fillingEczo_Lvl = nullptr;
  Engine::Text* fillingText = nullptr;

  // Bar fill total / 888 and the text "total / 888", a line break, the percentage with two
  // decimals and "%".
  void AppointText_Image(int total);
  // The bar's button: toggles the final congratulation once the reactor is finished, offers the
  // bonus choice when full, otherwise shows the filling info (the last reactor's at level 24).
  void OpenPanel();
  void ClosePanel();

  // The bar's text for a filling (the device's number style).
  static std::string FillingText(int total);

 protected:
  void OnDisable() override;
};
