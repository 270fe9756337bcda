#pragma once
// A picture as plain RGBA bytes (row by row from the top left), read from and written to PNG files through
// SDL2_image. Screenshots and image comparisons use it.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class PixelImage {
  public:
    PixelImage() = default;
    PixelImage(int width, int height, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    // (0, 0) is the top-left pixel; outside the picture reads as transparent black.
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba c);
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t>& bytes() { return bytes_; }

    // False (with `error`) when the file is missing or not a picture SDL2_image reads.
    static bool Load(const std::string& file, PixelImage& out, std::string& error);
    bool SavePng(const std::string& file, std::string& error) const;

  private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
