#pragma once

#include <optional>

#include "platform/Engine.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/TextureCache.h"
#include "platform/render/View.h"

namespace dunkora {

/// The window and its renderer. It opens when something is first drawn; a headless one's window is never seen.
class Display {
public:
    /// A real display is looked for at once, so that its absence is the first thing the user hears of.
    explicit Display(EngineOptions options);

    /// Throws std::runtime_error, with a line fit for the user, if it cannot.
    void Open();
    /// Before `Open`: starts making the pictures that these views show, so that they are made while the window opens.
    void Prepare(const std::vector<View>& views);

    void Present(const std::vector<View>& views);
    /// The next picture on the screen is a new scene's: what it does not show is dropped before its pictures are made.
    void SceneReplaced() { sceneReplaced_ = true; }
    /// Renders to a texture and reads it back.
    Pixels Capture(const std::vector<View>& views, int width, int height);
    /// The same into a picture whose memory it reuses.
    void Capture(const std::vector<View>& views, Pixels& into, int width, int height);

    SDL_Window* Window() const { return window_.get(); }
    glm::ivec2 PixelSize() const;
    void ToggleFullscreen();

private:
    struct VideoSystem {
        explicit VideoSystem(bool headless);
        ~VideoSystem();
    };

    void Render(const std::vector<View>& views, std::optional<RenderTarget>& target, glm::ivec2 size,
                bool sceneReplaced = false);
    void Paint(const std::vector<View>& views, int height);

    EngineOptions options_;
    std::optional<VideoSystem> video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::optional<RenderTarget> screen_;
    std::optional<RenderTarget> capture_;
    std::optional<TextureCache> textures_;
    Batch batch_;
    bool sceneReplaced_ = false;
};

}  // namespace dunkora
