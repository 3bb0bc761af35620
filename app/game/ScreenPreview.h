#pragma once
// --show SCREEN: opens one screen with sample content once the game has settled (a second of
// frames in), to look at it in the window or take a --screenshot of it. The game keeps running
// underneath; an unknown name is an error line listing the known ones.
#include <string>

#include "platform/core/Runtime.h"

namespace Scorvale::App {

class ScreenPreview {
public:
    explicit ScreenPreview(std::string screen) : _screen(std::move(screen)) {}
    void BeforeFrame(Engine::Runtime& runtime);

    // The names --show knows.
    static const char* Names();

private:
    bool Open();

    std::string _screen;
    bool _opened = false;
};

}  // namespace Scorvale::App
