/*
 * Finds the pixels each text's glyphs cover by rendering its segments again in memory, then reads
 * those pixels in three captures of the same frame. A first pass over the draw items collects, for
 * each placed text, its core pixels, touched pixels, bounds and alpha in vectors that share one
 * index. From these comes a map of the topmost text at each pixel. A second pass uses that map and
 * the captures to count hidden, visible and low contrast pixels and to find texts that meet, so it
 * can start only when every text has been collected.
 */
#include "engine/render/TextCheck.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

namespace engine {
namespace {

// Linear light for each channel byte by the sRGB curve, worked out at the first call and then
// reused. Bytes up to 10 take the straight part: 10 / 255 is 0.0392, 11 / 255 already 0.0431.
const std::array<float, 256>& Linear() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const float c = float(i) / 255.f;
            t[size_t(i)] = c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        }
        return t;
    }();
    return table;
}

// The weights add up to 1, so white gives 1 and black 0; alpha plays no part.
float Luminance(Rgba c) {
    const auto& lin = Linear();
    return 0.2126f * lin[c.r] + 0.7152f * lin[c.g] + 0.0722f * lin[c.b];
}

// Reorders v. With an even count it takes the upper of the two middle values: 3 for {1, 2, 3, 4}.
float Median(std::vector<float>& v) {
    if (v.empty()) return 0;
    auto mid = v.begin() + long(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

}  // namespace

float TextCheck::Contrast(Rgba a, Rgba b) {
    const float la = Luminance(a), lb = Luminance(b);
    // The larger luminance goes on top, so the order of the colours does not matter: black and
    // white give 1.05 / 0.05 = 21 either way.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<TextCheckResult> TextCheck::Run(OffscreenRenderer& renderer, Engine& engine, float minContrast) {
    SceneRenderer& scene = renderer.scene();
    auto draw = [&](SceneRenderer::TextMode mode) {
        scene.SetTextMode(mode);
        scene.Invalidate();
        renderer.Render(engine);
        return renderer.Capture();
    };
    const PixelImage under = draw(SceneRenderer::TextMode::Hidden);
    const PixelImage shifted = draw(SceneRenderer::TextMode::Shifted);
    const PixelImage frame = draw(SceneRenderer::TextMode::Plain);
    const int w = frame.width(), h = frame.height();

    std::vector<UIDrawItem> items;
    UIDrawList::Collect(engine, items);
    std::vector<TextCheckResult> out;
    std::vector<std::vector<uint32_t>> cores;  // by result: its glyph core pixels (y * w + x)
    std::vector<std::vector<uint32_t>> edges;  // by result: every pixel its glyphs touch
    std::vector<float> alphas;
    std::vector<SceneRenderer::PixelRect> bounds;  // by result: around its glyph cores
    for (const UIDrawItem& item : items) {
        SceneRenderer::TextPlacement place;
        // A skipped item adds to none of the vectors below, which keeps their indices in step with
        // out.
        if (!scene.PlaceText(item, place)) continue;
        TextCheckResult r;
        r.object = item.graphic->gameObject();
        r.text = static_cast<const Text*>(item.graphic)->text;
        r.box = {int(std::lround(place.origin.x)), int(std::lround(place.origin.y)),
                 int(std::lround(place.request.width)), int(std::lround(place.request.height))};
        r.width = place.layout->width;
        r.height = place.layout->height;
        r.lines = place.layout->lines;
        r.truncated = place.layout->truncated;
        r.upright = place.upright;
        std::vector<uint32_t> core, edge;
        // The clip is rounded inwards, so a pixel it cuts through does not count: from x 10.3 with
        // width 20, the columns 11 to 29 remain.
        const int x0 = std::max(0, int(std::ceil(place.clip.x))),
                  y0 = std::max(0, int(std::ceil(place.clip.y)));
        const int x1 = std::min(w, int(std::floor(place.clip.x + place.clip.width)));
        const int y1 = std::min(h, int(std::floor(place.clip.y + place.clip.height)));
        for (const TextSegment& seg : place.layout->segments) {
            // Taken before the upright test, so a rotated text still reports its font size though
            // its pixels are not measured.
            r.fontPixels = std::max(r.fontPixels, seg.pixels);
            if (!place.upright) continue;
            SDL_Surface* glyphs =
                TextCache::Render(scene.fonts(), seg.text, seg.pixels, place.request.style, 0xffffff);
            if (!glyphs) continue;
            const Vector2 at = SceneRenderer::SegmentCorner(place.origin, seg);
            SDL_LockSurface(glyphs);
            for (int gy = 0; gy < glyphs->h; ++gy) {
                const int y = int(at.y) + gy;
                if (y < y0 || y >= y1) continue;
                // The pitch is in bytes, so the row is found from a byte pointer before it is read
                // as 32-bit pixels.
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) +
                                                                  gy * glyphs->pitch);
                for (int gx = 0; gx < glyphs->w; ++gx) {
                    const int x = int(at.x) + gx;
                    if (x < x0 || x >= x1) continue;
                    Uint8 cr, cg, cb, coverage;
                    SDL_GetRGBA(row[gx], glyphs->format, &cr, &cg, &cb, &coverage);
                    if (coverage >= kCore) core.push_back(uint32_t(y * w + x));
                    if (coverage >= kEdge) edge.push_back(uint32_t(y * w + x));
                }
            }
            SDL_UnlockSurface(glyphs);
            SDL_FreeSurface(glyphs);
        }
        // Starts inside out, so the first core pixel sets every side; without core pixels the
        // width and height end up 0.
        SceneRenderer::PixelRect b{w, h, 0, 0};
        int bx1 = 0, by1 = 0;
        for (uint32_t p : core) {
            const int x = int(p % uint32_t(w)), y = int(p / uint32_t(w));
            b.x = std::min(b.x, x);
            b.y = std::min(b.y, y);
            bx1 = std::max(bx1, x + 1);
            by1 = std::max(by1, y + 1);
        }
        b.w = std::max(0, bx1 - b.x);
        b.h = std::max(0, by1 - b.y);
        bounds.push_back(b);
        out.push_back(std::move(r));
        cores.push_back(std::move(core));
        edges.push_back(std::move(edge));
        alphas.push_back(std::clamp(place.color.a, 0.f, 1.f));
    }

    // The text whose glyph is drawn last at each pixel: the one that shows there.
    std::vector<int> top(size_t(w) * size_t(h), -1);
    // Later texts overwrite earlier ones, which is right only because the results are in draw
    // order.
    for (size_t i = 0; i < edges.size(); ++i)
        for (uint32_t p : edges[i]) top[p] = int(i);
    // How much of the move shows at a pixel: 1 where nothing above a text's glyph changes it.
    auto seenAt = [&](uint32_t p) {
        const int x = int(p % uint32_t(w)), y = int(p / uint32_t(w));
        const Rgba a = frame.At(x, y), b = shifted.At(x, y);
        return std::max(
            {std::abs(int(a.r) - int(b.r)), std::abs(int(a.g) - int(b.g)), std::abs(int(a.b) - int(b.b))});
    };
    std::vector<float> ratios, lows;
    for (size_t i = 0; i < out.size(); ++i) {
        TextCheckResult& r = out[i];
        // The move is half the range in each channel: a glyph pixel seen whole differs by about that.
        const int moved = int(127.f * alphas[i]);
        // Ordered by index, so r.under comes out ascending.
        std::map<size_t, int> shared;
        ratios.clear();
        lows.clear();
        for (uint32_t p : cores[i]) {
            ++r.ink;
            const int x = int(p % uint32_t(w)), y = int(p / uint32_t(w));
            const Rgba shown = frame.At(x, y);
            // A core pixel is also an edge pixel of its own text, as kCore is above kEdge. The
            // entry here is therefore at least i, and a different one is a later text.
            if (top[p] != int(i)) {
                // Under a later text's glyph: the later one shows (when it is not hidden itself).
                const int upper = top[p];
                if (seenAt(p) * 4 >= int(127.f * alphas[size_t(upper)]) * 3) ++shared[size_t(upper)];
                continue;
            }
            if (seenAt(p) * 4 < moved * 3) continue;  // hidden or dimmed by something above
            ++r.visible;
            const float ratio = Contrast(shown, under.At(x, y));
            ratios.push_back(ratio);
            if (ratio < minContrast) {
                ++r.low;
                lows.push_back(ratio);
            }
        }
        r.contrast = Median(ratios);
        r.lowContrast = Median(lows);
        // The texts on it, where some of it shows, however faintly, beside their glyphs: a dimmed label
        // under a translucent button shows through it.
        for (const auto& [upper, pixels] : shared) {
            if (pixels < kOverlapPixels) continue;
            const SceneRenderer::PixelRect& b = bounds[upper];
            int beside = 0, faint = 0;
            for (uint32_t p : cores[i]) {
                const int x = int(p % uint32_t(w)), y = int(p / uint32_t(w));
                // Keeps this text's own topmost core pixels within the bounds of the later text's
                // glyphs: the gaps between and around its letters.
                if (top[p] != int(i) || x < b.x || y < b.y || x >= b.x + b.w || y >= b.y + b.h) continue;
                ++beside;
                if (seenAt(p) * 8 >= moved) ++faint;
            }
            // A tenth of those pixels is enough: of 40 beside, 4 faint ones make the texts meet
            // and 3 do not. With none beside, there is nothing to show the earlier text as hidden,
            // so the shared pixels decide.
            if (beside == 0 || faint * 10 >= beside) r.under.push_back(upper);
        }
    }
    return out;
}

}  // namespace engine
