// Times the game's frames and scene changes, and follows its memory, while the bot plays. Use a release build.

#include <chrono>
#include <fstream>
#include <map>
#include <numeric>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "core/model/Navigation.h"
#include "core/model/PrefKeys.h"
#include "driver/Autoplay.h"
#include "driver/Driver.h"
#include "match/flow/GameController.h"
#include "platform/scene/Scene.h"
#include "platform/services/GifEncoder.h"
#include "platform/services/GifRecorder.h"
#include "platform/storage/Preferences.h"

namespace dunkora {
namespace {

constexpr int kSampledTournaments[] = {0, 27, 69};

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(percent / 100 * static_cast<double>(samples.size() - 1)));
}

/// `field` is a line of /proc/self/status: "VmRSS" for the present use, "VmHWM" for the peak.
double Megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

void FrameAndDraw(Engine& engine, double seconds) {
    engine.Frame(seconds);
    engine.Draw();
}

struct MatchFrames {
    /// Of the frames that began and ended with a play live: no timeout or half-time break on the screen.
    std::vector<double> live;
    /// Of every frame from the tip-off on, the breaks and their dialogs too.
    double longest = 0;
};

/// The times of the frames of a few matches. The replay's recorder renders a picture now and then, so where nothing
/// else is drawn it may be switched off with the game's own setting.
MatchFrames TimeMatchFrames(const std::function<void(Engine&, double)>& runFrame, bool replays = true) {
    MatchFrames frames;
    for (const int tournament : kSampledTournaments) {
        Driver driver;
        const Ref<GameController> match = LaunchMatch(driver, tournament, 3);
        // Read at each of the last plays.
        Use<Preferences>().SetInt(prefs::kDisableReplays, replays ? 0 : 1);
        const auto isLive = [&] { return match && match->playingGame && !match->showingMsg; };
        driver.runFrame = [&](Engine& engine, double seconds) {
            const bool wasLive = isLive();
            const bool begun = match && match->playingGame;
            const double time = Milliseconds([&] { runFrame(engine, seconds); });
            if (wasLive && isLive()) frames.live.push_back(time);
            if (begun) frames.longest = std::max(frames.longest, time);
        };
        Autoplay(driver);
    }
    return frames;
}

void MeasureLogic() {
    for (const bool replays : {false, true}) {
        const std::vector<double> times = TimeMatchFrames(&Engine::Frame, replays).live;
        const double mean = std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
        fmt::print("game logic{}, {} frames: median {:.3f} ms, 99th percentile {:.3f} ms, {:.0f} times real time\n",
                   replays ? " with the replay recorded" : "", times.size(), Percentile(times, 50),
                   Percentile(times, 99), 1000 / 60.0 / mean);
    }
}

void MeasureDrawing() {
    const MatchFrames frames = TimeMatchFrames(FrameAndDraw);
    const std::vector<double>& times = frames.live;
    fmt::print(
        "drawn match, {} frames: median {:.1f} ms, 99th percentile {:.1f} ms, longest {:.1f} ms (with the breaks "
        "{:.1f} ms); peak memory {:.0f} MB\n",
        times.size(), Percentile(times, 50), Percentile(times, 99), Percentile(times, 100), frames.longest,
        Megabytes("VmHWM"));
}

/// The drawn frames of the last plays, which record the replay: those in which the record camera took a picture, and
/// the others.
void MeasureReplay() {
    std::vector<double> capturing, others, writing;
    for (const int tournament : kSampledTournaments) {
        Driver driver;
        const Ref<GameController> match = LaunchMatch(driver, tournament, 3);
        driver.runFrame = [&](Engine& engine, double seconds) {
            const Ref<GifRecorder> recorder = match ? match->gifRecorder : Ref<GifRecorder>();
            const bool recording = match && match->playingGame && recorder && recorder->IsLive() &&
                                   recorder->GetState() == GifRecorder::State::Recording;
            const int before = recording ? recorder->framesSinceGoodLookingEvent : 0;
            const double time = Milliseconds([&] { FrameAndDraw(engine, seconds); });
            if (!recording || !recorder) return;
            (recorder->framesSinceGoodLookingEvent != before ? capturing : others).push_back(time);
        };
        Autoplay(driver);
        // The GIF of what was kept, written here on this thread as the encoder would on its own.
        // The match is over by now, and its recorder has gone on with the results.
        const Ref<GifRecorder> recorder = Scene::Find<GifRecorder>("RecordCamera");
        if (!recorder || recorder->FrameCount() == 0) continue;
        const std::filesystem::path file = std::filesystem::temp_directory_path() / "dunkora-benchmark.gif";
        const GifMovie movie{recorder->Frames()};
        writing.push_back(Milliseconds([&] { GifEncoder::Write(movie, file, [](float) {}); }));
        fmt::print("the replay's GIF, {} frames of {}x{}: written in {:.0f} ms, {:.0f} kB\n", movie.frames.size(),
                   movie.frames.front()->width, movie.frames.front()->height, writing.back(),
                   static_cast<double>(std::filesystem::file_size(file)) / 1024);
        std::filesystem::remove(file);
    }
    for (const auto& [name, times] : {std::pair{"with a capture", &capturing}, {"without", &others}})
        fmt::print("recorded plays, frames {}: {}, median {:.1f} ms, 99th percentile {:.1f} ms, longest {:.1f} ms\n",
                   name, times->size(), Percentile(*times, 50), Percentile(*times, 99), Percentile(*times, 100));
}

void MeasureScenes() {
    Driver driver;
    driver.Launch();
    driver.runFrame = FrameAndDraw;
    driver.UntilScene("FirstLaunchIntro");
    LaunchMatch(driver, kSampledTournaments[1], 1);
    Use<Preferences>().SetString("TEAM_NAME", "Benchwarmers");
    const auto change = [&](const char* scene, const char* note) {
        Scene::Load(scene);
        const double load = Milliseconds([&] { driver.Frame(); });
        std::vector<double> times(60);
        for (double& time : times) time = Milliseconds([&] { driver.Frame(); });
        fmt::print("to {}{}: {:.0f} ms, then median {:.1f} ms and longest {:.0f} ms a frame\n", scene, note, load,
                   Percentile(times, 50), Percentile(times, 100));
    };
    change("FirstLaunchIntro", "");
    Navigation().currentTabNum = tabEnum::Tour;
    change("MainUI", " (Tour)");
    for (const char* scene : {"Matchup", "GamePlay", "GameResults", "Zindle", "NameTeam"}) change(scene, "");
    Navigation().currentTabNum = tabEnum::Home;
    change("MainUI", " (Home)");
}

void MeasureMemoryOverMatches() {
    constexpr int kMatches = 50;
    // Enough to keep every picture passing through the cache, at a fraction of the time.
    constexpr int kDrawnEvery = 30;
    Driver driver;
    LaunchMatch(driver, 0, 1);
    driver.runFrame = [frame = 0](Engine& engine, double seconds) mutable {
        engine.Frame(seconds);
        if (++frame % kDrawnEvery == 0) engine.Draw();
    };
    for (int match = 1; match <= kMatches; ++match) {
        Autoplay(driver);
        driver.Wait(3);
        if (match == 1 || match % 10 == 0) fmt::print("memory after match {}: {:.0f} MB\n", match, Megabytes("VmRSS"));
        Scene::Load("GamePlay");
        driver.Frame();
    }
}

}  // namespace
}  // namespace dunkora

int main(int argc, char** argv) {
    using namespace dunkora;
    const std::map<std::string, void (*)()> measures{{"logic", MeasureLogic},
                                                     {"drawing", MeasureDrawing},
                                                     {"replay", MeasureReplay},
                                                     {"scenes", MeasureScenes},
                                                     {"memory", MeasureMemoryOverMatches}};
    std::string chosen;
    CLI::App cli("Measures the game at 1280x720, without a display.", "dunkora-benchmark");
    cli.add_option("measure", chosen)->required()->check(CLI::IsMember(measures));
    CLI11_PARSE(cli, argc, argv);
    measures.at(chosen)();
}
