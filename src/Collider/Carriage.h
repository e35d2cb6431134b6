#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

class AntimaterCreator;

// A carriage turning round the collider's centre to catch the antimatter particle of its shot.
class Carriage : public Engine::Component {
 public:
  AntimaterCreator* antimaterPar = nullptr;
  // Turning towards its particle.
  bool catchActive = false;
  float rotSpeed = 0;
  // Its particle's index in the emitter's angles.
  int32_t num = 0;
  // Distance from the centre, in the units of the antimatter field; a scene value.
  float orbitRadius = 0;

  // Its catch is made: it stops where it is until the next shot.
  void ChangeStatus();
  void MoveCariage(int32_t n);
  // Puts the carriage on its orbit at its rotation: the rotation faces the carriage away from
  // the direction it waits in, as a particle leaves the centre along its own up.
  void PlaceOnOrbit();

 protected:
  void Awake() override;
  void Update(float deltaTime) override;

 private:
  // Towards its particle's direction plus a half turn, by a share of the way each frame.
  void Turn(float deltaTime);
};
