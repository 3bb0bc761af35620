#pragma once
// The development overlay as UI draw items, drawn over everything else: this frame's screen lines
// of DebugDraw and, when the frame-rate counter is on, its text in the top-left corner.
#include <string_view>
#include <vector>

#include "platform/ui/UIDrawItem.h"

namespace Engine {

// Appends to `out` (and takes the frame's screen lines); nothing while DebugDraw is off, but for
// the counter when it is on. `screenHeight` places the counter at the top.
void CollectDebugOverlayItems(std::vector<UIDrawItem>& out, std::string_view fpsText, float screenHeight);

}  // namespace Engine
