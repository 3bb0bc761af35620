#pragma once
// Brings the game up on a runtime: preferences, content, the start scene; and runs it headless.
#include <memory>
#include <string>

#include "app/game/AppOptions.h"
#include "platform/core/Runtime.h"

namespace Scorvale::App {

class AutoplayDriver;
class LevelCounter;

class GameApp {
public:
    explicit GameApp(const AppOptions& options);
    ~GameApp();

    // Opens the preferences store (and writes the saved player record back whole), points the
    // content loader at the assets and loads the start scene. Returns false (with an error logged) when the game cannot start.
    bool Start();
    // Runs on the virtual clock until the frame or time limit (forever without one) or a stop
    // signal. Returns the exit code: 0, or 1 when the game cannot go on (its level cannot load).
    int RunHeadless();
    // SIGINT and SIGTERM then only ask the headless loop to stop, so that it ends through
    // Shutdown and saves. Install before Start.
    static void InstallStopSignals();
    // The stop signal received so far, or 0.
    static int StopSignal();
    // Saves what must survive the process (preferences); with --digest, first prints the digest
    // line of the final state on stdout.
    void Shutdown();
    // The application went to the background or came back (the runtime passes it on); going to
    // the background also waits until every save is on disk.
    void SetApplicationPaused(bool paused);
    // With --autoplay, queues the self-playing side's pointer events; front ends call it before
    // each frame.
    void BeforeFrame();
    // Registers every layer's content types and the start-up object's services, lowest layer
    // first (Start does; tools and fuzzers that read the game's content call it themselves).
    static void RegisterContentTypes();
    // The --digest line of the state now.
    [[nodiscard]] std::string DigestLine();

    // The levels played so far (followed from BeforeFrame).
    [[nodiscard]] const LevelCounter& Levels() const;
    [[nodiscard]] LevelCounter& Levels();
    // The self-playing side (--autoplay) once the first frame has run; null before or without it.
    [[nodiscard]] const AutoplayDriver* Autoplay() const;

    Engine::Runtime& GetRuntime() { return *_runtime; }
    const AppOptions& Options() const { return _options; }
    // True once the frame, time or level limit of the options is reached.
    bool LimitReached() const;
    // The analytics journal switch and the SDK key from the environment.
    void ConfigureAnalytics();

private:
    struct Services;
    AppOptions _options;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Services> _services;
    bool _stopped = false;
    bool _started = false;
};

}  // namespace Scorvale::App
