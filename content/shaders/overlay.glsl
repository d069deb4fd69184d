// Draws the 2D list over the screen; positions are pixels from the top left.
#include "shaders/common.glsl"

uniform vec3 uScreen;

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    gl_Position = vec4((aPosition.xy / uScreen.xy - 0.5) * vec2(2.0, -2.0), 0.5, 1.0);
    vUv = aUv;
    vColor = aColor;
}
#else
void main() {
    outColor = vColor;
#ifdef TEXTURE
    outColor *= texture(uTexture, vUv);
#endif
}
#endif
