// A glowing streak from its object's origin to the end of its z axis, drawn on a quad. It never gets thinner
// than a few pixels. A shooter would see it end-on, so near the eye it is drawn below its true line: his
// rounds then climb into the sights one after another.
#include "shaders/common.glsl"

uniform float width;  // in world units
uniform float sag;    // how far below its line it starts, as a share of the distance

VARYING vec2 vUv;

#ifdef VERTEX
const float kSagReach = 250.0;
const float kLeastWidth = 0.012;  // of half the picture's height

vec4 project(vec3 point) {
    float away = length(point), nearness = kSagReach / (kSagReach + away);
    point.y -= sag * away * nearness * nearness;
    return uToClip * vec4(point, 1.0);
}

void main() {
    vec4 tail = project(uPlace[3].xyz), tip = project(uPlace[3].xyz + uPlace[2].xyz);
    vUv = 2.0 * aPosition.xy;
    gl_Position = vUv.y > 0.0 ? tip : tail;
    if (min(tail.w, tip.w) <= 0.0) return;

    mat3 clipAxes = transpose(mat3(uToClip));
    float zoom = length(clipAxes[1]);
    vec2 square = vec2(length(clipAxes[0]) / zoom, 1.0);
    vec2 along = normalize((tip.xy / tip.w - tail.xy / tail.w) / square + 1e-6);
    float size = clamp(width * zoom / gl_Position.w, kLeastWidth, 2.5 * kLeastWidth);
    gl_Position.xy += mat2(along.y, -along.x, along) * aPosition.xy * square * size * gl_Position.w;
}
#endif

#ifdef FRAGMENT
void main() {
    float core = (1.0 - vUv.x * vUv.x) * (1.0 - pow(abs(vUv.y), 4.0));
    outColor = vec4(mix(uColor.rgb, vec3(1.0, 0.97, 0.8), pow(core, 6.0)), min(1.0, 1.6 * core));
}
#endif
