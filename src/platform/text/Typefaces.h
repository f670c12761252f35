#pragma once

#include <array>
#include <string>

#include <SDL_ttf.h>

#include "platform/Owned.h"
#include "platform/text/Font.h"

namespace dunkora {

/// The font files. Measures are in ems, so a layout is the same at every size and needs no display.
class Typefaces {
public:
    Typefaces();
    ~Typefaces();

    float Width(Font font, const std::string& text);
    float CapHeight(Font font);
    bool Covers(Font font, std::string_view text);
    /// The face set to `pixels` an em, with letters grown by `outline` pixels. Valid until the next call.
    TTF_Font* ForDrawing(Font font, float pixels, int outline);

private:
    using Faces = std::array<Owned<TTF_Font, TTF_CloseFont>, 4>;

    static TTF_Font* Open(Faces& faces, Font font, int hinting);

    Faces measuring_;
    Faces drawing_;
};

}  // namespace dunkora
