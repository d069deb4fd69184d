// A head-up display. The picture seems infinitely far away along its object's +z, so that it stays on the same
// point of the world wherever the eye is.
#include "shaders/common.glsl"

uniform float span;  // the picture's width and height, seen from a distance of 1

VARYING vec3 vSight;

#ifdef VERTEX
void main() {
    vec3 position = (uPlace * vec4(aPosition, 1.0)).xyz;
    gl_Position = uToClip * vec4(position, 1.0);
    vSight = position * mat3(normalize(uPlace[0].xyz), normalize(uPlace[1].xyz), normalize(uPlace[2].xyz));
}
#endif

#ifdef FRAGMENT
void main() {
    vec2 uv = 0.5 + vec2(vSight.x, -vSight.y) / (vSight.z * span);
    outColor = uColor * texture(uTexture, uv, -0.5);
}
#endif
