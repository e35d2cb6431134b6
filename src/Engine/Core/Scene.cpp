/*
 * Drives the whole life of a tree of game objects: waking components, running their per-frame
 * callbacks, timed calls and routines, and freeing them. Begin wakes what was attached beforehand,
 * then each Frame advances the clocks and runs its passes in a fixed order, with queued
 * destruction near the end. Components sit in sequence-sorted lists that Refresh keeps in step
 * with live_, and a version counter on those lists lets a running pass find its place again after
 * a callback changes them. Once the scene has begun, Destroy only queues work, and routines and
 * invokes are marked as ended first and swept out later.
 */
#include "Engine/Core/Scene.h"

#include <algorithm>
#include <exception>

#include "Engine/Core/Application.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"

namespace Engine {
namespace {

// Float time sums in double carry rounding far below this; it keeps an exact boundary from
// slipping to the next frame.
constexpr double kTimeEpsilon = 1e-9;
// Stops an InvokeRepeating with a tiny rate from catching up without end in one frame.
constexpr int kMaxRepeatsPerFrame = 1000;

// Routine ids are unique across scenes, so handles never compare equal by accident.
std::uint64_t nextRoutineId = 1;

// A function-local static is built on first use, so a scene made during static initialisation
// still finds the list ready.
std::vector<Scene*>& LiveScenes() {
  static std::vector<Scene*> scenes;
  return scenes;
}

bool BuildOrderLess(const Component* a, const Component* b, int orderA, int orderB, std::uint64_t seqA,
                    std::uint64_t seqB) {
  (void)a;
  (void)b;
  return orderA != orderB ? orderA < orderB : seqA < seqB;
}

// Subscriptions are keyed by the most-derived address; a bare Component* key is dropped too.
void AddReceiverKeys(const Component* c, std::vector<const void*>& keys) {
  // Needs a component that is still alive, because the cast reads the object to find where its
  // complete type begins. That address can differ from the Component pointer when the type has
  // several bases.
  keys.push_back(dynamic_cast<const void*>(c));
  keys.push_back(static_cast<const void*>(c));
}

// Lists a parent before its children. DestroyNow relies on this order when it walks the result
// backwards to free children first.
void CollectSubtree(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (GameObject* child : o->children()) CollectSubtree(child, out);
}

}  // namespace

Scene::Scene(std::shared_ptr<IClock> clock) : clock_(std::move(clock)) {
  if (!clock_) clock_ = std::make_shared<SystemClock>();
  LiveScenes().push_back(this);
  Time::Reset();
  startNow_ = clock_->Now();
  lastNow_ = startNow_;
}

Scene::~Scene() {
  tearingDown_ = true;
  if (begun_) {
    // Callbacks may create or destroy more objects; a few rounds settle that.
    for (int round = 0; round < 100 && !objects_.empty(); ++round) {
      RunDestroys(true);
      // Works on a copy because DestroyNow removes entries from roots_. The lookup inside the loop
      // skips a root that an earlier root's callbacks already took away.
      std::vector<GameObject*> roots = roots_;
      for (GameObject* r : roots) {
        if (std::find(roots_.begin(), roots_.end(), r) != roots_.end()) DestroyNow(r);
      }
      RunDestroys(true);
    }
  }
  // Never begun (or callbacks kept recreating objects): free without callbacks.
  begun_ = false;
  while (!roots_.empty()) DestroyNow(roots_.back());
  pendingDestroys_.clear();
  invokes_.clear();
  routines_.clear();
  // Unregistered only after all teardown callbacks have run, so the scene is still listed while
  // they execute.
  std::erase(LiveScenes(), this);
  StaticReset::ResetAll();
}

Scene* Scene::active() {
  auto& scenes = LiveScenes();
  // The most recently created scene that still exists. With scenes A then B this is B, and A again
  // once B is gone.
  return scenes.empty() ? nullptr : scenes.back();
}

// An unusable parent never makes creation fail: the object becomes a root and the problem is
// logged. The scene owns the object through objects_, while the returned pointer and the parent
// and root lists only refer to it.
GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  if (parent && parent->scene_ != this) {
    Debug::LogError("CreateObject: the parent of '" + name + "' belongs to another scene; made a root");
    parent = nullptr;
  }
  if (parent && parent->dying_) {
    Debug::LogWarning("CreateObject: the parent of '" + name + "' is being destroyed; made a root");
    parent = nullptr;
  }
  std::unique_ptr<GameObject> owned(new GameObject(this, std::move(name)));
  GameObject* o = owned.get();
  // Remembers the slot in objects_ so that DestroyNow can remove the object without searching. It
  // must be updated whenever the object moves to another slot.
  o->ownerIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  o->parent_ = parent;
  if (parent) {
    parent->children_.push_back(o);
    o->activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    roots_.push_back(o);
  }
  return o;
}

// ---------------------------------------------------------------------------------------------
// Start-up and enable state

void Scene::Begin() {
  if (begun_) return;
  begun_ = true;
  // Restarts the frame delta, so time spent between building the scene and beginning it does not
  // show up as one long first frame.
  lastNow_ = clock_->Now();
  // A copy, because an Awake may attach components and grow registry_. With begun_ already set,
  // such a component is woken at once by Attach and is not in this list.
  std::vector<Component*> order;
  order.reserve(registry_.size());
  for (Component* c : registry_) {
    if (c) order.push_back(c);
  }
  // Lower awakeOrder goes first and attachment order breaks ties. Orders 0, -5, 0 attached as 1,
  // 2, 3 wake as 2, 1, 3.
  std::stable_sort(order.begin(), order.end(), [](const Component* a, const Component* b) {
    return BuildOrderLess(a, b, a->awakeOrder, b->awakeOrder, a->seq_, b->seq_);
  });
  for (Component* c : order) {
    if (c->awoken_ || c->finalized_) continue;  // added during an earlier Awake: done already
    // Set before the call, so that a Refresh triggered from inside Awake already treats the
    // component as awake. Awake runs even on an inactive object; only OnEnable depends on
    // activity.
    c->awoken_ = true;
    c->Awake();
    Refresh(c);
  }
}

void Scene::Attach(GameObject* object, Component* c) {
  c->gameObject_ = object;
  // The sequence number is the component's permanent sort key in the start and frame lists, so it
  // must be unique and must not change while the component is in one of them.
  c->seq_ = nextSeq_++;
  c->registryIndex_ = registry_.size();
  registry_.push_back(c);
  // Before Begin a component is only registered. Afterwards Awake, and OnEnable if the component
  // is active, run before Attach returns.
  if (begun_) {
    c->awoken_ = true;
    c->Awake();
    Refresh(c);
  }
}

void Scene::Refresh(Component* c) {
  // Every condition for receiving callbacks meets here, so any change to one of these flags must
  // be followed by a Refresh. When the result equals live_ nothing happens, which makes repeated
  // calls cheap and keeps OnEnable and OnDisable strictly alternating.
  const bool want = begun_ && c->awoken_ && !c->finalized_ && c->enabled_ && c->gameObject_->activeInHierarchy_;
  if (want == c->live_) return;
  // State and lists are updated before the callback, so a callback that enables or disables
  // something re-enters with settled values. An OnEnable that disables its own component gets its
  // OnDisable nested inside it.
  c->live_ = want;
  TrackLive(c);
  if (want) {
    c->OnEnable();
  } else {
    c->OnDisable();
  }
}

void Scene::RefreshHierarchy(GameObject* object) {
  // First settle the state of the whole subtree, so callbacks see it final; then stop routines
  // of what went inactive; then deliver OnEnable/OnDisable parents first.
  std::vector<GameObject*> changed;
  auto mark = [&changed](auto&& self, GameObject* n) -> void {
    const bool want = n->activeSelf_ && (n->parent_ ? n->parent_->activeInHierarchy_ : true);
    // An unchanged node ends the descent, since its children take their state from it. Activating
    // a parent leaves a child with activeSelf_ false, and everything below that child, as it was.
    if (want == n->activeInHierarchy_) return;
    n->activeInHierarchy_ = want;
    changed.push_back(n);
    for (GameObject* child : n->children_) self(self, child);
  };
  mark(mark, object);
  for (GameObject* n : changed) {
    if (n->activeInHierarchy_) continue;
    for (const auto& c : n->components_) {
      // Routines stop when their object goes inactive. Disabling just the component goes through
      // Refresh alone and leaves its routines running.
      if (c->routineCount_ > 0) StopRoutinesOf(c.get());
    }
  }
  for (GameObject* n : changed) {
    // Indexed because a callback may attach components to this object and reallocate the vector.
    for (std::size_t i = 0; i < n->components_.size(); ++i) Refresh(n->components_[i].get());
  }
}

void Scene::DetachFromParent(GameObject* object) {
  // The sibling list is chosen through parent_, so it must be fetched before parent_ is cleared.
  // Afterwards the object is in no list, not even roots_, and the caller has to place it or free
  // it.
  auto& siblings = SiblingsOf(object);
  auto it = std::find(siblings.begin(), siblings.end(), object);
  if (it != siblings.end()) siblings.erase(it);
  object->parent_ = nullptr;
}

std::vector<GameObject*>& Scene::SiblingsOf(GameObject* object) {
  return object->parent_ ? object->parent_->children_ : roots_;
}

// ---------------------------------------------------------------------------------------------
// The frame

void Scene::Frame() {
  if (!begun_) Begin();
  const double now = clock_->Now();
  // A clock that steps backwards counts as no time passed.
  const double realDelta = now > lastNow_ ? now - lastNow_ : 0.0;
  lastNow_ = now;
  Time::realtimeSinceStartup = now - startNow_;
  // lastNow_ has already moved on, so paused time is dropped instead of piling up. frameCount
  // stands still and no pass runs, so queued destroys wait as well.
  if (Application::isPaused) {
    Time::deltaTime = 0.0f;
    Time::unscaledDeltaTime = 0.0f;
    return;
  }
  // Advanced before the passes, because invokes and routines compare their stored frame with it to
  // avoid running twice or too early.
  ++frameCount;
  Time::frameCount = static_cast<int>(frameCount);

  realTime_ += realDelta;
  Time::unscaledDeltaTime = static_cast<float>(realDelta);
  Time::unscaledTimeAsDouble = realTime_;
  Time::unscaledTime = static_cast<float>(realTime_);

  // Game time runs in double so that waits and fixed steps land on the frames they should;
  // callbacks get the float.
  double gameDelta = realDelta * static_cast<double>(Time::timeScale);
  const double cap = Time::Seconds(Time::maximumDeltaTime);
  // Limits game time only. With a time scale of 2, a real delta of 0.5 and a cap of 0.3, game time
  // grows by 0.3 while realTime_ grows by 0.5.
  if (gameDelta > cap) gameDelta = cap;
  // Written as a negated test so that NaN becomes zero too, along with the negative result of a
  // negative time scale. Game time never runs backwards.
  if (!(gameDelta > 0.0)) gameDelta = 0.0;
  gameTime_ += gameDelta;
  const float dt = static_cast<float>(gameDelta);
  Time::deltaTime = dt;
  Time::timeAsDouble = gameTime_;
  Time::time = static_cast<float>(gameTime_);

  // The order matters: Start comes before a component's first update, and destruction comes after
  // every callback pass, so an object queued during Update still gets its LateUpdate. Compact goes
  // last, when no pass holds an index into the lists it shrinks.
  RunStarts();
  RunFixedSteps(gameDelta);
  RunUpdates(dt);
  RunInvokes();
  RunRoutines();
  RunLateUpdates(dt);
  RunDestroys(false);
  Compact();
}

void Scene::FrameList::Insert(Component* c) {
  // A newly attached component has the highest sequence number and is simply appended. Only one
  // that comes back, for instance after being re-enabled, needs the search.
  if (items.empty() || items.back()->seq_ < c->seq_) {
    items.push_back(c);
  } else {
    auto it = std::lower_bound(items.begin(), items.end(), c->seq_,
                               [](const Component* a, std::uint64_t seq) { return a->seq_ < seq; });
    items.insert(it, c);
  }
  // Tells a walk in progress that its index may now point at a different component.
  ++version;
}

void Scene::FrameList::Remove(Component* c) {
  // Sequence numbers are unique, so the search lands either on this component or on proof that it
  // is not in the list.
  auto it = std::lower_bound(items.begin(), items.end(), c->seq_,
                             [](const Component* a, std::uint64_t seq) { return a->seq_ < seq; });
  if (it != items.end() && *it == c) {
    items.erase(it);
    ++version;
  }
}

namespace {

bool StartKeyLess(int orderA, std::uint64_t seqA, int orderB, std::uint64_t seqB) {
  return orderA != orderB ? orderA < orderB : seqA < seqB;
}

}  // namespace

void Scene::AddToStartList(Component* c) {
  if (c->inStartList_) return;
  c->inStartList_ = true;
  // Keeps the order used for insertion. If awakeOrder changes while the component waits, the
  // binary search in RemoveFromStartList still finds the entry by its old key.
  c->startListOrder_ = c->awakeOrder;
  const StartEntry e{c->awakeOrder, c->seq_, c};
  auto it = std::upper_bound(startList_.begin(), startList_.end(), e, [](const StartEntry& a, const StartEntry& b) {
    return StartKeyLess(a.order, a.seq, b.order, b.seq);
  });
  startList_.insert(it, e);
  ++startListVersion_;
}

void Scene::RemoveFromStartList(Component* c) {
  if (!c->inStartList_) return;
  c->inStartList_ = false;
  const StartEntry e{c->startListOrder_, c->seq_, c};
  auto it = std::lower_bound(startList_.begin(), startList_.end(), e, [](const StartEntry& a, const StartEntry& b) {
    return StartKeyLess(a.order, a.seq, b.order, b.seq);
  });
  if (it != startList_.end() && it->c == c) {
    startList_.erase(it);
    ++startListVersion_;
  }
}

void Scene::TrackLive(Component* c) {
  const bool live = c->live_;
  // A component disabled before its Start leaves the list and joins it again when it next goes
  // live, so Start waits until then.
  if (live && !c->started_) {
    AddToStartList(c);
  } else if (!live) {
    RemoveFromStartList(c);
  }
  // Moves the component in or out of one list only when its flag disagrees with the wanted state.
  // The flag mirrors membership, which prevents double insertion.
  auto sync = [c](FrameList& list, bool Component::*inList, bool want) {
    if (want == c->*inList) return;
    c->*inList = want;
    if (want) {
      list.Insert(c);
    } else {
      list.Remove(c);
    }
  };
  sync(updateList_, &Component::inUpdateList_, live && !c->noUpdate_);
  sync(fixedList_, &Component::inFixedList_, live && !c->noFixedUpdate_);
  sync(lateList_, &Component::inLateList_, live && !c->noLateUpdate_);
}

// A freed component must be in no list, whatever path brought it there.
void Scene::Untrack(Component* c) {
  RemoveFromStartList(c);
  if (c->inUpdateList_) updateList_.Remove(c);
  if (c->inFixedList_) fixedList_.Remove(c);
  if (c->inLateList_) lateList_.Remove(c);
  c->inUpdateList_ = c->inFixedList_ = c->inLateList_ = false;
}

void Scene::RunStarts() {
  if (startList_.empty()) return;
  // Components that go live during these Starts (attached by them) start next frame; others
  // that go live behind the cursor start next frame too, ahead of it this pass.
  const std::uint64_t seqLimit = nextSeq_;
  // The cursor is remembered as a key as well as an index. Any change to the list bumps the
  // version, and the position is then searched again as the first entry after the last visited
  // key.
  std::uint64_t version = startListVersion_;
  std::size_t i = 0;
  int lastOrder = 0;
  std::uint64_t lastSeq = 0;
  bool visited = false;
  for (;;) {
    if (startListVersion_ != version) {
      version = startListVersion_;
      i = !visited ? 0
                   : static_cast<std::size_t>(
                         std::upper_bound(startList_.begin(), startList_.end(), StartEntry{lastOrder, lastSeq, nullptr},
                                          [](const StartEntry& a, const StartEntry& b) {
                                            return StartKeyLess(a.order, a.seq, b.order, b.seq);
                                          }) -
                         startList_.begin());
    }
    if (i >= startList_.size()) break;
    const StartEntry e = startList_[i];
    ++componentVisits_;
    lastOrder = e.order;
    lastSeq = e.seq;
    visited = true;
    // With nextSeq_ at 10 on entry, a component attached by a Start gets number 10 or more and is
    // stepped over. An older one, say number 4, enabled during the pass still starts now if its
    // key lies ahead of the cursor.
    if (e.seq >= seqLimit) {
      ++i;
      continue;
    }
    Component* c = e.c;
    // Leaves the list before Start runs, so Start cannot be repeated even if the callback disables
    // and re-enables the component. The removal bumps the version, which is why the index is not
    // advanced here.
    RemoveFromStartList(c);
    c->started_ = true;
    c->Start();
  }
}

// Walks one list by sequence number, so that callbacks may change it: after a change the
// cursor is found again by binary search. A component whose callback turns out to be the
// base one leaves the list for good (most components have no per-frame work).
template <class Call>
void Scene::RunFrameList(FrameList& list, bool Component::*inList, bool Component::*noCallback, Call call) {
  std::uint64_t version = list.version;
  std::size_t i = 0;
  std::uint64_t lastSeq = 0;
  for (;;) {
    if (list.version != version) {
      version = list.version;
      i = static_cast<std::size_t>(
          std::upper_bound(list.items.begin(), list.items.end(), lastSeq,
                           [](std::uint64_t seq, const Component* a) { return seq < a->seq_; }) -
          list.items.begin());
    }
    if (i >= list.items.size()) break;
    Component* c = list.items[i++];
    lastSeq = c->seq_;
    ++componentVisits_;
    // Also holds back a component that joined the list during this pass: without its Start it must
    // not be updated yet.
    if (!c->started_ || !c->live_) continue;
    call(c);
    // The callback may already have taken the component out, for instance by disabling it, so the
    // membership flag is checked first. With the no-callback flag set, TrackLive will not insert
    // it again.
    if (c->*noCallback && c->*inList) {
      c->*inList = false;
      list.Remove(c);
    }
  }
}

void Scene::RunFixedSteps(double gameDelta) {
  const double step = Time::Seconds(Time::fixedDeltaTime);
  // A zero, negative or NaN step turns fixed updates off; a zero step would otherwise loop
  // forever.
  if (!(step > 0.0)) return;
  fixedAccumulator_ += gameDelta;
  if (fixedAccumulator_ + kTimeEpsilon < step) return;
  // FixedUpdate sees the step as deltaTime and the fixed clock as time. The frame's own values are
  // saved here and put back for the passes that follow.
  const float frameDelta = Time::deltaTime;
  const float frameTime = Time::time;
  // The remainder carries over. With a step of 0.02 and a delta of 0.05 there are two steps and
  // 0.01 is left, so a following delta of 0.01 gives one more. The tolerance may leave the
  // accumulator a hair below zero, which the next frame absorbs.
  while (fixedAccumulator_ + kTimeEpsilon >= step) {
    fixedAccumulator_ -= step;
    fixedTime_ += step;
    Time::fixedTime = static_cast<float>(fixedTime_);
    Time::time = Time::fixedTime;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::inFixedTimeStep = true;
    RunFrameList(fixedList_, &Component::inFixedList_, &Component::noFixedUpdate_,
                 [](Component* c) { c->FixedUpdate(); });
  }
  Time::inFixedTimeStep = false;
  Time::deltaTime = frameDelta;
  Time::time = frameTime;
}

void Scene::RunUpdates(float dt) {
  RunFrameList(updateList_, &Component::inUpdateList_, &Component::noUpdate_, [dt](Component* c) { c->Update(dt); });
}

void Scene::RunLateUpdates(float dt) {
  RunFrameList(lateList_, &Component::inLateList_, &Component::noLateUpdate_,
               [dt](Component* c) { c->LateUpdate(dt); });
}

// ---------------------------------------------------------------------------------------------
// Invokes

void Scene::AddInvoke(Component* owner, const std::string& name, std::function<void()> call, float delay,
                      bool repeating, float rate) {
  auto e = std::make_unique<InvokeEntry>();
  e->owner = owner;
  e->name = name;
  e->call = std::move(call);
  // Measured in game time, so a time scale of 0 holds a positive delay back. A zero or negative
  // delay is due at once, but the addedFrame test still keeps it out of the frame it was added in.
  e->due = gameTime_ + (delay > 0.0f ? Time::Seconds(delay) : 0.0);
  e->repeating = repeating;
  e->repeatRate = rate;
  e->addedFrame = frameCount;
  e->seq = nextInvokeSeq_++;
  ++owner->invokeCount_;
  invokes_.push_back(std::move(e));
}

void Scene::CancelInvokes(Component* owner, const std::string* name) {
  for (auto& e : invokes_) {
    // A null name matches all of the owner's entries. They are only marked, because RunInvokes may
    // be holding pointers to them, while invokeCount_ drops at once and so counts only live
    // entries.
    if (!e->cancelled && e->owner == owner && (!name || e->name == *name)) {
      e->cancelled = true;
      --owner->invokeCount_;
    }
  }
}

bool Scene::HasInvoke(const Component* owner, const std::string* name) const {
  for (const auto& e : invokes_) {
    if (!e->cancelled && e->owner == owner && (!name || e->name == *name)) return true;
  }
  return false;
}

void Scene::RunInvokes() {
  if (invokes_.empty()) return;
  // Picks the due entries before calling anything, so invokes added by a call wait for a later
  // frame. They run by due time, with the order of adding as tie-break.
  std::vector<InvokeEntry*> due;
  for (auto& e : invokes_) {
    if (!e->cancelled && e->addedFrame < frameCount && e->due <= gameTime_ + kTimeEpsilon) due.push_back(e.get());
  }
  std::sort(due.begin(), due.end(), [](const InvokeEntry* a, const InvokeEntry* b) {
    return a->due != b->due ? a->due < b->due : a->seq < b->seq;
  });
  // Entries are heap objects and only freed below, so a call may cancel or add freely.
  for (InvokeEntry* e : due) {
    // A repeating entry catches up on missed turns. Due at 1.0 with a rate of 0.1 and game time at
    // 1.25, it is called for 1.0, 1.1 and 1.2 and is left due at 1.3. Turns beyond the limit stay
    // due for the next frame.
    for (int n = 0; n < kMaxRepeatsPerFrame && !e->cancelled && e->due <= gameTime_ + kTimeEpsilon; ++n) {
      if (e->repeating) {
        e->due += Time::Seconds(e->repeatRate);
      } else {
        e->cancelled = true;  // spent: IsInvoking is false inside the call
        --e->owner->invokeCount_;
      }
      e->call();
    }
  }
  std::erase_if(invokes_, [](const std::unique_ptr<InvokeEntry>& e) { return e->cancelled; });
}

// ---------------------------------------------------------------------------------------------
// Routines

RoutineHandle Scene::StartRoutine(Component* owner, Routine routine) {
  // The routine is taken by value, so every refusal below frees its frame when the parameter is
  // destroyed. Nothing in its body has run by then, because a routine is created suspended.
  if (!routine.valid()) return {};
  if (owner->finalized_) {
    Debug::LogWarning("Coroutine couldn't be started because the component on '" + owner->gameObject_->name +
                      "' is being destroyed");
    return {};
  }
  if (!owner->gameObject_->activeInHierarchy_) {
    Debug::LogWarning("Coroutine couldn't be started because the game object '" + owner->gameObject_->name +
                      "' is inactive!");
    return {};
  }
  auto s = std::make_shared<detail::RoutineState>();
  // From here the record owns the frame and destroys it. The promise must point back to the record
  // before the first resume, since the body may reach a wait immediately.
  s->root = routine.Release();
  s->current = s->root;
  s->owner = owner;
  s->scene = this;
  s->id = nextRoutineId++;
  s->root.promise().state = s.get();
  ++owner->routineCount_;
  routines_.push_back(s);
  RoutineHandle handle(s, s->id);
  // Runs the body up to its first wait before returning, so the handle may refer to a routine that
  // has already ended. The local shared pointer keeps the record alive even if the body starts
  // routines and routines_ reallocates.
  ResumeRoutine(*s);
  return handle;
}

void Scene::ResumeRoutine(detail::RoutineState& s) {
  s.lastResumeFrame = frameCount;
  // The old wait is cleared first, so that whatever wait the body reaches next is the one left in
  // the record.
  s.wait = detail::WaitKind::None;
  s.condition = nullptr;
  // While this is set, FinishRoutine only marks the routine, because destroying a coroutine frame
  // that is executing is undefined behaviour. The frame is destroyed below once control has come
  // back.
  s.running = true;
  s.current.resume();
  s.running = false;
  // Only the end of the outermost frame ends the routine. Its exception was stored in the promise
  // and is logged here, so it does not travel up into the frame loop.
  if (s.root && s.root.done()) {
    if (std::exception_ptr ex = s.root.promise().exception) {
      try {
        std::rethrow_exception(ex);
      } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine on '") + s.owner->gameObject_->name + "' ended by an exception: " +
                        e.what());
      } catch (...) {
        Debug::LogError("Routine on '" + s.owner->gameObject_->name + "' ended by an exception");
      }
    }
    FinishRoutine(s);
  } else if (s.finished) {
    s.DestroyFrame();  // stopped while it ran
  }
}

void Scene::FinishRoutine(detail::RoutineState& s) {
  // The count drops once per routine, even when one stops itself and then runs to its end, which
  // brings it here twice.
  if (!s.finished) {
    s.finished = true;
    --s.owner->routineCount_;
  }
  if (!s.running) s.DestroyFrame();
}

void Scene::StopRoutinesOf(Component* c) {
  if (c->routineCount_ == 0) return;
  // By index: destroying a frame runs destructors, which might start other routines.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    detail::RoutineState* s = routines_[i].get();
    if (s->owner == c && !s->finished) FinishRoutine(*s);
  }
}

void Scene::StopRoutine(Component* owner, const RoutineHandle& handle) {
  // A handle to a freed record locks to null. A handle from another component or scene is ignored,
  // so a component can stop only its own routines.
  std::shared_ptr<detail::RoutineState> s = handle.state_.lock();
  if (s && s->owner == owner && s->scene == this && !s->finished) FinishRoutine(*s);
}

void Scene::RunRoutines() {
  // Routines started during the pass are appended past this bound; they already ran up to their
  // first wait when started. Growth may move the vector's storage but not the records, so the raw
  // pointers stay good.
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    detail::RoutineState* s = routines_[i].get();
    if (s->finished || s->running || s->lastResumeFrame == frameCount) continue;
    bool due = false;
    switch (s->wait) {
      case detail::WaitKind::None:
      case detail::WaitKind::NextFrame:
        due = true;
        break;
      case detail::WaitKind::GameTime:
        due = gameTime_ + kTimeEpsilon >= s->until;
        break;
      case detail::WaitKind::RealTime:
        due = realTime_ + kTimeEpsilon >= s->until;
        break;
      case detail::WaitKind::Until:
      case detail::WaitKind::While:
        try {
          // An empty condition counts as true. A condition that throws a std::exception ends its
          // routine instead of being asked again every frame.
          const bool holds = s->condition ? s->condition() : true;
          due = s->wait == detail::WaitKind::Until ? holds : !holds;
        } catch (const std::exception& e) {
          Debug::LogError(std::string("Routine wait condition threw: ") + e.what());
          FinishRoutine(*s);
        }
        break;
    }
    // Checked again because the condition itself may have stopped the routine.
    if (due && !s->finished) {
      const bool timed = s->wait == detail::WaitKind::GameTime || s->wait == detail::WaitKind::RealTime;
      // Passes on the moment the wait was due, not the moment it was noticed. A wait due at 1.0
      // but resumed at 1.016 lets a following 0.1 wait aim for 1.1. It is copied before resuming
      // because the next wait overwrites until.
      s->resumedFrom = timed ? s->wait : detail::WaitKind::None;
      s->resumedDue = s->until;
      ResumeRoutine(*s);
      s->resumedFrom = detail::WaitKind::None;
    }
  }
  std::erase_if(routines_, [](const std::shared_ptr<detail::RoutineState>& s) { return s->finished && !s->running; });
}

// ---------------------------------------------------------------------------------------------
// Destruction

void Scene::Destroy(GameObject* object, float delay) {
  if (!object || object->scene_ != this || object->dying_) return;
  if (!begun_) {
    DestroyNow(object);  // nothing has had a callback yet
    return;
  }
  // Marked at once only for an immediate destroy. An object with a delay stays unmarked until its
  // time comes.
  if (delay <= 0.0f) object->destroying_ = true;
  pendingDestroys_.push_back({object, nullptr, gameTime_ + (delay > 0.0f ? Time::Seconds(delay) : 0.0)});
}

void Scene::Destroy(Component* component, float delay) {
  if (!component || !component->gameObject_ || component->gameObject_->scene_ != this || component->finalized_) return;
  if (!begun_) {
    DestroyComponentNow(component);
    return;
  }
  if (delay <= 0.0f) component->destroying_ = true;
  pendingDestroys_.push_back({nullptr, component, gameTime_ + (delay > 0.0f ? Time::Seconds(delay) : 0.0)});
}

void Scene::RunDestroys(bool all) {
  // One at a time: destroying one entry purges entries that point into what it freed.
  for (;;) {
    // Searches from the front each time, since destroying an entry can erase others or append new
    // ones. A callback that destroys something without delay is therefore handled in this same
    // pass.
    auto it = std::find_if(pendingDestroys_.begin(), pendingDestroys_.end(), [&](const PendingDestroy& p) {
      return all || p.due <= gameTime_ + kTimeEpsilon;
    });
    if (it == pendingDestroys_.end()) break;
    const PendingDestroy p = *it;
    pendingDestroys_.erase(it);
    if (p.object) {
      DestroyNow(p.object);
    } else {
      DestroyComponentNow(p.component);
    }
  }
}

void Scene::DestroyNow(GameObject* object) {
  // Keeps a callback inside the subtree from starting the same destruction again.
  if (object->dying_) return;
  std::vector<GameObject*> nodes;
  CollectSubtree(object, nodes);
  // The whole subtree is marked first. Every OnDisable of a round then comes before its OnDestroy
  // calls, and nothing is freed until all callbacks are over, so they can still reach any object
  // in the subtree.
  for (GameObject* n : nodes) {
    n->dying_ = true;
    n->destroying_ = true;
  }
  // Rounds, because a callback may add components to a dying object.
  for (bool again = true; again;) {
    again = false;
    for (GameObject* n : nodes) {
      for (const auto& c : n->components_) {
        if (c->destroyCalled_) continue;
        c->destroying_ = true;
        c->finalized_ = true;
        StopRoutinesOf(c.get());
        if (c->invokeCount_ > 0) CancelInvokes(c.get(), nullptr);
      }
    }
    for (GameObject* n : nodes) {
      for (std::size_t i = 0; i < n->components_.size(); ++i) {
        Component* c = n->components_[i].get();
        if (!c->destroyCalled_) Refresh(c);
      }
    }
    for (GameObject* n : nodes) {
      for (std::size_t i = 0; i < n->components_.size(); ++i) {
        Component* c = n->components_[i].get();
        if (c->destroyCalled_) continue;
        c->destroyCalled_ = true;
        // Asks for another round, which picks up components attached by the callbacks of this one.
        // The loop ends when a round finds nothing new.
        again = true;
        if (c->awoken_ && begun_) c->OnDestroy();
      }
    }
  }
  {
    // Gathered while the components still exist, as the keys are read from them, and handed over
    // in one call for the whole subtree.
    std::vector<const void*> keys;
    for (GameObject* n : nodes) {
      for (const auto& c : n->components_) AddReceiverKeys(c.get(), keys);
    }
    ForgetReceivers(std::move(keys));
  }
  DetachFromParent(object);
  // Children first, so no freed object is ever reached through a parent.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    GameObject* n = *it;
    // Reads the owner through the queued component, so it must happen before that component is
    // freed.
    std::erase_if(pendingDestroys_, [n](const PendingDestroy& p) {
      return p.object == n || (p.component && p.component->gameObject_ == n);
    });
    for (const auto& c : n->components_) {
      Untrack(c.get());
      // The slot is emptied, not erased, so the registryIndex_ of every other component stays
      // right until Compact closes the gaps.
      registry_[c->registryIndex_] = nullptr;
      ++freedInRegistry_;
    }
    const std::size_t index = n->ownerIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    // Fills the hole with the last object. Removing slot 1 of 4 moves the object from slot 3 into
    // it and sets its ownerIndex_ to 1. The removed object is freed only after objects_ is
    // consistent again.
    if (index + 1 != objects_.size()) {
      objects_[index] = std::move(objects_.back());
      objects_[index]->ownerIndex_ = index;
    }
    objects_.pop_back();
    owned.reset();
  }
}

void Scene::DestroyComponentNow(Component* c) {
  // Components of a dying object are left to DestroyNow, which is already taking care of them.
  if (c->finalized_ || c->gameObject_->dying_) return;
  c->destroying_ = true;
  c->finalized_ = true;
  StopRoutinesOf(c);
  if (c->invokeCount_ > 0) CancelInvokes(c, nullptr);
  Refresh(c);
  c->destroyCalled_ = true;
  if (c->awoken_ && begun_) c->OnDestroy();
  StopRoutinesOf(c);
  // OnDisable or OnDestroy may have added invokes after the first sweep. They hold a raw pointer
  // to this component and must not outlive it.
  if (c->invokeCount_ > 0) CancelInvokes(c, nullptr);
  {
    std::vector<const void*> keys;
    AddReceiverKeys(c, keys);
    ForgetReceivers(std::move(keys));
  }
  std::erase_if(pendingDestroys_, [c](const PendingDestroy& p) { return p.component == c; });
  Untrack(c);
  registry_[c->registryIndex_] = nullptr;
  ++freedInRegistry_;
  auto& list = c->gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);  // frees it
}


void Scene::Compact() {
  // Compacts only when the gaps are worth it: more than 32 and over a quarter of the slots. 33
  // gaps in 100 slots qualify, 40 in 200 do not.
  if (freedInRegistry_ > 32 && freedInRegistry_ * 4 > registry_.size()) {
    std::erase(registry_, nullptr);
    for (std::size_t i = 0; i < registry_.size(); ++i) registry_[i]->registryIndex_ = i;
    freedInRegistry_ = 0;
  }
  std::erase_if(invokes_, [](const std::unique_ptr<InvokeEntry>& e) { return e->cancelled; });
  std::erase_if(routines_, [](const std::shared_ptr<detail::RoutineState>& s) { return s->finished && !s->running; });
}

// ---------------------------------------------------------------------------------------------
// Application notifications and lookups

void Scene::VisitActive(GameObject* o, std::vector<Component*>& out) {
  // An inactive object has no active descendants, so the whole branch can be skipped. Disabled
  // components on active objects are still included, as enabled_ is not tested.
  if (!o->activeInHierarchy_) return;
  for (const auto& c : o->components_) {
    if (c->awoken_ && !c->finalized_) out.push_back(c.get());
  }
  for (GameObject* child : o->children_) VisitActive(child, out);
}

void Scene::SendToActive(const std::function<void(Component&)>& fn) {
  if (!begun_) return;
  // Targets are collected before any call, because a callback may change the tree. One finalized
  // by an earlier callback is passed over.
  std::vector<Component*> targets;
  for (GameObject* r : roots_) VisitActive(r, targets);
  for (Component* c : targets) {
    if (!c->finalized_) fn(*c);
  }
}

void Scene::SendApplicationPause(bool paused) {
  Application::isPaused = paused;
  // Time spent paused never reaches the clocks: restart the frame delta from now.
  if (!paused) lastNow_ = clock_->Now();
  SendToActive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::SendApplicationFocus(bool focus) {
  Application::isFocused = focus;
  SendToActive([focus](Component& c) { c.OnApplicationFocus(focus); });
}

void Scene::SendApplicationQuit() {
  SendToActive([](Component& c) { c.OnApplicationQuit(); });
}

GameObject* Scene::Find(std::string_view rootPath) const {
  while (!rootPath.empty() && rootPath.front() == '/') rootPath.remove_prefix(1);
  if (rootPath.empty()) return nullptr;
  const std::size_t slash = rootPath.find('/');
  // For "/A/B/C" the head is "A" and the rest "B/C". Roots may share a name, so when the rest is
  // not found under one, the next root with that name is tried.
  const std::string_view head = rootPath.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : rootPath.substr(slash + 1);
  for (GameObject* r : roots_) {
    if (r->name != head) continue;
    if (GameObject* found = r->Find(rest)) return found;
  }
  return nullptr;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& fn) const {
  // Visits parents before children and includes inactive objects. Indexing lets fn create objects
  // during the walk, and those appended to a list still being walked are visited too.
  auto visit = [&fn](auto&& self, GameObject* o) -> void {
    fn(*o);
    for (std::size_t i = 0; i < o->children_.size(); ++i) self(self, o->children_[i]);
  };
  for (std::size_t i = 0; i < roots_.size(); ++i) visit(visit, roots_[i]);
}

}  // namespace Engine
