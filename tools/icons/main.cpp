// Draws an app's icon at the sizes of the desktop's icon theme, with the game's own rasteriser, for installing.

#include <CLI/CLI.hpp>

#include "platform/Log.h"
#include "platform/render/Raster.h"
#include "platform/storage/Assets.h"

// Renders one SVG at each size asked for and saves each picture as a PNG in the folder for that
// size. Trouble with one size is logged and the loop goes on to the next; the exit code tells of
// it at the end.
int main(int argc, char** argv) {
    using namespace dunkora;
    CLI::App app("Draws an SVG icon as PNG files in an icon theme's folders: FOLDER/SIZExSIZE/apps/NAME.png.");
    std::filesystem::path svg;
    std::filesystem::path folder;
    std::string name;
    std::vector<int> sizes;
    app.add_option("svg", svg, "The icon")->required()->check(CLI::ExistingFile);
    app.add_option("folder", folder, "The theme's folder")->required();
    app.add_option("name", name, "The icon's name in the theme")->required();
    app.add_option("sizes", sizes, "In pixels")->required()->check(CLI::Range(1, 4096));
    CLI11_PARSE(app, argc, argv);

    const Sprite icon = Sprite::FromSvg(name, ReadFile(svg).value_or(""));
    for (const int size : sizes) {
        // Without an icon there is nothing to draw, and the last line then returns 1.
        if (!icon) break;
        const Pixels pixels = RasteriseWholeSprite(*icon.Definition(), size);
        const auto file = folder / fmt::format("{0}x{0}", size) / "apps" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        // The folder's name gives the size for both sides, so a picture of any other shape is
        // logged instead of saved: at 48 it must come out 48x48.
        if (pixels.width != size || pixels.height != size)
            Log::Error("{} is not square: it comes out {}x{}", svg.string(), pixels.width, pixels.height);
        else if (!pixels.SavePng(file))
            Log::Error("cannot write {}", file.string());
    }
    // The errors logged in the loop are collected here, so a single failed size is enough for exit
    // code 1, even if the other files were written.
    return icon && Log::TakeErrors().empty() ? 0 : 1;
}
