#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Component;
class Scene;
namespace detail {
struct RoutineState;
}

// A routine: a coroutine started on a component with Component::StartCoroutine.
// It may co_await WaitForSeconds, WaitForSecondsRealtime, NextFrame, WaitUntil, WaitWhile
// or another Routine (which then runs to completion first). The Routine object owns the
// coroutine frame until StartCoroutine hands it to the scene.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    // The top-level routine this frame runs in (shared by nested routines).
    detail::RoutineState* state = nullptr;
    // The routine that awaits this one, when nested.
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
  };

  // Awaiting a nested routine: starts it at once and resumes the caller when it ends.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const noexcept { return static_cast<bool>(handle_); }

  // co_await child(): the frame stays owned by this Routine object, which lives in the
  // caller's frame for the whole await, so destroying the caller destroys the child too.
  NestedAwaiter operator co_await() & noexcept { return NestedAwaiter{handle_}; }
  NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }

 private:
  friend class Scene;
  explicit Routine(Handle h) noexcept : handle_(h) {}
  void Reset() noexcept {
    if (handle_) {
      handle_.destroy();
      handle_ = {};
    }
  }
  Handle Release() noexcept { return std::exchange(handle_, {}); }

  Handle handle_;
};

// Resumes after this many seconds of game time (scaled; stops while paused).
// Zero or less resumes on the next frame.
struct WaitForSeconds {
  float seconds;
  constexpr explicit WaitForSeconds(float s) noexcept : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes after this many real seconds; real time stops only while the application is paused.
struct WaitForSecondsRealtime {
  float seconds;
  constexpr explicit WaitForSecondsRealtime(float s) noexcept : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes on the first frame (from the next one on) where the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Resumes on the first frame (from the next one on) where the condition no longer holds.
struct WaitWhile {
  std::function<bool()> condition;
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Refers to a started routine; empty by default. Copyable, never keeps the routine alive.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  // Was made by a successful StartCoroutine (the routine may have ended since).
  bool valid() const noexcept { return id_ != 0; }
  // The routine has neither finished nor been stopped.
  bool running() const noexcept;
  explicit operator bool() const noexcept { return running(); }
  std::uint64_t id() const noexcept { return id_; }
  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) noexcept { return a.id_ == b.id_; }

 private:
  friend class Scene;
  RoutineHandle(std::weak_ptr<detail::RoutineState> s, std::uint64_t id) : state_(std::move(s)), id_(id) {}
  std::weak_ptr<detail::RoutineState> state_;
  std::uint64_t id_ = 0;
};

namespace detail {

enum class WaitKind { None, NextFrame, GameTime, RealTime, Until, While };

// The scheduler's record of one top-level routine. Owned by the Scene.
struct RoutineState {
  Routine::Handle root;
  // The innermost suspended frame: what the scheduler resumes.
  std::coroutine_handle<> current;
  Component* owner = nullptr;
  Scene* scene = nullptr;
  std::uint64_t id = 0;
  WaitKind wait = WaitKind::None;
  double until = 0.0;
  // While a timed wait's resumption runs, the moment the wait was due: a following wait of the
  // same clock counts from there, so a loop of waits keeps its period instead of slipping by up
  // to a frame on every turn.
  WaitKind resumedFrom = WaitKind::None;
  double resumedDue = 0.0;
  std::function<bool()> condition;
  std::int64_t lastResumeFrame = -1;
  bool running = false;   // inside resume() right now
  bool finished = false;  // ended or stopped; frame destroyed (or about to be)

  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;
  ~RoutineState() { DestroyFrame(); }
  void DestroyFrame() noexcept {
    if (root) {
      auto h = std::exchange(root, {});
      current = {};
      h.destroy();
    }
  }
};

}  // namespace detail
}  // namespace Engine
