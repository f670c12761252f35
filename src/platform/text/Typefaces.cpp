#include "platform/text/Typefaces.h"

#include <cerrno>

#include "platform/Log.h"
#include "platform/storage/Assets.h"
#include "platform/text/Strings.h"

namespace dunkora {
namespace {

/// In the order of `Font`.
constexpr const char* kFiles[] = {"CherryBomb-Regular.otf", "Roboto-Black.ttf", "Roboto-BlackItalic.ttf",
                                  "Roboto-Medium.ttf"};
constexpr int kMeasuringSize = 256;
/// SDL_ttf takes whole points, so a point is made a quarter of a pixel.
constexpr int kPointsPerPixel = 4;
constexpr unsigned kDotsPerInch = 72 / kPointsPerPixel;
/// Measures are of the bare outlines. Letters are drawn at fractions of a pixel: set at whole pixels, the gaps in a
/// small word, such as a name on the replay's scoreboard, differ enough to read as spaces.
constexpr int kMeasuringHinting = TTF_HINTING_NONE;
constexpr int kDrawingHinting = TTF_HINTING_LIGHT_SUBPIXEL;

}  // namespace

Typefaces::Typefaces() {
    TTF_Init();
}

Typefaces::~Typefaces() {
    measuring_ = {};
    drawing_ = {};
    TTF_Quit();
}

TTF_Font* Typefaces::Open(Faces& faces, Font font, int hinting) {
    const auto index = static_cast<std::size_t>(font);
    if (!faces[index]) {
        const std::filesystem::path file = Assets::FontPath(kFiles[index]);
        errno = 0;
        faces[index].reset(TTF_OpenFont(file.c_str(), kMeasuringSize));
        if (!faces[index] && IsOutOfFileHandles(errno)) throw OutOfFileHandles(file);
        if (!faces[index]) throw EngineError(fmt::format("the font {} is missing", kFiles[index]));
        TTF_SetFontHinting(faces[index].get(), hinting);
    }
    return faces[index].get();
}

float Typefaces::Width(Font font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(Open(measuring_, font, kMeasuringHinting), text.c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

float Typefaces::CapHeight(Font font) {
    int top = 0;
    TTF_GlyphMetrics32(Open(measuring_, font, kMeasuringHinting), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    return static_cast<float>(top) / kMeasuringSize;
}

bool Typefaces::Covers(Font font, std::string_view text) {
    TTF_Font* face = Open(measuring_, font, kMeasuringHinting);
    return std::ranges::all_of(DecodeUtf8(text),
                               [&](char32_t c) { return c == '\n' || TTF_GlyphIsProvided32(face, c); });
}

TTF_Font* Typefaces::ForDrawing(Font font, float pixels, int outline) {
    TTF_Font* face = Open(drawing_, font, kDrawingHinting);
    TTF_SetFontOutline(face, outline);
    TTF_SetFontSizeDPI(face, std::max(RoundHalfEven(pixels * kPointsPerPixel), kPointsPerPixel), kDotsPerInch,
                       kDotsPerInch);
    return face;
}

}  // namespace dunkora
