#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class NewLocationTranslate;
class TransitionToReactor;

// The access panel of a locked location: the progress of the energy towards the location's price,
// the entry once it is reached, and the entry bought with quants.
class NewLocationAcces : public Engine::Component {
 public:
  // Menu number of the location chosen last in the menu.
  static inline int32_t locationNum = 0;

  TransitionToReactor* locationEnter = nullptr;
  Engine::Text* accsesCostTxt = nullptr;
  Engine::Text* progressPercent = nullptr;
  Engine::Text* quantCost = nullptr;
  Engine::Image* fillingImg = nullptr;
  Engine::Button* enterenceBttn = nullptr;
  Engine::Image* bttnImg = nullptr;
  // The enter button's sprite by menu number.
  std::vector<std::string> bttnSprite;
  NewLocationTranslate* translate = nullptr;

  // The energy figures, the bar, the percent and the enter button; every tick while shown.
  void AppointDatas();
  // The enter button (usable once the energy reaches the price).
  void GoToNewLocation();
  // The buy button.
  void GoToNewLocation_quants();

  static void ResetStatics() { locationNum = 0; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
