// The first level played headless on the real content, as the game runs it: each round starts
// the game, waits until the launcher is in the player's hands, then times every frame of a
// stretch of play in which the player shoots whenever the launcher is ready again (a drag from
// the middle of the screen to the side and a release). Two rows: the median frame, and how many
// times faster than real time the stretch ran.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game/GameApp.h"
#include "bench/Compare.h"
#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/shooter/ShootAim.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"
#include "platform/ui/autoplay/AutoplayButton.h"

using namespace Scorvale;

namespace {

constexpr int PlayedFrames = 1200;  // 20 s of game time at 60 frames a second

struct Round {
    std::vector<double> frameSeconds;
    double gameSeconds = 0;
    double wallSeconds = 0;
    int shots = 0;
};

struct Level {
    std::filesystem::path dataDir;
    Engine::CaptureSink log;
    std::unique_ptr<App::GameApp> app;
    std::optional<Engine::Vector2> release;  // a button press made last frame
    const Engine::AutoplayButton* waiting = nullptr;
    double waitedSeconds = 0;

    Level() {
        Engine::Log::SetSink(&log);
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        dataDir = std::filesystem::temp_directory_path() / ("scorvale-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        App::AppOptions options;
        options.headless = true;
        options.dataDir = dataDir.string();
        options.assetsDir = SCORVALE_ASSETS_DIR;
        app = std::make_unique<App::GameApp>(options);
        if (!app->Start()) app.reset();
    }
    ~Level() {
        if (app) app->Shutdown();
        app.reset();
        GameplayHooks::Clear();
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Hoxmire::HoxInject::SetInjector(nullptr);
        Engine::Log::SetSink(nullptr);
        std::filesystem::remove_all(dataDir);
    }

    // The player's launcher holding a ball that a press and release would shoot (in the lobby the
    // first press also ends the first level's tutorial swing and starts the game).
    static ShootAim* ReadyAim() {
        for (ShootMaster* s : Engine::FindObjectsOfType<ShootMaster>())
            if (auto* aim = s->GetComponent<ShootAim>(); aim && (aim->IsActive() || aim->TutorialPending()) && aim->LoadedBall()) return aim;
        return nullptr;
    }

    // Presses the screen's default button (the start screen's, a popup's) as a player would once
    // it has stayed pressable for its delay: down one frame, up the next. True while it does.
    bool PressButton(Engine::Runtime& runtime) {
        if (release) {
            Engine::Input::Queue({Engine::InputEvent::Kind::PointerUp, *release});
            release.reset();
            return true;
        }
        for (Engine::AutoplayButton* button : Engine::AutoplayButton::Candidates()) {
            const auto point = button->PressPoint();
            if (!point) continue;
            if (waiting != button) {
                waiting = button;
                waitedSeconds = 0;
            }
            waitedSeconds += runtime.VirtualFrameDelta();
            if (waitedSeconds >= static_cast<double>(button->delay)) {
                waiting = nullptr;
                Engine::Input::Queue({Engine::InputEvent::Kind::PointerDown, *point});
                release = point;
            }
            return true;
        }
        waiting = nullptr;
        return false;
    }

    // Plays on, shooting when the launcher is ready: down in the middle, over to the side over a
    // few frames, release.
    Round Play() {
        Round round;
        Engine::Runtime& runtime = app->GetRuntime();
        for (int i = 0; i < 1200 && !ReadyAim(); ++i) {
            PressButton(runtime);
            runtime.RunFrames(1);
        }
        const float w = static_cast<float>(Engine::Screen::Width());
        const float h = static_cast<float>(Engine::Screen::Height());
        int gesture = -1;  // frames into a shot gesture, -1 while none
        round.frameSeconds.reserve(PlayedFrames);
        for (int frame = 0; frame < PlayedFrames; ++frame) {
            if (gesture < 0 && PressButton(runtime)) {
                // a button on screen (a popup) takes the finger first
            } else if (gesture < 0 && frame % 30 == 0 && ReadyAim()) {
                gesture = 0;
            }
            if (gesture == 0) Engine::Input::Queue({Engine::InputEvent::Kind::PointerDown, {w * 0.5f, h * 0.5f}});
            if (gesture > 0 && gesture < 10)
                Engine::Input::Queue({Engine::InputEvent::Kind::PointerMove, {w * (0.5f + 0.02f * static_cast<float>(gesture)), h * 0.5f}});
            if (gesture == 10) {
                Engine::Input::Queue({Engine::InputEvent::Kind::PointerUp, {w * 0.7f, h * 0.5f}});
                ++round.shots;
            }
            gesture = gesture >= 0 && gesture < 10 ? gesture + 1 : -1;
            const auto start = std::chrono::steady_clock::now();
            runtime.Tick(runtime.VirtualFrameDelta());
            const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            round.frameSeconds.push_back(spent);
            round.wallSeconds += spent;
            round.gameSeconds += runtime.VirtualFrameDelta();
        }
        return round;
    }
};

void LevelWithShots(benchmark::State& state) {
    std::vector<double> medians, speeds;
    int fewestShots = 1 << 30;
    bool started = true;
    for (auto _ : state) {
        for (int r = 0; r < Bench::Rounds() / 2 + 1; ++r) {
            Level level;
            if (!level.app) {
                started = false;
                break;
            }
            const Round round = level.Play();
            medians.push_back(Bench::Median(round.frameSeconds) * 1000);
            speeds.push_back(round.gameSeconds / round.wallSeconds);
            fewestShots = std::min(fewestShots, round.shots);
        }
    }
    const std::string check = "shots per round >= 1 (fewest " + std::to_string(started ? fewestShots : 0) + ")";
    const bool shot = started && fewestShots >= 1;
    Bench::Row frame;
    frame.name = "level with shots: median frame";
    frame.figure = Bench::Median(medians);
    std::tie(frame.low, frame.high) = Bench::Quartiles(medians);
    frame.unit = "ms";
    frame.goal = Bench::AtMost(0.02);
    frame.check = check;
    frame.checkPassed = shot;
    Bench::AddRow(frame);
    Bench::Row speed;
    speed.name = "level with shots: game time / run time";
    speed.figure = Bench::Median(speeds);
    std::tie(speed.low, speed.high) = Bench::Quartiles(speeds);
    speed.unit = "x";
    speed.goal = Bench::AtLeast(1000);
    speed.check = check;
    speed.checkPassed = shot;
    Bench::AddRow(speed);
    state.counters["median_frame_ms"] = frame.figure;
    state.counters["speed"] = speed.figure;
    if (!shot) state.SkipWithError("no shot was taken");
}

BENCHMARK(LevelWithShots)->Apply(Bench::Once);

}  // namespace
