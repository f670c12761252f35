/*
 * Opens a window late and turns lists of views into a finished picture, shown in the window or
 * read back into memory. Present and Capture both go through Render, which opens the window if
 * need be, records the views into the batch with Paint, has missing textures made, paints again,
 * and then shows the batch on a render target. The texture cache can exist before the renderer
 * does: Prepare starts it without one, and Open hands the renderer over.
 */
#include "platform/render/Display.h"

#include <utility>

#include "platform/Log.h"
#include "platform/render/Painter.h"
#include "platform/render/Raster.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"

namespace dunkora {
namespace {

constexpr glm::ivec2 kSmallestWindow{480, 270};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void SetIcon(SDL_Window* window, std::string_view name) {
    // The largest that window managers commonly ask for; they scale it down for a title bar or a task bar.
    constexpr int kIconSize = 128;
    const Sprite icon = Sprite::Load(name);
    if (!icon) return;
    Pixels pixels = RasteriseWholeSprite(*icon.Definition(), kIconSize);
    // The surface borrows the memory of `pixels` instead of copying it, so `pixels` has to outlive
    // it. Rows are tightly packed, hence a pitch of four bytes times the width.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.rgba.data(), pixels.width, pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

Display::VideoSystem::VideoSystem(bool headless) {
    // SDL picks its video driver while it starts, so the hints have to be set before
    // SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    if (headless) {
        // An ordinary hint loses to an SDL_VIDEODRIVER environment variable; the override priority
        // wins over it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        // Left to itself SDL would settle for a driver that shows nothing.
        if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
            throw std::runtime_error("there is no display to open a window on");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

// Runs only after a constructor that succeeded, so each quit matches one start in SDL's count.
Display::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(EngineOptions options) : options_(std::move(options)) {
    if (!options_.headless) video_.emplace(false);
}

void Display::Open() {
    // The renderer is made after the window, so having one means that both exist. If either fails,
    // it is still null and the next call tries again.
    if (renderer_) return;
    if (!video_) video_.emplace(options_.headless);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const glm::ivec2 size{options_.width, options_.height};
    window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, flags));
    if (!window_) Fail("cannot open a window");
    if (!options_.headless && !options_.icon.empty()) SetIcon(window_.get(), options_.icon);
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.x, kSmallestWindow.y);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, options_.headless ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) Fail("cannot draw in the window");
    if (!options_.headless) {
        const Color& color = options_.launchColor;
        SDL_SetRenderDrawColor(renderer_.get(), ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), 255);
        SDL_RenderClear(renderer_.get());
        SDL_RenderPresent(renderer_.get());
    }
    if (textures_)
        textures_->SetRenderer(renderer_.get());
    else
        textures_.emplace(renderer_.get());
}

void Display::Prepare(const std::vector<View>& views) {
    if (renderer_) return;
    if (!textures_) textures_.emplace(nullptr);
    // Painted only to ask the cache for textures, at the height Present will use; the next Paint
    // resets this batch.
    Paint(views, static_cast<int>(Screen::Size().y));
    textures_->RasteriseAhead();
}

glm::ivec2 Display::PixelSize() const {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

void Display::ToggleFullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit too, so the test catches it.
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Display::Present(const std::vector<View>& views) {
    // Only the first picture after SceneReplaced passes true; a Capture in between leaves the flag
    // set.
    Render(views, screen_, Screen::Size(), std::exchange(sceneReplaced_, false));
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderCopy(renderer_.get(), screen_->Handle(), nullptr, nullptr);
    if (!options_.headless) return SDL_RenderPresent(renderer_.get());
    // Reading a pixel back makes the driver finish the picture, as showing it would.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Pixels Display::Capture(const std::vector<View>& views, int width, int height) {
    Pixels pixels;
    Capture(views, pixels, width, height);
    return pixels;
}

void Display::Capture(const std::vector<View>& views, Pixels& into, int width, int height) {
    Render(views, capture_, {width, height});
    into.width = width;
    into.height = height;
    into.rgba.resize(std::size_t{4} * width * height);
    // SDL reads from the current render target, so this comes before the switch back to the
    // window.
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, into.rgba.data(), width * 4);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
}

void Display::Render(const std::vector<View>& views, std::optional<RenderTarget>& target, glm::ivec2 size,
                     bool sceneReplaced) {
    Open();
    // The target is kept between pictures and made again only when the size changes.
    if (!target || target->Size() != size) target.emplace(renderer_.get(), size);
    // The first pass finds out which rasters are missing, so that they can all be made at once.
    Paint(views, size.y);
    if (sceneReplaced) textures_->DropUnused();
    while (textures_->RasteriseMissing()) Paint(views, size.y);
    batch_.Finish();
    target->Show(batch_);
    textures_->EndPicture();
}

// Runs again for the same picture whenever textures were missing, so a part's Draw has to be
// repeatable. The reset discards the previous pass, and views are recorded in list order, each
// background before its items.
void Display::Paint(const std::vector<View>& views, int height) {
    batch_.Reset(height);
    for (const View& view : views) {
        Painter(batch_, *textures_, {}, view.area, 1).FillRounded(view.area, 0, view.background);
        for (const View::Item& item : view.items) {
            Painter painter(batch_, *textures_, item.toTarget, item.clip, item.alpha);
            Guarded(&item.part->object(), [&] { item.part->Draw(painter, item.rect); });
        }
    }
}

}  // namespace dunkora
