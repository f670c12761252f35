#pragma once

#include <iterator>
#include <utility>

#include "platform/scene/Random.h"

namespace dunkora {

class IListExtensions {
public:
    /// Shuffles in place with the game's own random source. `std::shuffle` draws differently in every standard library,
    /// and a seed has to give the same game everywhere.
    template <class List>
    static void Shuffle(List& list) {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[Random::Int(i, count)]);
    }
};

}  // namespace dunkora
