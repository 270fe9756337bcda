#pragma once
// Draws one engine's scene with an SDL renderer (a window's, accelerated or software, or a software renderer
// on a surface for screenshots): first the world (the registered world renderers, sprites and skeleton
// figures, seen by the main camera over its background colour, by sorting layer, then sorting order, then
// enabling order), then the UI (every canvas, in
// UIDrawList's order) with canvas-group alpha, colour tints and control transitions, fill amounts, clipping
// and rich-text sizes. Only active, non-hidden objects are drawn.
//
// Sprites come from their PNG (Resources' sprite entries); a sprite without a picture is drawn as a
// stand-in: its look from the look table (Resources::Looks, SpriteLooks.h) times the tint: a shape in
// flat colours with a glyph, baked into a texture per sprite and pixel size (LookTextures) and then drawn
// like a picture (a filled image takes the look's colour over its fill, whose shape is the point). Graphics
// with the "Greyveil/ToGray" material, and disabled controls without a disabled sprite of their own, draw in
// grey. With SetShowSpriteNames(true) a stand-in also shows its sprite's name.
//
// Textures, fonts, text layouts and rendered text segments are cached across frames (see TextCache), so one
// SceneRenderer should live as long as its SDL renderer.
//
// Only what changed is redrawn. Each frame first goes through every drawing call without drawing, noting for
// each world renderer, UI graphic and overlay label what it would draw (a digest of every call: textures,
// rectangles, vertices, colours, blending, clipping) and where. Where a digest differs from the last frame's
// (or a graphic came or went), its old and new areas are redrawn, every graphic over them in order, clipped
// to them; everything else stays as the output already holds it. So the output must keep its pixels between
// frames (a surface, a window surface, a target texture), and Invalidate() is called when it did not.
// Scaled pictures are cut differently by a clip than whole, so an area that cuts one grows to take it all.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/render/RenderViewport.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Affine.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIMesh.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_FRect;

namespace engine {

class Camera;
class Renderer;
class Skeleton;
class SkeletonData;
class SkeletonGraphic;

class Engine;
class FontCache;
struct GUILabel;
class Image;
class SpriteRenderer;
class Text;
class TextCache;
class TextureCache;
class LookTextures;
struct LookGlyph;

class SceneRenderer {
  public:
    // Counts of the last frame (tests, benchmarks): what the frame holds, redrawn or not.
    struct Stats {
        int images = 0;
        int placeholders = 0;
        int texts = 0;
        int sprites = 0;
        int figures = 0;    // skeleton figures in the world
        int triangles = 0;  // drawn as triangles rather than rectangles
        int redrawn = 0;    // output pixels drawn again this frame (0: the frame did not change)
        int under = 0;      // pieces drawn (wholly or partly) from the texture kept below the changing ones
        int preScaled = 0;  // pictures kept scaled to their drawn size (software), after the frame
    };
    // Output pixels, origin top left.
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const PixelRect&) const = default;
    };

    // `renderer` is not owned and must outlive this. `fontPath` empty: the setting "render.font".
    explicit SceneRenderer(SDL_Renderer* renderer, std::string fontPath = {});
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Brings the output up to the scene (bars outside the viewport are black), redrawing only what changed
    // since the last Draw. Does not present. False when nothing changed (the output is as it was).
    bool Draw(Engine& engine, const RenderViewport& viewport);
    // The areas the last Draw redrew (what a present needs to show).
    const std::vector<PixelRect>& damage() const { return damage_; }
    // The next Draw redraws everything (the output lost its pixels, or was replaced).
    void Invalidate() { valid_ = underValid_ = false; }

    const Stats& stats() const { return stats_; }
    TextCache& textCache() { return *texts_; }
    LookTextures& lookTextures() { return *looks_; }
    FontCache& fonts() { return *fonts_; }

    // How Draw draws the UI's texts: as they are (the default), not at all (the output shows what lies under
    // them), or with each colour channel moved by half its range (where the output differs from the plain
    // drawing, a text's glyphs show). The layout check compares the three.
    enum class TextMode { Plain, Hidden, Shifted };
    void SetTextMode(TextMode mode) { textMode_ = mode; }

    // Where and how Draw places a UI text of the last Draw's viewport: the same layout, colour and pixel
    // positions that drawing it uses.
    struct TextPlacement {
        TextLayoutRequest request;                 // what is laid out
        const TextLayoutResult* layout = nullptr;  // valid until the next Draw
        Vector2 origin{};     // output point of the rectangle's top left, where segment positions start
        bool upright = true;  // drawn as whole-pixel copies at origin + segment position (else in triangles)
        Color color;          // as drawn: the text's colour times the tint, alpha included, grey applied
        Rect clip;            // output pixels the text may draw in (the viewport, cut by masks)
    };
    // False when the text draws nothing (empty, transparent, or a degenerate transform).
    bool PlaceText(const UIDrawItem& item, TextPlacement& out);
    // The output pixel where an upright text's segment starts (its rendered picture's top left).
    static Vector2 SegmentCorner(Vector2 origin, const TextSegment& seg) {
        return {std::round(origin.x + seg.x), std::round(origin.y + seg.y)};
    }

    static constexpr const char* kGreyShader = "Greyveil/ToGray";
    // Whether stand-ins write their sprite's name over their look (default off; for every renderer).
    static void SetShowSpriteNames(bool show) { showSpriteNames_ = show; }
    static bool showSpriteNames() { return showSpriteNames_; }

  private:
    struct Tint {
        Color color{1, 1, 1, 1};  // multiplies vertex colours
        bool grey = false;
    };
    struct SpriteLook {
        SDL_Texture* texture = nullptr;
        uint64_t id = 0;  // what the texture shows (file or look, size, grey): its part of the digests
        int width = 0, height = 0;
        bool opaque = false;
        bool placeholder = false;
        Color placeholderColor;
    };
    // One drawing call of a piece.
    struct CallRecord {
        uint64_t digest = 0;
        PixelRect bounds;  // empty: drew nothing
        bool operator==(const CallRecord&) const = default;
    };
    // What one world renderer, graphic or label drew in a frame: its calls are calls_[firstCall, +calls).
    struct DrawRecord {
        uint64_t digest = 0;
        PixelRect bounds;   // empty: drew nothing
        bool exact = true;  // a clip cuts it as it cuts the whole (no scaled picture)
        uint32_t firstCall = 0, calls = 0;
    };
    enum class Pass { Measure, Draw };
    // An upright rectangle of one colour, in output pixels.
    struct FlatRect {
        float x, y, w, h;
        uint8_t r, g, b, a;
    };
    // Whether every six indices are two triangles that make an upright rectangle of one colour (sharing its
    // diagonal); `out` gets the visible ones, in order.
    static bool FlatRects(const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices,
                          std::vector<FlatRect>& out);

    // What a draw pass draws: every piece; the kept ones into their texture, each outside the zones of the
    // changing pieces before it; or, over a copy of that texture, the rest: the changing pieces, and the
    // kept ones inside those zones.
    enum class Layer { All, Kept, OverKept };
    // Every world renderer, graphic and label of the frame, in order; in the draw pass only those of
    // `layer` whose bounds meet `area` (null: all of the output).
    void DrawContent(const PixelRect* area, Layer layer = Layer::All);
    void CollectWorld(Engine& engine);
    void DrawWorldItem(const Renderer& r);
    // An immediate-mode label of the frame (engine/ui/GUI.h), over everything else.
    void DrawLabel(const GUILabel& label);
    void BeginRecord();
    void EndRecord();
    void BeginCall();
    // When each piece changed (by its place in the frame).
    void NoteChanges();
    // The areas where a piece draws otherwise than it did (either may be null: it came or went).
    void PieceDifferences(const DrawRecord* now, const DrawRecord* was, std::vector<PixelRect>& out) const;
    bool Tidy(std::vector<PixelRect>& areas, Layer layer) const;
    // The areas to redraw, from this frame's records against the last frame's; with `kept`, the kept
    // pieces come from the texture below.
    void FindDamage(bool kept);
    // Sorts this frame's pieces into kept and changing ones and brings the texture below up to this
    // frame; how many pieces it holds (0: none, or no texture).
    size_t UpdateUnder();
    void CopyUnder(const PixelRect& area);
    // Draws `layer` again into the current target: all of it (`whole`), or each of `areas`, each started
    // from black or, with `fromKept`, from the kept texture. The output pixels drawn.
    int64_t Redraw(bool whole, const std::vector<PixelRect>& areas, Layer layer, bool fromKept);
    // Makes `d`, within `within`, the area drawn into (and the clip).
    void EnterArea(const Rect& within, const PixelRect& d);
    // The drawing calls, through which both passes go.
    void FillRect(const SDL_FRect& dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool blend);
    void CopyTexture(SDL_Texture* tex, uint64_t id, const SDL_Rect& src, const SDL_FRect& dst, uint8_t r,
                     uint8_t g, uint8_t b, uint8_t a, bool blend, int flip);
    void Geometry(SDL_Texture* tex, uint64_t id, const std::vector<SDL_Vertex>& verts, const int* indices,
                  int indexCount);
    void Note(const void* data, size_t bytes);
    void NoteArea(float x0, float y0, float x1, float y1, bool exact);
    void DrawUIItem(const UIDrawItem& item);
    void DrawImage(const UIDrawItem& item, const Image& image, const Tint& tint);
    void DrawText(const UIDrawItem& item, const Text& text, const Tint& tint);
    void DrawSkeleton(const UIDrawItem& item, const SkeletonGraphic& figure, const Tint& tint);
    void DrawSprite(const SpriteRenderer& sprite, const Affine& toScreen);
    // A skeleton figure in `r` (local units) through toScreen: the UI's and the world's share it.
    void DrawFigure(const Skeleton* skeleton, const SkeletonData& data, const Color& color, const Rect& r,
                    const Affine& toScreen, const Tint& tint);

    SpriteLook Look(const std::string& spriteKey, bool grey);
    // The mesh (local space) through toScreen onto the output, with the texture or flat.
    void DrawMesh(const UIMesh& mesh, const Affine& toScreen, const SpriteLook& look, const Tint& tint);
    // graphicMesh: the graphic's own quad (local space, its colour, texture coordinates 0..1).
    void DrawStandIn(const UIMesh& graphicMesh, const Rect& localRect, const Affine& toScreen,
                     const std::string& key, const Color& color, const Tint& tint);
    SDL_Texture* BakeStandIn(const std::string& key, int width, int height, bool grey);
    // A new transparent w x h target texture, made the render target (the one before it in `previous`);
    // null, with the target unchanged, when the renderer refuses.
    SDL_Texture* BeginTarget(int w, int h, SDL_Texture*& previous);
    void DrawGlyph(const LookGlyph& glyph, const Affine& toScreen, const Color& color, bool grey);
    void DrawSpriteName(const Rect& localRect, const Affine& toScreen, const std::string& key,
                        const Tint& tint);
    static bool DisabledGrey(const UIDrawItem& item);
    // The tint of a UI graphic: canvas-group and renderer alpha, its control's transition, grey.
    static Tint TintOf(const UIDrawItem& item);
    // The layout request of a UI text as drawn; false when it has nothing to lay out.
    bool TextRequest(const UIDrawItem& item, const Text& text, TextLayoutRequest& out) const;
    void DrawTextBlock(const TextLayoutRequest& request, const Rect& localRect, const Affine& toScreen,
                       Color color, bool grey);
    void SetClip(bool clipped, const Rect& screenClip);
    void ApplyClip();
    Vector2 Out(const Affine& toScreen, Vector3 local) const;
    // Output pixels per local unit of the map (0 when degenerate).
    float PixelsPerUnit(const Affine& toScreen) const;
    void SubmitTriangles(SDL_Texture* texture, int maxTexel, uint64_t id);
    // A software renderer's scaled copy, as a texture of the drawn size (null when it cannot be made).
    SDL_Texture* PreScaled(SDL_Texture* tex, uint64_t id, const SDL_Rect& src, int w, int h);
    void DropPreScaled(bool all);

    SDL_Renderer* renderer_;
    bool software_ = false;
    bool targets_ = false;                 // can draw into textures (stand-ins are baked)
    static constexpr int kMaxBake = 2048;  // larger stand-ins are drawn in triangles
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<LookTextures> looks_;
    RenderViewport viewport_;
    Stats stats_;
    std::vector<UIDrawItem> items_;
    std::vector<Renderer*> world_;
    const Camera* camera_ = nullptr;  // the world's camera this frame (null: no world)
    Affine view_;
    Pass pass_ = Pass::Draw;
    bool valid_ = false;  // the output holds the last frame
    std::vector<DrawRecord> records_, lastRecords_;
    std::vector<CallRecord> calls_, lastCalls_;
    DrawRecord* record_ = nullptr;  // the one being measured
    std::vector<PixelRect> damage_;
    // The pieces that stay as they are, drawn into a texture of the output's size: an area drawn again
    // starts from a copy of it instead of drawing them all again. A piece that keeps changing (a standing
    // figure) has a zone, the bounds it drew in while changing; each kept piece is in the texture outside
    // the zones of the changing pieces before it, so at every pixel the texture holds what lies below
    // the first changing piece there, and a piece above one figure still comes from it elsewhere.
    static constexpr uint64_t kHotFrames = 30;  // two changes within this many frames: keeps changing
    SDL_Texture* under_ = nullptr;
    int underW_ = 0, underH_ = 0;
    bool underValid_ = false;                   // it holds the last frame's kept pieces
    std::vector<uint8_t> kept_, lastKept_;      // by piece: in the texture
    std::vector<PixelRect> zones_, lastZones_;  // by piece: the zone of a changing one
    std::vector<PixelRect> excluded_, parts_, scratch_;
    std::vector<uint64_t> lastChange_, prevChange_;  // frames (from 1) of each piece's last two changes
    std::vector<PixelRect> underDamage_;
    UIMesh mesh_;
    UIMesh bakeMesh_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> subdivided_;
    std::vector<FlatRect> rects_;
    // Scaled pictures drawn once at their output size: copied whole pixels to whole pixels, a clip cuts
    // them exactly, so redrawing part of one gives what drawing it whole gives. A picture that keeps
    // changing its size (a zoom) would need a new copy every frame: it is drawn scaled straight until it
    // keeps one size, and all copies together stay within kPreScaledBudget pixels.
    struct Scaled {
        SDL_Texture* texture = nullptr;
        uint64_t firstFrame = 0, lastFrame = 0;  // the first and last frames that measured it
        int64_t pixels = 0;                      // counted in scaledPixels_ (0: drawn straight)
    };
    // The sizes a picture (texture, part) was wanted at: new sizes in frames close together are a zoom.
    struct ScaledFamily {
        uint64_t lastNew = 0;  // the frame of its last new size
        int streak = 0;        // frames with a new size, each within kZoomGap frames of the one before
    };
    static constexpr uint64_t kZoomGap = 8;
    static constexpr int kZoomStreak = 3;
    static constexpr int64_t kPreScaledBudget = 4 * 2048 * 2048;
    std::unordered_map<uint64_t, Scaled> scaled_;
    std::unordered_map<uint64_t, ScaledFamily> scaledFamilies_;
    int64_t scaledPixels_ = 0;
    int preScaledCount_ = 0;  // copies made and not dropped
    uint64_t frame_ = 0;
    // Clip state, in output pixels: the viewport's area, intersected with a mask's.
    Rect areaOut_;
    Rect clipOut_;
    Rect appliedClip_{-1, -1, -1, -1};
    static bool showSpriteNames_;
    TextMode textMode_ = TextMode::Plain;
};

}  // namespace engine
