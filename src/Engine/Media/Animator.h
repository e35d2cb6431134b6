#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Media/AnimEvent.h"
#include "Engine/Media/BoundedLog.h"

namespace Engine {

// A state machine model of an animated object. It keeps parameters (triggers, bools, ints,
// floats), the current state with its time, and a log of the triggers set, the states played
// and the states entered; the front end draws the current state and its normalised time.
//
// The optional table: states (a length in seconds, looping or not, and where a non-looping
// state goes when its length has run: its `next`, else the default state), transitions
// (trigger -> state, from one state or from any) and state events (a callback at a time within
// a state, like an animation event calling a method). Each Update, game time x speed: a set
// trigger that some transition from the current state uses is consumed and the transition
// taken (one per Update), then the state's time advances, firing the events it passes.
// A trigger no transition uses stays set until ResetTrigger, as in the engine we imitate.
//
// When it is disabled (or its object deactivated) it goes back to its default state and forgets
// its parameters, unless keepAnimatorStateOnDisable.
class Animator : public Component {
 public:
  static constexpr std::size_t kLogCapacity = 64;

  float speed = 1.0f;
  bool keepAnimatorStateOnDisable = false;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  // Missing parameters read as false, 0 and 0.
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;

  // length 0: the state holds (normalised time stays 0) until a transition or Play.
  void AddState(const std::string& name, float length = 0.0f, bool loop = false, const std::string& next = "");
  // trigger -> toState, from fromState ("" = any state). A duration above 0 makes toState a
  // timed state that goes back to the default state after that many seconds.
  void AddTransition(const std::string& trigger, const std::string& toState, float duration = 0.0f,
                     const std::string& fromState = "");
  // Runs fn each time the state's time passes `time` (every cycle of a looping state; at 0
  // when the state is entered).
  void AddStateEvent(const std::string& state, float time, std::function<void()> fn);
  // Also enters it when there is no current state yet.
  void SetDefaultState(const std::string& name);
  const std::string& defaultState() const { return defaultState_; }

  // Switches to the state at once (logged as Play); normalizedTime places it within its length.
  void Play(const std::string& stateName, float normalizedTime = 0.0f);
  // Back to the default state, with no triggers and no parameters.
  void Rebind();

  const std::string& currentState() const { return currentState_; }
  bool IsInState(const std::string& name) const { return currentState_ == name; }
  // Seconds (speed applied) since the state was entered, or within the current loop cycle.
  float stateTime() const { return stateTime_; }
  // stateTime / length, 0 for untimed states.
  float normalizedTime() const;
  // Complete loops of the current looping state.
  int loopCount() const { return loops_; }

  const BoundedLog<AnimEvent>& log() const { return log_; }
  // What was logged since the last call, for the front end's frame.
  std::vector<AnimEvent> ConsumeNewEvents() { return log_.ConsumeNew(); }
  // How often SetTrigger was called with this name (the log keeps only the latest events).
  int TriggerCount(const std::string& name) const;

 protected:
  void Update(float deltaTime) override;
  void OnDisable() override;

 private:
  struct StateEvent {
    float time = 0.0f;
    std::function<void()> fn;
  };
  struct State {
    float length = 0.0f;
    bool loop = false;
    std::string next;
    std::vector<StateEvent> events;
  };
  struct Transition {
    std::string trigger;
    std::string from;
    std::string to;
  };

  void Enter(const std::string& state, AnimEvent::Kind kind, bool logIt);
  // Fires the events of the current state with times in (from, to] (or [from, to] when
  // includeStart); false when an event left the state.
  bool FireEvents(float from, float to, bool includeStart);
  const State* CurrentDef() const;
  void Log(AnimEvent::Kind kind, const std::string& name);

  std::set<std::string> triggers_;
  std::map<std::string, bool> bools_;
  std::map<std::string, int> ints_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> triggerCounts_;
  std::map<std::string, State> states_;
  std::vector<Transition> transitions_;
  std::string defaultState_;
  std::string currentState_;
  float stateTime_ = 0.0f;
  int loops_ = 0;
  // Bumped on every state change, so a callback that changes the state stops the old walk.
  std::uint64_t enterSerial_ = 0;
  bool pendingEnterEvents_ = false;
  BoundedLog<AnimEvent> log_{kLogCapacity};
};

}  // namespace Engine
