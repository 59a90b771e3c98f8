#version 300 es
// Plain full-target copy; pairs with sprite.vert.
precision mediump float;

uniform sampler2D _MainTex;

in vec2 v_TexCoord;
out vec4 o_Color;

void main() {
    o_Color = texture(_MainTex, v_TexCoord);
}
