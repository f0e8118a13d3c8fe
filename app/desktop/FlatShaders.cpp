#include "app/desktop/FlatShaders.h"

namespace sky {
namespace {

const char* kVertex = R"(
uniform mat4 u_mvp;
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_mvp * vec4(a_position, 1.0);
}
)";

// Nothing is discarded: with depth writes off, a clear texel blends to what is under it anyway, and a
// shader that may discard would make a software renderer shade every fragment before its depth test.
const char* kFragment = R"(
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    fragColor = texture(u_texture, v_uv) * v_color;
}
)";

// Plain rectangles (texture 0): the colour as it is, sparing a filtered texel read for every pixel
// of the panels, most of the HUD's area.
const char* kPlainFragment = R"(
in vec4 v_color;
out vec4 fragColor;
void main() {
    fragColor = v_color;
}
)";

}  // namespace

bool FlatShaders::build(std::string& error) {
    if (ready()) return true;
    const char* attributes[] = {"a_position", "a_uv", "a_color", nullptr};
    if (!textured_.build(kVertex, kFragment, attributes, error)) return false;
    if (!plain_.build(kVertex, kPlainFragment, attributes, error)) return false;
    texturedMvp_ = textured_.uniform("u_mvp");
    sampler_ = textured_.uniform("u_texture");
    plainMvp_ = plain_.uniform("u_mvp");
    return true;
}

void FlatShaders::begin(const GLfloat* mvp) const {
    plain_.use();
    glUniformMatrix4fv(plainMvp_, 1, GL_FALSE, mvp);
    textured_.use();
    glUniformMatrix4fv(texturedMvp_, 1, GL_FALSE, mvp);
    glUniform1i(sampler_, 0);
}

}  // namespace sky
