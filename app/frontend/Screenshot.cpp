/*
 * Copies what OpenGL has drawn into a top-down RGBA buffer and saves such buffers as PNG.
 * ReadFramebuffer needs a current OpenGL context; for a size of zero or less it returns an empty
 * image, which WritePng refuses.
 */
#include "frontend/Screenshot.h"

#include <GL/gl.h>
#include <stb_image_write.h>

#include <algorithm>

#include "Engine/Debug.h"

namespace Frontend {

Image8::Pixel Image8::At(int x, int y) const {
  Pixel p;
  // A point outside the picture reads as the all-zero pixel instead of indexing past the buffer.
  if (x < 0 || y < 0 || x >= width || y >= height) return p;
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  p.r = rgba[i];
  p.g = rgba[i + 1];
  p.b = rgba[i + 2];
  p.a = rgba[i + 3];
  return p;
}

Image8 ReadFramebuffer(int width, int height) {
  Image8 img;
  if (width <= 0 || height <= 0) return img;
  img.width = width;
  img.height = height;
  img.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // Unpadded rows are exactly width * 4 bytes, the stride that the flip and WritePng use.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  // OpenGL's rows run bottom to top.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // Each swap places two rows, so half the height is enough: of 5 rows, 0 and 4 then 1 and 3 trade
  // places and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(img.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row),
                     img.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y + 1) * row),
                     img.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * row));
  }
  return img;
}

bool WritePng(const std::string& path, const Image8& image) {
  if (image.width <= 0 || image.height <= 0) {
    Engine::Debug::LogError("Screenshot: nothing to write to " + path);
    return false;
  }
  if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
    Engine::Debug::LogError("Screenshot: could not write " + path);
    return false;
  }
  return true;
}

}  // namespace Frontend
