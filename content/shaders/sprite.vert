#version 300 es
// Shared by every quad the engine draws: sprites, particles and the
// full-target copies, which pass an identity matrix and clip-space corners.
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_TexCoord;
layout(location = 2) in vec4 a_Color;

uniform mat4 _MatrixVP;

out vec2 v_TexCoord;
out vec4 v_Color;

void main() {
    v_TexCoord = a_TexCoord;
    v_Color = a_Color;
    gl_Position = _MatrixVP * vec4(a_Position, 0.0, 1.0);
}
