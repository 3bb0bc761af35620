#pragma once
// Pointer, key and screen input. The front end (window or test) queues events; the frame loop's
// input phase applies them, so "pressed this frame" holds for exactly one frame.
#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Engine {

enum class KeyCode { None, Space, Escape, Return, Left, Right, Up, Down };

struct InputEvent {
    enum class Kind { PointerMove, PointerDown, PointerUp, KeyDown, KeyUp } kind;
    Vector2 position{};  // pixels, origin at the bottom-left, y up
    KeyCode key = KeyCode::None;
};

class Input {
public:
    // Primary pointer (mouse button 0 or the first touch); other buttons never press.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Front end side.
    static void Queue(const InputEvent& e);
};

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

// The state the input phase maintains; owned by the runtime.
struct InputState {
    std::vector<InputEvent> queued;
    Vector2 pointer{};
    bool held = false, down = false, up = false;
    std::vector<KeyCode> keysHeld, keysDown, keysUp;
    int screenWidth = 828, screenHeight = 1792;
    void BeginFrame();
};

}  // namespace Engine
