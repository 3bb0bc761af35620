#pragma once
// The window keeps a texture drawn this frame for the next one and lets go of the others: each
// entry carries its `texture` and a `used` mark set when it is drawn.
#include <SDL.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace Scorvale::Window {

// Destroys the textures of the entries not drawn since the last call and clears the marks of the
// others (the order of the entries is not kept).
template <class Entry>
void ReleaseUndrawn(std::vector<Entry>& entries) {
    for (std::size_t i = 0; i < entries.size();) {
        if (entries[i].used) {
            entries[i++].used = false;
            continue;
        }
        SDL_DestroyTexture(entries[i].texture);
        if (i + 1 < entries.size()) entries[i] = std::move(entries.back());
        entries.pop_back();
    }
}

}  // namespace Scorvale::Window
