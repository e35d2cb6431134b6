/*
 * Keeps one shared list of live events, which the EventBase constructor adds to and the destructor
 * removes from, so that forgetting a receiver can walk them all. ForgetReceivers strips nulls,
 * sorts and deduplicates before that walk, because Event looks each subscription up in the list by
 * binary search.
 */
#include "Engine/Core/Event.h"

#include <algorithm>
#include <string>

#include "Engine/Debug.h"

namespace Engine {
namespace detail {
namespace {

// Built on first use, so an Event with static storage can register during start-up whatever the
// initialisation order, and the list outlives that Event.
std::vector<EventBase*>& Registry() {
  static std::vector<EventBase*> events;
  return events;
}

}  // namespace

void LogHandlerFailure(const char* what) {
  Debug::LogError(std::string("Event handler failed: ") + what);
}

EventBase::EventBase() { Registry().push_back(this); }

EventBase::~EventBase() {
  auto& r = Registry();
  // Searched from the back, which finds recently created events first; std::next(it).base() is the
  // forward iterator to the same element.
  auto it = std::find(r.rbegin(), r.rend(), this);
  if (it != r.rend()) r.erase(std::next(it).base());
}

void EventBase::ForgetEverywhere(const void* receiver) {
  auto& r = Registry();
  for (std::size_t i = 0; i < r.size(); ++i) r[i]->ForgetReceiverHere(receiver);
}

void EventBase::ForgetEverywhere(const std::vector<const void*>& sorted) {
  auto& r = Registry();
  for (std::size_t i = 0; i < r.size(); ++i) r[i]->ForgetReceiversHere(sorted);
}

void EventBase::ClearAll() {
  auto& r = Registry();
  for (std::size_t i = 0; i < r.size(); ++i) r[i]->Clear();
}

}  // namespace detail

void ForgetReceiver(const void* receiver) {
  if (receiver) detail::EventBase::ForgetEverywhere(receiver);
}

void ForgetReceivers(std::vector<const void*> receivers) {
  std::erase(receivers, nullptr);
  if (receivers.empty()) return;
  std::sort(receivers.begin(), receivers.end());
  receivers.erase(std::unique(receivers.begin(), receivers.end()), receivers.end());
  detail::EventBase::ForgetEverywhere(receivers);
}

}  // namespace Engine
