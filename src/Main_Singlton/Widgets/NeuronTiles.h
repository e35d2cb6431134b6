#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Image;
}

// Reveals a set of tiles one by one in random order.
class NeuronTiles : public Engine::Component {
 public:
  std::vector<Engine::Image*> falseTiles;
  std::vector<Engine::Image*> trueTiles;

 protected:
  void Start() override;

 private:
  Engine::Routine Reveal();
};
