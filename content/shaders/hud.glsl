// The symbols of a head-up display: a white picture on black, shown in the material's colour with a dark rim that
// sets it off against clouds.
#include "shaders/common.glsl"

// Above 0 the picture seems infinitely far away along its object's +z, so that it stays on the same point of the
// world wherever the eye is. This is then its width and height at a distance of 1.
uniform float span;

VARYING vec3 vSight;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vec3 position = (uPlace * vec4(aPosition, 1.0)).xyz;
    gl_Position = uToClip * vec4(position, 1.0);
    vSight = position * mat3(normalize(uPlace[0].xyz), normalize(uPlace[1].xyz), normalize(uPlace[2].xyz));
    vUv = aUv;
}
#endif

#ifdef FRAGMENT
void main() {
    vec2 uv = span > 0.0 ? 0.5 + vec2(vSight.x, -vSight.y) / (vSight.z * span) : vUv;
    vec2 aside = 1.2 * fwidth(uv);
    float symbol = min(1.3 * texture(uTexture, uv, -0.5).g, 1.0);
    float rim = max(texture(uTexture, uv - aside).g, texture(uTexture, uv + aside).g);
    float opacity = max(symbol, 0.55 * rim);
    outColor = vec4(uColor.rgb * symbol / max(opacity, 0.01), opacity);
}
#endif
