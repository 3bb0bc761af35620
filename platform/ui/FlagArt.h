#pragma once
// The country flags of the leaderboard ("flag_en", "flag_ru", ...), its climb and fall arrows
// ("arrow_up", "arrow_down") and its trophy ("trophy"), drawn by code like the other screen art.
namespace Engine {

class SpriteAtlas;

void AddFlagArt(SpriteAtlas& atlas);

}  // namespace Engine
