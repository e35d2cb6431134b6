#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

// The learning panel shared by the main field (0) and the data centre (1).
class CompLearnController : public Engine::Component {
 public:
  // Which tutorial the learning panel shows.
  static inline int32_t locationNum = 0;

  static void ResetStatics() { locationNum = 0; }
};
