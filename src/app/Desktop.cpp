/*
 * Turns the command line into launch options, then builds the game and runs it until the engine
 * returns. Parsing and playing have separate handlers, so that bad usage and a failed run give
 * different exit statuses. Only a failed run also goes to the failure box, while both write a line
 * to standard error.
 */
#include "app/Desktop.h"

#include <cctype>
#include <csignal>
#include <random>

#include <CLI/CLI.hpp>

#include "platform/Log.h"
#include "platform/text/Strings.h"

namespace dunkora {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
/// The main colours of the two start-up screens, shown as each window opens.
constexpr Color kHallBlue = Color::Hex(0x1d4496);
constexpr Color kBoardPurple = Color::Hex(0x5a1fb8);

int Complain(const CLI::App& cli, const std::exception& problem, int status) {
    fmt::print(stderr, "{}: {}\n", cli.get_name(), problem.what());
    return status;
}

}  // namespace

void ParseSize(std::string_view text, EngineOptions& options) {
    std::vector<int> sides;
    // A side that is no number becomes 0, which is below the smallest side, so "1280xabc" is
    // turned down by the same test as a size out of range.
    for (const std::string& side : Split(text, 'x')) sides.push_back(ParseInt(side).value_or(0));
    // The count is tested first, and the short circuit then keeps min and max away from an empty
    // list, for which they are undefined.
    if (sides.size() != 2 || std::ranges::min(sides) < kSmallestSide || std::ranges::max(sides) > kLargestSide)
        throw std::invalid_argument(
            fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
    // Written only once both sides have passed, so a rejected text leaves the options as they
    // were.
    options.width = sides[0];
    options.height = sides[1];
}

int RunOnDesktop(App app, int argc, char** argv, const FailureBox& showFailure) {
    const bool board = app == App::Zindle;
    LaunchOptions options{app,
                          {.title = board ? "Zindle" : "Dunkora",
                           .launchColor = board ? kBoardPurple : kHallBlue,
                           .icon = board ? "app/zindle" : "app/dunkora",
                           .headless = false,
                           .seed = std::random_device()()}};

    CLI::App cli(board ? "The peg board from Dunkora, on its own." : "One-on-one arcade basketball.",
                 board ? "zindle" : "dunkora");
    // The parser writes through references into options, so a switch that is not given leaves the
    // default set above or in LaunchOptions.
    cli.add_option("--data-dir", options.dataDir, "Where saves and settings are kept")->type_name("DIR");
    cli.add_option("--profile", options.profile, "Whose save to play")->type_name("NAME");
    // The callback runs inside cli.parse, so the exception from ParseSize lands in the handler
    // there and ends with kExitBadUsage.
    cli.add_option_function<std::string>(
           "--size", [&](const std::string& size) { ParseSize(size, options.engine); }, "The window's size")
        ->type_name("WxH");
    cli.add_flag("--fullscreen", options.engine.fullscreen, "Start in full screen (F11 switches)");
    cli.add_flag_callback(
        "--verbose", [] { Log::SetVerbose(true); }, "Show the debug log");
    cli.set_version_flag("--version", cli.get_name() + " " DUNKORA_VERSION);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as exceptions too. They must be caught before
        // std::exception, their base, or they would be reported as bad usage; exit prints the text
        // and answers 0.
        return cli.exit(request);
    } catch (const std::exception& problem) {
        return Complain(cli, problem, kExitBadUsage);
    }

    // A file grown past its limit is then a failed write, which the save copes with, and not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        // The game lives inside the try block, so when something throws it is already destroyed by
        // the time the handler shows the box.
        Game game(options);
        game.Start();
        game.engine().Run();
        return 0;
    } catch (const std::exception& problem) {
        // Started from the desktop's menu, the program would otherwise vanish without a word.
        std::string message = problem.what();
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char can hold in non-ASCII text.
        if (!message.empty()) message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
        const int status = Complain(cli, problem, kExitFailure);
        // A box that fails to show only adds a second line to standard error; the exit status
        // stays that of the first problem.
        if (const std::string why = showFailure(options.engine.title, message); !why.empty())
            fmt::print(stderr, "{}: this could not be shown in a box: {}\n", cli.get_name(), why);
        return status;
    }
}

}  // namespace dunkora
