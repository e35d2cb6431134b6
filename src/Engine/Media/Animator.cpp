/*
 * Steps a table of named states by scaled game time, switching states on triggers and running
 * callbacks as the clock passes them. Every state change goes through Enter, which resets the
 * clock and leaves the time-0 events pending for the next Update. Update takes at most one
 * transition, fires pending events, then advances the clock through FireEvents. Callbacks may
 * change the state from inside that walk, so Update returns as soon as FireEvents reports that
 * enterSerial_ moved.
 */
#include "Engine/Media/Animator.h"

#include <cmath>

#include "Engine/Core/Time.h"

namespace Engine {

namespace {
// Enough cycles for any sane frame; a longer catch-up skips the events of the middle cycles.
constexpr int kMaxCyclesPerUpdate = 1000;
}  // namespace

void Animator::Log(AnimEvent::Kind kind, const std::string& name) {
  log_.Push(AnimEvent{kind, name, Time::timeAsDouble});
}

void Animator::SetTrigger(const std::string& name) {
  triggers_.insert(name);
  // The count only grows: neither a consumed trigger, ResetTrigger nor Rebind lowers it.
  ++triggerCounts_[name];
  Log(AnimEvent::Kind::Trigger, name);
}

void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it != ints_.end() ? it->second : 0;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it != floats_.end() ? it->second : 0.0f;
}

int Animator::TriggerCount(const std::string& name) const {
  auto it = triggerCounts_.find(name);
  return it != triggerCounts_.end() ? it->second : 0;
}

void Animator::AddState(const std::string& name, float length, bool loop, const std::string& next) {
  State& s = states_[name];
  s.length = std::isfinite(length) && length > 0.0f ? length : 0.0f;
  s.loop = loop;
  s.next = next;
}

void Animator::AddTransition(const std::string& trigger, const std::string& toState, float duration,
                             const std::string& fromState) {
  transitions_.push_back(Transition{trigger, fromState, toState});
  State& s = states_[toState];
  // Without a usable duration, a length, loop flag or next set earlier by AddState is kept.
  if (std::isfinite(duration) && duration > 0.0f) {
    s.length = duration;
    s.loop = false;
    s.next.clear();
  }
}

void Animator::AddStateEvent(const std::string& state, float time, std::function<void()> fn) {
  if (!fn) return;
  states_[state].events.push_back(StateEvent{time, std::move(fn)});
}

void Animator::SetDefaultState(const std::string& name) {
  defaultState_ = name;
  if (currentState_.empty()) Enter(name, AnimEvent::Kind::Enter, false);
}

// Null when the current state has no table entry, which Play and SetDefaultState allow; its clock
// then runs without events.
const Animator::State* Animator::CurrentDef() const {
  auto it = states_.find(currentState_);
  return it != states_.end() ? &it->second : nullptr;
}

float Animator::normalizedTime() const {
  const State* s = CurrentDef();
  if (!s || s->length <= 0.0f) return 0.0f;
  return stateTime_ / s->length;
}

void Animator::Enter(const std::string& state, AnimEvent::Kind kind, bool logIt) {
  currentState_ = state;
  stateTime_ = 0.0f;
  loops_ = 0;
  ++enterSerial_;
  pendingEnterEvents_ = true;
  if (logIt) Log(kind, state);
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
  Enter(stateName, AnimEvent::Kind::Play, true);
  const State* s = CurrentDef();
  if (s && s->length > 0.0f && std::isfinite(normalizedTime) && normalizedTime > 0.0f) {
    // For 2.25 a looping state starts at 0.25 of its length; a non-looping one is clamped to its
    // end.
    float t = normalizedTime - std::floor(normalizedTime);
    if (!s->loop && normalizedTime >= 1.0f) t = 1.0f;
    stateTime_ = t * s->length;
    // Starting partway in skips the events at time 0.
    pendingEnterEvents_ = false;
  }
}

void Animator::Rebind() {
  triggers_.clear();
  bools_.clear();
  ints_.clear();
  floats_.clear();
  currentState_.clear();
  if (!defaultState_.empty()) {
    Enter(defaultState_, AnimEvent::Kind::Enter, false);
  } else {
    stateTime_ = 0.0f;
    loops_ = 0;
    // Even with no state to enter, the serial must move so that a FireEvents loop that called
    // Rebind stops.
    ++enterSerial_;
    pendingEnterEvents_ = false;
  }
}

bool Animator::FireEvents(float from, float to, bool includeStart) {
  const State* s = CurrentDef();
  if (!s || s->events.empty()) return true;
  // Copies: a callback may add events or states.
  std::vector<std::function<void()>> due;
  for (const StateEvent& e : s->events) {
    // The open start keeps an event lying exactly where one step ended from firing again in the
    // next.
    if ((includeStart ? e.time >= from : e.time > from) && e.time <= to) due.push_back(e.fn);
  }
  const std::uint64_t serial = enterSerial_;
  for (auto& fn : due) {
    fn();
    if (enterSerial_ != serial) return false;
  }
  return true;
}

void Animator::Update(float deltaTime) {
  // Without states or transitions there is nothing to step but the clock of the current state.
  if (transitions_.empty() && states_.empty() && !pendingEnterEvents_) {
    const float advance = deltaTime * speed;
    if (advance > 0.0f && std::isfinite(advance)) stateTime_ += advance;
    return;
  }
  for (const Transition& t : transitions_) {
    // Transitions are tried in the order added, so the first match wins when several triggers are
    // set.
    if ((t.from.empty() || t.from == currentState_) && triggers_.count(t.trigger)) {
      triggers_.erase(t.trigger);
      // Copy: Enter may be followed by callbacks that add transitions.
      const std::string to = t.to;
      Enter(to, AnimEvent::Kind::Enter, true);
      break;
    }
  }
  if (pendingEnterEvents_) {
    pendingEnterEvents_ = false;
    if (!FireEvents(0.0f, 0.0f, true)) return;
  }
  const float advance = deltaTime * speed;
  // A zero or negative speed freezes the clock, but transitions and entry events above have
  // already been handled.
  if (!(advance > 0.0f) || !std::isfinite(advance)) return;

  const State* s = CurrentDef();
  float from = stateTime_;
  float to = from + advance;
  if (!s || s->length <= 0.0f) {
    stateTime_ = to;
    FireEvents(from, to, false);
    return;
  }
  const float length = s->length;
  if (s->loop) {
    int cycles = 0;
    // With length 1, from 0.75 and advance 1.5, to is 2.25: the walk fires (0.75, 1], then 0 and
    // (0, 1], and leaves 0.25 with two loops counted.
    while (to >= length) {
      if (++cycles > kMaxCyclesPerUpdate) {
        to = std::fmod(to, length);
        break;
      }
      // The clock is set before firing so that callbacks read the time of the boundary.
      stateTime_ = length;
      if (!FireEvents(from, length, false)) return;
      to -= length;
      from = 0.0f;
      ++loops_;
      stateTime_ = 0.0f;
      if (!FireEvents(0.0f, 0.0f, true)) return;
    }
    stateTime_ = to;
    FireEvents(from, to, false);
    return;
  }
  if (to < length) {
    stateTime_ = to;
    FireEvents(from, to, false);
    return;
  }
  stateTime_ = length;
  if (!FireEvents(from, length, false)) return;
  // The pointer s outlives the callbacks because map nodes stay put on insertion and nothing
  // erases states. Time beyond the length is dropped; the next state starts at 0.
  const std::string next = !s->next.empty() ? s->next : defaultState_;
  if (!next.empty()) Enter(next, AnimEvent::Kind::Enter, true);
}

void Animator::OnDisable() {
  if (!keepAnimatorStateOnDisable) Rebind();
}

}  // namespace Engine
