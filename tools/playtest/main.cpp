/*
 * Runs a playtest script against the game and turns the outcome into an exit code. Main reads the
 * options, opens the script or takes standard input, then builds a Driver and hands both to Play.
 * Play feeds the driver one line at a time and stops at the first exception, reporting the line
 * and what was on screen.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Desktop.h"
#include "driver/Driver.h"
#include "platform/Log.h"
#include "platform/scene/Scene.h"
#include "playtest/Commands.h"

namespace dunkora {
namespace {

void DescribeScreen() {
    fmt::print(stderr, "scene: {}\nvisible texts:\n", Scene::Name());
    for (const SeenText& text : VisibleTexts()) fmt::print(stderr, "  {}\n", text.shown);
}

int Play(Driver& driver, std::istream& script) {
    int number = 0;
    std::string line;
    try {
        while (std::getline(script, line)) {
            // Counted before the line runs, so a failure report gives a number that starts at 1.
            ++number;
            RunLine(driver, line);
            // Pushes out what the line printed before the next one is read, which matters when a
            // pipe buffers stdout.
            std::fflush(stdout);
        }
        driver.Close();
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "line {}: {}\n  {}\n", number, line, failure.what());
        // The scene and its texts can be described only while the game still runs.
        if (driver.IsRunning()) DescribeScreen();
        return kExitFailure;
    }
}

int Main(int argc, char** argv) {
    LaunchOptions options;
    std::string app = "dunkora";
    std::string size = "1280x720";
    std::string script;
    int framesPerSecond = 60;

    CLI::App cli("Plays the real game from a script, without a display.", "dunkora-playtest");
    cli.add_option("--app", app)->check(CLI::IsMember({"dunkora", "zindle"}));
    cli.add_option("--data-dir", options.dataDir, "A fresh temporary folder by default");
    cli.add_option("--profile", options.profile);
    cli.add_option("--seed", options.engine.seed);
    cli.add_option("--clock", options.clock, "The time at the first launch, in UTC seconds");
    cli.add_option("--size", size, "WxH");
    cli.add_option("--fps", framesPerSecond)->check(CLI::Range(10, 1000));
    cli.add_flag("--offline", options.offline, "No back-end and no ads");
    cli.add_flag("--touch-screen", options.touchScreen, "Play on a device that has one");
    cli.add_flag_callback(
        "--verbose", [] { Log::SetVerbose(true); }, "Show the debug log");
    cli.add_option("script", script, "A file, or - for standard input")->required();

    std::ifstream file;
    try {
        cli.parse(argc, argv);
        ParseSize(size, options.engine);
        if (script != "-") file.open(script);
        // A stream that was never opened tests as good, so "-" passes here and only a failed open
        // throws.
        if (!file) throw std::invalid_argument("cannot read " + script);
    } catch (const CLI::Success& request) {
        return cli.exit(request);
    } catch (const std::exception& problem) {
        fmt::print(stderr, "{}: {}\n", cli.get_name(), problem.what());
        return kExitBadUsage;
    }
    options.app = app == "zindle" ? App::Zindle : App::Dunkora;
    Driver driver(options);
    driver.framesPerSecond = framesPerSecond;
    return Play(driver, script == "-" ? std::cin : file);
}

}  // namespace
}  // namespace dunkora

int main(int argc, char** argv) {
    return dunkora::Main(argc, argv);
}
