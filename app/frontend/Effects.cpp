/*
 * Adds short-lived motion on top of the drawn model: sparks flying outwards and a brief swelling
 * of animated objects. Advance sets the frame's clock, now_, against which PulseOf starts and
 * measures its pulses, so Advance has to run before PulseOf in a frame. Burst appends to sparks_,
 * Advance moves and expires them, and DrawSparks paints those of one layer.
 */
#include "frontend/Effects.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Media/Animation.h"
#include "Engine/Media/Animator.h"
#include "frontend/Painter.h"

namespace Frontend {

namespace {
constexpr float kPi = 3.14159265358979f;
// Log entries older than this (game time) are news from while the object was hidden.
constexpr double kStaleSeconds = 0.5;
}  // namespace

float Effects::Random01() {
  // The 32-bit state wraps on overflow. Its top 24 bits divided by 2^24 give a value in [0, 1)
  // that a float holds exactly.
  seed_ = seed_ * 1664525u + 1013904223u;
  return static_cast<float>(seed_ >> 8) / 16777216.0f;
}

void Effects::Burst(const void* layer, ImVec2 at, int count, Engine::Color color, float unitPx) {
  ++burstsSeen_;
  // A count of 3 still gives 6 sparks and 100 gives 28, unless sparks_ reaches kMaxSparks first.
  const int n = std::clamp(count, 6, 28);
  for (int i = 0; i < n && sparks_.size() < kMaxSparks; ++i) {
    Spark s;
    s.layer = layer;
    s.pos = at;
    // Each spark has its own slice of the circle and strays over at most 80% of it: with n = 6, up
    // to 48 of 60 degrees.
    const float angle = 2.0f * kPi * (static_cast<float>(i) + Random01() * 0.8f) / static_cast<float>(n);
    const float speed = (260.0f + 420.0f * Random01()) * unitPx;
    s.vel = ImVec2(std::cos(angle) * speed, std::sin(angle) * speed);
    s.life = 0.35f + 0.3f * Random01();
    s.size = (5.0f + 7.0f * Random01()) * unitPx;
    s.color = Engine::Color::Lerp(color, Engine::Color::white(), 0.35f * Random01());
    sparks_.push_back(s);
  }
}

float Effects::PulseOf(const Engine::GameObject& object) {
  float deviation = 0.0f;
  for (const auto& c : object.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* anim = dynamic_cast<Engine::Animator*>(c.get())) {
      for (const Engine::AnimEvent& e : anim->ConsumeNewEvents()) {
        // The event is already consumed here, so a stale one is dropped for good.
        if (e.time < Engine::Time::timeAsDouble - kStaleSeconds) continue;
        pulseStart_[anim] = now_;
        ++pulsesSeen_;
      }
      // A timed state plays as one swell over its length.
      if (!anim->currentState().empty() && anim->currentState() != anim->defaultState()) {
        const float t = anim->normalizedTime();
        if (t > 0.0f && t < 1.0f) deviation = std::max(deviation, 0.1f * std::sin(kPi * t));
      }
      if (auto it = pulseStart_.find(anim); it != pulseStart_.end()) {
        const float t = static_cast<float>(now_ - it->second) / kPulseSeconds;
        // The strongest swell wins instead of adding up, so the scale stays within 1.12.
        if (t >= 0.0f && t < 1.0f) deviation = std::max(deviation, 0.12f * std::sin(kPi * t));
      }
    } else if (auto* clip = dynamic_cast<Engine::Animation*>(c.get())) {
      if (clip->isPlaying()) {
        const float length = clip->GetClipLength(clip->playingClip());
        if (length > 0.0f) {
          const float t = std::fmod(clip->time() / length, 1.0f);
          deviation = std::max(deviation, 0.08f * std::sin(kPi * t));
        }
      }
    }
  }
  return 1.0f + deviation;
}

void Effects::Advance(double now) {
  now_ = now;
  // Sparks age by the real time that passed; they move at most a tenth of a second per frame,
  // so a stall does not fling them off.
  const float age = last_ < 0.0 ? 0.0f : static_cast<float>(std::max(0.0, now - last_));
  const float dt = std::min(age, 0.1f);
  last_ = now;
  for (Spark& s : sparks_) {
    s.age += age;
    s.pos.x += s.vel.x * dt;
    s.pos.y += s.vel.y * dt;
    // Exponential drag depends on elapsed time, not on frame count: two steps of 0.05 s slow a
    // spark as much as one of 0.1 s.
    const float drag = std::exp(-6.0f * dt);
    s.vel.x *= drag;
    s.vel.y *= drag;
  }
  // Dropping expired sparks here keeps the fade factor k in DrawSparks above zero.
  std::erase_if(sparks_, [](const Spark& s) { return s.age >= s.life; });
  for (auto it = pulseStart_.begin(); it != pulseStart_.end();) {
    // A pulse lasts kPulseSeconds, well under this second, so no running pulse is lost.
    if (now - it->second > 1.0)
      it = pulseStart_.erase(it);
    else
      ++it;
  }
}

void Effects::DrawSparks(ImDrawList* list, const void* layer) const {
  for (const Spark& s : sparks_) {
    if (s.layer != layer) continue;
    const float k = 1.0f - s.age / s.life;
    const float r = s.size * (0.5f + 0.5f * k);
    list->AddCircleFilled(s.pos, r * 1.8f, Painter::ToU32(s.color.WithAlpha(0.25f * k * s.color.a)), 10);
    list->AddCircleFilled(s.pos, r * 0.8f, Painter::ToU32(s.color.WithAlpha(0.9f * k * s.color.a)), 8);
  }
}

}  // namespace Frontend
