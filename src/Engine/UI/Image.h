#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

// A picture: the front end draws the sprite named `sprite` (empty: a plain rectangle of
// `color`). The component's enabled flag is the image's visibility.
class Image : public Component {
 public:
  enum class ImageType { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values per fill method.
  enum OriginHorizontal { Left = 0, Right = 1 };
  enum OriginVertical { Bottom = 0, Top = 1 };
  enum Origin90 { Origin90BottomLeft = 0, Origin90TopLeft = 1, Origin90TopRight = 2, Origin90BottomRight = 3 };
  enum Origin180 { Origin180Bottom = 0, Origin180Left = 1, Origin180Top = 2, Origin180Right = 3 };
  enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

  std::string sprite;
  Color color;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  bool raycastTarget = true;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; NaN counts as 0.
  void SetFillAmount(float value);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace Engine
