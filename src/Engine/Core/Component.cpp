/*
 * Forwards enabling, delayed calls and coroutines from a component to its scene, which is reached
 * through the owning object. The scene holds the pending work, and the component's counters let it
 * skip the scene when there is nothing to cancel, stop or find. Until it is attached, requests for
 * delayed calls or coroutines are dropped.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"

namespace Engine {

Component::~Component() = default;

// Needs an attached component: unlike the other methods it does not check gameObject_.
Scene& Component::scene() const { return gameObject_->scene(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // The flag is stored first, so the scene sees the new state. A detached component just keeps the
  // flag.
  if (gameObject_) gameObject_->scene().Refresh(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::Invoke(const std::string& methodName, std::function<void()> call, float delaySeconds) {
  if (!gameObject_ || !call) return;
  gameObject_->scene().AddInvoke(this, methodName, std::move(call), delaySeconds, false, 0.0f);
}

void Component::InvokeRepeating(const std::string& methodName, std::function<void()> call, float delaySeconds,
                                float repeatRate) {
  if (!gameObject_ || !call) return;
  // Written as a negation so that NaN is refused along with zero and negative rates.
  if (!(repeatRate > 0.0f)) {
    Debug::LogError("InvokeRepeating '" + methodName + "': the repeat rate has to be greater than 0");
    return;
  }
  gameObject_->scene().AddInvoke(this, methodName, std::move(call), delaySeconds, true, repeatRate);
}

void Component::CancelInvoke(const std::string& methodName) {
  if (gameObject_ && invokeCount_ > 0) gameObject_->scene().CancelInvokes(this, &methodName);
}

void Component::CancelInvoke() {
  // A null name selects all of this component's calls, where the overload above passes the address
  // of one name.
  if (gameObject_ && invokeCount_ > 0) gameObject_->scene().CancelInvokes(this, nullptr);
}

bool Component::IsInvoking(const std::string& methodName) const {
  return gameObject_ && invokeCount_ > 0 && gameObject_->scene().HasInvoke(this, &methodName);
}

bool Component::IsInvoking() const { return invokeCount_ > 0; }

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!gameObject_) {
    Debug::LogWarning("StartCoroutine on a component that is not attached to an object");
    return {};
  }
  return gameObject_->scene().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (gameObject_ && routineCount_ > 0) gameObject_->scene().StopRoutine(this, handle);
}

void Component::StopAllCoroutines() {
  if (gameObject_ && routineCount_ > 0) gameObject_->scene().StopRoutinesOf(this);
}

}  // namespace Engine
