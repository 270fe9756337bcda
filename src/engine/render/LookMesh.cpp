#include "engine/render/LookMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

using Shape = DrawnLook::Shape;
using Points = std::vector<Vector2>;

constexpr float kPi = 3.14159265f;

Color Scaled(const Color& c, float k) {
    return {std::min(1.f, c.r * k), std::min(1.f, c.g * k), std::min(1.f, c.b * k), c.a};
}

// Rectangle r shrunk by d on every side (never below a point).
Rect Inset(const Rect& r, float d) {
    const float dx = std::min(d, r.width * 0.5f), dy = std::min(d, r.height * 0.5f);
    return {r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy};
}

// Outline of a rounded rectangle, counter-clockwise; `top` and `bottom` are the corner radii. Every corner
// has the same number of points (a square one repeats its point), so two outlines pair up point by point.
Points RoundRect(const Rect& r, float top, float bottom) {
    const float lim = std::min(r.width, r.height) * 0.5f;
    top = std::clamp(top, 0.f, lim);
    bottom = std::clamp(bottom, 0.f, lim);
    Points p;
    auto corner = [&](float cx, float cy, float rad, float a0) {
        constexpr int kSteps = 6;
        for (int i = 0; i <= kSteps; ++i) {
            const float a = a0 + kPi * 0.5f * float(i) / kSteps;
            p.push_back({cx + std::cos(a) * rad, cy + std::sin(a) * rad});
        }
    };
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    corner(x1 - bottom, y0 + bottom, bottom, -kPi * 0.5f);
    corner(x1 - top, y1 - top, top, 0);
    corner(x0 + top, y1 - top, top, kPi * 0.5f);
    corner(x0 + bottom, y0 + bottom, bottom, kPi);
    return p;
}

Points Ellipse(Vector2 c, float rx, float ry, float a0 = 0, float a1 = 2 * kPi, int steps = 36) {
    Points p;
    for (int i = 0; i <= steps; ++i) {
        const float a = a0 + (a1 - a0) * float(i) / float(steps);
        p.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
    }
    return p;
}

// Four corners of a bar from a to b, `width` wide.
Points Bar(Vector2 a, Vector2 b, float width) {
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return {};
    const float nx = -dy / len * width * 0.5f, ny = dx / len * width * 0.5f;
    return {{a.x + nx, a.y + ny}, {a.x - nx, a.y - ny}, {b.x - nx, b.y - ny}, {b.x + nx, b.y + ny}};
}

class Painter {
  public:
    Painter(UIMesh& mesh, const Color& tint, bool grey) : mesh_(mesh), tint_(tint), grey_(grey) {}

    Color Ink(const Color& c) const {
        const Color g = grey_ ? LockedGrey(c) : c;
        return {g.r * tint_.r, g.g * tint_.g, g.b * tint_.b, g.a * tint_.a};
    }
    // A convex polygon, as a fan from its centre: the software renderer walks each triangle's bounding box,
    // and a fan from a corner would walk nearly the whole shape once per triangle.
    void Fill(const Points& p, const Color& color) {
        if (p.size() < 3 || color.a <= 0) return;
        const Color c = Ink(color);
        Vector2 mid{0, 0};
        for (const Vector2& v : p) mid = {mid.x + v.x, mid.y + v.y};
        const float n = float(p.size());
        const int centre = mesh_.AddVert({mid.x / n, mid.y / n, 0}, c, {0, 0});
        for (const Vector2& v : p) mesh_.AddVert({v.x, v.y, 0}, c, {0, 0});
        const int count = int(p.size());
        for (int i = 0; i < count; ++i)
            mesh_.AddTriangle(centre, centre + 1 + i, centre + 1 + (i + 1) % count);
    }
    // A band between two outlines with the same number of points (a ring, an arc); `closed` joins the last
    // points to the first.
    void Band(const Points& outer, const Points& inner, const Color& color, bool closed = false) {
        if (outer.size() != inner.size() || outer.size() < 2 || color.a <= 0) return;
        const Color c = Ink(color);
        const size_t n = outer.size(), segments = closed ? n : n - 1;
        for (size_t i = 0; i < segments; ++i) {
            const size_t j = (i + 1) % n;
            const int a = mesh_.AddVert({outer[i].x, outer[i].y, 0}, c, {0, 0});
            const int b = mesh_.AddVert({outer[j].x, outer[j].y, 0}, c, {0, 0});
            const int d = mesh_.AddVert({inner[j].x, inner[j].y, 0}, c, {0, 0});
            const int e = mesh_.AddVert({inner[i].x, inner[i].y, 0}, c, {0, 0});
            mesh_.AddTriangle(a, b, d);
            mesh_.AddTriangle(a, d, e);
        }
    }
    // A rounded rectangle with an outline of width `edgeWidth` in `edge`: a band round the fill, so that no
    // pixel is drawn twice.
    void Plate(const Rect& r, float top, float bottom, const Color& fill, const Color& edge,
               float edgeWidth) {
        const Points inner = RoundRect(Inset(r, edgeWidth), top - edgeWidth, bottom - edgeWidth);
        Band(RoundRect(r, top, bottom), inner, edge, true);
        Fill(inner, fill);
    }
    void Disc(Vector2 c, float rx, float ry, const Color& fill, const Color& edge, float edgeWidth) {
        const Points inner = Ellipse(c, std::max(0.f, rx - edgeWidth), std::max(0.f, ry - edgeWidth));
        Band(Ellipse(c, rx, ry), inner, edge, true);
        Fill(inner, fill);
    }

  private:
    UIMesh& mesh_;
    Color tint_;
    bool grey_;
};

// The part of `r` a look with this aspect (width / height) takes, centred; the rectangle when 0.
Rect Fit(const Rect& r, float aspect) {
    if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
    float w = r.width, h = r.height;
    if (w / h > aspect) {
        w = h * aspect;
    } else {
        h = w / aspect;
    }
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

float DefaultAspect(Shape shape) {
    switch (shape) {
        case Shape::Envelope:
            return 0.78f;
        case Shape::Disc:
        case Shape::Coin:
        case Shape::Gift:
        case Shape::Avatar:
        case Shape::Swords:
        case Shape::Star:
        case Shape::Wheel:
            return 1;
        default:
            return 0;
    }
}

// A padlock centred at c, s high: a dark body with a keyhole under a shackle.
void Padlock(Painter& p, Vector2 c, float s) {
    const Color body{0.27f, 0.27f, 0.27f, 1}, hole{0.85f, 0.85f, 0.85f, 1};
    const Rect b{c.x - s * 0.4f, c.y - s * 0.5f, s * 0.8f, s * 0.58f};
    const Vector2 top{c.x, b.y + b.height};
    const float ro = s * 0.3f, ri = s * 0.18f;
    p.Band(Ellipse(top, ro, ro * 1.1f, 0, kPi, 12), Ellipse(top, ri, ri * 1.1f, 0, kPi, 12), body);
    p.Fill(RoundRect(b, s * 0.08f, s * 0.08f), body);
    p.Fill(Ellipse({c.x, b.y + b.height * 0.58f}, s * 0.09f, s * 0.09f, 0, 2 * kPi, 12), hole);
    p.Fill(Bar({c.x, b.y + b.height * 0.58f}, {c.x, b.y + b.height * 0.22f}, s * 0.08f), hole);
}

}  // namespace

Color LockedGrey(const Color& c) {
    const float l = 0.32f + 0.6f * (c.r * 0.299f + c.g * 0.587f + c.b * 0.114f);
    return {l, l, l, c.a};
}

std::optional<LookGlyph> BuildLookMesh(const DrawnLook& look, const std::string& key, const Rect& rect,
                                       const Color& tint, float pixel, UIMesh& mesh) {
    if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
    const Rect r = Fit(rect, look.aspect > 0 ? look.aspect : DefaultAspect(look.shape));
    const float w = r.width, h = r.height, m = std::min(w, h);
    const Vector2 c{r.x + w * 0.5f, r.y + h * 0.5f};
    const float e = std::max(pixel * 2, m * 0.045f);  // outline width
    const Color fill = look.FillFor(key), edge = look.EdgeFor(key), accent = look.accent;
    const Color sheen{1, 1, 1, 0.22f};
    Painter p(mesh, tint, look.locked);
    Rect glyphBox = Inset(r, e);

    switch (look.shape) {
        case Shape::Plate:
        case Shape::Tab: {
            // A tab has rounder top corners and a flatter bottom; both carry a sheen on their upper part.
            const bool tab = look.shape == Shape::Tab;
            const float top = m * (tab ? 0.32f : 0.18f), bottom = m * (tab ? 0.08f : 0.18f);
            const float from = tab ? 0.6f : 0.56f;
            p.Plate(r, top, bottom, fill, edge, e);
            p.Fill(RoundRect({r.x + e * 2, r.y + h * from, w - e * 4, h * (1 - from) - e * 2}, top * 0.7f,
                             m * 0.04f),
                   sheen);
            break;
        }
        case Shape::Rect:
            p.Plate(r, 0, 0, fill, edge, e);
            break;
        case Shape::Disc:
            p.Disc(c, w * 0.5f, h * 0.5f, fill, edge, e);
            break;
        case Shape::Coin:
            p.Disc(c, w * 0.5f, h * 0.5f, fill, edge, e);
            p.Disc(c, w * 0.38f, h * 0.38f, fill, Scaled(edge, 1.2f), e * 0.7f);
            glyphBox = {c.x - w * 0.32f, c.y - h * 0.32f, w * 0.64f, h * 0.64f};
            break;
        case Shape::Envelope: {
            p.Plate(r, m * 0.12f, m * 0.12f, fill, edge, e);
            // The flap: the upper part in a deeper shade, closing in a curve over the seal.
            const Color flap = Scaled(fill, 0.8f);
            const float fy = r.y + h * 0.62f;
            const Rect upper{r.x + e, fy, w - 2 * e, r.y + h - e - fy};
            p.Fill(RoundRect(upper, m * 0.12f - e, 0), flap);
            p.Fill(Ellipse({c.x, fy}, upper.width * 0.5f, h * 0.13f, kPi, 2 * kPi, 24), flap);
            const float seal = m * 0.22f;
            const Vector2 sc{c.x, fy - h * 0.1f};
            p.Disc(sc, seal, seal, accent, Scaled(accent, 0.7f), e * 0.8f);
            glyphBox = {sc.x - seal, sc.y - seal, seal * 2, seal * 2};
            break;
        }
        case Shape::Gift: {
            const float rib = w * 0.16f;
            const Rect body{r.x + w * 0.08f, r.y, w * 0.84f, h * 0.6f};
            const Rect lid{r.x, r.y + h * 0.56f, w, h * 0.2f};
            p.Plate(body, m * 0.05f, m * 0.05f, fill, edge, e);
            p.Plate(lid, m * 0.05f, m * 0.05f, Scaled(fill, 1.15f), edge, e);
            p.Fill(RoundRect({c.x - rib * 0.5f, body.y + e, rib, lid.y + lid.height - e - body.y - e}, 0, 0),
                   accent);
            p.Fill(
                RoundRect({body.x + e, body.y + body.height * 0.42f, body.width - 2 * e, rib * 0.8f}, 0, 0),
                accent);
            // The bow: two loops and a knot above the lid.
            const float by = lid.y + lid.height;
            p.Disc({c.x - w * 0.15f, by + h * 0.1f}, w * 0.15f, h * 0.1f, accent, Scaled(accent, 0.7f), e);
            p.Disc({c.x + w * 0.15f, by + h * 0.1f}, w * 0.15f, h * 0.1f, accent, Scaled(accent, 0.7f), e);
            p.Disc({c.x, by + h * 0.04f}, w * 0.07f, h * 0.06f, Scaled(accent, 0.8f), Scaled(accent, 0.6f),
                   e);
            // A tag on the ribbon's cross carries the glyph.
            const float t = m * 0.34f;
            const Vector2 tc{c.x, body.y + body.height * 0.42f + rib * 0.4f};
            const Rect tag{tc.x - t * 0.5f, tc.y - t * 0.5f, t, t};
            p.Plate(tag, t * 0.15f, t * 0.15f, accent, Scaled(accent, 0.6f), e * 0.8f);
            glyphBox = tag;
            break;
        }
        case Shape::Avatar: {
            p.Plate(r, m * 0.14f, m * 0.14f, fill, edge, e);
            const Rect in = Inset(r, e);
            p.Fill(Ellipse({c.x, in.y}, in.width * 0.38f, in.height * 0.34f, 0, kPi, 24), accent);
            p.Fill(Ellipse({c.x, in.y + in.height * 0.36f}, in.width * 0.1f, in.height * 0.08f), accent);
            p.Fill(Ellipse({c.x, in.y + in.height * 0.6f}, in.width * 0.2f, in.height * 0.22f), accent);
            break;
        }
        case Shape::Arrow: {
            // Drawn pointing up in a unit box, then turned.
            auto at = [&](float u, float v) -> Vector2 {
                switch (look.dir) {
                    case DrawnLook::Dir::Up:
                        return {r.x + u * w, r.y + v * h};
                    case DrawnLook::Dir::Down:
                        return {r.x + u * w, r.y + (1 - v) * h};
                    case DrawnLook::Dir::Right:
                        return {r.x + v * w, r.y + (1 - u) * h};
                    case DrawnLook::Dir::Left:
                        return {r.x + (1 - v) * w, r.y + u * h};
                }
                return {};
            };
            p.Fill({at(0.35f, 0), at(0.65f, 0), at(0.65f, 0.5f), at(0.35f, 0.5f)}, fill);
            p.Fill({at(0.05f, 0.48f), at(0.95f, 0.48f), at(0.5f, 1)}, fill);
            glyphBox = {};
            break;
        }
        case Shape::Swords: {
            p.Disc(c, w * 0.5f, h * 0.5f, fill, edge, e);
            // Two blades crossed at the centre, each with a tip, a guard, a grip and a pommel.
            const float len = m * 0.8f, bw = m * 0.13f, k = 0.70710678f;
            for (float s : {1.f, -1.f}) {
                const Vector2 d{s * k, k}, n{-k, s * k};
                auto at = [&](float along, float across) {
                    return Vector2{c.x + d.x * along + n.x * across, c.y + d.y * along + n.y * across};
                };
                const float tip = len * 0.5f, guard = -len * 0.16f, pommel = -len * 0.5f;
                p.Fill({at(guard, -bw * 0.5f), at(tip - bw, -bw * 0.5f), at(tip, 0), at(tip - bw, bw * 0.5f),
                        at(guard, bw * 0.5f)},
                       accent);
                p.Fill(Bar(at(guard, -bw * 1.3f), at(guard, bw * 1.3f), bw * 0.7f), edge);
                p.Fill(Bar(at(guard, 0), at(pommel + bw * 0.4f, 0), bw * 0.6f), edge);
                p.Fill(Ellipse(at(pommel + bw * 0.3f, 0), bw * 0.45f, bw * 0.45f, 0, 2 * kPi, 12), edge);
            }
            break;
        }
        case Shape::Star: {
            // Five points round a pentagon, drawn in the edge colour and again, smaller, in the fill.
            auto star = [&](float k, const Color& color) {
                Points outer, inner;
                for (int i = 0; i < 5; ++i) {
                    const float a = kPi * 0.5f + 2 * kPi * float(i) / 5, b = a + kPi / 5;
                    outer.push_back({c.x + std::cos(a) * w * 0.5f * k, c.y + std::sin(a) * h * 0.5f * k});
                    inner.push_back({c.x + std::cos(b) * w * 0.2f * k, c.y + std::sin(b) * h * 0.2f * k});
                }
                p.Fill(inner, color);
                for (int i = 0; i < 5; ++i)
                    p.Fill({outer[size_t(i)], inner[size_t((i + 4) % 5)], inner[size_t(i)]}, color);
            };
            star(1, edge);
            star(std::max(0.f, 1 - 3 * e / m), fill);
            break;
        }
        case Shape::Wheel: {
            p.Disc(c, w * 0.5f, h * 0.5f, edge, edge, e);
            constexpr int kSectors = 8;
            for (int i = 0; i < kSectors; ++i) {
                const float a0 = kPi * 0.5f - 2 * kPi * float(i + 1) / kSectors, a1 = a0 + 2 * kPi / kSectors;
                Points s = Ellipse(c, w * 0.5f - e, h * 0.5f - e, a0, a1, 6);
                s.insert(s.begin(), c);
                p.Fill(s, i % 2 ? accent : fill);
            }
            p.Disc(c, m * 0.12f, m * 0.12f, accent, edge, e);
            glyphBox = {c.x - m * 0.12f, c.y - m * 0.12f, m * 0.24f, m * 0.24f};
            break;
        }
        case Shape::None:
            break;
    }
    if (look.locked) {
        // A padlock at the right end of a wide look, in the middle of a square one; dark on the grey plate.
        const bool wide = w > h * 1.6f;
        const float s = wide ? std::min(m * 0.46f, w * 0.2f) : m * 0.6f;
        const Vector2 at = wide ? Vector2{r.x + w - e * 2 - s * 0.45f, c.y} : c;
        Painter ink(mesh, tint, false);
        Padlock(ink, at, s);
    }
    if (look.glyph.empty() || glyphBox.width <= 0 || glyphBox.height <= 0) return std::nullopt;
    LookGlyph g;
    g.text = look.glyph;
    g.box = glyphBox;
    g.height = std::min(glyphBox.width, glyphBox.height) * look.glyphScale;
    g.color = p.Ink(look.glyphColor);
    return g;
}

}  // namespace engine
