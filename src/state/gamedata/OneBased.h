// A fixed array indexed from 1, as the game's charts, bands and lineup slots are numbered. Lists
// that grow during a game (box-score lines, innings, pitchers) are vectors instead.
#pragma once

#include <array>
#include <cstddef>
#include <span>

template <typename T, int N> class OneBased {
public:
    static constexpr int size() { return N; }
    // Whether i names an element: check a number read from a file or a peer before using it.
    static constexpr bool contains(int i) { return i >= 1 && i <= N; }
    // Element i, 1 <= i <= N; raises std::out_of_range outside.
    T& operator[](int i) { return items_.at(std::size_t(i - 1)); }
    const T& operator[](int i) const { return items_.at(std::size_t(i - 1)); }
    void fill(const T& value) { items_.fill(value); }
    // The elements in order, element 1 first.
    std::span<const T, N> span() const { return items_; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool operator==(const OneBased&) const = default;

private:
    std::array<T, N> items_{};
};
