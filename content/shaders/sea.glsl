// What the sea's shaders share. The mesh is a disc, which is kept under the eye at its object's height.
#include "shaders/common.glsl"

uniform vec4 deepColor;

VARYING vec3 vPosition;
VARYING vec4 vWaveUv;  // of two layers of waves

#ifdef VERTEX
void placeUnderEye() {
    vPosition = vec3(aPosition.x, uPlace[3].y, aPosition.z);
    gl_Position = uToClip * vec4(vPosition, 1.0);
}
#else
// Read sharper than usual, or the flat angle would blur the waves away a few steps from the eye.
const float kWaveSharpen = -1.5;

// Slopes along x and z, and height.
vec3 waves() {
    return texture(uTexture, vWaveUv.xy, kWaveSharpen).rgb + texture(uTexture, vWaveUv.zw, kWaveSharpen).rgb - 1.0;
}

vec3 daylight() {
    return uSkyLight + 0.7 * uSunLight;
}

// `sight` has length 1.
vec3 mirroredSight(vec3 sight, vec3 wave) {
    return reflect(sight, vec3(-0.3 * wave.x, 0.995, -0.3 * wave.y));
}

// The surface from above, given the colours of what lies in the water and of what it mirrors.
vec3 surfaceColor(vec3 sight, vec3 mirrored, vec3 below, vec3 above) {
    float flatness = clamp(1.0 - 0.5 * (mirrored.y - sight.y), 0.0, 1.0);
    float flatness2 = flatness * flatness;
    float offSun = max(1.0 - dot(mirrored, uToSun), 0.0);
    float glitter = 0.003 / (offSun + 0.003);
    return mix(below, above, 0.06 + 0.56 * flatness2 * flatness2) + uSunLight * (1.3 * glitter * (1.0 - uAir.a));
}

// The surface from below: a window to the sky overhead, a mirror of the depths all round.
vec3 undersideColor(vec3 sight, vec3 wave) {
    float window = smoothstep(0.25, 0.85, sight.y + 0.45 * (wave.x + wave.y));
    return mix(uAir.rgb * (1.25 + wave.z), vec3(0.62, 0.88, 0.95) * daylight(), window);
}

// `surface` is the colour from above.
void finish(vec3 surface, vec3 sight, float range, vec3 wave) {
#ifdef MURK
    outColor = vec4(mix(uAir.rgb, undersideColor(sight, wave), visibility(vPosition, 0.5 * range)), 1.0);
#else
    outColor = vec4(mix(uAir.rgb, surface, visibility(vPosition, range)), 1.0);
#endif
}
#endif
