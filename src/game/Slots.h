// A fixed list of N entries numbered 1..N, as the game's lists count them. An index outside
// 1..N is a programming error: it throws std::out_of_range instead of touching other memory.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace zurvo {

template <typename T, std::size_t N>
class Slots {
 public:
  static constexpr int Capacity = static_cast<int>(N);

  T& operator[](int i) { return items_[checked(i)]; }
  const T& operator[](int i) const { return items_[checked(i)]; }

  void fill(const T& value) { items_.fill(value); }
  // The entries in use: a list is filled from entry 1 without gaps, and its first empty entry
  // ends it.
  int used() const {
    int n = 0;
    while (n < Capacity && !items_[static_cast<std::size_t>(n)].empty()) ++n;
    return n;
  }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static std::size_t checked(int i) {
    if (i < 1 || i > Capacity) throw std::out_of_range("list index outside its capacity");
    return static_cast<std::size_t>(i - 1);
  }
  std::array<T, N> items_{};
};

}  // namespace zurvo
