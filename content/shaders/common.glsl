// What the engine gives every material's shader. Positions are in eye space: the world's axes, with the
// origin at the camera. Colours are as on the screen.

uniform mat4 uPlace;       // from the mesh to eye space
uniform mat4 uToClip;      // from eye space
uniform vec3 uEye;         // in the world
uniform float uPixelSize;  // what one pixel covers at a distance of 1
uniform float uTime;       // seconds

uniform vec3 uToSun;
uniform vec3 uSunLight;
uniform vec3 uSkyLight;     // on a surface that faces up
uniform vec3 uGroundLight;  // on one that faces down
uniform vec3 uZenith;       // colour of the sky overhead
uniform vec4 uAir;          // colour of the distance, and how much of the sky the fog hides
uniform vec4 uFog;          // density, offset, slope, and the eye's height over murky water

uniform vec4 uColor;
uniform vec4 uTiling;  // tiling, offset
uniform sampler2D uTexture;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#else
out vec4 outColor;
#endif

// The share of its own colour that something at `position` keeps through fog and haze.
float visibility(vec3 position, float range) {
#ifdef MURK
    // Only the part of the line of sight that lies in the water counts.
    range *= 1.0 - uFog.w / max(-position.y, uFog.w + 0.001);
#endif
    return exp(-uFog.x * range) * clamp(uFog.y + uFog.z * range, 0.0, 1.0);
}

// The clear sky's colour at a height from 0 (the horizon) to 1.
vec3 skyColor(float height) {
    float low = 1.0 - clamp(height, 0.0, 1.0);
    float low2 = low * low;
    float low4 = low2 * low2;
    return mix(uZenith, uAir.rgb, 0.45 * low2 + 0.55 * low4 * low4);
}
