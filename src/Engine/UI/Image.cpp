#include "Engine/UI/Image.h"

namespace Engine {

void Image::SetFillAmount(float value) {
  // Written so that NaN fails both comparisons' "inside" test and lands on 0.
  if (!(value > 0.0f)) {
    fillAmount_ = 0.0f;
  } else if (value > 1.0f) {
    fillAmount_ = 1.0f;
  } else {
    fillAmount_ = value;
  }
}

}  // namespace Engine
