#include "engine/render/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/FontCache.h"
#include "engine/render/LookMesh.h"
#include "engine/render/LookTextures.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Camera.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

Uint8 U8(float v) {
    return Uint8(std::lround(Mathf::Clamp01(v) * 255.f));
}

Color Mul(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

float Luma(const Color& c) {
    return c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
}

// Whether a map keeps the output's axes, unmirrored: texts then go as whole-pixel copies.
bool Upright(const Affine& a) {
    const auto& m = a.m;
    return std::fabs(m[0][1]) < 1e-4f * std::fabs(m[0][0]) &&
           std::fabs(m[1][0]) < 1e-4f * std::fabs(m[1][1]) && m[0][0] > 0 && m[1][1] > 0;
}

bool Near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

// The software renderer's triangle filler overflows its fixed-point sums on large triangles (twice the area
// in pixels times the texture size past about 2^29 crashes SDL 2.26), so big triangles go in pieces.
constexpr float kMaxAreaTimesTexel = float(1 << 27);

// Position, colour and texture coordinates are averaged alike, so the pieces of a split triangle
// show what the whole would have shown.
SDL_Vertex Mid(const SDL_Vertex& a, const SDL_Vertex& b) {
    SDL_Vertex m;
    m.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
    m.color = {Uint8((a.color.r + b.color.r) / 2), Uint8((a.color.g + b.color.g) / 2),
               Uint8((a.color.b + b.color.b) / 2), Uint8((a.color.a + b.color.a) / 2)};
    m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
    return m;
}

// Halves a triangle at the middle of its longest edge until twice its area is within limit, and
// appends the pieces to out as plain vertex triples. Each cut halves the area, so a triangle at
// four times the limit becomes four pieces after two levels. Cutting the longest edge keeps the
// pieces from turning into slivers. The test against the output runs at each level, so the parts
// of a huge triangle that lie outside are dropped early.
void Split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float limit, int depth, float w,
           float h, std::vector<SDL_Vertex>& out) {
    const float xs[3] = {a.position.x, b.position.x, c.position.x};
    const float ys[3] = {a.position.y, b.position.y, c.position.y};
    if (*std::max_element(xs, xs + 3) < 0 || *std::min_element(xs, xs + 3) > w ||
        *std::max_element(ys, ys + 3) < 0 || *std::min_element(ys, ys + 3) > h)
        return;  // wholly outside the output
    const float area2 = std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                  (c.position.x - a.position.x) * (b.position.y - a.position.y));
    // The depth cap bounds the recursion at 2 to the 16th pieces even when the area does not get
    // below the limit.
    if (area2 <= limit || depth >= 16) {
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
        return;
    }
    auto len2 = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        const float dx = p.position.x - q.position.x, dy = p.position.y - q.position.y;
        return dx * dx + dy * dy;
    };
    const float ab = len2(a, b), bc = len2(b, c), ca = len2(c, a);
    if (ab >= bc && ab >= ca) {
        const SDL_Vertex m = Mid(a, b);
        Split(a, m, c, limit, depth + 1, w, h, out);
        Split(m, b, c, limit, depth + 1, w, h, out);
    } else if (bc >= ca) {
        const SDL_Vertex m = Mid(b, c);
        Split(a, b, m, limit, depth + 1, w, h, out);
        Split(a, m, c, limit, depth + 1, w, h, out);
    } else {
        const SDL_Vertex m = Mid(c, a);
        Split(a, b, m, limit, depth + 1, w, h, out);
        Split(m, b, c, limit, depth + 1, w, h, out);
    }
}

bool SameColor(const SDL_Color& p, const SDL_Color& q) {
    return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
}

// Areas that do not overlap give a width or height of 0, never a negative one, so a test for an
// empty clip is enough.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

std::string LastName(const std::string& key) {
    const size_t slash = key.find_last_of('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer),
      fonts_(std::make_unique<FontCache>(std::move(fontPath))),
      textures_(std::make_unique<TextureCache>(renderer)),
      texts_(std::make_unique<TextCache>(renderer, *fonts_)),
      looks_(std::make_unique<LookTextures>()) {
    // The two flags steer the drawing: software_ turns on triangle splitting and pre-scaled
    // copies, targets_ allows whatever is drawn into a texture first (the kept pieces, pre-scaled
    // copies and baked looks).
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        targets_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    }
}

// Texture caches go before the fonts and the renderer they were made with.
SceneRenderer::~SceneRenderer() {
    // The renderer must still be alive here, since destroying a texture goes through the renderer
    // that made it.
    DropPreScaled(true);
    if (under_) SDL_DestroyTexture(under_);
    looks_.reset();
    texts_.reset();
    textures_.reset();
    fonts_.reset();
}

// ------------------------------------------------------------------------------------------ frame

namespace {
using PixelRect = SceneRenderer::PixelRect;

bool Empty(const PixelRect& r) {
    return r.w <= 0 || r.h <= 0;
}
// Half-open boxes: {0, 0, 10, 10} and {10, 0, 5, 5} share an edge but no pixel, so they do not
// meet. An empty rectangle meets nothing.
bool Meet(const PixelRect& a, const PixelRect& b) {
    return !Empty(a) && !Empty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool Holds(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
// An empty side is skipped, or its zero position would stretch the union to the corner of the
// output.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
int64_t Area(const PixelRect& r) {
    return Empty(r) ? 0 : int64_t(r.w) * r.h;
}
PixelRect Common(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}
bool MeetsAny(const PixelRect& a, const std::vector<PixelRect>& rects) {
    return std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) { return Meet(a, r); });
}
// Appends the parts of `a` outside every one of `holes`, none overlapping another.
void Subtract(const PixelRect& a, const std::vector<PixelRect>& holes, std::vector<PixelRect>& out) {
    // Only the rectangles this call adds are cut; what out held before stays as it is.
    const size_t begin = out.size();
    if (Empty(a)) return;
    out.push_back(a);
    for (const PixelRect& h : holes) {
        for (size_t i = begin; i < out.size();) {
            const PixelRect r = out[i];
            if (!Meet(r, h)) {
                ++i;
                continue;
            }
            // The last entry takes the place of the cut one, so i stays put to test it next. The
            // bands pushed below do not meet h, so the loop ends. For {0, 0, 10, 10} with a hole
            // {4, 4, 2, 2} the bands are {0, 0, 10, 4}, {0, 6, 10, 4}, {0, 4, 4, 2} and {6, 4, 4,
            // 2}: 96 pixels, the 100 without the hole's 4.
            out[i] = out.back();
            out.pop_back();
            // The bands of r around h: above, below, then left and right of it.
            const int y0 = std::max(r.y, h.y), y1 = std::min(r.y + r.h, h.y + h.h);
            if (h.y > r.y) out.push_back({r.x, r.y, r.w, h.y - r.y});
            if (r.y + r.h > h.y + h.h) out.push_back({r.x, h.y + h.h, r.w, r.y + r.h - h.y - h.h});
            if (h.x > r.x) out.push_back({r.x, y0, h.x - r.x, y1 - y0});
            if (r.x + r.w > h.x + h.w) out.push_back({h.x + h.w, y0, r.x + r.w - h.x - h.w, y1 - y0});
        }
    }
}

// FNV-1a over the bytes of the drawing calls.
constexpr uint64_t kDigestSeed = 1469598103934665603ull;
uint64_t Mix(uint64_t h, const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}
// Names the content of a texture rather than its address. The newline between the strings keeps
// the pair ab, c apart from a, bc.
uint64_t TextId(std::string_view a, std::string_view b, int64_t n1, int64_t n2, int64_t n3) {
    uint64_t h = Mix(kDigestSeed, a.data(), a.size());
    h = Mix(h, "\n", 1);
    h = Mix(h, b.data(), b.size());
    const int64_t n[3] = {n1, n2, n3};
    return Mix(h, n, sizeof n);
}
}  // namespace

// Returns whether anything was drawn: false means the output already shows this frame. Only
// changed areas are redrawn, so the output has to keep its pixels from one call to the next. A
// changed viewport sets valid_ to false, which forces a full redraw because every pixel position
// may have moved.
bool SceneRenderer::Draw(Engine& engine, const RenderViewport& viewport) {
    const bool sameViewport =
        viewport.screenWidth == viewport_.screenWidth && viewport.screenHeight == viewport_.screenHeight &&
        viewport.outputWidth == viewport_.outputWidth && viewport.outputHeight == viewport_.outputHeight &&
        viewport.scale == viewport_.scale && viewport.offsetX == viewport_.offsetX &&
        viewport.offsetY == viewport_.offsetY;
    if (!sameViewport) valid_ = false;
    viewport_ = viewport;
    stats_ = {};
    areaOut_ = {viewport.offsetX, viewport.offsetY, float(viewport.screenWidth) * viewport.scale,
                float(viewport.screenHeight) * viewport.scale};

    CollectWorld(engine);
    UIDrawList::Collect(engine, items_);

    // What every piece would draw, and where.
    pass_ = Pass::Measure;
    // The measuring pass fills records_ and calls_ from empty, in drawing order; that order is
    // what later ties a piece to its counterpart of the last frame.
    records_.clear();
    calls_.clear();
    // An impossible rectangle stands for an unknown clip, so the next ApplyClip cannot mistake the
    // wanted clip for the applied one.
    appliedClip_ = {-1, -1, -1, -1};
    DrawContent(nullptr);
    // The drawing pass runs the same routines and would count everything again, so the counts of
    // the measuring pass are put back afterwards.
    const Stats counted = stats_;
    pass_ = Pass::Draw;
    // NoteChanges comes first because UpdateUnder sorts pieces by their change history, and
    // FindDamage comes last because it needs to know whether the texture holds any pieces.
    // FindDamage may also clear valid_, which the Redraw below reads.
    NoteChanges();
    const size_t kept = UpdateUnder();
    FindDamage(kept > 0);
    const Layer layer = kept > 0 ? Layer::OverKept : Layer::All;

    // Everything in a changed area is drawn again as a whole frame would draw it, clipped to the area: the
    // kept pieces from their texture.
    const int redrawn = int(Redraw(!valid_, damage_, layer, kept > 0));
    stats_ = counted;
    stats_.redrawn = redrawn;
    stats_.under = int(kept);
    valid_ = true;
    records_.swap(lastRecords_);
    calls_.swap(lastCalls_);
    kept_.swap(lastKept_);
    zones_.swap(lastZones_);
    items_.clear();  // its pointers are only good for this frame
    world_.clear();

    SDL_RenderSetClipRect(renderer_, nullptr);
    appliedClip_ = {-1, -1, -1, -1};
    texts_->EndFrame();
    looks_->EndFrame();
    ++frame_;
    DropPreScaled(false);
    return redrawn > 0;
}

// Walks the pieces from back to front: the camera's background, world items, UI items, then
// labels. The measuring pass gives each a record. A drawing pass finds that record by index and
// decides by layer: All draws a piece if it meets the area; Kept draws the still pieces, minus the
// zones of changing pieces below them; OverKept draws the changing pieces and, above them, just
// those parts of still pieces that Kept left out. The texture plus OverKept thus gives the same
// stacking as All.
void SceneRenderer::DrawContent(const PixelRect* area, Layer layer) {
    size_t k = 0;
    const Rect areaOut = areaOut_;
    const PixelRect whole{0, 0, viewport_.outputWidth, viewport_.outputHeight};
    excluded_.clear();  // the zones of the changing pieces so far
    // A kept piece in parts of its area, each its own clip.
    auto inParts = [&](auto&& draw) {
        // EnterArea narrows areaOut_, so whatever clip the piece sets for itself stays within the
        // part. The full area is restored afterwards for the pieces that follow.
        for (const PixelRect& p : parts_) {
            EnterArea(areaOut, p);
            draw();
        }
        areaOut_ = areaOut;
        SetClip(false, {});
        ApplyClip();
    };
    // In the draw pass the records are the measured ones, in the same order.
    auto piece = [&](auto&& draw) {
        // Counted even when nothing is drawn: a piece that took no index would shift every later
        // one onto a wrong record.
        const size_t i = k++;
        if (pass_ == Pass::Measure) {
            BeginRecord();
            draw();
            EndRecord();
            return;
        }
        const PixelRect& bounds = records_[i].bounds;
        const bool meets = !area || Meet(bounds, *area);
        if (layer == Layer::All) {
            if (meets) draw();
            return;
        }
        if (!kept_[i]) {
            if (layer == Layer::OverKept && meets) draw();
            // Added after the piece itself, so a zone affects only the pieces above it.
            if (!Empty(zones_[i])) excluded_.push_back(zones_[i]);
            return;
        }
        if (!meets) return;
        if (excluded_.empty()) {
            if (layer == Layer::Kept) draw();  // no zone below it: wholly in the texture
            return;
        }
        const PixelRect cut = Common(area ? *area : whole, bounds);
        parts_.clear();
        if (layer == Layer::Kept) {
            Subtract(cut, excluded_, parts_);
        } else {
            // Inside the zones: the parts of each zone that no zone before it took.
            for (const PixelRect& z : excluded_) {
                // Taking away the parts found so far matters for translucent pieces: pixels in two
                // overlapping zones would otherwise be blended twice.
                scratch_.clear();
                Subtract(Common(cut, z), parts_, scratch_);
                parts_.insert(parts_.end(), scratch_.begin(), scratch_.end());
            }
        }
        if (!parts_.empty()) inParts(draw);
    };
    SetClip(false, {});
    ApplyClip();
    if (camera_) {
        const Color bg = camera_->backgroundColor;
        piece([&] {
            const SDL_FRect r{areaOut_.x, areaOut_.y, areaOut_.width, areaOut_.height};
            FillRect(r, U8(bg.r), U8(bg.g), U8(bg.b), 255, false);
        });
        for (const Renderer* r : world_) piece([&] { DrawWorldItem(*r); });
    }
    for (const UIDrawItem& item : items_) piece([&] { DrawUIItem(item); });
    SetClip(false, {});
    ApplyClip();
    for (const GUILabel& label : GUI::Labels()) piece([&] { DrawLabel(label); });
}

// record_ points into records_, so it is good only until the next push; EndRecord clears it before
// that.
void SceneRenderer::BeginRecord() {
    records_.push_back({kDigestSeed, {}, true, uint32_t(calls_.size()), 0});
    record_ = &records_.back();
}

void SceneRenderer::EndRecord() {
    record_->calls = uint32_t(calls_.size()) - record_->firstCall;
    record_ = nullptr;
}

void SceneRenderer::BeginCall() {
    // Nothing is recorded outside a record, which is how a bake in the middle of measuring stays
    // out of the piece's digest.
    if (record_) calls_.push_back({kDigestSeed, {}});
}

// Feeds the same bytes to the piece's digest and to that of its latest call, so BeginCall must
// come first. The piece's digest tells whether anything changed, the call digests tell which part.
void SceneRenderer::Note(const void* data, size_t bytes) {
    if (!record_) return;
    record_->digest = Mix(record_->digest, data, bytes);
    calls_.back().digest = Mix(calls_.back().digest, data, bytes);
}

// The output pixels a call may touch (whole pixels around it, within the clip).
void SceneRenderer::NoteArea(float x0, float y0, float x1, float y1, bool exact) {
    if (!record_) return;
    // The clip goes into the digest: a call with the same geometry under another clip shows other
    // pixels.
    const int clip[4] = {int(appliedClip_.x), int(appliedClip_.y), int(appliedClip_.width),
                         int(appliedClip_.height)};
    Note(clip, sizeof clip);
    // One spare pixel on each side covers rounding in the renderer: 10.2 to 20.7 becomes 9 to 22,
    // a width of 13.
    PixelRect r{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, 0, 0};
    r.w = int(std::ceil(x1)) + 1 - r.x;
    r.h = int(std::ceil(y1)) + 1 - r.y;
    const PixelRect c{clip[0], clip[1], clip[2], clip[3]};
    const int ix0 = std::max(r.x, c.x), iy0 = std::max(r.y, c.y);
    const int ix1 = std::min(r.x + r.w, c.x + c.w), iy1 = std::min(r.y + r.h, c.y + c.h);
    if (ix1 <= ix0 || iy1 <= iy0) return;
    calls_.back().bounds = {ix0, iy0, ix1 - ix0, iy1 - iy0};
    record_->bounds = Union(record_->bounds, calls_.back().bounds);
    if (!exact) record_->exact = false;
}

// Keeps the frames of each piece's last two changes. Pieces are matched by index, so one inserted
// in the middle makes those behind it count as changed, unless they look the same as the piece
// that had their place. A piece's first change, its appearance, leaves prevChange_ at 0 and so
// does not yet mark it as changing.
void SceneRenderer::NoteChanges() {
    const uint64_t now = frame_ + 1;  // 0: never
    lastChange_.resize(records_.size(), 0);
    prevChange_.resize(records_.size(), 0);
    for (size_t i = 0; i < records_.size(); ++i) {
        const bool same = i < lastRecords_.size() && records_[i].digest == lastRecords_[i].digest &&
                          records_[i].bounds == lastRecords_[i].bounds;
        if (same) continue;
        prevChange_[i] = lastChange_[i];
        lastChange_[i] = now;
    }
}

// Appends where a piece's pixels may differ between two frames; null for now or was means that it
// is gone or new. Old and new bounds both count, since a moved piece uncovers one place and covers
// another. With a different number of calls they cannot be paired, and the whole piece counts.
void SceneRenderer::PieceDifferences(const DrawRecord* now, const DrawRecord* was,
                                     std::vector<PixelRect>& out) const {
    if (now && was && now->digest == was->digest && now->bounds == was->bounds) return;
    if (now && was && now->calls == was->calls) {
        // The same calls but some: only those that differ (a figure's body bobs, its shadow and label
        // stay).
        for (uint32_t c = 0; c < now->calls; ++c) {
            const CallRecord& a = calls_[now->firstCall + c];
            const CallRecord& b = lastCalls_[was->firstCall + c];
            if (a == b) continue;
            if (!Empty(b.bounds)) out.push_back(b.bounds);
            if (!Empty(a.bounds)) out.push_back(a.bounds);
        }
        return;
    }
    if (was && !Empty(was->bounds)) out.push_back(was->bounds);
    if (now && !Empty(now->bounds)) out.push_back(now->bounds);
}

// Merges areas where one area around both costs no more than the two (overlapping areas are each drawn
// whole, so they may stay apart), and grows an area over every scaled picture among the pieces that
// `layer` draws that it cuts (as drawn again), until neither changes anything. True when the areas cover
// much of the output: one redraw of all of it costs less than many pieces.
bool SceneRenderer::Tidy(std::vector<PixelRect>& areas, Layer layer) const {
    for (bool changed = true; changed;) {
        changed = false;
        // The areas {0, 0, 10, 10} and {5, 0, 10, 10} have a union of 150 pixels against 200 drawn
        // apart, so they merge; {0, 0, 10, 10} and {5, 5, 10, 10} would take 225 and stay apart.
        for (size_t i = 0; i < areas.size() && !changed; ++i)
            for (size_t j = i + 1; j < areas.size(); ++j)
                if (Meet(areas[i], areas[j]) &&
                    Area(Union(areas[i], areas[j])) <= Area(areas[i]) + Area(areas[j])) {
                    areas[i] = Union(areas[i], areas[j]);
                    areas.erase(areas.begin() + long(j));
                    changed = true;
                    break;
                }
        if (changed) continue;
        for (PixelRect& d : areas)
            for (size_t k = 0; k < records_.size(); ++k) {
                // Only the pieces the layer draws (a kept scaled picture meets no zone, so the output
                // never draws it in parts).
                if (layer == Layer::Kept ? !kept_[k] : layer == Layer::OverKept && kept_[k]) continue;
                const DrawRecord& r = records_[k];
                // A scaled picture cut by a clip may come out with slightly different pixels than
                // drawn whole, so the area takes in all of it. A grown area can now be worth
                // merging, hence another round.
                if (!r.exact && Meet(r.bounds, d) && !Holds(d, r.bounds)) {
                    d = Union(d, r.bounds);
                    changed = true;
                }
            }
    }
    // Overlaps count double. At 720 x 1280 the answer turns true above 552960 pixels, six tenths
    // of the output.
    int64_t area = 0;
    for (const PixelRect& d : areas) area += Area(d);
    return area * 10 > int64_t(viewport_.outputWidth) * viewport_.outputHeight * 6;
}

void SceneRenderer::FindDamage(bool kept) {
    damage_.clear();
    if (!valid_) {
        damage_.push_back({0, 0, viewport_.outputWidth, viewport_.outputHeight});
        return;
    }
    for (size_t i = 0; i < std::max(records_.size(), lastRecords_.size()); ++i)
        PieceDifferences(i < records_.size() ? &records_[i] : nullptr,
                         i < lastRecords_.size() ? &lastRecords_[i] : nullptr, damage_);
    // The pieces in the texture below come whole from it, however an area cuts them.
    if (Tidy(damage_, kept ? Layer::OverKept : Layer::All)) valid_ = false;
}

// Pieces that changed twice within kHotFrames keep changing; the rest are kept in the texture (those that
// change seldom too: their areas are drawn again in it as in the output).
size_t SceneRenderer::UpdateUnder() {
    const size_t n = records_.size();
    kept_.assign(n, 0);
    zones_.assign(n, {});
    // Without target textures nothing can be kept, and Draw falls back to Layer::All in the
    // changed areas.
    if (!targets_) return 0;
    size_t kept = 0;
    excluded_.clear();
    for (size_t i = 0; i < n; ++i) {
        const DrawRecord& r = records_[i];
        // The change before the last must be recent: a single jump after a long rest does not
        // count, and a piece that stops moving is kept again once kHotFrames have passed since
        // then.
        bool changing = prevChange_[i] != 0 && frame_ + 1 - prevChange_[i] < kHotFrames;
        // A scaled picture that a zone would cut is drawn whole over the texture instead.
        if (!changing && !r.exact && MeetsAny(r.bounds, excluded_)) changing = true;
        if (!changing) {
            kept_[i] = 1;
            ++kept;
            continue;
        }
        PixelRect zone = r.bounds;
        if (i < lastZones_.size() && !Empty(lastZones_[i])) {
            // A zone keeps what a bobbing figure or a pointing hand covers, so the texture settles; one
            // that would grow past four times the piece starts again from it (something flying across).
            const PixelRect grown = Union(lastZones_[i], zone);
            // A 10 x 10 piece that moved 20 pixels sideways grows its zone to 30 x 10 = 300,
            // within 4 * 100; moved by 40 it would need 500 and starts afresh. A piece that draws
            // nothing this frame holds on to its old zone.
            if (Empty(zone) || Area(grown) <= 4 * Area(zone)) zone = grown;
        }
        zones_[i] = zone;
        if (!Empty(zone)) excluded_.push_back(zone);
    }
    if (kept == 0) {
        underValid_ = false;
        return 0;
    }
    const int w = viewport_.outputWidth, h = viewport_.outputHeight;
    // A texture of another size is replaced, and with underValid_ cleared it is drawn in full
    // below.
    if (!under_ || underW_ != w || underH_ != h) {
        if (under_) SDL_DestroyTexture(under_);
        under_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        underW_ = w;
        underH_ = h;
        underValid_ = false;
        if (!under_) return 0;
    }
    underDamage_.clear();
    if (underValid_) {
        for (size_t i = 0; i < std::max(n, lastRecords_.size()); ++i) {
            // Where a zone came or went, what the texture holds there changes: a zone that grows by a
            // strip changes only the strip.
            const PixelRect was = i < lastZones_.size() ? lastZones_[i] : PixelRect{};
            const PixelRect now = i < n ? zones_[i] : PixelRect{};
            if (!(was == now)) {
                Subtract(was, {now}, underDamage_);
                Subtract(now, {was}, underDamage_);
            }
            // A piece that moves into or out of the texture is compared with nothing, so all of
            // its bounds are drawn again there.
            const bool wasKept = i < lastKept_.size() && lastKept_[i], nowKept = i < n && kept_[i];
            if (wasKept || nowKept)
                PieceDifferences(nowKept ? &records_[i] : nullptr, wasKept ? &lastRecords_[i] : nullptr,
                                 underDamage_);
        }
        if (Tidy(underDamage_, Layer::Kept)) underValid_ = false;
    }
    if (underValid_ && underDamage_.empty()) return kept;
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, under_) != 0) {
        underValid_ = false;
        return 0;
    }
    // The texture is brought up to date before Draw copies from it; the last argument is false as
    // it cannot be copied into itself.
    Redraw(!underValid_, underDamage_, Layer::Kept, false);
    SDL_SetRenderTarget(renderer_, output);
    SDL_RenderSetClipRect(renderer_, nullptr);
    appliedClip_ = {-1, -1, -1, -1};
    underValid_ = true;
    return kept;
}

// Draws the given areas, or all of the output, and returns how many pixels that was; overlapping
// areas count twice. Each area starts from opaque black or from the kept texture and is then drawn
// anew, so translucent pieces blend over a fresh ground rather than over their own last frame.
int64_t SceneRenderer::Redraw(bool whole, const std::vector<PixelRect>& areas, Layer layer, bool fromKept) {
    const Rect fullArea = areaOut_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    appliedClip_ = {-1, -1, -1, -1};
    int64_t drawn = 0;
    auto redraw = [&](const PixelRect& d, const PixelRect* area) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        if (!area) SDL_RenderClear(renderer_);  // bars outside the viewport included
        // The clip is set before the ground is laid, which keeps the fill or copy within the area
        // and off the bars.
        EnterArea(fullArea, d);
        if (fromKept) {
            CopyUnder(d);
        } else if (area) {
            const SDL_Rect all{d.x, d.y, d.w, d.h};
            SDL_RenderFillRect(renderer_, &all);
        }
        DrawContent(area, layer);
        drawn += Area(d);
    };
    if (whole)
        redraw({0, 0, viewport_.outputWidth, viewport_.outputHeight}, nullptr);
    else
        for (const PixelRect& d : areas) redraw(d, &d);
    areaOut_ = fullArea;
    return drawn;
}

void SceneRenderer::EnterArea(const Rect& within, const PixelRect& d) {
    areaOut_ = Intersect(within, {float(d.x), float(d.y), float(d.w), float(d.h)});
    SetClip(false, {});
    ApplyClip();
}

void SceneRenderer::CopyUnder(const PixelRect& d) {
    SDL_SetTextureBlendMode(under_, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(under_, 255, 255, 255);
    SDL_SetTextureAlphaMod(under_, 255);
    const SDL_Rect r{d.x, d.y, d.w, d.h};
    SDL_RenderCopy(renderer_, under_, &r, &r);
}

// ------------------------------------------------------------------------------------------ drawing calls

namespace {
constexpr float kSmallFill = 256 * 256;  // output pixels
}  // namespace

void SceneRenderer::FillRect(const SDL_FRect& dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool blend) {
    // The measuring pass only notes what would be drawn. The leading byte (1 here, 2 for copies, 3
    // for triangles) keeps the kinds of call apart in the digest.
    if (pass_ == Pass::Measure) {
        BeginCall();
        const uint8_t c[5] = {1, r, g, b, uint8_t(a | (blend ? 0 : 0))};
        Note(c, sizeof c);
        Note(&dst, sizeof dst);
        Note(&blend, sizeof blend);
        NoteArea(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, true);
        return;
    }
    // The software renderer fills opaque rectangles with stores that pass the cache, which costs several
    // times a blend of full alpha (the same pixels) when the next pieces read them right after: small
    // fills (as in a redrawn area) blend, large ones stream.
    const float w =
        std::min(dst.x + dst.w, appliedClip_.x + appliedClip_.width) - std::max(dst.x, appliedClip_.x);
    const float h =
        std::min(dst.y + dst.h, appliedClip_.y + appliedClip_.height) - std::max(dst.y, appliedClip_.y);
    // Measured within the clip, so a screen-sized fill in a small redrawn area counts as small.
    // The limit is 65536 pixels: 256 x 255 is small, 256 x 256 is not.
    const bool small = w * h < kSmallFill;
    const bool blended = blend || (software_ && a == 255 && small);
    SDL_SetRenderDrawBlendMode(renderer_, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderFillRectF(renderer_, &dst);
}

namespace {
// What a pre-scaled copy shows: the texture, the part of it and the drawn size.
uint64_t ScaledKey(SDL_Texture* tex, uint64_t id, const SDL_Rect& src, int w, int h) {
    // The drawn size is mixed in like the rest, so the same call with 0 x 0 names the picture at
    // whatever size, which PreScaled uses for its families.
    uint64_t k = id * 0x9E3779B97F4A7C15ull ^ uint64_t(reinterpret_cast<uintptr_t>(tex));
    for (int v : {src.x, src.y, src.w, src.h, w, h}) k = (k ^ uint64_t(uint32_t(v))) * 0x100000001B3ull;
    return k;
}
// Bigger scaled pictures are drawn straight (and cut inexactly by a clip).
constexpr int64_t kMaxPreScaledPixels = 2048 * 2048;
}  // namespace

// Creates a w x h texture cleared to transparent and leaves it as the render target. The caller
// has to make previous the target again; after null there is nothing to restore.
SDL_Texture* SceneRenderer::BeginTarget(int w, int h, SDL_Texture*& previous) {
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return nullptr;
    previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target) != 0) {
        SDL_DestroyTexture(target);
        return nullptr;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    return target;
}

// Gives a copy of the picture scaled to w x h, or null when it should be drawn straight. Only the
// software renderer uses this. New sizes of one picture in quick succession form a streak; once it
// is kZoomStreak long, they are taken for steps of a zoom and get no copy, since each would serve
// a single frame.
SDL_Texture* SceneRenderer::PreScaled(SDL_Texture* tex, uint64_t id, const SDL_Rect& src, int w, int h) {
    const int64_t pixels = int64_t(w) * h;
    if (!software_ || !targets_ || w <= 0 || h <= 0 || pixels > kMaxPreScaledPixels) return nullptr;
    const auto [it, fresh] = scaled_.try_emplace(ScaledKey(tex, id, src, w, h));
    Scaled& entry = it->second;
    // The measuring pass decides, the drawing passes of the frame follow it.
    if (pass_ == Pass::Measure) {
        const uint64_t now = frame_ + 1;  // 0: never
        bool zoom = false;
        if (fresh) {
            entry.firstFrame = now;
            ScaledFamily& family = scaledFamilies_[ScaledKey(tex, id, src, 0, 0)];
            if (family.lastNew != now) {
                family.streak =
                    family.lastNew != 0 && now - family.lastNew <= kZoomGap ? family.streak + 1 : 1;
                family.lastNew = now;
            }
            zoom = family.streak >= kZoomStreak;
        } else {
            zoom = entry.firstFrame == now;  // a size first wanted this frame, amid a zoom
        }
        entry.lastFrame = now;
        // A size wanted again in a later frame is kept, zoom or not: the zoom has stopped there.
        if (entry.pixels == 0 && !zoom && scaledPixels_ + pixels <= kPreScaledBudget) {
            entry.pixels = pixels;
            scaledPixels_ += pixels;
        }
        // While measuring, the caller tests only for null, so the source texture stands in for a
        // copy not made yet.
        return entry.pixels > 0 ? (entry.texture ? entry.texture : tex) : nullptr;
    }
    if (entry.pixels == 0) return nullptr;
    if (entry.texture) return entry.texture;
    SDL_Texture* previous = nullptr;
    SDL_Texture* target = BeginTarget(w, h, previous);
    if (!target) return nullptr;
    // Copied with neutral tint and no blending, so the copy holds the plain pixels with their
    // alpha; tint and blending come when it is drawn.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, tex, &src, nullptr);
    SDL_SetRenderTarget(renderer_, previous);
    // Setting the target reset the clip.
    appliedClip_ = {-1, -1, -1, -1};
    ApplyClip();
    entry.texture = target;
    ++preScaledCount_;
    return target;
}

void SceneRenderer::DropPreScaled(bool all) {
    // An entry last measured at frame 10 goes when frame_ reaches 131 (10 + 120 < 131). Its
    // reserved pixels return to the budget whether or not a texture was made. The destructor
    // passes all to drop everything.
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        // Kept while a frame still measures it, so a picture that stays put is scaled once.
        if (all || it->second.lastFrame + 120 < frame_) {
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
                --preScaledCount_;
            }
            scaledPixels_ -= it->second.pixels;
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(scaledFamilies_, [&](const auto& f) { return all || f.second.lastNew + 120 < frame_; });
    stats_.preScaled = preScaledCount_;
}

void SceneRenderer::CopyTexture(SDL_Texture* tex, uint64_t id, const SDL_Rect& src, const SDL_FRect& dstIn,
                                uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool blend, int flip) {
    SDL_FRect dst = dstIn;
    SDL_Rect part = src;
    bool preScaled = false;
    const bool scaled = std::fabs(dst.w - float(src.w)) > 1e-3f || std::fabs(dst.h - float(src.h)) > 1e-3f;
    if (scaled) {
        // At whole pixels of the drawn size, from a copy scaled once.
        const SDL_FRect whole{std::round(dst.x), std::round(dst.y),
                              std::round(dst.x + dst.w) - std::round(dst.x),
                              std::round(dst.y + dst.h) - std::round(dst.y)};
        // whole rounds both edges rather than the width, so neighbours that touched still touch: x
        // 10.4 and width 20.3 give 10 to 31, and a picture starting at 30.7 begins at 31.
        if (SDL_Texture* pre = PreScaled(tex, id, src, int(whole.w), int(whole.h))) {
            dst = whole;
            preScaled = true;
            // While measuring, tex stays the source: the copy may not exist yet, and noting its
            // address would make the call look changed once it did.
            if (pass_ == Pass::Draw) {
                tex = pre;
                part = {0, 0, int(whole.w), int(whole.h)};
            }
        }
    }
    if (pass_ == Pass::Measure) {
        BeginCall();
        // Whether it comes from a scaled copy is part of what it draws (a zoom that stops is copied).
        const uint8_t c[6] = {2, r, g, b, a, uint8_t((blend ? 1 : 0) | flip << 1 | (preScaled ? 8 : 0))};
        Note(c, sizeof c);
        // Content id and address are both noted: a freed texture's address can be given to another
        // one, which the id then tells apart.
        Note(&id, sizeof id);
        Note(&tex, sizeof tex);
        Note(&src, sizeof src);
        Note(&dst, sizeof dst);
        // Exact means that a clip cuts the copy without changing the pixels inside it, which holds
        // for unscaled and pre-scaled copies.
        NoteArea(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, preScaled || !scaled);
        return;
    }
    SDL_SetTextureColorMod(tex, r, g, b);
    SDL_SetTextureAlphaMod(tex, a);
    SDL_SetTextureBlendMode(tex, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (flip)
        SDL_RenderCopyExF(renderer_, tex, &part, &dst, 0, nullptr, SDL_RendererFlip(flip));
    else
        SDL_RenderCopyF(renderer_, tex, &part, &dst);
}

void SceneRenderer::Geometry(SDL_Texture* tex, uint64_t id, const std::vector<SDL_Vertex>& verts,
                             const int* indices, int indexCount) {
    if (pass_ == Pass::Measure) {
        BeginCall();
        const uint8_t kind = 3;
        Note(&kind, 1);
        Note(&id, sizeof id);
        Note(&tex, sizeof tex);
        Note(verts.data(), verts.size() * sizeof(SDL_Vertex));
        if (indices) Note(indices, size_t(indexCount) * sizeof(int));
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const SDL_Vertex& v : verts) {
            x0 = std::min(x0, v.position.x);
            y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x);
            y1 = std::max(y1, v.position.y);
        }
        // The software renderer turns textured rectangles of two triangles into scaled copies.
        if (!verts.empty()) NoteArea(x0, y0, x1, y1, tex == nullptr);
        return;
    }
    SDL_RenderGeometry(renderer_, tex, verts.data(), int(verts.size()), indices, indices ? indexCount : 0);
}

// ------------------------------------------------------------------------------------------ overlay

void SceneRenderer::DrawLabel(const GUILabel& label) {
    if (label.text.empty() || label.fontSize <= 0) return;
    const float w = float(viewport_.screenWidth), h = float(viewport_.screenHeight);
    // Screen pixels, y up, as the UI's local space: the label's box from its top left to the screen's
    // right edge, two lines high.
    const float boxHeight = float(label.fontSize) * 2;
    // topLeft counts down from the top of the screen. On a screen 1280 high, a label at y 100 with
    // font size 20 gets a box 40 high whose bottom is at 1280 - 100 - 40 = 1140. The width is at
    // least 1 even for a label beyond the right edge.
    const Rect box{label.topLeft.x, h - label.topLeft.y - boxHeight, std::max(w - label.topLeft.x, 1.f),
                   boxHeight};
    TextLayoutRequest req;
    req.runs = {TextRun{label.text, label.fontSize}};
    req.pixelsPerUnit = viewport_.scale;
    req.width = box.width * viewport_.scale;
    req.height = box.height * viewport_.scale;
    req.wrap = false;
    req.truncate = false;
    ++stats_.texts;
    DrawTextBlock(req, box, Affine::Identity(), label.color, false);
}

// ------------------------------------------------------------------------------------------ world

void SceneRenderer::CollectWorld(Engine& engine) {
    world_.clear();
    camera_ = Camera::main();
    if (!camera_ || &camera_->engine() != &engine) {
        camera_ = nullptr;
        return;
    }
    // Registered renderers only: no search of the scene by type. Hidden subtrees and UI trees are skipped.
    Renderer::Registered(engine, world_);
    std::erase_if(world_, [](const Renderer* r) {
        for (const GameObject* g = r->gameObject(); g; g = g->parent())
            if (g->hidden() || g->transform().canvas()) return true;
        return !r->gameObject()->activeInHierarchy();
    });
    // Layer first, then order within it, then enableSerial to settle ties. A steady order matters
    // beyond looks: pieces are compared with the last frame by index.
    std::stable_sort(world_.begin(), world_.end(), [](const Renderer* a, const Renderer* b) {
        const int la = a->sortingLayerValue(), lb = b->sortingLayerValue();
        if (la != lb) return la < lb;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSerial() < b->enableSerial();
    });
    view_ = camera_->worldToScreenMatrix();
}

void SceneRenderer::DrawWorldItem(const Renderer& r) {
    const Affine toScreen = view_ * r.gameObject()->transform().Frame().world;
    switch (r.kind()) {
        case Renderer::Kind::Sprite:
            DrawSprite(static_cast<const SpriteRenderer&>(r), toScreen);
            break;
        case Renderer::Kind::Skeleton: {
            const auto& figure = static_cast<const SkeletonAnimation&>(r);
            if (!figure.skeletonDataAsset) break;
            const Vector2 size = figure.drawSize;
            ++stats_.figures;
            DrawFigure(figure.skeleton(), *figure.skeletonDataAsset, Color::white(),
                       Rect{-size.x * 0.5f, 0, size.x, size.y}, toScreen, Tint{});
            break;
        }
        case Renderer::Kind::Other:
            break;
    }
}

void SceneRenderer::DrawSprite(const SpriteRenderer& sr, const Affine& toScreen) {
    const auto info = SpriteCatalog::Find(sr.sprite);
    if (!info || info->pixelsPerUnit <= 0 || info->size.x <= 0 || info->size.y <= 0) return;
    const float w = info->size.x / info->pixelsPerUnit, h = info->size.y / info->pixelsPerUnit;
    // The pivot is a fraction of the size and lands on the object's origin: 100 x 200 pixels at
    // 100 per unit with pivot (0.5, 0) give {-0.5, 0, 1, 2}.
    const Rect r{-info->pivot.x * w, -info->pivot.y * h, w, h};
    Vector4 uv = info->outerUV;
    // Flipping swaps texture coordinates, so the rectangle stays put and DrawMesh finds the
    // mirroring from their order.
    if (sr.flipX) std::swap(uv.x, uv.z);
    if (sr.flipY) std::swap(uv.y, uv.w);
    mesh_.Clear();
    const int a = mesh_.AddVert({r.x, r.y, 0}, sr.color, {uv.x, uv.y});
    const int b = mesh_.AddVert({r.x, r.y + r.height, 0}, sr.color, {uv.x, uv.w});
    const int d = mesh_.AddVert({r.x + r.width, r.y + r.height, 0}, sr.color, {uv.z, uv.w});
    const int e = mesh_.AddVert({r.x + r.width, r.y, 0}, sr.color, {uv.z, uv.y});
    // These corners and indices form the order 0, 1, 2, 2, 3, 0 that DrawMesh recognises as a
    // quad; another order would miss the single copy.
    mesh_.AddTriangle(a, b, d);
    mesh_.AddTriangle(d, e, a);
    Tint tint;
    tint.grey = sr.material && sr.material->shader == kGreyShader;
    const SpriteLook look = Look(sr.sprite, tint.grey);
    ++stats_.sprites;
    if (!look.placeholder) {
        DrawMesh(mesh_, toScreen, look, tint);
        return;
    }
    DrawStandIn(mesh_, r, toScreen, sr.sprite, sr.color, tint);
}

// ------------------------------------------------------------------------------------------ UI

SceneRenderer::Tint SceneRenderer::TintOf(const UIDrawItem& item) {
    const Graphic* g = item.graphic;
    Tint tint;
    // Starts white with the combined alpha and leaves the graphic's own colour out; DrawText, for
    // one, multiplies that in itself.
    tint.color = {1, 1, 1, item.alpha * g->rendererAlpha};
    if (item.transition) tint.color = Mul(tint.color, item.transition->transitionColor());
    tint.grey = (g->material && g->material->shader == kGreyShader) || DisabledGrey(item);
    return tint;
}

void SceneRenderer::DrawUIItem(const UIDrawItem& item) {
    const Graphic* g = item.graphic;
    // Returning early still leaves the piece with an empty record, so its index and those behind
    // it hold.
    if (item.alpha * g->rendererAlpha <= 0) return;
    if (textMode_ == TextMode::Hidden && g->kind() == GraphicKind::Text) return;
    const Tint tint = TintOf(item);
    SetClip(item.clipped, item.clip);
    if (clipOut_.width <= 0 || clipOut_.height <= 0) return;
    ApplyClip();
    switch (g->kind()) {
        case GraphicKind::Image:
            DrawImage(item, static_cast<const Image&>(*g), tint);
            break;
        case GraphicKind::Text:
            DrawText(item, static_cast<const Text&>(*g), tint);
            break;
        case GraphicKind::Plain:
            g->BuildMesh(mesh_);
            DrawMesh(mesh_, item.toScreen, SpriteLook{}, tint);
            break;
        case GraphicKind::Skeleton:
            DrawSkeleton(item, static_cast<const SkeletonGraphic&>(*g), tint);
            break;
    }
}

namespace {
// Colours of the three fighter kinds' figures: sword red, thunder blue, flying green.
Color KindColor(const std::string& kind) {
    if (kind == "jian") return {0.86f, 0.27f, 0.22f, 1};
    if (kind == "lei") return {0.26f, 0.45f, 0.9f, 1};
    if (kind == "fei") return {0.24f, 0.7f, 0.42f, 1};
    return {0.6f, 0.6f, 0.6f, 1};
}
const char* KindLabel(const std::string& kind) {
    if (kind == "jian") return "剑";
    if (kind == "lei") return "雷";
    if (kind == "fei") return "飞";
    return "?";
}
// The two triangles share the diagonal from a to d, the shape FlatRects looks for, so each of
// these quads becomes a rectangle fill of its own when upright.
void AddQuad(UIMesh& m, float x0, float y0, float x1, float y1, Color c) {
    const int a = m.AddVert({x0, y0, 0}, c, {0, 0}), b = m.AddVert({x0, y1, 0}, c, {0, 1}),
              d = m.AddVert({x1, y1, 0}, c, {1, 1}), e = m.AddVert({x1, y0, 0}, c, {1, 0});
    m.AddTriangle(a, b, d);
    m.AddTriangle(a, d, e);
}
}  // namespace

// A skeleton figure as the stand-in runtime has no art: a body in the kind's colour, a head, a weapon that
// swings on "Attack", a bob on "Stand"/"Run", lying down on "Die", and the kind as a label.
void SceneRenderer::DrawSkeleton(const UIDrawItem& item, const SkeletonGraphic& figure, const Tint& tint) {
    if (!figure.skeletonDataAsset) return;
    DrawFigure(figure.skeleton(), *figure.skeletonDataAsset, figure.color, item.rect, item.toScreen, tint);
}

void SceneRenderer::DrawFigure(const Skeleton* sk, const SkeletonData& data, const Color& color,
                               const Rect& r, const Affine& toScreen, const Tint& tint) {
    if (!sk) return;
    std::string anim = "Stand";
    float t = 0;
    if (!sk->pose().empty()) {
        anim = sk->pose().back().animation;
        t = sk->pose().back().normalizedTime;
    }
    const float w = r.width, h = r.height;
    const float cx = r.x + w * 0.5f;
    const float dir = sk->scaleX < 0 ? -1.f : 1.f;
    float bob = 0;
    // With h = 100, standing at t = 0.25 lifts the figure by 2; running lifts it by up to 5, and
    // the absolute value keeps it from sinking below its base.
    if (anim == "Stand") bob = std::sin(t * 2 * Mathf::PI) * h * 0.02f;
    if (anim == "Run") bob = std::abs(std::sin(t * 2 * Mathf::PI)) * h * 0.05f;
    const bool dead = anim == "Die";
    Color body = KindColor(data.kind());
    body = Mul(body, Mul(color, sk->color));
    if (dead) body.a *= 1 - 0.6f * t;
    const Color head{std::min(1.f, body.r * 0.5f + 0.5f), std::min(1.f, body.g * 0.5f + 0.5f),
                     std::min(1.f, body.b * 0.5f + 0.5f), body.a};
    const Color dark{0, 0, 0, 0.25f * body.a};
    const Color steel{0.92f, 0.9f, 0.8f, body.a};

    mesh_.Clear();
    const float base = r.y + h * 0.08f;
    AddQuad(mesh_, cx - w * 0.28f, base - h * 0.03f, cx + w * 0.28f, base + h * 0.03f, dark);  // shadow
    if (dead) {
        AddQuad(mesh_, cx - w * 0.35f, base, cx + w * 0.25f, base + h * 0.18f, body);
        AddQuad(mesh_, cx + w * 0.25f, base, cx + w * 0.42f, base + h * 0.18f, head);
    } else {
        const float y0 = base + bob;
        AddQuad(mesh_, cx - w * 0.16f, y0, cx + w * 0.16f, y0 + h * 0.48f, body);             // body
        AddQuad(mesh_, cx - w * 0.13f, y0 + h * 0.5f, cx + w * 0.13f, y0 + h * 0.74f, head);  // head
        // The reach runs from 0.2 w at the start of an attack to 0.45 w at its middle and back,
        // following half a sine wave.
        const float reach = anim == "Attack" ? w * (0.2f + 0.25f * std::sin(t * Mathf::PI)) : w * 0.05f;
        const float hx = cx + dir * (w * 0.18f + reach);
        if (data.kind() == "fei") {  // wings
            AddQuad(mesh_, cx - w * 0.42f, y0 + h * 0.3f, cx - w * 0.17f, y0 + h * 0.44f, head);
            AddQuad(mesh_, cx + w * 0.17f, y0 + h * 0.3f, cx + w * 0.42f, y0 + h * 0.44f, head);
        }
        // hx is where the weapon starts; facing left it extends to smaller x, so min and max put
        // the edges back in order.
        if (data.kind() == "lei")  // a thunder orb in the hand
            AddQuad(mesh_, std::min(hx, hx + dir * w * 0.14f), y0 + h * 0.3f,
                    std::max(hx, hx + dir * w * 0.14f), y0 + h * 0.44f, {1, 0.9f, 0.3f, body.a});
        else  // a sword
            AddQuad(mesh_, std::min(hx, hx + dir * w * 0.05f), y0 + h * 0.22f,
                    std::max(hx, hx + dir * w * 0.05f), y0 + h * 0.62f, steel);
    }
    DrawMesh(mesh_, toScreen, SpriteLook{}, tint);

    // The kind, small, over the head. Not the look's number: looks change every few levels, and a figure
    // would read as a level it is not. A figure facing left is mirrored; its label is not.
    const float ppu = PixelsPerUnit(toScreen);
    if (ppu <= 0 || w * ppu < 24 || h * ppu < 24) return;
    TextLayoutRequest req;
    // The font size is already in output pixels, hence pixelsPerUnit 1 below: a figure 100 pixels
    // high gets a label of 13.
    const int px = std::max(9, int(std::lround(h * ppu * 0.13f)));
    req.runs = {TextRun{KindLabel(data.kind()), px}};
    req.pixelsPerUnit = 1;
    req.width = w * ppu;
    req.height = h * 0.2f * ppu;
    req.alignment = TextAnchor::MiddleCenter;
    Affine labelMap = toScreen;
    // Maps x to 2 * cx - x before the mirroring map, so the two mirrorings cancel and the label
    // still sits over the figure.
    if (toScreen.m[0][0] < 0)  // about the figure's middle, which the label's box is centred on
        labelMap = toScreen * Affine::Translation({2 * cx, 0, 0}) * Affine::Scale({-1, 1, 1});
    // On a dark plate: the figure stands on light cells and popups as well as on the dark battlefield.
    const float half = (float(fonts_->Width(req.runs[0].text, px)) * 0.5f + 3) / ppu;
    mesh_.Clear();
    AddQuad(mesh_, cx - half, r.y + h * 0.77f, cx + half, r.y + h * 0.95f, {0, 0, 0, 0.55f * body.a});
    DrawMesh(mesh_, toScreen, SpriteLook{}, tint);
    DrawTextBlock(req, Rect{r.x, r.y + h * 0.76f, w, h * 0.2f}, labelMap, Mul(Color{1, 1, 1, 1}, tint.color),
                  tint.grey);
}

void SceneRenderer::DrawImage(const UIDrawItem& item, const Image& image, const Tint& tint) {
    std::string key = image.sprite;
    if (item.transition) {
        std::string swap = item.transition->transitionSprite();
        if (!swap.empty()) key = std::move(swap);
    }
    image.BuildMesh(mesh_);
    if (key.empty()) {
        ++stats_.images;
        DrawMesh(mesh_, item.toScreen, SpriteLook{}, tint);
        return;
    }
    const SpriteLook look = Look(key, tint.grey);
    if (!look.placeholder) {
        ++stats_.images;
        DrawMesh(mesh_, item.toScreen, look, tint);
        return;
    }
    ++stats_.placeholders;
    if (image.type != Image::Type::Filled) {
        DrawStandIn(mesh_, image.DrawingRect(), item.toScreen, key, image.color, tint);
        return;
    }
    // A filled image's shape is its fill: drawn flat in the look's colour.
    Tint flat = tint;
    flat.color = Mul(tint.color, look.placeholderColor);
    DrawMesh(mesh_, item.toScreen, look, flat);
}

// Turns a text into a layout request in output pixels, so lines break at the size at which they
// are drawn. False when the map has collapsed to nothing or there are no runs to lay out. DrawText
// and PlaceText share it, so a reported layout matches the drawn one.
bool SceneRenderer::TextRequest(const UIDrawItem& item, const Text& text, TextLayoutRequest& req) const {
    const float ppu = PixelsPerUnit(item.toScreen);
    if (ppu <= 0) return false;
    req.runs = text.Runs();
    if (req.runs.empty()) return false;
    req.pixelsPerUnit = ppu;
    req.width = item.rect.width * ppu;
    req.height = item.rect.height * ppu;
    req.alignment = text.alignment;
    req.wrap = text.horizontalOverflow == Text::HorizontalWrapMode::Wrap;
    req.truncate = text.verticalOverflow == Text::VerticalWrapMode::Truncate;
    req.lineSpacing = text.lineSpacing;
    req.style = int(text.fontStyle);
    return true;
}

void SceneRenderer::DrawText(const UIDrawItem& item, const Text& text, const Tint& tint) {
    TextLayoutRequest req;
    if (!TextRequest(item, text, req)) return;
    ++stats_.texts;
    Color color = Mul(text.color, tint.color);
    if (textMode_ == TextMode::Shifted) {
        // Luma comes before the shift, and DrawTextBlock is then told not to grey again, so a grey
        // text shifts from the grey it would have had. Each channel moves by 0.5 towards the other
        // half of the range: 0.2 becomes 0.7, 0.9 becomes 0.4.
        if (tint.grey) color.r = color.g = color.b = Luma(color);
        for (float* c : {&color.r, &color.g, &color.b}) *c = *c < 0.5f ? *c + 0.5f : *c - 0.5f;
    }
    DrawTextBlock(req, item.rect, item.toScreen, color, tint.grey && textMode_ != TextMode::Shifted);
}

// Reports where and how an item's text lies on the output, without drawing it. It works with
// viewport_ and areaOut_ as the last Draw left them. layout points at the result that texts_ gave
// a reference to, so out owns no copy.
bool SceneRenderer::PlaceText(const UIDrawItem& item, TextPlacement& out) {
    const Graphic* g = item.graphic;
    if (!g || g->kind() != GraphicKind::Text || item.alpha * g->rendererAlpha <= 0) return false;
    const Text& text = static_cast<const Text&>(*g);
    if (!TextRequest(item, text, out.request)) return false;
    const Tint tint = TintOf(item);
    out.color = Mul(text.color, tint.color);
    if (tint.grey) out.color.r = out.color.g = out.color.b = Luma(out.color);
    if (U8(out.color.a) == 0) return false;
    out.upright = Upright(item.toScreen);
    out.origin = Out(item.toScreen, {item.rect.x, item.rect.y + item.rect.height, 0});
    out.layout = &texts_->Layout(out.request);
    // SetClip only computes clipOut_; without ApplyClip the renderer's own clip is untouched.
    SetClip(item.clipped, item.clip);
    out.clip = clipOut_;
    SetClip(false, {});
    return true;
}

// ------------------------------------------------------------------------------------------ pieces

SceneRenderer::SpriteLook SceneRenderer::Look(const std::string& key, bool grey) {
    SpriteLook look;
    // A sprite with a file for which no texture is had falls through to the placeholder like one
    // without a file.
    if (const SpriteEntry* e = Resources::FindSprite(key); e && !e->file.empty())
        if (const TextureCache::Entry* t = textures_->Get(e->file, grey)) {
            look.texture = t->texture;
            look.id = TextId(e->file, {}, grey, 0, 0);
            look.width = t->width;
            look.height = t->height;
            look.opaque = t->opaque;
            return look;
        }
    look.placeholder = true;
    look.placeholderColor = Resources::Looks().ForSprite(key).FillFor(key);
    return look;
}

Vector2 SceneRenderer::Out(const Affine& toScreen, Vector3 local) const {
    const Vector3 p = toScreen.MultiplyPoint(local);
    return viewport_.ToOutput({p.x, p.y});
}

float SceneRenderer::PixelsPerUnit(const Affine& m) const {
    // The square root of the area scale: a map that stretches by 2 and 0.5 gives 1, and turning or
    // mirroring changes nothing. 0 means that the map is flat, and callers that need a size give
    // up on it.
    const float det = m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0];
    return std::sqrt(std::fabs(det)) * viewport_.scale;
}

// Takes the cheapest route that shows the mesh: a single upright quad becomes one fill or one
// copy, an untextured mesh of upright quads a fill for each, and anything else triangles. Fills
// can be cut by a redrawn area at any pixel, while textured triangles count as inexact.
void SceneRenderer::DrawMesh(const UIMesh& mesh, const Affine& toScreen, const SpriteLook& look,
                             const Tint& tint) {
    if (mesh.indices.empty()) return;
    verts_.clear();
    for (const UIVertex& v : mesh.vertices) {
        Color c = Mul(v.color, tint.color);
        if (tint.grey) c.r = c.g = c.b = Luma(c);
        const Vector2 p = Out(toScreen, v.position);
        // Texture rows run down while the mesh's v runs up, hence 1 - v.
        verts_.push_back({{p.x, p.y}, {U8(c.r), U8(c.g), U8(c.b), U8(c.a)}, {v.uv.x, 1.f - v.uv.y}});
    }
    SDL_Texture* tex = look.placeholder ? nullptr : look.texture;

    // The common case, a quad upright on the output, goes as one rectangle: exact pixels, and the software
    // renderer copies it instead of filling triangles.
    const std::vector<int> kQuad{0, 1, 2, 2, 3, 0};
    if (verts_.size() == 4 && mesh.indices == kQuad) {
        const SDL_Vertex &a = verts_[0], &b = verts_[1], &d = verts_[2], &e = verts_[3];
        if (Near(a.position.x, b.position.x) && Near(d.position.x, e.position.x) &&
            Near(a.position.y, e.position.y) && Near(b.position.y, d.position.y) &&
            Near(a.tex_coord.x, b.tex_coord.x) && Near(d.tex_coord.x, e.tex_coord.x) &&
            Near(a.tex_coord.y, e.tex_coord.y) && Near(b.tex_coord.y, d.tex_coord.y) &&
            SameColor(a.color, b.color) && SameColor(a.color, d.color) && SameColor(a.color, e.color)) {
            const float left = std::min(a.position.x, d.position.x),
                        right = std::max(a.position.x, d.position.x);
            const float top = std::min(a.position.y, b.position.y),
                        bottom = std::max(a.position.y, b.position.y);
            if (right - left < 0.01f || bottom - top < 0.01f || a.color.a == 0) return;
            SDL_FRect dst{left, top, right - left, bottom - top};
            const SDL_Color c = a.color;
            if (!tex) {
                FillRect(dst, c.r, c.g, c.b, c.a, c.a != 255);
                return;
            }
            // The texture edges are read off by their position on the output, so a mirrored map
            // and swapped coordinates both end up as uL > uR or vT > vB, and two mirrorings
            // cancel.
            const float uL = a.position.x <= d.position.x ? a.tex_coord.x : d.tex_coord.x;
            const float uR = a.position.x <= d.position.x ? d.tex_coord.x : a.tex_coord.x;
            const float vT = a.position.y <= b.position.y ? a.tex_coord.y : b.tex_coord.y;
            const float vB = a.position.y <= b.position.y ? b.tex_coord.y : a.tex_coord.y;
            // Coordinates go to whole texels, with at least one kept: 0 to 0.5 of a 64 wide
            // texture is texels 0 to 32.
            const int x0 = int(std::lround(std::min(uL, uR) * float(look.width)));
            const int x1 = int(std::lround(std::max(uL, uR) * float(look.width)));
            const int y0 = int(std::lround(std::min(vT, vB) * float(look.height)));
            const int y1 = int(std::lround(std::max(vT, vB) * float(look.height)));
            const SDL_Rect src{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
            // Within a pixel of the texture's own size (a look baked for this size): copied whole pixels
            // to whole pixels, which a clip cuts exactly.
            if (std::fabs(dst.w - float(src.w)) < 1 && std::fabs(dst.h - float(src.h)) < 1)
                dst = {std::round(dst.x + (dst.w - float(src.w)) * 0.5f),
                       std::round(dst.y + (dst.h - float(src.h)) * 0.5f), float(src.w), float(src.h)};
            const int flip = (uL > uR ? SDL_FLIP_HORIZONTAL : 0) | (vT > vB ? SDL_FLIP_VERTICAL : 0);
            CopyTexture(tex, look.id, src, dst, c.r, c.g, c.b, c.a, !(look.opaque && c.a == 255), flip);
            return;
        }
    }
    // A flat mesh of upright one-colour quads (a figure, a look drawn in shapes): a rectangle each, each a
    // call of its own, so what moves in it is drawn again without what stays.
    if (!tex && FlatRects(verts_, mesh.indices, rects_)) {
        for (const FlatRect& r : rects_) FillRect({r.x, r.y, r.w, r.h}, r.r, r.g, r.b, r.a, r.a != 255);
        return;
    }
    indices_.assign(mesh.indices.begin(), mesh.indices.end());
    SubmitTriangles(tex, tex ? std::max(look.width, look.height) : 256, look.id);
}

// Breaks a mesh into upright one-colour rectangles, six indices each, in mesh order. One group
// that does not fit makes the whole call false, and out then holds leftovers to ignore. True with
// an empty out means that nothing in the mesh is visible.
bool SceneRenderer::FlatRects(const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices,
                              std::vector<FlatRect>& out) {
    out.clear();
    if (indices.empty() || indices.size() % 6 != 0) return false;
    const int n = int(verts.size());
    for (size_t g = 0; g < indices.size(); g += 6) {
        const int* t = &indices[g];
        for (int i = 0; i < 6; ++i)
            if (t[i] < 0 || t[i] >= n) return false;
        // The corners: the first triangle's three and the one of the second's that is not among them; the
        // two triangles share the other two.
        auto inFirst = [t](int v) { return v == t[0] || v == t[1] || v == t[2]; };
        auto inSecond = [t](int v) { return v == t[3] || v == t[4] || v == t[5]; };
        if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2] || t[3] == t[4] || t[4] == t[5] || t[3] == t[5])
            return false;
        int corner[4] = {t[0], t[1], t[2], -1}, own = -1, shared = 0;
        for (int i = 3; i < 6; ++i)
            if (inFirst(t[i]))
                ++shared;
            else
                corner[3] = t[i];
        // own is the first triangle's corner that the second lacks. For 0, 1, 2, 2, 3, 0 the
        // shared ones are 2 and 0, own is 1 and corner[3] is 3.
        for (int i = 0; i < 3; ++i)
            if (!inSecond(t[i])) own = t[i];
        if (shared != 2 || corner[3] < 0 || own < 0) return false;
        const SDL_Vertex& a = verts[size_t(corner[0])];
        float x0 = a.position.x, x1 = x0, y0 = a.position.y, y1 = y0;
        for (int c : corner) {
            const SDL_Vertex& v = verts[size_t(c)];
            if (!SameColor(v.color, a.color)) return false;
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        // Each corner on a corner of the box, the four all different, and the unshared two opposite (the
        // shared edge a diagonal, so the triangles cover the box rather than fold over half of it).
        int seen = 0;
        for (int c : corner) {
            const SDL_Vertex& v = verts[size_t(c)];
            const bool left = Near(v.position.x, x0), right = Near(v.position.x, x1);
            const bool top = Near(v.position.y, y0), bottom = Near(v.position.y, y1);
            if ((!left && !right) || (!top && !bottom)) return false;
            // One bit per corner of the box: 1 top left, 2 top right, 4 bottom left, 8 bottom
            // right; all four give 15.
            seen |= 1 << ((right ? 1 : 0) | (bottom ? 2 : 0));
        }
        const SDL_Vertex &u = verts[size_t(own)], &w = verts[size_t(corner[3])];
        // own and corner[3] must differ in both x and y; if they lay on one side, the triangles
        // would overlap and leave part of the box bare.
        if (seen != 15 || Near(u.position.x, w.position.x) || Near(u.position.y, w.position.y)) return false;
        if (x1 - x0 < 0.01f || y1 - y0 < 0.01f || a.color.a == 0) continue;
        out.push_back({x0, y0, x1 - x0, y1 - y0, a.color.r, a.color.g, a.color.b, a.color.a});
    }
    return true;
}

void SceneRenderer::SubmitTriangles(SDL_Texture* tex, int maxTexel, uint64_t id) {
    // Renderer state is touched in the drawing pass only. The vertices carry tint and alpha, so
    // the texture's own are reset from whatever a copy left there.
    if (tex && pass_ == Pass::Draw) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    } else if (pass_ == Pass::Draw) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    if (!software_) {
        Geometry(tex, id, verts_, indices_.data(), int(indices_.size()));
        stats_.triangles += int(indices_.size() / 3);
        return;
    }
    subdivided_.clear();
    // For a 1024 texel texture the limit is 2^27 / 1024 = 131072, twice the area of either half of
    // a 512 x 256 rectangle, so that one still goes uncut.
    const float limit = kMaxAreaTimesTexel / float(std::max(1, maxTexel));
    const float w = float(viewport_.outputWidth), h = float(viewport_.outputHeight);
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const int ia = indices_[i], ib = indices_[i + 1], ic = indices_[i + 2];
        const int n = int(verts_.size());
        if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;  // a bad custom mesh
        Split(verts_[size_t(ia)], verts_[size_t(ib)], verts_[size_t(ic)], limit, 0, w, h, subdivided_);
    }
    if (subdivided_.empty()) return;
    Geometry(tex, id, subdivided_, nullptr, 0);
    stats_.triangles += int(subdivided_.size() / 3);
}

bool SceneRenderer::showSpriteNames_ = false;

// A disabled control greys its graphic, unless its sprite swap gives the disabled state a picture of its own.
bool SceneRenderer::DisabledGrey(const UIDrawItem& item) {
    const Selectable* control = item.transition;
    return control && control->currentSelectionState() == SelectionState::Disabled &&
           !(control->transition == Selectable::Transition::SpriteSwap &&
             !control->spriteState.disabledSprite.empty());
}

// A sprite without a picture: its look from the look table, baked into a texture at its size on the output
// and drawn through the graphic's own mesh like a picture; drawn in triangles where the renderer cannot bake.
void SceneRenderer::DrawStandIn(const UIMesh& graphicMesh, const Rect& r, const Affine& toScreen,
                                const std::string& key, const Color& color, const Tint& tint) {
    const float ppu = PixelsPerUnit(toScreen);
    if (ppu <= 0) return;
    // Rounded up to whole pixels, with 0.01 taken off so that float noise does not add one: 49.6
    // and 50.004 both give 50. DrawMesh then copies such a texture one to one.
    const int w = int(std::ceil(r.width * ppu - 0.01f)), h = int(std::ceil(r.height * ppu - 0.01f));
    if (w <= 0 || h <= 0) return;
    SpriteLook baked;
    // The cache key has no colour in it: looks are baked with white, and the colour comes from the
    // vertices of graphicMesh and the tint, so one texture serves them all.
    if (targets_ && w <= kMaxBake && h <= kMaxBake) {
        baked.texture = looks_->Find(key, w, h, tint.grey);
        if (!baked.texture) baked.texture = BakeStandIn(key, w, h, tint.grey);
    }
    if (baked.texture) {
        baked.width = w;
        baked.height = h;
        baked.id = TextId(key, "look", w, h, tint.grey);
        DrawMesh(graphicMesh, toScreen, baked, tint);
    } else {
        // graphicMesh may be mesh_ itself, which is cleared here, so this path builds from r and
        // color alone.
        mesh_.Clear();
        const std::optional<LookGlyph> glyph =
            BuildLookMesh(Resources::Looks().ForSprite(key), key, r, color, 1 / ppu, mesh_);
        DrawMesh(mesh_, toScreen, SpriteLook{}, tint);
        if (glyph) DrawGlyph(*glyph, toScreen, Mul(glyph->color, tint.color), tint.grey);
    }
    if (showSpriteNames_) DrawSpriteName(r, toScreen, key, tint);
}

// Draws the look at w x h pixels into a new target texture and keeps it; null when the renderer refuses.
SDL_Texture* SceneRenderer::BakeStandIn(const std::string& key, int w, int h, bool grey) {
    SDL_Texture* previous = nullptr;
    SDL_Texture* target = BeginTarget(w, h, previous);
    if (!target) return nullptr;
    // The bake draws for real, also while a frame is being measured.
    const Pass pass = pass_;
    // Everything the nested drawing changes is saved first and put back after: with record_ null
    // the bake adds nothing to the piece's digest, and its counts are dropped with stats_.
    DrawRecord* record = record_;
    const Stats stats = stats_;
    pass_ = Pass::Draw;
    record_ = nullptr;
    // One output pixel per local unit, origin at the texture's bottom left, for the duration of the bake.
    const RenderViewport viewport = viewport_;
    const Rect area = areaOut_, clip = clipOut_;
    viewport_ = RenderViewport::Fit(w, h, w, h);
    areaOut_ = clipOut_ = {0, 0, float(w), float(h)};
    appliedClip_ = {-1, -1, -1, -1};
    ApplyClip();
    // A mesh of its own: DrawStandIn may be holding mesh_ as the graphic's mesh for drawing this
    // very texture.
    bakeMesh_.Clear();
    const std::optional<LookGlyph> glyph = BuildLookMesh(
        Resources::Looks().ForSprite(key), key, {0, 0, float(w), float(h)}, Color::white(), 1, bakeMesh_);
    Tint ink;
    ink.grey = grey;
    DrawMesh(bakeMesh_, Affine::Identity(), SpriteLook{}, ink);
    if (glyph) DrawGlyph(*glyph, Affine::Identity(), glyph->color, grey);
    SDL_SetRenderTarget(renderer_, previous);
    pass_ = pass;
    record_ = record;
    stats_ = stats;
    viewport_ = viewport;
    areaOut_ = area;
    clipOut_ = clip;
    // pass_ is restored by now, so while measuring ApplyClip only notes the clip; Redraw starts
    // from an unknown clip anyway.
    appliedClip_ = {-1, -1, -1, -1};
    ApplyClip();
    // What the look leaves uncovered is transparent and must blend; linear scaling smooths the
    // texture when it is drawn at another size.
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
    // From here on the cache owns the texture; the returned pointer is only borrowed.
    looks_->Add(key, w, h, grey, target);
    return target;
}

void SceneRenderer::DrawGlyph(const LookGlyph& glyph, const Affine& toScreen, const Color& color, bool grey) {
    const float ppu = PixelsPerUnit(toScreen);
    if (glyph.height * ppu < 6) return;
    TextLayoutRequest req;
    req.runs = {TextRun{glyph.text, int(std::lround(glyph.height * ppu))}};
    req.pixelsPerUnit = 1;
    req.width = glyph.box.width * ppu;
    req.height = glyph.box.height * ppu;
    req.alignment = TextAnchor::MiddleCenter;
    DrawTextBlock(req, glyph.box, toScreen, color, grey);
}

// The sprite's name, small, clipped to its rectangle (--sprite-names).
void SceneRenderer::DrawSpriteName(const Rect& r, const Affine& toScreen, const std::string& key,
                                   const Tint& tint) {
    const float ppu = PixelsPerUnit(toScreen);
    const float wPx = r.width * ppu, hPx = r.height * ppu;
    if (wPx < 16 || hPx < 10) return;
    const Vector2 p0 = Out(toScreen, {r.x, r.y, 0}), p2 = Out(toScreen, {r.x + r.width, r.y + r.height, 0});
    const float left = std::min(p0.x, p2.x), right = std::max(p0.x, p2.x);
    const float top = std::min(p0.y, p2.y), bottom = std::max(p0.y, p2.y);
    TextLayoutRequest req;
    // At scale 1 a sprite 20 pixels high gets a font size of 9 (20 * 0.45), a tall one 12, and
    // none less than 8.
    const int px = std::max(8, int(std::lround(std::min(12.f * viewport_.scale, hPx * 0.45f))));
    req.runs = {TextRun{LastName(key), px}};
    req.pixelsPerUnit = 1;
    req.width = wPx - 4;
    req.height = hPx - 4;
    req.alignment = TextAnchor::MiddleCenter;
    const Rect inner{r.x + 2 / ppu, r.y + 2 / ppu, r.width - 4 / ppu, r.height - 4 / ppu};
    const Rect was = clipOut_;
    // Cuts the current clip further instead of replacing it, so the name stays within the item's
    // own clip; was restores it for what follows.
    clipOut_ = Intersect(clipOut_, {left, top, right - left, bottom - top});
    if (clipOut_.width > 0 && clipOut_.height > 0) {
        ApplyClip();
        DrawTextBlock(req, inner, toScreen, {0.1f, 0.1f, 0.1f, tint.color.a}, false);
    }
    clipOut_ = was;
    ApplyClip();
}

// Draws a laid out text segment by segment, each from a cached texture. The colour is part of the
// texture while alpha is applied at drawing, so a fading text reuses its textures. req has to be
// laid out in the output pixels that toScreen yields, because the turned case divides the layout's
// positions by ppu.
void SceneRenderer::DrawTextBlock(const TextLayoutRequest& req, const Rect& rect, const Affine& toScreen,
                                  Color color, bool grey) {
    if (grey) color.r = color.g = color.b = Luma(color);
    const Uint8 alpha = U8(color.a);
    if (alpha == 0) return;
    const float ppu = PixelsPerUnit(toScreen);
    if (ppu <= 0) return;
    const TextLayoutResult& layout = texts_->Layout(req);
    const uint32_t rgb = uint32_t(U8(color.r)) << 16 | uint32_t(U8(color.g)) << 8 | U8(color.b);
    const bool upright = Upright(toScreen);
    const float top = rect.y + rect.height;
    // The layout counts down from the top left corner of the rectangle, so that corner is the
    // origin.
    const Vector2 origin = Out(toScreen, {rect.x, top, 0});
    for (const TextSegment& seg : layout.segments) {
        const TextCache::Texture* t = texts_->Get(seg.text, seg.pixels, req.style, rgb);
        if (!t) continue;
        const uint64_t id = TextId(seg.text, "text", seg.pixels, req.style, rgb);
        if (upright) {
            // Whole pixels: a text texture drawn at its own size stays sharp.
            const Vector2 at = SegmentCorner(origin, seg);
            const SDL_FRect dst{at.x, at.y, float(t->width), float(t->height)};
            CopyTexture(t->texture, id, SDL_Rect{0, 0, t->width, t->height}, dst, 255, 255, 255, alpha, true,
                        0);
            continue;
        }
        // Turned or mirrored: the segment's box goes back to local units and each corner through
        // the map. Local y runs up, so y0 is the upper edge and y1 lies below it.
        const float x0 = rect.x + seg.x / ppu, x1 = x0 + float(t->width) / ppu;
        const float y0 = top - seg.y / ppu, y1 = y0 - float(t->height) / ppu;
        const SDL_Color c{255, 255, 255, alpha};
        const Vector2 q[4] = {Out(toScreen, {x0, y0, 0}), Out(toScreen, {x1, y0, 0}),
                              Out(toScreen, {x1, y1, 0}), Out(toScreen, {x0, y1, 0})};
        verts_ = {{{q[0].x, q[0].y}, c, {0, 0}},
                  {{q[1].x, q[1].y}, c, {1, 0}},
                  {{q[2].x, q[2].y}, c, {1, 1}},
                  {{q[3].x, q[3].y}, c, {0, 1}}};
        indices_ = {0, 1, 2, 2, 3, 0};
        SubmitTriangles(t->texture, std::max(t->width, t->height), id);
    }
}

// ------------------------------------------------------------------------------------------ clipping

// The viewport's area always clips, so nothing spills onto the bars.
void SceneRenderer::SetClip(bool clipped, const Rect& screenClip) {
    if (!clipped) {
        clipOut_ = areaOut_;
        return;
    }
    // screenClip counts y up from the bottom, the output down from the top: with a screen 1280
    // high, scale 0.5 and no offset, a clip at y 100 and 200 high starts at (1280 - 100 - 200) *
    // 0.5 = 490 and is 100 high.
    const float s = viewport_.scale;
    const Rect out{viewport_.offsetX + screenClip.x * s,
                   viewport_.offsetY + (float(viewport_.screenHeight) - screenClip.y - screenClip.height) * s,
                   screenClip.width * s, screenClip.height * s};
    clipOut_ = Intersect(areaOut_, out);
}

void SceneRenderer::ApplyClip() {
    // Rounded outwards so that no partly covered pixel is lost; the thousandth keeps float noise
    // from adding a pixel, as 9.9995 on the left gives 10, not 9.
    const int x0 = int(std::floor(clipOut_.x + 0.001f)), y0 = int(std::floor(clipOut_.y + 0.001f));
    const int x1 = int(std::ceil(clipOut_.x + clipOut_.width - 0.001f));
    const int y1 = int(std::ceil(clipOut_.y + clipOut_.height - 0.001f));
    const Rect want{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
    if (want.x == appliedClip_.x && want.y == appliedClip_.y && want.width == appliedClip_.width &&
        want.height == appliedClip_.height)
        return;
    // Kept up to date while measuring too, since NoteArea reads the clip from here; only the SDL
    // call is left out.
    appliedClip_ = want;
    if (pass_ == Pass::Measure) return;
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine
