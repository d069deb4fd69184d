// Rippled sand, with the light of the waves playing over it.
#include "shaders/sea.glsl"

#ifdef VERTEX
void main() {
    placeUnderEye();
    vec2 place = vPosition.xz - uPlace[3].xz;
    vWaveUv = vec4(place / 5.0, place.yx / 14.0 + 0.03 * uTime);
}
#else
void main() {
    float ripples = texture(uTexture, vWaveUv.xy).g;
    float play = max(1.0 - 9.0 * abs(texture(uTexture, vWaveUv.zw).b - 0.5), 0.0);
    vec3 sand = uColor.rgb * daylight() * (0.6 + 0.5 * ripples + 0.25 * play * play);
    outColor = vec4(mix(uAir.rgb, sand, visibility(vPosition, length(vPosition))), 1.0);
}
#endif
