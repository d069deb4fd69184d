// The sea as seen on foot. WATER_REFLECTIVE adds the mirrored world, WATER_REFRACTIVE also what lies in the water.
#include "shaders/sea.glsl"

uniform vec4 _WaveScale4;
uniform vec4 _WaveOffset;

VARYING vec3 vScreen;

#ifdef VERTEX
void main() {
    placeUnderEye();
    vWaveUv = (vPosition + uEye).xzxz * _WaveScale4 + _WaveOffset;
    vScreen = gl_Position.xyw;
}
#else
uniform sampler2D _ReflectionTex;
uniform sampler2D _RefractionTex;

void main() {
    float range = length(vPosition);
    vec3 sight = vPosition / range;
    vec3 wave = waves();
    vec3 mirrored = mirroredSight(sight, wave);
    vec2 screen = vScreen.xy / vScreen.z * vec2(0.5, -0.5) + 0.5;
    // Toward the horizon the ripple dies down, or it would reach across the waterline.
    vec2 ripple = wave.xy * min(-sight.y, 0.1);

#if defined(WATER_REFLECTIVE) || defined(WATER_REFRACTIVE)
    vec3 above = texture(_ReflectionTex, screen + ripple * vec2(0.5, 1.5)).rgb;
#else
    vec3 above = skyColor(0.08 + mirrored.y);
#endif
#ifdef WATER_REFRACTIVE
    vec3 below = texture(_RefractionTex, screen + 0.25 * ripple).rgb;
#else
    vec3 below = deepColor.rgb * daylight();
#endif
    finish(surfaceColor(sight, mirrored, below * (1.0 + 0.25 * wave.z), above), sight, range, wave);
}
#endif
