#pragma once
// The two programs every FlatBatch draws with: textured, and plain colour for texture 0. Built once
// per context and shared by the batches, since a software renderer keeps a good megabyte of driver
// state for each linked program.
#include <epoxy/gl.h>

#include <string>

#include "app/desktop/GlProgram.h"

namespace sky {

class FlatShaders {
  public:
    /// Needs a current GL context; false with the compiler's message.
    bool build(std::string& error);
    bool ready() const { return textured_.id() != 0 && plain_.id() != 0; }

    /// Makes the textured program current with `mvp` and texture unit 0 (and gives the plain one the
    /// same matrix, so a batch can switch between them without setting it again).
    void begin(const GLfloat* mvp) const;
    void useTextured() const { textured_.use(); }
    void usePlain() const { plain_.use(); }

  private:
    GlProgram textured_, plain_;
    GLint texturedMvp_ = -1, sampler_ = -1, plainMvp_ = -1;
};

}  // namespace sky
