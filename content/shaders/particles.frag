#version 300 es
// Plain particles: a soft round dot over each particle's square, in the
// particle's colour, so particle systems need no texture of their own.
precision mediump float;

in vec2 v_TexCoord;
in vec4 v_Color;
out vec4 o_Color;

void main() {
    float fromCentre = length(v_TexCoord - vec2(0.5)) * 2.0;
    float coverage = 1.0 - smoothstep(0.75, 1.0, fromCentre);
    o_Color = vec4(v_Color.rgb, v_Color.a * coverage);
}
