/*
 * Applies queued input once a frame and answers the game's queries from the result. Queue only
 * stores an event; BeginFrame replays the stored events in order into the current runtime's
 * InputState, and the queries read that state, so an event stays invisible until the next
 * BeginFrame. Screen keeps its size in the same state.
 */
#include "platform/core/Input.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace Engine {

namespace {
InputState& S() { return Runtime::Current().GetInput(); }
bool Has(const std::vector<KeyCode>& keys, KeyCode k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); }
}  // namespace

void InputState::BeginFrame() {
    // The press and release records describe a single frame, so they start empty; held and
    // keysHeld carry over.
    down = up = false;
    keysDown.clear();
    keysUp.clear();
    // A press and release within one frame still shows as both.
    for (const InputEvent& e : queued) {
        switch (e.kind) {
            case InputEvent::Kind::PointerMove: pointer = e.position; break;
            case InputEvent::Kind::PointerDown:
                pointer = e.position;
                // Only the change from released to pressed counts: a second PointerDown while held
                // moves the pointer but reports no new press.
                if (!held) down = true;
                held = true;
                break;
            case InputEvent::Kind::PointerUp:
                pointer = e.position;
                if (held) up = true;
                held = false;
                break;
            case InputEvent::Kind::KeyDown:
                // Repeated KeyDown events for a key already held are ignored in the same way.
                if (!Has(keysHeld, e.key)) {
                    keysHeld.push_back(e.key);
                    keysDown.push_back(e.key);
                }
                break;
            case InputEvent::Kind::KeyUp:
                if (Has(keysHeld, e.key)) {
                    std::erase(keysHeld, e.key);
                    keysUp.push_back(e.key);
                }
                break;
        }
    }
    queued.clear();
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().down; }
// A press and release within one frame leaves held false, so down is tested too and the button
// still reads as pressed for that frame.
bool Input::GetMouseButton(int button) { return button == 0 && (S().held || S().down); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().up; }
Vector3 Input::MousePosition() { return {S().pointer.x, S().pointer.y, 0}; }
bool Input::GetKeyDown(KeyCode key) { return Has(S().keysDown, key); }
bool Input::GetKey(KeyCode key) { return Has(S().keysHeld, key); }
bool Input::GetKeyUp(KeyCode key) { return Has(S().keysUp, key); }
void Input::Queue(const InputEvent& e) { S().queued.push_back(e); }

int Screen::Width() { return S().screenWidth; }
int Screen::Height() { return S().screenHeight; }
void Screen::SetSize(int width, int height) {
    // Each side is kept at 1 or more: SetSize(0, -5) stores 1 by 1.
    S().screenWidth = std::max(1, width);
    S().screenHeight = std::max(1, height);
}

}  // namespace Engine
