#pragma once
// A linked GL shader program. Sources are written once for both GL 3.3 core and GLES 3.0: the
// version line (and the ES precision line) is put in front here, so the bodies use only what the
// two share (in/out, texture(), one colour output).
#include <epoxy/gl.h>

#include <string>

namespace sky {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; false with the compiler's log in `error`. Attributes are bound to the
    /// locations of their order in `attributes` (a null-terminated list).
    bool build(const char* vertexBody, const char* fragmentBody, const char* const* attributes,
               std::string& error);
    GLuint id() const { return program_; }
    /// -1 when the program has no such uniform (the GL ignores writes to -1).
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    void use() const { glUseProgram(program_); }

    /// Whether the context is a GLES one (picked at start from the GL version text).
    static void setEs(bool es);

  private:
    GLuint program_ = 0;
};

}  // namespace sky
