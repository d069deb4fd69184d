// The sea as seen in flight. It mirrors only the sky, and its waves stay with its object.
#include "shaders/sea.glsl"

#ifdef VERTEX
// World units that one repeat of the waves covers: the chop, and the swell that shows from high up.
const vec2 kWaveSizes = vec2(90.0, 1150.0);

void main() {
    placeUnderEye();
    vec2 place = vPosition.xz - uPlace[3].xz;
    vec2 turned = mat2(0.8, 0.6, -0.6, 0.8) * place;
    vWaveUv = vec4(place / kWaveSizes.x + uTiling.zw + uTime * vec2(0.004, 0.015), turned / kWaveSizes.y);
}
#else
void main() {
    float range = length(vPosition);
    vec3 sight = vPosition / range;
    vec3 wave = waves();
    vec3 mirrored = mirroredSight(sight, wave);
    vec3 below = deepColor.rgb * daylight() * (1.0 + 0.25 * wave.z);
    finish(surfaceColor(sight, mirrored, below, skyColor(0.08 + mirrored.y)), sight, range, wave);
}
#endif
