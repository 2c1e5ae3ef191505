#version 450
// One instance per bar: bar i spans columns i..i+1 of `count`, vertically from the negated maximum to the
// negated minimum, so that in the read-back image positive values lie below the centre line. The pass
// flips the viewport, so y grows upwards here as in normalised device coordinates with y up.

layout(std140, set = 0, binding = 0) uniform Uniforms {
    float count;   // bars drawn
    float hscale;  // fraction of the half height that a full-scale amplitude reaches
    vec2 pad;
} u;

layout(std430, set = 0, binding = 1) readonly buffer Bars {
    vec2 bars[];  // (minimum, maximum) per bar, each within -1..1
};

layout(location = 0) in vec2 pos;  // unit quad corner
layout(location = 0) out vec2 uv;

void main() {
    uint i = uint(gl_InstanceIndex);
    vec2 b = bars[i];
    float left = (float(i) + 0.0) / u.count * 2.0 - 1.0;
    float right = (float(i) + 1.0) / u.count * 2.0 - 1.0;
    float top = -b.y * u.hscale;
    float bottom = -b.x * u.hscale;
    float x = mix(left, right, pos.x);
    float y = mix(bottom, top, pos.y);
    gl_Position = vec4(x, y, 0.0, 1.0);
    uv = b;
}
