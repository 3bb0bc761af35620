#include "app/window/WindowFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/window/FramePainter.h"
#include "app/window/OffscreenRenderer.h"
#include "app/window/PngWriter.h"
#include "app/window/PointerMapping.h"
#include "app/window/WindowAudio.h"
#include "platform/core/Input.h"
#include "platform/text/Log.h"
#include "platform/render/RenderScene.h"
#include "platform/core/Runtime.h"
#include "platform/ui/DebugOverlay.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UIDrawItem.h"
#include "framework/debug/HoxFpsCounter.h"

namespace Scorvale::App {

namespace {
using Engine::InputEvent;
using Engine::KeyCode;
using Window::WindowGeometry;

KeyCode MapKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        default:
            return KeyCode::None;
    }
}

int RunHeadlessInstead(GameApp& app, const std::string& why) {
    Engine::Log::Warning("Cannot open a window (" + why + "): running headless.");
    SDL_Quit();
    const int code = app.RunHeadless();
    app.Shutdown();
    return code;
}

class WindowLoop {
public:
    WindowLoop(GameApp& app, SDL_Window* window, SDL_Renderer* renderer)
        : _app(app), _window(window), _renderer(renderer), _painter(renderer) {
        SDL_RendererInfo info{};
        _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }

    int Run() {
        Window::WindowAudio audio;  // opens on a thread of its own meanwhile
        UpdateGeometry();
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        Uint64 last = SDL_GetPerformanceCounter();
        bool fresh = false;  // the back buffer holds the latest frame, not yet presented
        bool first = true;
        while (!_quit) {
            PumpEvents();
            if (_quit || _app.LimitReached()) break;
            audio.Poll();
            const Uint64 now = SDL_GetPerformanceCounter();
            const float delta =
                first ? 1.0f / static_cast<float>(TargetFps())
                      : static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
            last = now;
            _app.BeforeFrame();
            _fps.Update(delta);
            _app.GetRuntime().Tick(delta);
            Paint();
            fresh = true;
            if (_app.LimitReached()) break;
            SDL_RenderPresent(_renderer);
            fresh = false;
            if (first) ReportFirstFrame();
            first = false;
            _work.push_back(static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency));
            Pace(now, frequency);
        }
        int code = 0;
        if (!_app.Options().screenshot.empty()) {
            if (!fresh) Paint();
            code = WriteScreenshot(_app.Options().screenshot) ? 0 : 1;
        }
        SDL_RenderPresent(_renderer);
        ReportFrames();
        return code;
    }

private:
    // The monotonic clock's reading, so a script that started the process can tell how long the
    // first picture took.
    static void ReportFirstFrame() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        char text[96];
        std::snprintf(text, sizeof text, "First frame presented at %.3f ms (monotonic clock)",
                      static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6);
        Engine::Log::Info(text);
    }

    // The work of a frame (events, tick, drawing, presenting; the pacing wait left out) against
    // the frame time it must fit in.
    void ReportFrames() {
        if (_work.size() < 2) return;
        std::vector<double> work(_work.begin() + 1, _work.end());  // the first frame loads
        std::sort(work.begin(), work.end());
        const double median = work[work.size() / 2];
        const double p99 = work[std::min(work.size() - 1, work.size() * 99 / 100)];
        char text[160];
        std::snprintf(text, sizeof text, "%zu frames: work per frame median %.2f ms, 99th percentile %.2f ms (budget %.2f ms)",
                      _work.size(), median * 1e3, p99 * 1e3, 1e3 / TargetFps());
        Engine::Log::Info(text);
    }

    int TargetFps() const {
        const int fps = _app.GetRuntime().GetTime().targetFrameRate;
        return fps > 0 ? fps : 60;
    }

    void Pace(Uint64 frameStart, Uint64 frequency) {
        const double budget = 1.0 / TargetFps();
        for (;;) {
            const double spent =
                static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(frequency);
            const double left = budget - spent;
            if (left <= 0) return;
            // Sleep most of the rest; the last millisecond is waited out by polling.
            if (left > 0.002)
                SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
            else
                SDL_Delay(0);
        }
    }

    void UpdateGeometry() {
        SDL_GetWindowSize(_window, &_geometry.windowWidth, &_geometry.windowHeight);
        if (SDL_GetRendererOutputSize(_renderer, &_geometry.pixelWidth, &_geometry.pixelHeight) != 0) {
            _geometry.pixelWidth = _geometry.windowWidth;
            _geometry.pixelHeight = _geometry.windowHeight;
        }
        Engine::Screen::SetSize(_geometry.pixelWidth, _geometry.pixelHeight);
    }

    void Queue(InputEvent::Kind kind, Engine::Vector2 position) {
        Engine::Input::Queue({kind, position, KeyCode::None});
    }

    void PumpEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    _quit = true;
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                        UpdateGeometry();
                    FollowPause(e.window.event);
                    break;
                case SDL_MOUSEMOTION:
                    // Touches arrive on their own; SDL's mouse copies of them are dropped.
                    if (e.motion.which != SDL_TOUCH_MOUSEID)
                        Queue(InputEvent::Kind::PointerMove, Window::MouseToScreen(e.motion.x, e.motion.y, _geometry));
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                        Queue(
                            e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                            Window::MouseToScreen(e.button.x, e.button.y, _geometry));
                    break;
                case SDL_FINGERDOWN:
                    // The first finger down is the primary pointer until it lifts.
                    if (!_finger) {
                        _finger = e.tfinger.fingerId;
                        Queue(InputEvent::Kind::PointerDown,
                              Window::TouchToScreen(e.tfinger.x, e.tfinger.y, _geometry));
                    }
                    break;
                case SDL_FINGERMOTION:
                    if (_finger == e.tfinger.fingerId)
                        Queue(InputEvent::Kind::PointerMove,
                              Window::TouchToScreen(e.tfinger.x, e.tfinger.y, _geometry));
                    break;
                case SDL_FINGERUP:
                    if (_finger == e.tfinger.fingerId) {
                        _finger.reset();
                        Queue(InputEvent::Kind::PointerUp, Window::TouchToScreen(e.tfinger.x, e.tfinger.y, _geometry));
                    }
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    const KeyCode key = MapKey(e.key.keysym.sym);
                    if (key == KeyCode::None || (e.type == SDL_KEYDOWN && e.key.repeat)) break;
                    Engine::Input::Queue(
                        {e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, key});
                    break;
                }
                default:
                    break;
            }
        }
    }

    // A minimised or unfocused window is an application in the background, as a phone app is
    // when the player switches away; the runtime passes on only changes of that state.
    void FollowPause(Uint8 event) {
        switch (event) {
            case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: _minimised = false; break;
            case SDL_WINDOWEVENT_FOCUS_LOST: _unfocused = true; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: _unfocused = false; break;
            default: return;
        }
        _app.SetApplicationPaused(_minimised || _unfocused);
    }

    void Paint() {
        Engine::Runtime::Guard("drawing the frame", [&] {
            const int w = _geometry.pixelWidth, h = _geometry.pixelHeight;
            _ui.clear();
            Engine::CollectCanvasDrawItems(_ui);
            Engine::CollectWidgetDrawItems(_ui);
            Engine::CollectDebugOverlayItems(_ui, _fps.FpsStr() + " FPS   " + _fps.MsStr() + " ms", static_cast<float>(h));
            // SDL's software renderer draws into the window's surface (SDL gives it anew after a
            // resize); an accelerated one has none.
            _painter.SetSurface(_software ? SDL_GetWindowSurface(_window) : nullptr);
            _painter.Paint(Engine::RenderScene::CollectMain(), _ui, w, h);
        });
    }

    bool WriteScreenshot(const std::string& path) {
        const int w = _geometry.pixelWidth, h = _geometry.pixelHeight;
        std::string error;
        const auto pixels = Window::ReadRgba(_renderer, w, h);
        if (pixels.empty()) error = std::string("cannot read the frame: ") + SDL_GetError();
        if (error.empty() && Window::WritePng(path, w, h, pixels, error)) {
            Engine::Log::Info("Screenshot written to " + path);
            return true;
        }
        Engine::Log::Error("Screenshot '" + path + "' not written: " + error);
        return false;
    }

    GameApp& _app;
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    Window::FramePainter _painter;
    Hoxmire::HoxFpsCounter _fps;
    std::vector<Engine::UIDrawItem> _ui;
    WindowGeometry _geometry;
    std::optional<SDL_FingerID> _finger;
    bool _quit = false;
    std::vector<double> _work;
    bool _software = false;
    bool _minimised = false;
    bool _unfocused = false;
};
}  // namespace

int RunOffscreen(GameApp& app) {
    const AppOptions& options = app.Options();
    Engine::Screen::SetSize(options.width, options.height);
    int code = app.RunHeadless();
    Window::OffscreenRenderer target(options.width, options.height);
    std::string error = target.Error();
    if (target.Ok()) {
        std::vector<Engine::UIDrawItem> ui;
        Engine::CollectCanvasDrawItems(ui);
        Engine::CollectWidgetDrawItems(ui);
        target.Paint(Engine::RenderScene::CollectMain(), ui);
        if (Window::WritePng(options.screenshot, options.width, options.height, target.Pixels(), error)) error.clear();
    }
    if (error.empty()) {
        Engine::Log::Info("Screenshot written to " + options.screenshot);
    } else {
        Engine::Log::Error("Screenshot '" + options.screenshot + "' not written: " + error);
        code = 1;
    }
    app.Shutdown();
    return code;
}

namespace {
// The UI's sprites are painted by code, which takes a while: the first frame paints only the
// ones it shows, and a thread of its own paints the rest meanwhile.
struct SpritePainting {
    std::thread thread;
    ~SpritePainting() { Wait(); }
    void Wait() {
        if (thread.joinable()) thread.join();
    }
};
SpritePainting& Sprites() {
    static SpritePainting painting;
    return painting;
}

// SDL's software renderer draws into the window's surface, which SDL by default hands to the
// screen through a texture of an accelerated renderer. Where there is no GPU that is Mesa's
// software GL making a second copy of every frame on threads of its own (2-3 ms a frame at
// 414x896, and CPU taken from the game); X's shared-memory images show the same pixels for a
// fraction of that. Set before the surface exists; SDL_FRAMEBUFFER_ACCELERATION still decides.
void PresentSoftwareDirectly() { SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT); }
}  // namespace

void PrepareWindow() {
    // The atlas (its places given at once) is made before the thread's holder, so it is destroyed
    // after the holder has waited for the thread.
    const Engine::SpriteAtlas& atlas = Engine::SpriteAtlas::Default();
    if (Sprites().thread.joinable()) return;
    Sprites().thread = std::thread([&atlas] { (void)atlas.Pixels(); });
}

int RunWindow(GameApp& app) {
    PrepareWindow();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return RunHeadlessInstead(app, SDL_GetError());
    const AppOptions& options = app.Options();
    SDL_Window* window = SDL_CreateWindow("Scorvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return RunHeadlessInstead(app, SDL_GetError());
    // An accelerated renderer when there is one (SDL_RENDER_DRIVER picks one by name), else
    // SDL's software renderer.
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (named && SDL_strcasecmp(named, "software") == 0) PresentSoftwareDirectly();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        Engine::Log::Info(std::string("No accelerated renderer (") + SDL_GetError() + "): drawing in software.");
        PresentSoftwareDirectly();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window);
        return RunHeadlessInstead(app, why);
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        Engine::Log::Info(std::string("Renderer: ") + info.name +
                          ((info.flags & SDL_RENDERER_ACCELERATED) ? " (accelerated)" : " (software)"));
    int code = 0;
    {
        WindowLoop loop(app, window, renderer);
        code = loop.Run();
    }
    Sprites().Wait();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    app.Shutdown();
    return code;
}

}  // namespace Scorvale::App
