#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
class TranslateData;

// The medal slot info panel: at which cycle a medal's research cell becomes available.
class MedalOffOPen : public Engine::Component {
 public:
  // The medal whose cell was tapped, 0 to 3.
  static inline int medalNum = 0;
  static constexpr int medalCount = 4;

  Engine::Text* text = nullptr;
  Engine::Text* textNum = nullptr;
  Engine::Image* image = nullptr;
  // The shared text table, taken at each showing.
  const TranslateData* td = nullptr;

  static void ResetStatics() { medalNum = 0; }

 protected:
  void OnEnable() override;
};
