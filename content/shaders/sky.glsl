// The sky: a box around the eye at the greatest depth. Its texture is laid over it like a high ceiling; red is
// how much cloud there is, green how bright that is, blue the stars.
#include "shaders/common.glsl"

uniform float uFarDepth;
uniform vec4 cloudLight;
uniform vec4 cloudShade;
uniform vec4 sunColor;    // alpha: strength of the glow around the disc
uniform float sunSize;    // 1 - cosine of the disc's radius
uniform float starLight;
uniform float fogCover;   // the share of the sky overhead that thick fog hides

VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
    vDirection = aPosition;
    vec4 clip = uToClip * vec4(aPosition, 0.0);
    gl_Position = vec4(clip.xy, uFarDepth * clip.w * 0.9999999, clip.w);
}
#else
const vec2 kWind = vec2(0.0006, 0.0002);

void main() {
    vec3 direction = normalize(vDirection);
    float height = max(direction.y, 0.0);
    float clearOfHaze = min(height * 7.0, 1.0);
    vec3 ceiling = texture(uTexture, direction.xz * (uTiling.x / (height + 0.18)) + kWind * uTime).rgb;

    float offSun = 1.0 - dot(direction, uToSun);
    float glow = sunColor.a * (0.004 / (offSun + 0.004) + 0.04 / (offSun + 0.12));
    float disc = clamp(6.0 - 6.0 * offSun / sunSize, 0.0, 1.0);
    vec3 color = skyColor(height) + (sunColor.rgb * (glow + disc) + starLight * ceiling.b) * clearOfHaze;

    vec3 cloud = mix(cloudShade.rgb, cloudLight.rgb, ceiling.g) + sunColor.rgb * (0.5 * glow);
    color = mix(color, cloud, ceiling.r * clearOfHaze);
    outColor = vec4(mix(color, uAir.rgb, uAir.a * mix(1.0, fogCover, min(height * 3.0, 1.0))), 1.0);
}
#endif
