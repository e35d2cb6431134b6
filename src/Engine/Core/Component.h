#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Routine.h"

namespace Engine {

class GameObject;
class Scene;

// Base of every behaviour attached to a GameObject. The Scene drives the callbacks.
// The constructor runs before the component is attached: use Awake for set-up that needs
// gameObject().
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject* gameObject() const { return gameObject_; }
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  // Runs OnEnable/OnDisable when the object is active in hierarchy and the scene has begun.
  void SetEnabled(bool value);
  // Enabled and on an object that is active in hierarchy.
  bool isActiveAndEnabled() const;

  // Components with a higher awakeOrder get Awake (and Start) after all lower ones;
  // equal orders keep build order. Set it before Scene::Begin (the constructor is a good place).
  int awakeOrder = 0;

  // Shortcuts to the object's components.
  template <class T>
  T* GetComponent() const;

  // Delayed calls, identified by methodName. They wait on game time, keep running while this
  // component is disabled or its object inactive, and end when the component is destroyed.
  // A delay of 0 runs on the next frame's invoke pass.
  void Invoke(const std::string& methodName, std::function<void()> call, float delaySeconds);
  // repeatRate must be > 0; each entry runs at most once per frame.
  void InvokeRepeating(const std::string& methodName, std::function<void()> call, float delaySeconds,
                       float repeatRate);
  void CancelInvoke(const std::string& methodName);
  void CancelInvoke();
  bool IsInvoking(const std::string& methodName) const;
  bool IsInvoking() const;

  // Runs the routine at once up to its first co_await. On an object that is not active in
  // hierarchy it logs a warning and returns an empty handle.
  RoutineHandle StartCoroutine(Routine routine);
  // Only stops routines started on this component.
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Has got Awake (the scene has begun or it was added later).
  bool awoken() const { return awoken_; }
  // Scene::Destroy was called on it or on its object.
  bool destroying() const { return destroying_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The frame callbacks a component does not override mark it, the first time the scene calls
  // them, so that the scene skips it from then on (most components have no per-frame work).
  // An override must not call these base versions.
  virtual void Update(float deltaTime) {
    (void)deltaTime;
    noUpdate_ = true;
  }
  virtual void FixedUpdate() { noFixedUpdate_ = true; }
  virtual void LateUpdate(float deltaTime) {
    (void)deltaTime;
    noLateUpdate_ = true;
  }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
  virtual void OnApplicationQuit() {}

 private:
  friend class Scene;
  friend class GameObject;

  GameObject* gameObject_ = nullptr;
  std::uint64_t seq_ = 0;        // build order within the scene
  std::size_t registryIndex_ = 0;  // slot in the scene's update list
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroying_ = false;
  bool finalized_ = false;      // in destruction: may not be enabled again
  bool destroyCalled_ = false;  // OnDestroy delivered (or skipped for a never-awoken one)
  int routineCount_ = 0;        // running routines started on it
  int invokeCount_ = 0;         // pending invokes
  bool noUpdate_ = false;
  bool noFixedUpdate_ = false;
  bool noLateUpdate_ = false;
  // Membership of the scene's lists of live components.
  bool inStartList_ = false;
  int startListOrder_ = 0;  // awakeOrder when it joined the start list
  bool inUpdateList_ = false;
  bool inFixedList_ = false;
  bool inLateList_ = false;
};

}  // namespace Engine

// GameObject.h defines the templates above that need the complete GameObject.
#include "Engine/Core/GameObject.h"
