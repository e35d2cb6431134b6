#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Image;

// Base of the widgets the player operates (Button, Toggle, Slider, InputField).
class Selectable : public Component {
 public:
  // The tints the front end puts on the widget's picture in each state, as in the engine we
  // imitate.
  struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5f};
    float colorMultiplier = 1.0f;
  };

  bool interactable = true;
  // The picture that shows the widget's state; the front end greys it while not interactable.
  Image* targetGraphic = nullptr;
  ColorBlock colors;

  // interactable, and no enabled CanvasGroup above (up to one that ignores its parents) has
  // interaction off.
  bool IsInteractable() const;
  // What a tap needs: IsInteractable and active and enabled.
  bool IsPressable() const;
};

}  // namespace Engine
