/*
 * Holds the team names and the button handlers that pick one. A picked name is also the field key
 * GameEventManager looks up in the event document, so its spelling must match the stored field
 * exactly.
 */
#pragma once
#include "Engine/Core/Component.h"

// The team buttons of the team event.
class ChooseEventVariant : public Engine::Component {
 public:
  static constexpr const char* Russia = "Russia";
  static constexpr const char* Chine = "Chine";
  static constexpr const char* Germany = "Germany";
  static constexpr const char* Korea = "Korea";
  static constexpr const char* USA = "USA";
  static constexpr const char* Physicists = "Physicists";
  static constexpr const char* Chemists = "Chemists";
  static constexpr const char* Biologists = "Biologists";
  static constexpr const char* Astronomers = "Astronomers";

  void RussiaChoose();
  void ChineChoose();
  void GemanyChoose();
  void KoreaChoose();
  void USAChoose();
};
