/*
 * Keeps recent frame times in a ring: samples are appended until the capacity is reached, then the
 * oldest is overwritten, and the median and maximum are worked out from the stored samples on
 * request.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Frontend {

// The last N samples of a per-frame time, in milliseconds.
class FrameStats {
 public:
  explicit FrameStats(std::size_t capacity = 600) : capacity_(capacity) { samples_.reserve(capacity); }

  void Add(double ms) {
    if (samples_.size() < capacity_) {
      samples_.push_back(ms);
    } else {
      // next_ has wrapped to 0 when the buffer fills, so it points at the oldest sample.
      samples_[next_] = ms;
    }
    next_ = (next_ + 1) % capacity_;
    ++total_;
  }
  std::size_t count() const { return samples_.size(); }
  std::size_t total() const { return total_; }
  double Median() const {
    if (samples_.empty()) return 0.0;
    std::vector<double> s = samples_;
    // Reorders its input, hence the copy. An even count gives the upper middle: 1, 2, 3, 4 yields
    // 3.
    std::nth_element(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(s.size() / 2), s.end());
    return s[s.size() / 2];
  }
  double Max() const { return samples_.empty() ? 0.0 : *std::max_element(samples_.begin(), samples_.end()); }
  void Clear() {
    samples_.clear();
    next_ = 0;
    total_ = 0;
  }

 private:
  std::size_t capacity_;
  std::vector<double> samples_;
  std::size_t next_ = 0;
  std::size_t total_ = 0;
};

}  // namespace Frontend
