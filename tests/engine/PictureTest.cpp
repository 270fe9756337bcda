/*
 * Checks how image bytes become a picture with a format and a size, how bytes travel as base64
 * text, and how a picture becomes a registered sprite backed by a file. The sample images hold
 * headers and no pixels, so the size has to come from the header alone. The sprite table is static
 * and the output folder is named by process id; the registration test clears both before and after
 * itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Picture.h"
#include "engine/Resources.h"

namespace engine {
namespace {

// The explicit length of 33 keeps the embedded zero bytes, at which a plain C string would end.
const std::string kPngHeader =
    std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x30\0\0\0\x20\x08\x06\0\0\0\0\0\0\0", 33);
// SOI, an APP0 segment, then SOF0 with height 0x0102 and width 0x0304.
const std::string kJpeg =
    std::string("\xff\xd8\xff\xe0\0\x04\0\0\xff\xc0\0\x0b\x08\x01\x02\x03\x04\x01\0\0\0", 21);

TEST(Picture, PngAndJpegHeadersGiveTheSizeAndAnythingElseIsNoPicture) {
    std::string why;
    auto png = Picture::FromBytes(kPngHeader, why);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->format, "png");
    EXPECT_EQ(png->width, 48);
    EXPECT_EQ(png->height, 32);
    EXPECT_EQ(png->pivot.x, 0);
    auto jpg = Picture::FromBytes(kJpeg, why);
    ASSERT_TRUE(jpg);
    EXPECT_EQ(jpg->format, "jpg");
    EXPECT_EQ(jpg->width, 0x0304);
    EXPECT_EQ(jpg->height, 0x0102);

    std::string huge = kPngHeader;
    // Byte 16 is the top byte of the big-endian width, so 0x00000030 becomes 0x7f000030.
    huge[16] = '\x7f';  // width beyond any sane picture
    for (const std::string& bad : {std::string("<html>"), std::string(), kPngHeader.substr(0, 20), huge,
                                   std::string("\xff\xd8\xff\xd9", 4)}) {
        // Cleared each time so that a reason left by the previous input cannot satisfy the check.
        why.clear();
        EXPECT_FALSE(Picture::FromBytes(bad, why));
        EXPECT_FALSE(why.empty());
    }
}

TEST(Picture, Base64RoundTripsAndRefusesOtherText) {
    for (const std::string& bytes : {std::string(), std::string("a"), std::string("ab"), std::string("abc"),
                                     std::string("\0\xff\x10\x80", 4)}) {
        const std::string text = Picture::ToBase64(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(Picture::FromBase64(text), bytes);
    }
    EXPECT_EQ(Picture::ToBase64("abc"), "YWJj");
    for (const char* bad : {"abc", "ab=c", "a===", "@@@@", "YQ==YQ=="})
        EXPECT_FALSE(Picture::FromBase64(bad)) << bad;
}

TEST(Picture, RegisterSpriteWritesOneFilePerContent) {
    Resources::Reset();
    const auto dir = std::filesystem::temp_directory_path() / ("xiake-picture-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::string why;
    auto p = Picture::FromBytes(kPngHeader, why);
    ASSERT_TRUE(p);
    const std::string key = p->RegisterSprite(dir.string());
    EXPECT_EQ(key, p->SpriteKey());
    const SpriteEntry* e = Resources::FindSprite(key);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(e->file));
    EXPECT_EQ(e->size.x, 48);
    // The same content registered again yields the same key and adds no second file.
    EXPECT_EQ(p->RegisterSprite(dir.string()), key);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    std::filesystem::remove_all(dir);
    Resources::Reset();
}

}  // namespace
}  // namespace engine
