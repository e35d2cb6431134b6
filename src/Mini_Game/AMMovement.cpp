#include "Mini_Game/AMMovement.h"

#include <algorithm>

#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Mini_Game/AMSpawner.h"
#include "Mini_Game/MiniGameManager.h"

void AMMovement::OnEnable() {
  if (born_) return;
  born_ = true;
  Born();
}

void AMMovement::Born() {
  amRB = GetComponent<Engine::Rigidbody2D>();
  amSprite = GetComponent<Engine::Image>();
  if (Engine::GameObject* glow = gameObject()->Find("Glow")) amGlow = glow->GetComponent<Engine::Image>();
  amPS = gameObject()->GetComponentInChildren<Engine::ParticleSystem>(true);
  if (amGlow != nullptr) amGlow->color = Engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
  x = Engine::Random::Range(-speed, speed);
  y = Engine::Random::Range(-speed, speed);
  if (amRB != nullptr) amRB->AddForce({x, y}, Engine::ForceMode2D::Impulse);
  const MnPr* mn = LnObj::sin != nullptr ? LnObj::sin->mnPr : nullptr;
  bonusForDestr = (mn != nullptr ? mn->antimatterSpeed : 0.0f) * worthSeconds;
}

void AMMovement::OnDestroy() {
  // Never left behind in the list of live particles, whatever took it away.
  std::erase(AMSpawner::allAtoms, gameObject());
}

void AMMovement::SetAlpha(Engine::Image* image, float alpha) {
  if (image != nullptr) image->color.a = alpha;
}

bool AMMovement::Gone() const { return amRB == nullptr || !amRB->simulated; }

void AMMovement::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  (void)collision;
  FieldSound::Play("AMcollision");
  SetAlpha(amGlow, 1.0f);
  Invoke("RestoreGlow", [this] { RestoreGlow(); }, glowTime);
}

void AMMovement::RestoreGlow() { SetAlpha(amGlow, 0.0f); }

void AMMovement::OnPointerDown(Engine::Vector2 screenPos) {
  (void)screenPos;
  Catch();
}

void AMMovement::Catch() {
  if (Gone()) return;
  SetAlpha(amSprite, 0.0f);
  if (MiniGameManager* game = MiniGameManager::sin) game->ChangeBonus(bonusForDestr);
  MiniGameManager::CountCaught();
  std::erase(AMSpawner::allAtoms, gameObject());
  if (AMSpawner::allAtoms.empty() && AMSpawner::AMCount <= 0 && MiniGameManager::sin != nullptr)
    MiniGameManager::sin->BonusBlock();
  if (amPS != nullptr) amPS->Play();
  FieldSound::Play("AMdestroy");
  amRB->simulated = false;
  LetTapsThrough();
  Invoke("DestroyAM", [this] { DestroyAM(); }, destroyDelay);
}

void AMMovement::DestroyAllAtoms() {
  if (amPS != nullptr) amPS->Play();
  SetAlpha(amSprite, 0.0f);
  // A fading particle is already paid for (or not worth anything): a tap on it in its last
  // moments must not catch it once more.
  if (amRB != nullptr) amRB->simulated = false;
  LetTapsThrough();
  Invoke("DestroyAM", [this] { DestroyAM(); }, destroyDelay);
}

// Off the pointer's list, so a tap meant for a live particle behind it reaches that one; its
// delayed calls run on while it is disabled.
void AMMovement::LetTapsThrough() { SetEnabled(false); }

void AMMovement::DestroyAM() { scene().Destroy(gameObject()); }
