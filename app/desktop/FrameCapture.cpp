/*
 * Holds the pixels of one frame in static storage: capture overwrites them, and write encodes them
 * as a PNG. capture has to run before the buffer swap, after which the back buffer's contents are
 * undefined.
 */
#include "app/desktop/FrameCapture.h"

#include <epoxy/gl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace sky {

int FrameCapture::width_ = 0;
int FrameCapture::height_ = 0;

std::vector<std::uint8_t>& FrameCapture::pixels() {
    static std::vector<std::uint8_t> data;
    return data;
}

void FrameCapture::capture(int width, int height) {
    width_ = width;
    height_ = height;
    pixels().resize(std::size_t(width) * std::size_t(height) * 4);
    // Rows are packed without padding, matching the stride of width * 4 that write passes on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels().data());
}

bool FrameCapture::hasFrame() {
    // A zero size or an empty buffer both count as no frame, which is the state before the first
    // capture and after clear.
    return width_ > 0 && height_ > 0 && !pixels().empty();
}

void FrameCapture::clear() {
    width_ = height_ = 0;
    pixels().clear();
}

bool FrameCapture::write(const std::filesystem::path& file, std::string& error) {
    if (!hasFrame()) {
        error = "no frame was drawn (screenshots need the desktop window, not --headless)";
        return false;
    }
    // The frame is opaque whatever alpha the clear colours had.
    std::vector<std::uint8_t>& p = pixels();
    for (std::size_t i = 3; i < p.size(); i += 4) p[i] = 255;
    stbi_flip_vertically_on_write(1);  // GL rows start at the bottom
    if (!stbi_write_png(file.string().c_str(), width_, height_, 4, p.data(), width_ * 4)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace sky
