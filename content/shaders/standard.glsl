// The shader of every material that names none. The engine defines a macro for each feature that a draw needs.
#include "shaders/common.glsl"

uniform mat3 uNormalPlace;
uniform vec3 uEmissive;
uniform vec3 uGlow;
uniform vec3 uShine;    // specular, shininess, reflectivity
uniform vec4 uSurface;  // backlight, double sided, 1 / detail size, point size
uniform float uAdditive;

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec4 vColor;
VARYING vec4 vUv;     // of the texture, and of the detail
VARYING vec4 vLight;  // from the sky and lamps, and the share of the sun

#ifdef LAMPS
uniform vec4 uLampPlaces[4];  // position, 1 / range
uniform vec4 uLampColors[4];
uniform int uLampCount;
uniform int uPixelLampCount;

vec3 lampLight(int first, int end, vec3 position, vec3 normal) {
    vec3 light = vec3(0.0);
    for (int i = first; i < end; ++i) {
        vec3 toLamp = (uLampPlaces[i].xyz - position) * uLampPlaces[i].w;
        float range = length(toLamp) + 1e-6;
        float left = max(1.0 - range, 0.0);
        light += uLampColors[i].rgb * (left * left * max(0.3 + 0.7 * dot(normal, toLamp) / range, 0.0));
    }
    return light;
}
#endif

#ifdef SHADOWS
uniform mat4 uToShadow;      // from eye space to the wide square, -1 to 1
uniform vec3 uWideToFine;    // offset, scale
uniform float uShadowPixel;  // of the fine square, in world units
VARYING vec3 vShadow;
#endif

#ifdef VERTEX
void main() {
    vPosition = (uPlace * vec4(aPosition, 1.0)).xyz;
    gl_Position = uToClip * vec4(vPosition, 1.0);
    vColor = uColor * aColor;
    vUv = vec4(aUv * uTiling.xy + uTiling.zw, aPosition.xz * uSurface.z);
#ifdef LIT
    vec3 normal = normalize(uNormalPlace * aNormal);
    // The back of a sheet is lit as its own side. Normals that point up, as on leaves, are left alone.
    if (uSurface.y * dot(normal, vPosition) > 0.0 && normal.y < 0.5) normal = -normal;
    vNormal = normal;
    vLight.rgb = max(mix(uGroundLight, uSkyLight, 0.5 + 0.5 * normal.y), uSurface.x);
    vLight.a = max(dot(normal, uToSun), 0.0) * (1.0 - uSurface.x);
#ifdef LAMPS
    vLight.rgb += lampLight(uPixelLampCount, uLampCount, vPosition, normal);
#endif
#ifdef SHADOWS
    // Looked up a little off the surface, so that it does not shade itself.
    vShadow = (uToShadow * vec4(vPosition + normal * uShadowPixel, 1.0)).xyz;
    vShadow.z = 0.5 - 0.5 * vShadow.z;
#endif
#endif
#ifdef POINTS
    float pixels = uSurface.w / (uPixelSize * gl_Position.w);
    gl_PointSize = clamp(pixels, 3.0, 48.0);
    vColor.a *= clamp(0.5 + pixels / 4.0, 0.0, 1.0);
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D uDetail;
uniform sampler2D uEmissiveTexture;

// Textures are read half a level sharper than usual, which suits ground seen at a flat angle.
const float kSharpen = -0.5;

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;

float sunShare() {
    vec2 fine = vShadow.xy * uWideToFine.z + uWideToFine.xy;
    bool near = max(abs(fine.x), abs(fine.y)) < 0.98;
    vec2 uv = (near ? fine : vShadow.xy) * vec2(0.25, 0.5) + vec2(near ? 0.25 : 0.75, 0.5);
    float lit = texture(uShadowMap, vec3(uv, max(vShadow.z, 0.0)));
    return max(lit, clamp(max(abs(vShadow.x), abs(vShadow.y)) * 6.0 - 4.9, 0.0, 1.0));
}
#else
float sunShare() {
    return 1.0;
}
#endif

vec4 withShine(vec4 color, float sun) {
    vec3 sight = normalize(vPosition);
    vec3 normal = normalize(vNormal);
    vec3 mirrored = reflect(sight, normal);
    float facing = max(dot(mirrored, uToSun), 0.0);
    float highlight = uShine.x * sun * facing / (uShine.y - (uShine.y - 1.0) * facing);
    float glancing = 1.0 - abs(dot(sight, normal));
    float mirror = uShine.z * (0.15 + 0.85 * glancing * glancing * glancing);
    vec3 sky = skyColor(mirrored.y) * clamp(1.0 + 3.0 * mirrored.y, 0.45, 1.0);
    // Glass shows what it mirrors even where it is clear.
    float opacity = min(color.a + (mirror + highlight * highlight) * (1.0 - color.a), 1.0);
    return vec4(mix(color.rgb, sky, mirror / max(opacity, 0.01)) + uSunLight * highlight, opacity);
}

void main() {
    vec4 texel = vec4(1.0);
#ifdef TEXTURE
    texel = texture(uTexture, vUv.xy, kSharpen);
#endif
    vec4 color = vColor * texel;
#ifdef CUTOUT
    if (color.a < 0.5) discard;
#endif
#ifdef POINTS
    float rim = length(gl_PointCoord - 0.5) * 2.0;
    if (rim > 1.0) discard;
    color.a *= min(2.0 - 2.0 * rim, 1.0);
#endif
#ifdef DETAIL
    color.rgb *= 2.0 * texture(uDetail, vUv.zw, kSharpen).rgb;
#endif

#ifdef LIT
    float sun = sunShare();
    vec3 light = vLight.rgb + uSunLight * (vLight.a * sun);
#ifdef LAMPS
    light += lampLight(0, uPixelLampCount, vPosition, vNormal);
#endif
    color.rgb *= light;
#ifdef SHINE
    color = withShine(color, sun * min(8.0 * vLight.a, 1.0));
#endif
#endif

#ifdef EMISSIVE_TEXTURE
    color.rgb += uEmissive * texture(uEmissiveTexture, vUv.xy).rgb;
#else
    color.rgb += uEmissive;
#endif
    color.rgb += uGlow * texel.rgb;
#ifdef FOG
    color.rgb = mix(uAir.rgb * (1.0 - uAdditive), color.rgb, visibility(vPosition, length(vPosition)));
#endif
    outColor = color;
}
#endif
