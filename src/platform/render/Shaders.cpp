#include "platform/render/Shaders.h"

namespace pf::shaders {

const char* const Attributes[4] = {"aPosition", "aUv", "aColor", "aUv2"};

// Atlas pages are 2048 pixels wide: texture coordinates need more than half precision.
#define PRECISION                                                                                            \
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"                                                                    \
    "precision highp float;\n"                                                                               \
    "#else\n"                                                                                                \
    "precision mediump float;\n"                                                                             \
    "#endif\n"

const char* const Vertex = PRECISION R"(
uniform vec4 uTransform; // scale xy, then offset zw, into clip space
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
attribute vec2 aUv2;
varying vec2 vUv;
varying vec2 vUv2;
varying vec4 vColor;
void main() {
    vUv = aUv;
    vUv2 = aUv2;
    vColor = aColor;
    gl_Position = vec4(aPosition * uTransform.xy + uTransform.zw, 0.0, 1.0);
}
)";

const char* const Sprite = PRECISION R"(
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vUv) * vColor;
}
)";

// Rock masked by the ground mask. The mask is filtered bilinearly and then sharpened: a smoothstep over a
// narrow band around half coverage turns a coarse mask into smooth edges. The mask's colour, which tints
// the rock, comes with the dark rim along cut edges already in it.
const char* const Ground = PRECISION R"(
uniform sampler2D uTexture;
uniform sampler2D uMask;
uniform vec4 uGround; // edge half band; the share of the mask's texture that the mask fills, yz
varying vec2 vUv;
varying vec2 vUv2;
varying vec4 vColor;
void main() {
    vec4 mask = texture2D(uMask, vUv2 * uGround.yz);
    float coverage = smoothstep(0.5 - uGround.x, 0.5 + uGround.x, mask.a);
    vec4 rock = texture2D(uTexture, vUv) * vColor;
    gl_FragColor = vec4(rock.rgb * mask.rgb, rock.a * coverage);
}
)";

#undef PRECISION

} // namespace pf::shaders
