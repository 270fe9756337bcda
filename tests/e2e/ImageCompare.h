#pragma once
// Compares two pictures within a tolerance, for screenshot checks: the mean absolute difference of each
// channel (0..255) and the fraction of pixels where some channel differs by more than a threshold. Pictures
// of different sizes do not compare. Needs engine_render (PixelImage reads PNGs through SDL2_image).
//
//   auto d = e2e::ComparePng(shot, reference);
//   ASSERT_TRUE(d.comparable) << d.error;
//   EXPECT_LT(d.fractionOver, 0.01) << d.Describe();
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/PixelImage.h"

namespace e2e {

struct ImageDifference {
    bool comparable = false;
    std::string error;  // why not comparable
    int width = 0, height = 0;
    double meanAbs[4] = {0, 0, 0, 0};  // R, G, B, A
    double meanAbsRgb = 0;             // the three colour channels together
    double fractionOver = 0;           // pixels with a channel difference above the threshold / all pixels
    int maxDifference = 0;             // largest channel difference anywhere
    int threshold = 0;

    std::string Describe() const {
        if (!comparable) return error;
        return std::to_string(width) + "x" + std::to_string(height) + ": mean |diff| R " +
               std::to_string(meanAbs[0]) + " G " + std::to_string(meanAbs[1]) + " B " +
               std::to_string(meanAbs[2]) + " A " + std::to_string(meanAbs[3]) + ", " +
               std::to_string(fractionOver * 100) + "% of pixels differ by more than " +
               std::to_string(threshold) + ", max " + std::to_string(maxDifference);
    }
};

// `diff`, when given, receives a picture of where they differ (red where over the threshold, else a faint
// copy of `a`).
inline ImageDifference CompareImages(const engine::PixelImage& a, const engine::PixelImage& b,
                                     int threshold = 16, engine::PixelImage* diff = nullptr) {
    ImageDifference d;
    d.threshold = threshold;
    if (a.empty() || b.empty() || a.width() != b.width() || a.height() != b.height()) {
        d.error = "sizes differ: " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " and " +
                  std::to_string(b.width()) + "x" + std::to_string(b.height());
        return d;
    }
    d.comparable = true;
    d.width = a.width();
    d.height = a.height();
    if (diff) *diff = engine::PixelImage(a.width(), a.height(), {0, 0, 0, 255});
    const auto& pa = a.bytes();
    const auto& pb = b.bytes();
    double sums[4] = {0, 0, 0, 0};
    size_t over = 0;
    const size_t pixels = size_t(a.width()) * size_t(a.height());
    for (size_t i = 0; i < pixels; ++i) {
        int worst = 0;
        for (int c = 0; c < 4; ++c) {
            const int delta = std::abs(int(pa[i * 4 + size_t(c)]) - int(pb[i * 4 + size_t(c)]));
            sums[c] += delta;
            worst = std::max(worst, delta);
        }
        d.maxDifference = std::max(d.maxDifference, worst);
        if (worst > threshold) ++over;
        if (diff) {
            const int x = int(i % size_t(a.width())), y = int(i / size_t(a.width()));
            if (worst > threshold)
                diff->Set(x, y, {255, 0, 0, 255});
            else
                diff->Set(
                    x, y,
                    {uint8_t(pa[i * 4] / 4), uint8_t(pa[i * 4 + 1] / 4), uint8_t(pa[i * 4 + 2] / 4), 255});
        }
    }
    for (int c = 0; c < 4; ++c) d.meanAbs[c] = sums[c] / double(pixels);
    d.meanAbsRgb = (sums[0] + sums[1] + sums[2]) / (3.0 * double(pixels));
    d.fractionOver = double(over) / double(pixels);
    return d;
}

inline ImageDifference ComparePng(const std::string& fileA, const std::string& fileB, int threshold = 16,
                                  const std::string& diffFile = {}) {
    engine::PixelImage a, b;
    ImageDifference d;
    if (!engine::PixelImage::Load(fileA, a, d.error) || !engine::PixelImage::Load(fileB, b, d.error))
        return d;
    engine::PixelImage diff;
    d = CompareImages(a, b, threshold, diffFile.empty() ? nullptr : &diff);
    if (d.comparable && !diffFile.empty()) {
        std::string ignored;
        diff.SavePng(diffFile, ignored);
    }
    return d;
}

}  // namespace e2e
