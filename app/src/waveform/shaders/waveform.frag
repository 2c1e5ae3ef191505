#version 450
// Every covered pixel is full white; the clip colour is applied on the processor after the read-back.

layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 colour;

void main() {
    colour = vec4(1.0, 1.0, 1.0, 1.0);
}
