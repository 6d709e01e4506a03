#pragma once
#include <array>
#include <string_view>

namespace delvari {

/// How many caves there are: the session numbers them 0..13, the classic run 1..14.
inline constexpr int caveCount = 14;

/// The caves' short names, by session cave number 0..13; their skins are "Cave_", "Background_" and
/// "Rockbit_" plus the short name.
inline constexpr std::array<std::string_view, caveCount> caveShortNames = {
    "Dirt",    "Stone",  "Sandstone", "Marble", "Alien",  "Ice",    "Candy",
    "Crystal", "Clouds", "Fantasy",   "Quartz", "Gneiss", "Jungle", "Obsidian"};

} // namespace delvari
