// Measures how the game plays. Run it after any change to the court's geometry, the shots or the opponent.

#include <cstdio>

#include <CLI/CLI.hpp>

#include "balance/Reports.h"

// Runs the chosen reports in a fixed order, all from the same seed. A count of zero or less skips
// its report.
int main(int argc, char** argv) {
    using namespace dunkora;

    CLI::App app{"Reports make rates and the bot's results. Exits with 1 if anything is outside its band."};
    std::uint64_t seed = 1;
    int shots = 500;
    int wins = 30;
    int soak = 200;
    app.add_option("--seed", seed)->capture_default_str();
    app.add_option("--shots", shots, "Tries for each kind of shot; 0 skips them")->capture_default_str();
    app.add_option("--wins", wins, "Matches in each sampled tournament; 0 skips them")->capture_default_str();
    app.add_option("--soak", soak, "Matches across the whole tour; 0 skips them")->capture_default_str();
    // Returns from main by itself on a bad option or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        bool sound = true;
        // The call stands on the right of &=, so a failed report does not keep the later ones from
        // running.
        if (shots > 0) sound &= ReportShots(shots, seed);
        if (wins > 0) sound &= ReportWins(wins, seed);
        if (soak > 0) sound &= ReportSoak(soak, seed);
        return sound ? 0 : 1;
    } catch (const std::exception& error) {
        // An exception skips the remaining reports and shares exit code 1 with a rate outside its
        // band; the message on stderr tells them apart.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
