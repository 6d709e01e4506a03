#pragma once

namespace pf::shaders {

// GLSL ES 1.00 sources; attributes are bound by the names in ShaderAttributes.
extern const char* const Vertex;
extern const char* const Sprite;
extern const char* const Ground;
extern const char* const Attributes[4]; ///< Position, uv, colour, uv2, in location order.

} // namespace pf::shaders
