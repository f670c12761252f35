/*
 * Draws the requested contact sheets with an offline game that keeps its data in a temporary
 * folder. Draw sets up the game and the two shared catalogues, then runs the matching entries of
 * kSheets, whose keys are also the names accepted on the command line.
 */
#include <map>

#include <CLI/CLI.hpp>

#include "Sheets.h"
#include "Studio.h"
#include "app/Game.h"
#include "driver/TemporaryFolder.h"
#include "platform/Log.h"
#include "platform/scene/Scene.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"

namespace {

using namespace dunkora;

const std::map<std::string, void (*)(Studio&)> kSheets{
    {"animations", DrawAnimationSheets}, {"arenas", DrawArenaSheets}, {"items", DrawItemSheets}, {"kit", DrawKitSheets},
    {"looks", DrawLookSheets},
};

void Draw(const std::vector<std::string>& kinds, const std::filesystem::path& folder) {
    // Declared before the game, so it is destroyed after it and the folder outlives its user.
    const TemporaryFolder dataDir;
    LaunchOptions options;
    options.dataDir = dataDir.Path();
    options.offline = true;
    Game game(options);
    // The sheets reach these two through CharacterSprites::Get and CustomItems::instance, so both
    // are created before any drawing.
    Scene::Instantiate([](Object& object) { object.Add<CharacterSprites>(); });
    Scene::Instantiate([](Object& object) { object.Add<CustomItems>(); });

    Studio studio(game.engine(), folder);
    // Sheets come in the map's alphabetical order, whatever the order of the arguments, and a kind
    // named twice is drawn once.
    for (const auto& [kind, draw] : kSheets)
        if (kinds.empty() || std::ranges::count(kinds, kind) > 0) draw(studio);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Draws contact sheets of the game's art.");
    std::filesystem::path folder;
    std::vector<std::string> kinds;
    app.add_option("-o,--out", folder, "Folder for the pictures")->required();
    app.add_option("kinds", kinds, "Which sheets; all if left out")->check(CLI::IsMember(kSheets));
    CLI11_PARSE(app, argc, argv);

    try {
        Draw(kinds, folder);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    // Errors logged without an exception also make the run fail.
    return Log::TakeErrors().empty() ? 0 : 1;
}
