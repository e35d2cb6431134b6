#pragma once
#include <cstddef>
#include <cstring>
#include <string_view>

// A stack buffer that one formatted number is written into, so that formatting allocates
// nothing until the finished text is stored. Large enough for any double with nine decimals
// and three-byte group separators.
struct NumberText {
  static constexpr size_t kCapacity = 768;

  char data[kCapacity];
  size_t size = 0;

  std::string_view view() const { return {data, size}; }
  void clear() { size = 0; }
  // Silently stops at the capacity rather than overrunning it.
  void append(std::string_view s) {
    size_t n = s.size() < kCapacity - size ? s.size() : kCapacity - size;
    if (n == 0) return;
    std::memcpy(data + size, s.data(), n);
    size += n;
  }
  void push_back(char c) {
    if (size < kCapacity) data[size++] = c;
  }
};
