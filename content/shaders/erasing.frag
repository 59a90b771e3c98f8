#version 300 es
// An erasable sprite: hidden wherever the accumulated mask ("_MaskTex", laid
// out over the main camera's screen) is lit. "_MinPos" and "_MaxPos" are the
// sprite's screen rectangle in that layout, so the sprite's own texture
// coordinates find its place on the mask (erasable sprites cover their whole
// texture). "_CellMask" is the object's own 16 x 16 cells as the stroke
// counts them (dark where cleared, fading back after a cancel; white, as an
// unset texture reads, where nothing is): hiding those too makes what
// vanishes on screen exactly what the stroke has counted. The cells are read
// with linear filtering, so a rubbed patch has soft edges instead of the
// cells' square steps, and a cell fading back after a cancel fades evenly;
// a fully cleared object still reads 0 everywhere.
// With "_IsHint" set the sprite glows, pulsing with "_AnimatedAlpha"
// (1 = steady).
precision mediump float;

uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform sampler2D _CellMask;
uniform vec4 _MinPos;
uniform vec4 _MaxPos;
uniform int _IsHint;
uniform float _AnimatedAlpha;

in vec2 v_TexCoord;
in vec4 v_Color;
out vec4 o_Color;

const vec3 kHintGlow = vec3(1.0, 0.86, 0.25);

void main() {
    vec4 color = texture(_MainTex, v_TexCoord) * v_Color;
    vec2 onMask = mix(_MinPos.xy, _MaxPos.xy, v_TexCoord);
    float rubbed = max(texture(_MaskTex, onMask).r, 1.0 - texture(_CellMask, v_TexCoord).r);
    if (_IsHint == 1) color.rgb = mix(color.rgb, kHintGlow, 0.6 * _AnimatedAlpha);
    o_Color = vec4(color.rgb, color.a * (1.0 - rubbed));
}
