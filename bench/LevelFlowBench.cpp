// Whole levels of the game in play, headless and self-playing under a seed: the wall time of a
// frame (median and 99th percentile over the frames of the levels, counted from each level's
// start to its result) and how much faster than real time a level runs. Each level is one round;
// the spread is over the levels.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game/GameApp.h"
#include "app/game/LevelCounter.h"
#include "bench/Compare.h"
#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int LEVELS = 5;
// A level that has not ended by then (game seconds) ends the run: the figures would mean little.
constexpr double LEVEL_CAP_SECONDS = 900;

struct LevelFigures {
    std::vector<double> frameMs;  // wall time of every frame in play
    double simulated = 0;         // game seconds from the level start to its result
    double wall = 0;              // wall seconds of the same frames
    int mostBalls = 0;
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(at, v.size() - 1)];
}

// Plays LEVELS levels and records each level's frames.
std::vector<LevelFigures> PlayLevels() {
    Engine::CaptureSink quiet;
    Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
    const auto dir = std::filesystem::temp_directory_path() / ("scorvale-bench-level-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Scorvale::App::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.seed = 1;
    options.dataDir = dir.string();
    options.assetsDir = SCORVALE_ASSETS_DIR;
    std::vector<LevelFigures> levels;
    {
        Scorvale::App::GameApp app(options);
        if (!app.Start()) return levels;
        Engine::Runtime& runtime = app.GetRuntime();
        LevelFigures current;
        bool inPlay = false;
        while (static_cast<int>(levels.size()) < LEVELS) {
            Scorvale::GameManager* hub = Scorvale::GameManager::Instance();
            const bool playing = hub && hub->LevelStarted();
            if (inPlay && !playing) {
                levels.push_back(std::move(current));
                current = {};
            }
            inPlay = playing;
            if (runtime.GetTime().time > LEVEL_CAP_SECONDS * (levels.size() + 1)) break;
            const auto start = Clock::now();
            app.BeforeFrame();
            runtime.Tick(runtime.VirtualFrameDelta());
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (inPlay) {
                current.frameMs.push_back(ms);
                current.wall += ms / 1000;
                current.simulated += runtime.GetTime().deltaTime;
                if (hub && hub->levelManager)
                    current.mostBalls = std::max(current.mostBalls, static_cast<int>(hub->levelManager->Balls().size()));
            }
        }
        app.Shutdown();
    }
    Scorvale::GameplayHooks::Clear();
    Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
    Hoxmire::HoxInject::SetInjector(nullptr);
    std::filesystem::remove_all(dir);
    return levels;
}

void WholeLevelsInPlay(benchmark::State& state) {
    std::vector<LevelFigures> levels;
    for (auto _ : state) levels = PlayLevels();
    std::vector<double> all, medians, p99s, speeds;
    int mostBalls = 0;
    for (const LevelFigures& level : levels) {
        all.insert(all.end(), level.frameMs.begin(), level.frameMs.end());
        medians.push_back(Bench::Median(level.frameMs));
        p99s.push_back(Percentile(level.frameMs, 0.99));
        if (level.wall > 0) speeds.push_back(level.simulated / level.wall);
        mostBalls = std::max(mostBalls, level.mostBalls);
    }
    const bool played = static_cast<int>(levels.size()) == LEVELS;
    const std::string check = std::to_string(levels.size()) + " levels, up to " + std::to_string(mostBalls) + " balls";
    auto row = [&](std::string name, double figure, const std::vector<double>& perLevel, std::string unit,
                   Bench::Goal goal) {
        Bench::Row r;
        r.name = std::move(name);
        r.figure = figure;
        std::tie(r.low, r.high) = Bench::Quartiles(perLevel);
        r.unit = std::move(unit);
        r.goal = goal;
        r.check = check;
        r.checkPassed = played;
        Bench::AddRow(r);
    };
    // A frame of the game must fit the 60 fps budget with room for drawing.
    row("level in play: median frame", Bench::Median(all), medians, "ms", Bench::AtMost(4.0));
    row("level in play: p99 frame", Percentile(all, 0.99), p99s, "ms", Bench::AtMost(16.7));
    row("whole level: simulated / wall time", Bench::Median(speeds), speeds, "x", Bench::AtLeast(4.0));
}
BENCHMARK(WholeLevelsInPlay)->Apply(Bench::Once);

}  // namespace
