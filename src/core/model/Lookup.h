#pragma once

#include <iterator>
#include <ranges>

namespace dunkora {

/// A table's entry, or `fallback` when the index lies outside it. Use it for every index that was ever stored.
template <std::ranges::random_access_range Table>
constexpr std::ranges::range_value_t<Table> AtOr(const Table& table, int index,
                                                 std::ranges::range_value_t<Table> fallback) {
    return index >= 0 && index < std::ssize(table) ? table[index] : fallback;
}

}  // namespace dunkora
