#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Routine.h"

namespace Engine {

// Owns every object of one screen and runs its frame loop on the main thread.
//
// Build phase: objects and components made before Begin() get no callbacks. Begin() runs Awake
// on every component (build order, stable-sorted by awakeOrder), each followed by OnEnable when
// it is active and enabled. After Begin, AddComponent runs Awake (+OnEnable) at once.
// Start runs once per component at the beginning of the first frame where it is active and
// enabled, before its first Update (same order as Awake).
//
// Frame order: Starts; fixed steps (FixedUpdate every Time::fixedDeltaTime of game time);
// Update; due invokes; routines; LateUpdate; deferred destroys.
//
// Destroy is deferred to the end of the frame. For an object it handles the whole subtree
// parents first (pre-order): routines and invokes are cancelled, then OnDisable on every live
// component, then OnDestroy on every awoken component, then every event subscription of the
// components is forgotten and the objects are freed.
class Scene {
 public:
  explicit Scene(std::shared_ptr<IClock> clock);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Destroys everything as Destroy would, then StaticReset::ResetAll().
  ~Scene();

  // The scene constructed last and still alive (nullptr if none).
  static Scene* active();

  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

  void Begin();
  bool begun() const { return begun_; }
  // The scene is being destroyed: objects go in build order, so others may be gone already.
  bool tearingDown() const { return tearingDown_; }
  // Components the frame loops have looked at so far (Starts and per-frame callbacks): the
  // frame's cost, which must follow what is live rather than what exists.
  std::uint64_t componentVisits() const { return componentVisits_; }

  // One frame (calls Begin first if it has not run). While the application is paused only
  // the wall clock is read: no callbacks, no game or real-time waits progress, frameCount stays.
  // Time::timeScale, fixedDeltaTime and maximumDeltaTime are read every frame; the constructor
  // resets Time, so set them after constructing the scene.
  void Frame();

  // Deferred to the end of the frame (or the first frame end after delay seconds of game time).
  // Before Begin nothing has had a callback yet, so it frees at once, without callbacks.
  void Destroy(GameObject* object, float delay = 0.0f);
  void Destroy(Component* component, float delay = 0.0f);

  // Delivered to every awoken component (enabled or not) of objects active in hierarchy, in
  // hierarchy order. Pause(true) sets Application::isPaused, which stops time.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focus);
  void SendApplicationQuit();

  // Root by name, then a child path: "Canvas/Panel/Button".
  GameObject* Find(std::string_view rootPath) const;
  const std::vector<GameObject*>& roots() const { return roots_; }
  // Pre-order over the hierarchy, inactive objects included. The callback must not destroy
  // or reparent objects immediately (Destroy is deferred, so that is fine).
  void ForEachObject(const std::function<void(GameObject&)>& fn) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (GameObject* r : roots_) {
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* r : roots_) r->CollectInChildren<T>(out, includeInactive);
    return out;
  }
  std::size_t objectCount() const { return objects_.size(); }

  IClock& clock() const { return *clock_; }
  // Frames run since Begin (mirrors Time::frameCount).
  std::int64_t frameCount = 0;

 private:
  friend class Component;
  friend class GameObject;
  friend struct WaitForSeconds;
  friend struct WaitForSecondsRealtime;
  friend struct NextFrame;
  friend struct WaitUntil;
  friend struct WaitWhile;
  friend struct Routine::FinalAwaiter;

  struct InvokeEntry {
    Component* owner = nullptr;
    std::string name;
    std::function<void()> call;
    double due = 0.0;
    float repeatRate = 0.0f;
    bool repeating = false;
    bool cancelled = false;
    std::int64_t addedFrame = 0;
    std::uint64_t seq = 0;
  };
  struct PendingDestroy {
    GameObject* object = nullptr;
    Component* component = nullptr;
    double due = 0.0;
  };

  // Called by GameObject / Component.
  void Attach(GameObject* object, Component* component);
  void Refresh(Component* c);
  void RefreshHierarchy(GameObject* object);
  void StopRoutinesOf(Component* c);
  void AddInvoke(Component* owner, const std::string& name, std::function<void()> call, float delay,
                 bool repeating, float rate);
  void CancelInvokes(Component* owner, const std::string* name);
  bool HasInvoke(const Component* owner, const std::string* name) const;
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  void StopRoutine(Component* owner, const RoutineHandle& handle);
  void ResumeRoutine(detail::RoutineState& s);
  void FinishRoutine(detail::RoutineState& s);
  void DetachFromParent(GameObject* object);
  std::vector<GameObject*>& SiblingsOf(GameObject* object);

  void RunStarts();
  void RunFixedSteps(double gameDelta);
  void RunUpdates(float dt);
  void RunInvokes();
  void RunRoutines();
  void RunLateUpdates(float dt);
  // Keeps the start and frame lists in step with c->live_ (called on every change of it).
  void TrackLive(Component* c);
  void AddToStartList(Component* c);
  void RemoveFromStartList(Component* c);
  void Untrack(Component* c);
  void RunDestroys(bool all);
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* c);
  void Compact();
  void SendToActive(const std::function<void(Component&)>& fn);
  static void VisitActive(GameObject* o, std::vector<Component*>& out);

  std::shared_ptr<IClock> clock_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> registry_;  // build order; nullptr where freed
  std::size_t freedInRegistry_ = 0;

  // Components that are live now (awoken, enabled, active in hierarchy, not being destroyed)
  // and have the callback, in build order. Changed only when liveness changes, so the frame
  // loops never visit what is inactive. Loops walk them by sequence number, so a change made
  // by a callback is seen at once: what goes live after the cursor runs this pass, what goes
  // dead is skipped.
  struct FrameList {
    std::vector<Component*> items;  // ascending seq_
    std::uint64_t version = 0;      // bumped on every change
    void Insert(Component* c);
    void Remove(Component* c);
  };
  template <class Call>
  void RunFrameList(FrameList& list, bool Component::*inList, bool Component::*noCallback, Call call);
  FrameList updateList_, fixedList_, lateList_;
  // Live components waiting for their first Start, by (awakeOrder, seq) as it was when they
  // went live. Unstarted components on inactive objects are in no list at all.
  struct StartEntry {
    int order = 0;
    std::uint64_t seq = 0;
    Component* c = nullptr;
  };
  std::vector<StartEntry> startList_;
  std::uint64_t startListVersion_ = 0;
  std::uint64_t componentVisits_ = 0;
  std::vector<std::unique_ptr<InvokeEntry>> invokes_;
  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
  std::vector<PendingDestroy> pendingDestroys_;
  std::uint64_t nextSeq_ = 1;
  std::uint64_t nextInvokeSeq_ = 1;
  bool begun_ = false;
  bool tearingDown_ = false;
  double lastNow_ = 0.0;
  double startNow_ = 0.0;
  double gameTime_ = 0.0;
  double realTime_ = 0.0;  // unscaled, not counting pauses
  double fixedAccumulator_ = 0.0;
  double fixedTime_ = 0.0;
  Scene* previousActive_ = nullptr;
};

}  // namespace Engine
