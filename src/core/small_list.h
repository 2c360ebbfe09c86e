#pragma once
// A list of at most N small values kept in place, for the short lists a move builds (the
// fitting tiles, the ties of a choice) without touching the heap.

#include <array>
#include <cstddef>
#include <cstdint>

namespace corvanda {

template <typename T, std::size_t N>
class SmallList {
public:
    void push_back(T v) {
        if (size_ < N) items_[size_++] = v;
    }
    // Appends v when `keep` is true, without a branch: the slot is written either way, so the
    // list must have room for it.
    void PushIf(T v, bool keep) {
        items_[size_] = v;
        size_ = static_cast<std::uint8_t>(size_ + (keep ? 1 : 0));
    }
    void clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T operator[](std::size_t i) const { return items_[i]; }
    T front() const { return items_[0]; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + size_; }

private:
    std::array<T, N> items_;  // only the first size_ are ever read
    std::uint8_t size_ = 0;
};

}  // namespace corvanda
