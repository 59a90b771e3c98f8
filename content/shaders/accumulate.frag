#version 300 es
// Adds this frame's eraser trail ("_MainTex") to everything rubbed so far
// ("_PrevFrame", the destination itself): the union of the two masks.
precision mediump float;

uniform sampler2D _MainTex;
uniform sampler2D _PrevFrame;

in vec2 v_TexCoord;
out vec4 o_Color;

void main() {
    o_Color = max(texture(_MainTex, v_TexCoord), texture(_PrevFrame, v_TexCoord));
}
