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
// narrow band around half coverage turns a coarse mask into smooth edges. Rock near a cut edge, where the
// mask around it (uGround.y mask pixels away, eight ways) is partly empty, is shaded down to uGround.z.
const char* const Ground = PRECISION R"(
uniform sampler2D uTexture;
uniform sampler2D uMask;
uniform vec2 uMaskTexel;
uniform vec4 uGround; // edge half band, rim width in mask pixels, rim shade
varying vec2 vUv;
varying vec2 vUv2;
varying vec4 vColor;
float solid(vec2 uv) {
    return smoothstep(0.5 - uGround.x, 0.5 + uGround.x, texture2D(uMask, uv).a);
}
void main() {
    vec4 mask = texture2D(uMask, vUv2);
    float coverage = smoothstep(0.5 - uGround.x, 0.5 + uGround.x, mask.a);
    vec2 r = uMaskTexel * uGround.y;
    vec2 d = r * 0.7071;
    float around = solid(vUv2 + vec2(r.x, 0.0)) + solid(vUv2 - vec2(r.x, 0.0)) + solid(vUv2 + vec2(0.0, r.y)) +
                   solid(vUv2 - vec2(0.0, r.y)) + solid(vUv2 + d) + solid(vUv2 - d) + solid(vUv2 + vec2(d.x, -d.y)) +
                   solid(vUv2 + vec2(-d.x, d.y));
    float inside = smoothstep(0.55, 1.0, around / 8.0);
    vec4 rock = texture2D(uTexture, vUv) * vColor;
    rock.rgb *= mask.rgb * mix(uGround.z, 1.0, inside);
    gl_FragColor = vec4(rock.rgb, rock.a * coverage);
}
)";

#undef PRECISION

} // namespace pf::shaders
