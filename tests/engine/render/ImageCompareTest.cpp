/*
 * Checks that pixel images survive a PNG round trip and that image comparison reports the right
 * numbers. The first test saves a small image into a temporary folder, loads it back and compares
 * size and bytes. The second builds its images in memory, so each expected figure can be worked
 * out by hand from the pixels it sets.
 */
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "e2e/ImageCompare.h"

using namespace engine;

TEST(PixelImage, SavesAndLoadsPngExactly) {
    const auto dir = rendertest::TempAssets("png");
    PixelImage img(3, 2, {10, 20, 30, 255});
    // The last pixel differs from the fill in each channel, alpha included, so a save that dropped
    // alpha or lost colour precision would show in the byte comparison.
    img.Set(2, 1, {200, 100, 50, 128});
    std::string error;
    const std::string file = (dir / "a.png").string();
    ASSERT_TRUE(img.SavePng(file, error)) << error;
    PixelImage back;
    ASSERT_TRUE(PixelImage::Load(file, back, error)) << error;
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.bytes(), img.bytes());
    EXPECT_EQ(back.At(2, 1), (Rgba{200, 100, 50, 128}));
    EXPECT_EQ(back.At(5, 5), Rgba{}) << "outside reads as transparent black";
    EXPECT_FALSE(PixelImage::Load((dir / "none.png").string(), back, error));
    EXPECT_NE(error.find("none.png"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(ImageCompare, MeasuresMeanDifferenceAndPixelsOverTheThreshold) {
    PixelImage a(10, 10, {100, 100, 100, 255}), b = a;
    auto same = e2e::CompareImages(a, b);
    ASSERT_TRUE(same.comparable);
    EXPECT_EQ(same.fractionOver, 0);
    EXPECT_EQ(same.meanAbsRgb, 0);

    for (int x = 0; x < 10; ++x) b.Set(x, 0, {110, 100, 100, 255});  // a row slightly off: under 16
    // Only this pixel passes the threshold of 16, hence 1 / 100 = 0.01. Its green is 100 off, so
    // the green mean is 100 / 100 = 1.0.
    b.Set(5, 5, {100, 200, 100, 255});                               // one pixel far off
    PixelImage diff;
    auto d = e2e::CompareImages(a, b, 16, &diff);
    ASSERT_TRUE(d.comparable);
    EXPECT_DOUBLE_EQ(d.fractionOver, 0.01);
    EXPECT_DOUBLE_EQ(d.meanAbs[0], 1.0);  // 10 pixels x 10 / 100
    EXPECT_DOUBLE_EQ(d.meanAbs[1], 1.0);
    EXPECT_EQ(d.maxDifference, 100);
    EXPECT_EQ(diff.At(5, 5), (Rgba{255, 0, 0, 255})) << "over the threshold shows red";
    EXPECT_NE(d.Describe().find("1.0"), std::string::npos) << d.Describe();

    auto other = e2e::CompareImages(a, PixelImage(10, 11));
    EXPECT_FALSE(other.comparable);
    EXPECT_NE(other.error.find("10x11"), std::string::npos);
    EXPECT_FALSE(e2e::ComparePng("/nonexistent/a.png", "/nonexistent/b.png").comparable);
}
