#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Animator;
class Button;
class GameObject;
class ParticleSystem;
class Text;
struct Transform;
}  // namespace Engine
class AntimaterCreator;
class LegendaryScientist;

// The collider's shot controller: the particle charge, the injections of a shot, the auto mode
// run by the collider's legendary scientist, and what a particle's hit on a trap does.
class ParticleMan : public Engine::Component {
 public:
  // Injections of the current shot.
  static inline float ingectionQuanity = 0;
  // The particle charge: profit a trap gains per hit and injection.
  static inline double oneAtomIncrease = 0;
  static inline Engine::Transform* startTransphorm = nullptr;

  // Shots between two recomputations of the atoms' profits.
  static constexpr int32_t shotsPerProfitRecalc = 10;
  // Real seconds the charge animation shows before a shot.
  static constexpr float chargeSeconds = 0.05f;
  // Game seconds before the shot button can be used again.
  static constexpr float buttonDelay = 0.5f;

  AntimaterCreator* antimaterPart = nullptr;
  // Shown once the collider's legendary scientist is hired.
  Engine::GameObject* autoColliderBttn = nullptr;
  LegendaryScientist* legendaryScientist = nullptr;
  float timeBetweenExperiment = 0.68f;
  // Disabled while auto mode runs.
  Engine::Button* handlTapBttn = nullptr;
  bool autoColliderStatus = false;
  Engine::GameObject* collCharge = nullptr;
  Engine::Animator* collChargeAnim = nullptr;
  Engine::ParticleSystem* startCollider = nullptr;
  Engine::Button* startCollBttn = nullptr;
  Engine::Text* attemtQuaNow2Txt = nullptr;
  Engine::Text* ingectionsQaunity_Txt = nullptr;
  // The burst size now set on the shot's emitter.
  int16_t partQuaNow = 0;
  // Shots since the last recomputation of the atoms' profits.
  int32_t counter = 0;

  // The particle charge from the base charge, the legendary bonus, the data centre's charge
  // technology and the module bonus; written into text (which may be null). Without the
  // resource state or the collider's tables the charge is left as it is.
  static void CaclOneParticleCharge(Engine::Text* text);
  // The injections of a shot without limits: the AI lab's line plus the module bonus.
  static float BaseIngections();

  // Sets the injections to the base and shows them.
  void IngectionQuanity_Event();
  // The injections of the next shot: the base (twice the base in auto mode), or the attempts
  // left when fewer.
  void IngectionQuanity();
  // The collider multiplier from the traps, then every atom's profit.
  void CalcNewAtomProfit();
  // The shot button is usable again; every tenth shot recomputes the atoms' profits.
  void OnButton();
  // Shows the auto-mode button.
  void OpenAutoCollider();
  // The auto-mode button is shown exactly while the collider's legendary scientist is hired.
  void CheckAutoCollider();
  // While auto mode is off its panel opens; while it runs it is switched off.
  void PressBttnAutoCollider();
  // The shot button: the charge animation, then the shot, while attempts are left.
  void StartColliders();
  // Fires one shot: spends its injections, sends the burst and the antimatter particles.
  void ParticlesGO();
  // The auto panel's start button: auto mode runs until the attempts or the open traps run out.
  void StartAutoExperiments();
  // A report of a shot's particle striking other, paid with that shot's injections: only open
  // traps that are not full count.
  void OnParticleCollision(Engine::GameObject* other, float injections);

  static void ResetStatics() {
    ingectionQuanity = 0;
    oneAtomIncrease = 0;
    startTransphorm = nullptr;
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine ChargeAndFire();
  Engine::Routine AutoExperiments();
  // The charge animation on the collider's screen.
  Engine::Routine Charge();
  // Sets the burst size, plays the emitter and releases the particles of both kinds.
  void Emit();

  Engine::RoutineHandle charging_;
  Engine::RoutineHandle autoLoop_;
};
