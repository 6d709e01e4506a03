/*
 * Finds the root start tag of an SVG text with plain string searches, splits it into name and
 * value pairs, and turns the few names it knows into a size, slice insets and a scale.
 * RootAttributes returns views into the caller's text, so the pairs are good only while that text
 * lives. ReadSvgHeader then runs Numbers over each value and takes a result only when it holds the
 * expected count of numbers.
 */
#include "platform/render/SvgHeader.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace pf {

namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

/// The attributes of the root element as name and value pairs; empty when there is no root element.
std::optional<Attributes> RootAttributes(std::string_view text) {
    Attributes found;
    std::size_t at = text.find("<svg");
    // A longer name such as "<svgfoo" is passed over, since a space or '>' must follow. Text that
    // stops right after "<svg" also ends the loop and yields an empty list.
    while (at != std::string_view::npos && at + 4 < text.size() && !IsSpace(text[at + 4]) &&
           text[at + 4] != '>')
        at = text.find("<svg", at + 4);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t end = text.find('>', at);
    std::string_view rest = text.substr(at + 4, end == std::string_view::npos ? text.npos : end - at - 4);
    while (true) {
        const std::size_t eq = rest.find('=');
        if (eq == std::string_view::npos) break;
        std::size_t nameEnd = eq;
        // The name is found by walking back from '=', so spaces on either side of the sign do no
        // harm.
        while (nameEnd > 0 && IsSpace(rest[nameEnd - 1]))
            --nameEnd;
        std::size_t nameStart = nameEnd;
        while (nameStart > 0 && !IsSpace(rest[nameStart - 1]))
            --nameStart;
        const std::size_t open = rest.find_first_of("\"'", eq);
        if (open == std::string_view::npos) break;
        // The closing quote must be of the opening kind, so a value in double quotes may contain
        // single ones.
        const std::size_t close = rest.find(rest[open], open + 1);
        if (close == std::string_view::npos) break;
        found.emplace_back(rest.substr(nameStart, nameEnd - nameStart),
                           rest.substr(open + 1, close - open - 1));
        rest = rest.substr(close + 1);
    }
    return found;
}

/// The numbers in a list separated by spaces or commas, stopping at anything else (units).
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        while (p < end && (IsSpace(*p) || *p == ','))
            ++p;
        float value = 0;
        // from_chars skips no leading space, hence the loop before it. At the end of the text it
        // reports an error, which ends the list and keeps the numbers already read.
        auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc()) break;
        numbers.push_back(value);
        p = next;
        while (p < end && std::isalpha(static_cast<unsigned char>(*p)))
            ++p; // "px"
        // A percentage is no size in units: "100%" gives an empty list, so the width stays 0 and
        // the viewBox decides.
        if (p < end && *p == '%') return {};
    }
    return numbers;
}

} // namespace

std::optional<SvgHeader> ReadSvgHeader(std::string_view text) {
    auto attributes = RootAttributes(text);
    if (!attributes) return std::nullopt;
    SvgHeader header;
    Vec2 viewBox{0};
    for (auto [name, value] : *attributes) {
        auto numbers = Numbers(value);
        if (name == "width" && numbers.size() == 1) header.size.x = numbers[0];
        if (name == "height" && numbers.size() == 1) header.size.y = numbers[0];
        // The first two numbers are the origin, which the size does not need: "0 0 32 16" gives 32
        // by 16.
        if (name == "viewBox" && numbers.size() == 4) viewBox = {numbers[2], numbers[3]};
        if (name == "data-slice" && numbers.size() == 4)
            header.slice = {numbers[0], numbers[1], numbers[2], numbers[3]};
        if (name == "data-ppu" && numbers.size() == 1 && numbers[0] > 0) header.pixelsPerUnit = numbers[0];
    }
    // Each side falls back by itself, so a file with only a viewBox takes both sides from it.
    if (header.size.x <= 0) header.size.x = viewBox.x;
    if (header.size.y <= 0) header.size.y = viewBox.y;
    if (header.size.x <= 0 || header.size.y <= 0) return std::nullopt;
    return header;
}

} // namespace pf
