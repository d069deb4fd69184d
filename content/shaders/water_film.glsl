// Water running over the lens: a shimmer across the whole picture, wherever the quad's object is.
#include "shaders/common.glsl"

uniform vec4 _BumpMapOffset;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(2.0 * aPosition.xy, 0.5, 1.0);
    vUv = aUv * uTiling.xy;
}
#else
void main() {
    // The offsets jump at every step; only a little of them is used, which trembles rather than flashes.
    vec2 bump = texture(uTexture, vUv + 0.01 * _BumpMapOffset.xy + 0.02 * uTime).rg - 0.5;
    float shimmer = texture(uTexture, vUv + 0.01 * uTiling.zw + 0.05 * bump).b;
    outColor = vec4(uColor.rgb * uSkyLight, uColor.a * (0.5 + shimmer));
}
#endif
