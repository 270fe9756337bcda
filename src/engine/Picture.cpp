/*
 * Reads the pixel size of a PNG or JPEG straight from its header bytes, without decoding a pixel,
 * and makes a sprite of the picture on demand. FromBytes is the gate: it tries PNG, then JPEG,
 * then checks the size, and moves the bytes into the result only at the end. RegisterSprite
 * derives a name from a hash of those bytes, writes the file unless it is there already and adds
 * an entry to the sprite table in Resources, the one state shared with other code. The Base64 pair
 * stands apart and works on plain byte strings.
 */
#include "engine/Picture.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

// The caller must have checked that at + 4 bytes exist. Going through unsigned char keeps bytes
// above 0x7F from being sign-extended into the higher bits.
uint32_t Be32(const std::string& s, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data() + at);
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
uint32_t Be16(const std::string& s, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data() + at);
    return uint32_t(p[0]) << 8 | uint32_t(p[1]);
}
unsigned char Byte(const std::string& s, size_t at) {
    return static_cast<unsigned char>(s[at]);
}

bool PngSize(const std::string& s, int& w, int& h) {
    static const char kSig[] = "\x89PNG\r\n\x1a\n";
    // 33 bytes are the 8-byte signature and a whole IHDR chunk (4 length, 4 type, 13 data, 4 CRC),
    // so the reads at 16 and 20 stay inside the string.
    if (s.size() < 33 || s.compare(0, 8, kSig, 8) != 0 || s.compare(12, 4, "IHDR") != 0) return false;
    // The mask keeps the value from turning negative as an int. Zero still passes here and is
    // refused by FromBytes.
    w = int(Be32(s, 16) & 0x7fffffff);
    h = int(Be32(s, 20) & 0x7fffffff);
    return true;
}

// Walks the JPEG markers up to the first frame header (SOF0..SOF15 but DHT, JPG and DAC).
bool JpegSize(const std::string& s, int& w, int& h) {
    if (s.size() < 4 || Byte(s, 0) != 0xFF || Byte(s, 1) != 0xD8 || Byte(s, 2) != 0xFF) return false;
    // The first marker follows the two-byte start-of-image marker.
    size_t at = 2;
    while (at + 4 <= s.size()) {
        if (Byte(s, at) != 0xFF) return false;
        const unsigned char marker = Byte(s, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // end of image or scan before any frame
        // The length counts its own two bytes but not the two of the marker, hence the step of 2 +
        // len: a segment at 2 with length 16 puts the next marker at 20.
        const size_t len = Be16(s, at + 2);
        if (len < 2 || at + 2 + len > s.size()) return false;
        const bool sof =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            // 7 bytes cover the length (2), the precision (1), the height (2) and the width (2),
            // so the reads up to at + 8 stay inside the segment. The height comes first.
            if (len < 7) return false;
            h = int(Be16(s, at + 5));
            w = int(Be16(s, at + 7));
            return true;
        }
        at += 2 + len;
    }
    return false;
}

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::optional<Picture> Picture::FromBytes(std::string bytes, std::string& why) {
    Picture p;
    if (PngSize(bytes, p.width, p.height)) {
        p.format = "png";
    } else if (JpegSize(bytes, p.width, p.height)) {
        p.format = "jpg";
    } else {
        why = "not a PNG or JPEG picture";
        return std::nullopt;
    }
    // Both parsers can report a zero side, and the PNG one a huge side, so the range is checked
    // once here for both.
    if (p.width <= 0 || p.height <= 0 || p.width > kMaxSide || p.height > kMaxSide) {
        why = "picture size " + std::to_string(p.width) + "x" + std::to_string(p.height) + " out of range";
        return std::nullopt;
    }
    p.data = std::move(bytes);
    return p;
}

std::string Picture::ContentName() const {
    // FNV-1a over the bytes: the file name changes with the content, so a drawn texture never goes stale.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : data) hash = (hash ^ c) * 1099511628211ull;
    // 16 hex digits and the terminator fit in 24 characters; the zero padding gives each name the
    // same length.
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(buf) + "." + format;
}

std::string Picture::SpriteKey() const {
    return "picture/" + ContentName();
}

// Calling this again for the same content is cheap: a known key returns before the disk is
// touched. After Resources::Reset the key is unknown again, but a file still in the folder is used
// without being rewritten.
std::string Picture::RegisterSprite(const std::string& folder) const {
    namespace fs = std::filesystem;
    const std::string key = SpriteKey();
    // The key does not contain the folder, so content already registered keeps its first file even
    // when another folder is passed.
    if (Resources::FindSprite(key)) return key;
    std::error_code ec;
    // The error code is not looked at: the folder may exist already, and if it could not be made,
    // the write below reports the failure.
    fs::create_directories(folder, ec);
    const std::string file = (fs::path(folder) / ContentName()).string();
    if (!fs::is_regular_file(file, ec)) {
        std::string why;
        if (!WriteFileAtomic(file, data, false, why)) {
            Log::Error("picture not written: " + file + ": " + why);
            return {};
        }
    }
    SpriteEntry entry;
    entry.name = key;
    entry.file = file;
    entry.size = {float(width), float(height)};
    Resources::AddSprite(entry);
    return key;
}

std::string Picture::ToBase64(const std::string& bytes) {
    std::string out;
    // Exact output length, as each started group of 3 bytes gives 4 characters: 4 bytes give (4 +
    // 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than 2 bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // Three bytes become four 6-bit indexes: "Man" is 0x4D616E, which splits into 19, 22, 5,
        // 46 and gives "TWFu".
        const uint32_t v =
            uint32_t(Byte(bytes, i)) << 16 | uint32_t(Byte(bytes, i + 1)) << 8 | Byte(bytes, i + 2);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (i + 1 == bytes.size()) {
        // One byte left: its 8 bits need two characters, so "M" gives 19 and 16, "TQ==".
        const uint32_t v = uint32_t(Byte(bytes, i)) << 16;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        // Two bytes left: 16 bits need three characters, so "Ma" gives "TWE=".
        const uint32_t v = uint32_t(Byte(bytes, i)) << 16 | uint32_t(Byte(bytes, i + 1)) << 8;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// Strict decoding: line breaks, spaces and missing padding are refused. Empty text is valid and
// gives an empty string, not nullopt.
std::optional<std::string> Picture::FromBase64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + size_t(k)];
            // Padding counts only in the last two places of the last group; anywhere else '='
            // falls through to value() and is refused.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            if (pad > 0) return std::nullopt;  // data after padding
            v[k] = value(c);
            if (v[k] < 0) return std::nullopt;
        }
        const uint32_t n = uint32_t(v[0]) << 18 | uint32_t(v[1]) << 12 | uint32_t(v[2]) << 6 | uint32_t(v[3]);
        // The padding count tells how many bytes are real: "TQ==" gives 19, 16, 0, 0 with pad 2,
        // so n is 0x4D0000 and only 'M' is written.
        out += char((n >> 16) & 0xFF);
        if (pad < 2) out += char((n >> 8) & 0xFF);
        if (pad < 1) out += char(n & 0xFF);
    }
    return out;
}

}  // namespace engine
