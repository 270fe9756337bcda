#pragma once
// The desktop window: an SDL window with a renderer (accelerated when the system has one, else software, and
// software too when the accelerated one is GL drawn by the CPU, unless SDL_RENDER_DRIVER names one)
// that draws an engine's scene scaled to fit, and hands out the user's input as plain events. Needs a
// display (under X11, or xvfb-run). A window larger than the display's usable area (without panels and,
// once the window manager reports them, the window's own borders) opens smaller at the same aspect ratio;
// the game keeps its own screen size (engine::Screen), and pointer positions map to it.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderViewport.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Engine;
class SceneRenderer;

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

struct WindowEvent {
    enum Kind { PointerDown, PointerMove, PointerUp, Back, Quit, Paused, Resumed } kind = Quit;
    Vector2
        screen;  // pointer events: the point on the game's screen (engine::Screen pixels, origin bottom left)
};

class DesktopWindow {
  public:
    // Null (with `error`) when SDL has no display or cannot make the window or a renderer. width x height
    // is the size asked for, in window points.
    static std::unique_ptr<DesktopWindow> Open(const std::string& title, int width, int height,
                                               std::string& error);
    // The largest size of width x height's aspect ratio that fits an area of areaWidth x areaHeight, never
    // larger than asked (at least 1 x 1); the asked size when the area is empty or unknown.
    static WindowSize FitSize(int width, int height, int areaWidth, int areaHeight);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // The next pending event; false when there is none.
    bool Poll(WindowEvent& event);
    // Draws the scene of `engine` (engine::Screen fitted into the window) without presenting it; only what
    // changed is drawn again. False when the frame is the same as the last.
    bool Draw(Engine& engine);
    // The frame drawn last, read back before it is presented.
    bool ReadFrame(PixelImage& out, std::string& error);
    // Shows what was drawn since the last present; nothing when nothing changed and nothing needs showing
    // again (the window was uncovered or resized).
    void Present();
    // "<video driver>/<renderer>", for the log (and the GL renderer passed over for the software one).
    std::string rendererName() const;
    // Whether a GL_RENDERER string names a rasteriser that runs on the CPU (Mesa's llvmpipe, softpipe,
    // swrast).
    static bool IsSoftwareRasteriser(const std::string& glRenderer);
    // The window's size in points now, and the usable area of its display (empty when unknown).
    WindowSize size() const;
    WindowSize usableArea() const;
    const RenderViewport& viewport() const { return viewport_; }

  private:
    DesktopWindow() = default;
    Vector2 ToScreen(int windowX, int windowY) const;
    void UpdateViewport();
    // Shrinks the window into the display's usable area (less its borders, when known).
    void FitToDisplay();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // An accelerated renderer's back buffer is gone after a present, so it draws into this texture, which
    // keeps the frame; a software renderer draws into the window's own surface, which keeps it too.
    SDL_Texture* canvas_ = nullptr;
    int canvasW_ = 0, canvasH_ = 0;
    bool software_ = false;
    std::string passedOver_;  // the GL renderer not taken, drawn by the CPU
    bool changed_ = true;     // drawn since the last present
    bool reshow_ = true;      // the whole window must be shown again
    std::unique_ptr<SceneRenderer> scene_;
    RenderViewport viewport_;
    WindowSize asked_;
    bool bordersFitted_ = false;  // the borders were known at the last fit
    bool pressed_ = false;
    Vector2 lastPoint_;
};

}  // namespace engine
