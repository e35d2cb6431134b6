#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace Engine {

// A record of what a model started, kept to the last `capacity` entries so a game running
// without a front end never grows. Readers either look at entries() or take what is new since
// their last ConsumeNew() (entries dropped before being consumed are lost).
template <class T>
class BoundedLog {
 public:
  explicit BoundedLog(std::size_t capacity = 64) : capacity_(capacity == 0 ? 1 : capacity) {}

  void Push(T entry) {
    entries_.push_back(std::move(entry));
    ++pushed_;
    while (entries_.size() > capacity_) entries_.pop_front();
  }

  const std::deque<T>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const T& back() const { return entries_.back(); }
  std::size_t capacity() const { return capacity_; }
  // Entries ever pushed, dropped ones included.
  std::uint64_t totalPushed() const { return pushed_; }

  std::vector<T> ConsumeNew() {
    const std::uint64_t firstKept = pushed_ - entries_.size();
    std::uint64_t from = consumed_ > firstKept ? consumed_ : firstKept;
    std::vector<T> out(entries_.begin() + static_cast<std::ptrdiff_t>(from - firstKept), entries_.end());
    consumed_ = pushed_;
    return out;
  }

  void Clear() {
    entries_.clear();
    consumed_ = pushed_;
  }

 private:
  std::size_t capacity_;
  std::deque<T> entries_;
  std::uint64_t pushed_ = 0;
  std::uint64_t consumed_ = 0;
};

}  // namespace Engine
