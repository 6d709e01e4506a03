#pragma once
#include "platform/core/Math.h"

#include <optional>
#include <string_view>

namespace pf {

/// What the root element of an SVG file says about drawing it.
struct SvgHeader {
    Vec2 size{0};              ///< Its own width and height in art units.
    Vec4 slice{0};             ///< Nine-slice insets (`data-slice="l b r t"`), art units.
    float pixelsPerUnit = 100; ///< Art units a world unit (`data-ppu`).
};

/// Reads the root `<svg>` element's width and height (or its viewBox) and the game's own attributes.
/// Empty when there is no root element or no size.
std::optional<SvgHeader> ReadSvgHeader(std::string_view text);

} // namespace pf
