/*
 * Splits text into lines from advances alone, without knowing the font. BreakLines cuts at
 * newlines, BreakParagraph wraps each piece, LineEnd picks where a line stops and Width measures
 * it. Lines are index ranges into the caller's text, and the newlines and the spaces at a wrap
 * fall in the gaps between them.
 */
#include "platform/render/TextLines.h"

namespace pf {

namespace {

constexpr char32_t Space = U' ';

int Width(std::u32string_view text, const std::vector<int>& advances, std::size_t begin, std::size_t end) {
    while (end > begin && text[end - 1] == Space)
        --end;
    int width = 0;
    for (std::size_t i = begin; i < end; ++i)
        width += advances[i];
    return width;
}

/// Where the line that starts at `begin` ends: at `end`, before its last fitting space, or mid-word.
std::size_t LineEnd(std::u32string_view text, const std::vector<int>& advances, std::size_t begin,
                    std::size_t end, int maxWidth) {
    int width = 0;
    std::size_t lastSpace = begin;
    for (std::size_t i = begin; i < end; ++i) {
        if (text[i] == Space) {
            // A space never forces a break itself: it may hang over the edge, as Width leaves
            // trailing spaces out.
            lastSpace = i;
        } else if (maxWidth > 0 && i > begin && width + advances[i] > maxWidth) {
            // With advances of 10 and a width of 45, "ab cdef" overflows at 'd' and ends at the
            // space, index 2. Since i must be past begin, each line takes at least one code point
            // and wrapping always advances.
            return lastSpace > begin ? lastSpace : i;
        }
        width += advances[i];
    }
    return end;
}

void BreakParagraph(std::u32string_view text, const std::vector<int>& advances, std::size_t begin,
                    std::size_t end, int maxWidth, std::vector<TextLine>& lines) {
    // The body runs once even for an empty range, so a blank line keeps its place: "a\n" gives two
    // lines.
    do {
        const std::size_t lineEnd = LineEnd(text, advances, begin, end, maxWidth);
        lines.push_back({begin, lineEnd, Width(text, advances, begin, lineEnd)});
        begin = lineEnd;
        // The spaces at a wrap belong to neither line.
        while (begin < end && text[begin] == Space)
            ++begin;
    } while (begin < end);
}

} // namespace

std::vector<TextLine> BreakLines(std::u32string_view text, const std::vector<int>& advances, int maxWidth) {
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    while (true) {
        const std::size_t newline = text.find(U'\n', begin);
        const std::size_t end = newline == std::u32string_view::npos ? text.size() : newline;
        BreakParagraph(text, advances, begin, end, maxWidth, lines);
        if (newline == std::u32string_view::npos) break;
        begin = newline + 1;
    }
    return lines;
}

} // namespace pf
