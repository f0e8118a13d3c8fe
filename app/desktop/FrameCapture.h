#pragma once
// The pixels of a drawn frame, read back before the buffers swap, and their PNG file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sky {

class FrameCapture {
  public:
    /// Reads the current back buffer of a `width` × `height` drawable.
    static void capture(int width, int height);
    static bool hasFrame();
    /// Writes the captured frame; false with a message when there is none or the file fails.
    static bool write(const std::filesystem::path& file, std::string& error);
    static void clear();

  private:
    static std::vector<std::uint8_t>& pixels();
    static int width_, height_;
};

}  // namespace sky
