#version 300 es
// Copied over a mask target, it wipes the mask: nothing rubbed yet.
precision mediump float;

out vec4 o_Color;

void main() {
    o_Color = vec4(0.0, 0.0, 0.0, 1.0);
}
