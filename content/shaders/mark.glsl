// A quad that stands upright in the picture at its object's origin, and keeps its size at any distance or zoom.
#include "shaders/common.glsl"

uniform float share;   // of the picture's height
uniform float growth;  // how much of its object's scale shows in its size, 0 to 1
uniform float drop;    // how far below the origin it stands, as a share of the distance

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vec3 center = uPlace[3].xyz;
    center.y -= drop * length(center);
    mat3 clipAxes = transpose(mat3(uToClip));
    vec2 square = vec2(length(clipAxes[0]) / length(clipAxes[1]), 1.0);
    float size = 2.0 * share * mix(1.0, length(uPlace[0].xyz), growth);

    gl_Position = uToClip * vec4(center, 1.0);
    gl_Position.xy += aPosition.xy * square * size * gl_Position.w;
    vUv = aUv * uTiling.xy + uTiling.zw;
}
#endif

#ifdef FRAGMENT
void main() {
    outColor = uColor * texture(uTexture, vUv);
}
#endif
