#pragma once
#include <array>
#include <string_view>

namespace delvari {

/// The caves' short names, by session cave number 0..13; their skins are "Cave_", "Background_" and
/// "Rockbit_" plus the short name.
inline constexpr std::array<std::string_view, 14> caveShortNames = {
    "Dirt",    "Stone",  "Sandstone", "Marble", "Alien",  "Ice",    "Candy",
    "Crystal", "Clouds", "Fantasy",   "Quartz", "Gneiss", "Jungle", "Obsidian"};

} // namespace delvari
