// Draws the depth of whatever casts a shadow.
#include "shaders/common.glsl"

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vUv = aUv * uTiling.xy + uTiling.zw;
}
#else
void main() {
#ifdef CUTOUT
    if (texture(uTexture, vUv).a < 0.5) discard;
#endif
}
#endif
