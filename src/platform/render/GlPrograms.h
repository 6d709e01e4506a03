#pragma once
// The shader programs of the materials; for this folder's sources only.
#include "platform/render/Draw.h"
#include "platform/render/GlNames.h"

#include <string>

namespace pf {

struct Program {
    gl::Program id;
    GLint transform = -1, ground = -1;
};

/// Sprites, text and light share one program; ground has its own.
struct Programs {
    Programs();
    std::string error; ///< Empty when both built.
    Program sprite, ground;
    const Program& For(Material material) const { return material == Material::Ground ? ground : sprite; }
};

} // namespace pf
