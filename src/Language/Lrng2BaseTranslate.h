#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The captions of the main field's help panel, and the player's scientist rank on it.
class Lrng2BaseTranslate : public Engine::Component {
 public:
  Engine::Text* energy1Txt = nullptr;
  Engine::Text* energy2Txt = nullptr;
  Engine::Text* energy3Txt = nullptr;
  Engine::Text* status1Txt = nullptr;
  Engine::Text* status2Txt = nullptr;
  Engine::Text* status3Txt = nullptr;
  Engine::Text* neitrino1Txt = nullptr;
  Engine::Text* neitrino2Txt = nullptr;
  Engine::Text* neitrino3Txt = nullptr;
  Engine::Text* enzickl1Txt = nullptr;
  Engine::Text* enzickl2Txt = nullptr;
  Engine::Text* enzickl3Txt = nullptr;
  Engine::Text* autoMerge1Txt = nullptr;
  Engine::Text* autoMerge2Txt = nullptr;
  Engine::Text* autoMerge3Txt = nullptr;

  // The twelve fixed captions.
  void AppointText_Tr();

 protected:
  // The rank, each time the panel is shown.
  void OnEnable() override;
  // The captions when the panel first starts and on every language change from then on.
  void Start() override;

 private:
  void AppointStatus();
};
