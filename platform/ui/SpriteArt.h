#pragma once
// The screens' pictures, drawn into the default sprite atlas from code: panels with a shade,
// buttons, switches, the settings and sound icons, league shields, skin icons, the reward gauge
// and the touch stick. SpriteAtlas::Default() calls it once after the plain shapes.
namespace Engine {

class SpriteAtlas;

void AddScreenArt(SpriteAtlas& atlas);

}  // namespace Engine
