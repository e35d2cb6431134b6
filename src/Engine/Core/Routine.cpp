#include "Engine/Core/Routine.h"

#include <cassert>

#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"

namespace Engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  // A nested routine hands control back to the one that awaits it; a top-level one returns to
  // the scheduler, which sees it done.
  if (auto next = h.promise().continuation) return next;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  promise_type& p = child.promise();
  p.state = parent.promise().state;
  p.continuation = parent;
  return child;
}

void Routine::NestedAwaiter::await_resume() const {
  if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

namespace {

// How far behind its clock a loop of waits may fall before it starts again from now; beyond that
// (a long hitch) catching up wait by wait would only flood the following frames.
constexpr double kMaxCatchUp = 5.0;

double WaitBase(const detail::RoutineState& s, detail::WaitKind kind, double now) {
  if (s.resumedFrom == kind && now - s.resumedDue <= kMaxCatchUp) return s.resumedDue;
  return now;
}

detail::RoutineState& StateOf(Routine::Handle h) {
  detail::RoutineState* s = h.promise().state;
  assert(s && "routines run only through Component::StartCoroutine");
  s->current = h;
  return *s;
}

}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  detail::RoutineState& s = StateOf(h);
  if (seconds > 0.0f) {
    s.wait = detail::WaitKind::GameTime;
    s.until = WaitBase(s, detail::WaitKind::GameTime, s.scene->gameTime_) + Time::Seconds(seconds);
  } else {
    s.wait = detail::WaitKind::NextFrame;
  }
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
  detail::RoutineState& s = StateOf(h);
  if (seconds > 0.0f) {
    s.wait = detail::WaitKind::RealTime;
    s.until = WaitBase(s, detail::WaitKind::RealTime, s.scene->realTime_) + Time::Seconds(seconds);
  } else {
    s.wait = detail::WaitKind::NextFrame;
  }
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept { StateOf(h).wait = detail::WaitKind::NextFrame; }

void WaitUntil::await_suspend(Routine::Handle h) {
  detail::RoutineState& s = StateOf(h);
  s.wait = detail::WaitKind::Until;
  s.condition = std::move(condition);
}

void WaitWhile::await_suspend(Routine::Handle h) {
  detail::RoutineState& s = StateOf(h);
  s.wait = detail::WaitKind::While;
  s.condition = std::move(condition);
}

bool RoutineHandle::running() const noexcept {
  auto s = state_.lock();
  return s && !s->finished;
}

}  // namespace Engine
