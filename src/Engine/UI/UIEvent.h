#pragma once
#include <functional>
#include <string>
#include <utility>

#include "Engine/Core/Event.h"

namespace Engine {

// A widget's callback list (onClick, onValueChanged...). Listeners run in the order they were
// added, over the list as it stood when the call began. A listener added with an owner is
// dropped when that owner component is destroyed, so a widget never calls a dead receiver;
// listeners without an owner live as long as the widget.
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { event_.Add(nullptr, std::string(), std::move(listener)); }
  template <class Owner>
  void AddListener(const Owner* owner, Listener listener) {
    event_.Add(detail::ReceiverKey(owner), std::string(), std::move(listener));
  }
  void AddListener(const void* owner, Listener listener) { event_.Add(owner, std::string(), std::move(listener)); }

  // Every listener added with this owner; nullptr removes nothing.
  template <class Owner>
  void RemoveListener(const Owner* owner) {
    RemoveListener(detail::ReceiverKey(owner));
  }
  void RemoveListener(const void* owner) {
    if (!owner) return;
    while (event_.CountFor(owner) > 0) event_.Remove(owner, std::string());
  }
  void RemoveAllListeners() { event_.Clear(); }

  int GetListenerCount() const { return static_cast<int>(event_.Count()); }

  void Invoke(Args... args) { event_.Raise(args...); }

 private:
  Event<Args...> event_;
};

}  // namespace Engine
