#pragma once
#include <filesystem>

namespace pf {

class Art;
class Font;
class World;

/// Adds the engine's services to a world in the order the frame needs them: input before the interface
/// that reads it, drawing last.
void AddEngineSystems(World& world, Art& art, Font& font, const std::filesystem::path& assets, bool silent);

} // namespace pf
