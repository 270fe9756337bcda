/*
 * Turns the text of a look table into lookups from sprite key to drawn look. Parse works in
 * stages: it checks the sections, reads the fallback, resolves the entries with their "like" bases
 * first, then splits the finished looks into exact keys and prefixes. ApplyFields reads a single
 * look for both the fallback and the entries. Find and ForSprite answer from what the last Parse
 * stored, and missing colours are worked out only when FillFor or EdgeFor is asked.
 */
#include "engine/SpriteLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "engine/Json.h"

namespace engine {
namespace {

// Read in both directions: ApplyFields goes from name to shape, ShapeName from shape to name. A
// new Shape needs a row here, or no table can name it and ShapeName gives "?".
constexpr std::pair<const char*, DrawnLook::Shape> kShapes[] = {
    {"plate", DrawnLook::Shape::Plate},       {"rect", DrawnLook::Shape::Rect},
    {"disc", DrawnLook::Shape::Disc},         {"coin", DrawnLook::Shape::Coin},
    {"envelope", DrawnLook::Shape::Envelope}, {"gift", DrawnLook::Shape::Gift},
    {"avatar", DrawnLook::Shape::Avatar},     {"tab", DrawnLook::Shape::Tab},
    {"arrow", DrawnLook::Shape::Arrow},       {"swords", DrawnLook::Shape::Swords},
    {"star", DrawnLook::Shape::Star},         {"wheel", DrawnLook::Shape::Wheel},
    {"none", DrawnLook::Shape::None},
};

constexpr std::pair<const char*, DrawnLook::Dir> kDirs[] = {
    {"up", DrawnLook::Dir::Up},
    {"down", DrawnLook::Dir::Down},
    {"left", DrawnLook::Dir::Left},
    {"right", DrawnLook::Dir::Right},
};

// Two hex digits make one channel: those at i + 1 and i + 2 land in v[i / 2]. "#ff8000" gives 255,
// 128, 0 and keeps the preset alpha of 255. The length check comes first, so no index passes the
// end of the text.
std::optional<Color> ParseColor(const std::string& s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    uint8_t v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        unsigned x = 0;
        for (size_t k = 1; k <= 2; ++k) {
            const char c = s[i + k];
            x <<= 4;
            if (c >= '0' && c <= '9')
                x |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                x |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                x |= unsigned(c - 'A' + 10);
            else
                return std::nullopt;
        }
        v[i / 2] = uint8_t(x);
    }
    return Color{v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
}

// Applies the fields of `j` over `look`; false with `error` for a field that cannot be read.
bool ApplyFields(const Json& j, DrawnLook& look, std::string& error) {
    // Stops at the first field that fails; the fields read before it are already in `look`.
    for (const auto& item : j.items()) {
        // Named, not bound: lambdas cannot capture structured bindings before clang 16.
        const std::string& field = item.key();
        const Json& value = item.value();
        auto color = [&](std::optional<Color>& out) {
            if (value.is_string()) out = ParseColor(value.get<std::string>());
            if (!out) error = "\"" + field + "\" needs a colour \"#rrggbb\" or \"#rrggbbaa\"";
            return bool(out);
        };
        // Both bounds are allowed values. The message prints them as whole numbers, which suits 0
        // to 1 and 0 to 100; a fractional bound would be shown cut.
        auto number = [&](float& out, float lo, float hi) {
            if (!value.is_number() || value.get<double>() < lo || value.get<double>() > hi) {
                error = "\"" + field + "\" needs a number from " + std::to_string(int(lo)) + " to " +
                        std::to_string(int(hi));
                return false;
            }
            out = value.get<float>();
            return true;
        };
        if (field == "like") continue;
        if (field == "shape" || field == "dir") {
            const std::string name = value.is_string() ? value.get<std::string>() : "";
            bool found = false;
            if (field == "shape") {
                for (const auto& [n, s] : kShapes)
                    if (name == n) look.shape = s, found = true;
            } else {
                for (const auto& [n, d] : kDirs)
                    if (name == n) look.dir = d, found = true;
            }
            if (!found) {
                error = "unknown " + field + " \"" + name + "\"";
                return false;
            }
        } else if (field == "fill") {
            if (!color(look.fill)) return false;
        } else if (field == "edge") {
            if (!color(look.edge)) return false;
        } else if (field == "accent" || field == "glyphColor") {
            // These two are plain colours with defaults, so the text is read into an empty
            // optional first and copied only when it was a colour.
            std::optional<Color> c;
            if (!color(c)) return false;
            (field == "accent" ? look.accent : look.glyphColor) = *c;
        } else if (field == "glyph") {
            if (!value.is_string()) {
                error = "\"glyph\" needs a text";
                return false;
            }
            look.glyph = value.get<std::string>();
        } else if (field == "glyphScale") {
            if (!number(look.glyphScale, 0, 1)) return false;
        } else if (field == "aspect") {
            if (!number(look.aspect, 0, 100)) return false;
        } else if (field == "locked") {
            if (!value.is_boolean()) {
                error = "\"locked\" needs true or false";
                return false;
            }
            look.locked = value.get<bool>();
        } else {
            error = "unknown field \"" + field + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace

// An FNV-1a hash of the name picks one of 360 hues, so a name has the same colour in every run.
// Saturation and value are fixed, which keeps each channel between 0.598 and 0.92. A hash
// remainder of 90 gives hue 1.5, c = 0.322 and x = 0.161, so row 1 yields about (0.759, 0.92,
// 0.598).
Color NameHue(const std::string& key) {
    uint32_t h = 2166136261u;
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    const float hue = float(h % 360) / 60.f, s = 0.35f, v = 0.92f;
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.f) - 1)), m = v - c;
    const float rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    const float* p = rgb[std::min(5, int(hue))];
    return {p[0] + m, p[1] + m, p[2] + m, 1};
}

Color DrawnLook::FillFor(const std::string& key) const {
    return fill ? *fill : NameHue(key);
}

Color DrawnLook::EdgeFor(const std::string& key) const {
    if (edge) return *edge;
    // Taken from FillFor, so a look without a fill gets an edge in the hue of its name. Only the
    // colour is halved; the alpha stays.
    const Color f = FillFor(key);
    return {f.r * 0.5f, f.g * 0.5f, f.b * 0.5f, f.a};
}

const char* SpriteLooks::ShapeName(DrawnLook::Shape shape) {
    for (const auto& [n, s] : kShapes)
        if (s == shape) return n;
    return "?";
}

bool SpriteLooks::Parse(const std::string& text, std::string& error) {
    exact_.clear();
    patterns_.clear();
    fallback_ = {};
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return true;
    // With exceptions off, bad text gives a discarded value, which is not an object either, so one
    // check covers both cases.
    const Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    for (const auto& [field, value] : j.items())
        if (field != "fallback" && field != "looks") {
            error = "unknown section \"" + field + "\"";
            return false;
        }
    if (j.contains("fallback")) {
        if (!j["fallback"].is_object() || !ApplyFields(j["fallback"], fallback_, error)) {
            error = "fallback: " + (error.empty() ? std::string("needs an object") : error);
            return false;
        }
    }
    if (!j.contains("looks")) return true;
    const Json& looks = j["looks"];
    if (!looks.is_object()) {
        error = "\"looks\" needs an object of sprite keys";
        return false;
    }
    // "like" chains resolve in any order; a loop or an unknown key is an error.
    std::map<std::string, DrawnLook> done;
    std::set<std::string> busy;
    // Resolves one key depth first and keeps the result in `done`, so a base shared by many
    // entries is built once. If a is like b and b is like c, then c is finished first, b starts as
    // a copy of c, and a as a copy of b. The lambda receives itself as `self` because it cannot
    // name itself.
    auto resolve = [&](auto&& self, const std::string& key) -> bool {
        if (done.count(key)) return true;
        const Json& e = looks[key];
        if (!e.is_object()) {
            error = key + ": needs an object";
            return false;
        }
        DrawnLook look;
        if (e.contains("like")) {
            const Json& like = e["like"];
            const std::string base = like.is_string() ? like.get<std::string>() : "";
            // The base is compared as written, so a pattern entry is named with its "*". This
            // check also lets the recursive call index the const `looks`, which needs a key that
            // exists.
            if (!looks.contains(base)) {
                error = key + ": \"like\" names no entry (\"" + base + "\")";
                return false;
            }
            // `busy` holds the keys whose base is still being resolved. Meeting one again means
            // the chain has come back to it; without this the recursion would not end.
            if (!busy.insert(key).second) {
                error = key + ": \"like\" goes round in a loop";
                return false;
            }
            if (!self(self, base)) return false;
            busy.erase(key);
            look = done[base];
        }
        std::string fieldError;
        if (!ApplyFields(e, look, fieldError)) {
            error = key + ": " + fieldError;
            return false;
        }
        done[key] = look;
        return true;
    };
    for (const auto& [key, value] : looks.items())
        if (!resolve(resolve, key)) {
            exact_.clear();
            patterns_.clear();
            return false;
        }
    for (auto& [key, look] : done) {
        if (!key.empty() && key.back() == '*')
            patterns_.emplace_back(key.substr(0, key.size() - 1), look);
        else
            exact_[key] = look;
    }
    // Find takes the first prefix that matches, so this order is what makes the longest one win.
    // Different prefixes of equal length cannot both match one key, so their order does not
    // matter.
    std::stable_sort(patterns_.begin(), patterns_.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return true;
}

std::vector<std::string> SpriteLooks::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, look] : exact_) keys.push_back(key);
    for (const auto& [prefix, look] : patterns_) keys.push_back(prefix + "*");
    std::sort(keys.begin(), keys.end());
    return keys;
}

// A key shorter than a prefix compares unequal, and the pattern "*" has an empty prefix that
// matches every key. The pointer leads into this table and must not be used after the next Parse.
const DrawnLook* SpriteLooks::Find(const std::string& key) const {
    if (auto it = exact_.find(key); it != exact_.end()) return &it->second;
    for (const auto& [prefix, look] : patterns_)
        if (key.compare(0, prefix.size(), prefix) == 0) return &look;
    return nullptr;
}

const DrawnLook& SpriteLooks::ForSprite(const std::string& key) const {
    const DrawnLook* look = Find(key);
    return look ? *look : fallback_;
}

}  // namespace engine
