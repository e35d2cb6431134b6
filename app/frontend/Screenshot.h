#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Frontend {

// An RGBA picture, rows top to bottom.
struct Image8 {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
  };
  Pixel At(int x, int y) const;
};

// The current OpenGL framebuffer (the back buffer just drawn), flipped to top-down rows.
Image8 ReadFramebuffer(int width, int height);
// Writes a PNG (stb_image_write); false with a log error when it cannot.
bool WritePng(const std::string& path, const Image8& image);

}  // namespace Frontend
