/*
 * Compiles a vertex and a fragment body behind a common header and links them into one program.
 * The GLES switch is shared by all programs and read at compile time, so setEs has to come before
 * build.
 */
#include "app/desktop/GlProgram.h"

namespace sky {
namespace {

bool useEs = false;

GLuint compile(GLenum kind, const char* body, std::string& error) {
    const char* header = useEs ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
    // GL joins the two strings. The version line must come first, so a body cannot carry its own.
    const char* parts[] = {header, body};
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

void GlProgram::setEs(bool es) {
    useEs = es;
}

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(const char* vertexBody, const char* fragmentBody, const char* const* attributes,
                      std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexBody, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentBody, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Locations take effect only at linking, so they are bound before it.
    for (GLuint i = 0; attributes[i]; ++i) glBindAttribLocation(program_, i, attributes[i]);
    glLinkProgram(program_);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error = std::string("shader link: ") + log;
        glDeleteProgram(program_);
        // Zeroed so that the destructor does not delete the program again.
        program_ = 0;
        return false;
    }
    return true;
}

}  // namespace sky
