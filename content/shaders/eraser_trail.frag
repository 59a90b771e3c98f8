#version 300 es
// The eraser's trail: a solid square over each particle, exactly the size of
// the brush the stroke counts with, so what vanishes on screen is what the
// stroke clears.
precision mediump float;

in vec2 v_TexCoord;
in vec4 v_Color;
out vec4 o_Color;

void main() {
    o_Color = v_Color;
}
