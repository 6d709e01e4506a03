#pragma once
#include <string_view>
#include <vector>

namespace pf {

/// A line of laid-out text: the code points [begin, end) and their width without trailing spaces.
struct TextLine {
    std::size_t begin, end;
    int width;
};

/// Breaks text into lines at '\n' and, when `maxWidth` > 0, at the last space that keeps a line within
/// it (inside a word only when the word alone is wider). `advances[i]` is the pen's move over code point i,
/// its kerning with the one before included.
std::vector<TextLine> BreakLines(std::u32string_view text, const std::vector<int>& advances, int maxWidth);

} // namespace pf
