#pragma once
// Helpers for renderer tests: a temporary asset folder with PNG sprites, and pixel checks in canvas
// coordinates (at the default 720 x 1280 screen a canvas unit is a pixel, centred on the screen).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Resources.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"

namespace rendertest {

using namespace engine;

inline std::filesystem::path TempAssets(const std::string& tag) {
    auto dir =
        std::filesystem::temp_directory_path() / ("xiake-render-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Resources");
    Assets::SetRoots(dir.string());
    return dir;
}

// Writes Resources/<path>.png, `w` x `h`, left half `left` and right half `right`, and loads it as a sprite.
inline std::string WriteSprite(const std::filesystem::path& assets, const std::string& path, Rgba left,
                               Rgba right, int w = 16, int h = 16) {
    PixelImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.Set(x, y, x < w / 2 ? left : right);
    const auto file = assets / "Resources" / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    EXPECT_TRUE(img.SavePng(file.string(), error)) << error;
    return *Resources::LoadSprite(path);
}

// The output pixel at canvas point (x, y).
inline Rgba At(const OffscreenRenderer& r, float x, float y) {
    return r.Pixel(int(360 + x), int(640 - y));
}

inline ::testing::AssertionResult Near(Rgba got, Rgba want, int tolerance = 3) {
    auto d = [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)); };
    if (d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance && d(got.b, want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), want (" << int(want.r)
           << ", " << int(want.g) << ", " << int(want.b) << ")";
}

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kClear{0, 0, 0, 0}, kBlack{0, 0, 0, 255};

}  // namespace rendertest
