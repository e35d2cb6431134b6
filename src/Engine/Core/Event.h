#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {

// Every Event registers here so a destroyed receiver can be dropped from all of them.
class EventBase {
 public:
  EventBase();
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  virtual ~EventBase();

  virtual void ForgetReceiverHere(const void* receiver) = 0;
  // sorted: ascending, no duplicates.
  virtual void ForgetReceiversHere(const std::vector<const void*>& sorted) {
    for (const void* r : sorted) ForgetReceiverHere(r);
  }
  virtual void Clear() = 0;

  static void ForgetEverywhere(const void* receiver);
  static void ForgetEverywhere(const std::vector<const void*>& sorted);
  static void ClearAll();
};

void LogHandlerFailure(const char* what);

// The address a receiver is known by: its most-derived object, so that the same object gives the
// same key through any of its base classes.
template <class T>
const void* ReceiverKey(const T* receiver) {
  if constexpr (std::is_polymorphic_v<T>) {
    return dynamic_cast<const void*>(receiver);
  } else {
    return static_cast<const void*>(receiver);
  }
}

}  // namespace detail

// Drops every subscription whose receiver (or owner) is this address from every Event, and marks
// any entry of a raise in progress dead so it is skipped. The Scene calls it for each component
// it destroys.
void ForgetReceiver(const void* receiver);
// The same for many receivers at once, in one walk over every Event (a destroyed subtree).
void ForgetReceivers(std::vector<const void*> receivers);

// A list of subscriptions, each a (receiver, member function) pair or an (owner, key, function)
// handler. Adding a pair twice runs it twice; Remove takes the most recently added match.
// Raise runs the list as it stood when the raise began: handlers added meanwhile run from the
// next raise, handlers removed meanwhile still run unless their receiver was forgotten.
template <class... Args>
class Event final : public detail::EventBase {
 public:
  Event() = default;
  ~Event() override = default;

  template <class T>
  void Add(T* receiver, void (T::*member)(Args...)) {
    if (!receiver || !member) return;
    auto sub = std::make_shared<Sub>();
    sub->receiver = detail::ReceiverKey(receiver);
    sub->target = static_cast<void*>(receiver);
    sub->thunk = &CallMember<T>;
    StoreMember(*sub, member);
    Mutable().push_back(std::move(sub));
  }

  template <class T>
  void Remove(T* receiver, void (T::*member)(Args...)) {
    if (!receiver || !member || !list_) return;
    Sub probe;
    probe.target = static_cast<void*>(receiver);
    probe.thunk = &CallMember<T>;
    StoreMember(probe, member);
    for (std::size_t i = list_->size(); i-- > 0;) {
      const Sub& s = *(*list_)[i];
      if (!s.keyed && s.target == probe.target && s.thunk == probe.thunk &&
          std::memcmp(s.member, probe.member, sizeof probe.member) == 0) {
        List& l = Mutable();
        l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  // A handler that is not a member function, known by (owner, key). ForgetReceiver(owner)
  // drops it too.
  void Add(const void* owner, std::string key, std::function<void(Args...)> handler) {
    if (!handler) return;
    auto sub = std::make_shared<Sub>();
    sub->receiver = owner;
    sub->keyed = true;
    sub->key = std::move(key);
    sub->fn = std::move(handler);
    Mutable().push_back(std::move(sub));
  }

  void Remove(const void* owner, const std::string& key) {
    if (!list_) return;
    for (std::size_t i = list_->size(); i-- > 0;) {
      const Sub& s = *(*list_)[i];
      if (s.keyed && s.receiver == owner && s.key == key) {
        List& l = Mutable();
        l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  void Raise(Args... args) {
    if (!list_ || list_->empty()) return;
    // Holding the list keeps it (and its entries) unchanged for this raise: changes copy it.
    std::shared_ptr<List> snapshot = list_;
    for (const std::shared_ptr<Sub>& s : *snapshot) {
      if (s->dead) continue;
      // A failing handler is logged and skipped; the others of this raise still run.
      try {
        if (s->keyed) {
          s->fn(args...);
        } else {
          s->thunk(*s, args...);
        }
      } catch (const std::exception& e) {
        detail::LogHandlerFailure(e.what());
      } catch (...) {
        detail::LogHandlerFailure("unknown exception");
      }
    }
  }

  bool HasSubscribers() const { return list_ && !list_->empty(); }
  std::size_t Count() const { return list_ ? list_->size() : 0; }
  // Subscriptions whose receiver (or owner) is this address, as given.
  int CountFor(const void* receiver) const {
    int n = 0;
    if (list_) {
      for (const auto& s : *list_) n += s->receiver == receiver ? 1 : 0;
    }
    return n;
  }
  // Typed receivers are counted by their most-derived address, as Add stores them.
  template <class T>
  int CountFor(const T* receiver) const {
    return CountFor(detail::ReceiverKey(receiver));
  }

  void Clear() override { list_.reset(); }

  void ForgetReceiverHere(const void* receiver) override {
    if (!list_ || receiver == nullptr) return;
    bool any = false;
    for (const auto& s : *list_) {
      if (s->receiver == receiver) {
        s->dead = true;
        any = true;
      }
    }
    if (!any) return;
    List& l = Mutable();
    std::erase_if(l, [receiver](const std::shared_ptr<Sub>& s) { return s->receiver == receiver; });
  }

  void ForgetReceiversHere(const std::vector<const void*>& sorted) override {
    if (!list_ || sorted.empty()) return;
    auto forgotten = [&sorted](const std::shared_ptr<Sub>& s) {
      return std::binary_search(sorted.begin(), sorted.end(), s->receiver);
    };
    bool any = false;
    for (const auto& s : *list_) {
      if (forgotten(s)) {
        s->dead = true;
        any = true;
      }
    }
    if (!any) return;
    std::erase_if(Mutable(), forgotten);
  }

 private:
  static constexpr std::size_t kMemberBytes = 2 * sizeof(void*);

  struct Sub {
    const void* receiver = nullptr;  // key for ForgetReceiver and CountFor
    void* target = nullptr;          // the T* to call on
    void (*thunk)(const Sub&, Args&...) = nullptr;
    alignas(std::max_align_t) unsigned char member[kMemberBytes] = {};
    bool keyed = false;
    bool dead = false;
    std::string key;
    std::function<void(Args...)> fn;
  };
  using List = std::vector<std::shared_ptr<Sub>>;

  template <class T>
  static void StoreMember(Sub& s, void (T::*member)(Args...)) {
    static_assert(sizeof(member) <= kMemberBytes, "member function pointer too large");
    std::memcpy(s.member, &member, sizeof(member));
  }

  template <class T>
  static void CallMember(const Sub& s, Args&... args) {
    void (T::*member)(Args...);
    std::memcpy(&member, s.member, sizeof(member));
    (static_cast<T*>(s.target)->*member)(args...);
  }

  // The list to change: copied first if a raise in progress holds it.
  List& Mutable() {
    if (!list_) {
      list_ = std::make_shared<List>();
    } else if (list_.use_count() > 1) {
      list_ = std::make_shared<List>(*list_);
    }
    return *list_;
  }

  std::shared_ptr<List> list_;
};

}  // namespace Engine
