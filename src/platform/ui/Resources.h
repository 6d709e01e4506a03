#pragma once

namespace pf {

class Art;
class Font;
class World;

/// The pictures and the font the interface draws with: the renderer's, or null when nothing draws.
Art* UiArt(const World& world);
Font* UiFont(const World& world);

} // namespace pf
