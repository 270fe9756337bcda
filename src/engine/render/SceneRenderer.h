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
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/RenderViewport.h"
#include "engine/ui/Affine.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIMesh.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Renderer;
class Skeleton;
class SkeletonData;
class SkeletonGraphic;

class Engine;
class FontCache;
class Image;
class SpriteRenderer;
class Text;
class TextCache;
class TextureCache;
class LookTextures;
struct LookGlyph;
struct TextLayoutRequest;

class SceneRenderer {
  public:
    // Counts of the last frame (tests, benchmarks).
    struct Stats {
        int images = 0;
        int placeholders = 0;
        int texts = 0;
        int sprites = 0;
        int figures = 0;    // skeleton figures in the world
        int triangles = 0;  // drawn as triangles rather than rectangles
    };

    // `renderer` is not owned and must outlive this. `fontPath` empty: the setting "render.font".
    explicit SceneRenderer(SDL_Renderer* renderer, std::string fontPath = {});
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the scene over the whole output (bars outside the viewport are black). Does not present.
    void Draw(Engine& engine, const RenderViewport& viewport);

    const Stats& stats() const { return stats_; }
    TextCache& textCache() { return *texts_; }
    LookTextures& lookTextures() { return *looks_; }
    FontCache& fonts() { return *fonts_; }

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
        int width = 0, height = 0;
        bool opaque = false;
        bool placeholder = false;
        Color placeholderColor;
    };

    void DrawWorld(Engine& engine);
    // The immediate-mode labels of the frame (engine/ui/GUI.h), over everything else.
    void DrawOverlay();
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
    void DrawGlyph(const LookGlyph& glyph, const Affine& toScreen, const Color& color, bool grey);
    void DrawSpriteName(const Rect& localRect, const Affine& toScreen, const std::string& key,
                        const Tint& tint);
    static bool DisabledGrey(const UIDrawItem& item);
    void DrawTextBlock(const TextLayoutRequest& request, const Rect& localRect, const Affine& toScreen,
                       Color color, bool grey);
    void SetClip(bool clipped, const Rect& screenClip);
    void ApplyClip();
    Vector2 Out(const Affine& toScreen, Vector3 local) const;
    // Output pixels per local unit of the map (0 when degenerate).
    float PixelsPerUnit(const Affine& toScreen) const;
    void SubmitTriangles(SDL_Texture* texture, int maxTexel);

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
    UIMesh mesh_;
    UIMesh bakeMesh_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> subdivided_;
    // Clip state, in output pixels: the viewport's area, intersected with a mask's.
    Rect areaOut_;
    Rect clipOut_;
    Rect appliedClip_{-1, -1, -1, -1};
    static bool showSpriteNames_;
};

}  // namespace engine
