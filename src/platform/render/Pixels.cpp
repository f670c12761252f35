/*
 * Writes a picture as a PNG through a surface that borrows its memory, and answers false if either
 * step fails.
 */
#include "platform/render/Pixels.h"

#include <SDL_image.h>

#include "platform/Owned.h"

namespace dunkora {

bool Pixels::SavePng(const std::filesystem::path& file) const {
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace dunkora
