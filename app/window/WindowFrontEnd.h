#pragma once
// The game in an SDL2 window: real clock, pointer (mouse and touch), keys, drawing and sound.
#include "app/game/GameApp.h"

namespace Scorvale::App {

// Runs a started app in a portrait window of the options' size (resizable) until the window is
// closed or the options' frame or time limit is reached; then writes the --screenshot PNG (the
// last frame) when one was asked for, and shuts the app down. Each frame: window events become
// engine input (screen pixels, origin bottom-left), the runtime ticks by the real time passed,
// the main camera's view and the UI layers are drawn, and the loop waits out the rest of the
// target frame time (60 frames per second when the game sets none). When no window can be opened
// it says so and runs headless. Returns the process exit code (1 when the screenshot failed).
int RunWindow(GameApp& app);

// Starts, in the background, the work the window's first frame needs (the UI's sprites), so it
// overlaps the game's start; RunWindow waits for it before the first frame.
void PrepareWindow();

// Runs a started app headless on the virtual clock until its frame or time limit, draws the last
// frame into memory at the options' size (no display needed) and writes it to the --screenshot
// PNG; then shuts the app down. Returns 1 when the screenshot could not be written.
int RunOffscreen(GameApp& app);

}  // namespace Scorvale::App
