#pragma once

#include <memory>

namespace dunkora {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

/// Owns a C library's handle: `Owned<SDL_Texture, SDL_DestroyTexture>`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace dunkora
