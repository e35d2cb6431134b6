#pragma once
#include "Engine/Core/Component.h"

namespace Engine {

class Image;

// Base of the widgets the player operates (Button, Toggle, Slider, InputField).
class Selectable : public Component {
 public:
  bool interactable = true;
  // The picture that shows the widget's state; the front end greys it while not interactable.
  Image* targetGraphic = nullptr;

  // interactable, and no enabled CanvasGroup above (up to one that ignores its parents) has
  // interaction off.
  bool IsInteractable() const;
  // What a tap needs: IsInteractable and active and enabled.
  bool IsPressable() const;
};

}  // namespace Engine
