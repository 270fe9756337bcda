/*
 * Opens an SDL window, picks a renderer for it, and carries frames out and input in. Open builds
 * the window in steps, and the destructor undoes as much as was built. Poll turns SDL events into
 * window events in screen coordinates and marks when the window has to be shown again. Draw
 * renders the scene into a kept texture, or straight to the window's surface with a software
 * renderer, and notes whether anything changed; Present then shows the result and clears both
 * marks. The viewport ties the scene, the pointer and the output pixels together, so it is
 * refreshed on size changes and before each drawing.
 */
#include "engine/render/DesktopWindow.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/Application.h"
#include "engine/render/SceneRenderer.h"

namespace engine {
namespace {
// The GL_RENDERER string of a GL renderer's context (current right after the renderer is made); empty for
// other renderers.
std::string GlRendererString(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Matched by prefix, so SDL's "opengles2" renderer counts as well as "opengl".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string(info.name).rfind("opengl", 0) != 0)
        return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}
}  // namespace

// Looks for the names of Mesa's CPU drivers anywhere in the text, whatever the case, since the
// string usually carries more than the driver's name. The cast to unsigned char is needed because
// tolower is undefined for negative values.
bool DesktopWindow::IsSoftwareRasteriser(const std::string& glRenderer) {
    std::string s = glRenderer;
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* cpu : {"llvmpipe", "softpipe", "software rasterizer", "swrast"})
        if (s.find(cpu) != std::string::npos) return true;
    return false;
}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::string& title, int width, int height,
                                                   std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window (") + SDL_GetError() +
                "); is there a display? Use --headless, or run under xvfb-run";
        return nullptr;
    }
    // Without a display SDL falls back to its offscreen driver, which shows nothing: only take it when asked
    // for by name (SDL_VIDEODRIVER=offscreen, for tests).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error =
            "cannot open a window: no display (DISPLAY is not set?). Use --headless, or run under "
            "xvfb-run";
        return nullptr;
    }
    // From here on the destructor balances SDL_InitSubSystem, so the later failure returns clean
    // up by dropping `w`; the return above had to quit SDL itself.
    std::unique_ptr<DesktopWindow> w(new DesktopWindow());
    w->asked_ = {std::max(1, width), std::max(1, height)};
    SDL_Rect area{};
    // No window exists yet to say which display it is on, so the first size is fitted to display
    // 0. FitToDisplay corrects it for the window's real display and borders.
    const WindowSize first = SDL_GetDisplayUsableBounds(0, &area) == 0
                                 ? FitSize(w->asked_.width, w->asked_.height, area.w, area.h)
                                 : w->asked_;
    w->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first.width,
                         first.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->FitToDisplay();
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    // GL drawn by the CPU (Mesa's llvmpipe under Xvfb) redraws and presents the whole window on every
    // changed frame, on many threads; the software renderer sends only the changed areas to the display.
    // Unless a renderer was asked for by name (SDL_RENDER_DRIVER).
    if (w->renderer_ && !SDL_getenv("SDL_RENDER_DRIVER")) {
        const std::string gl = GlRendererString(w->renderer_);
        if (IsSoftwareRasteriser(gl)) {
            // SDL allows one renderer per window, so the old one must go before the software one
            // is made. If that fails, the accelerated renderer is made again and passedOver_ stays
            // empty.
            SDL_DestroyRenderer(w->renderer_);
            w->renderer_ = nullptr;
            // The window's own surface, not one that SDL shows through GL again.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
            if (w->renderer_)
                w->passedOver_ = gl;
            else
                w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
        }
    }
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    // Asked of the renderer itself, because SDL_RENDER_DRIVER or the last fallback can also end in
    // a software renderer.
    w->software_ = SDL_GetRendererInfo(w->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    w->scene_ = std::make_unique<SceneRenderer>(w->renderer_);
    w->UpdateViewport();
    return w;
}

DesktopWindow::~DesktopWindow() {
    // Taken down in reverse order of making: the scene draws through the renderer, the texture
    // belongs to it, and the renderer belongs to the window. The null checks serve a window that
    // Open gave up half built.
    scene_.reset();
    if (canvas_) SDL_DestroyTexture(canvas_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string DesktopWindow::rendererName() const {
    SDL_RendererInfo info{};
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string video = driver ? driver : "?";
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return video + "/none";
    const std::string name = video + "/" + (info.name ? info.name : "unknown");
    return passedOver_.empty() ? name : name + " (GL is " + passedOver_ + ", drawn by the CPU)";
}

// Only shrinks, keeping the proportions; an area of zero or less counts as unknown and sets no
// limit. 1080 x 1920 in an area of 1920 x 1040 takes the smaller scale, 1040 / 1920, and gives 585
// x 1040. The 1e-9 keeps a product a hair below a whole number from losing a pixel to floor.
WindowSize DesktopWindow::FitSize(int width, int height, int areaWidth, int areaHeight) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (areaWidth <= 0 || areaHeight <= 0 || (width <= areaWidth && height <= areaHeight))
        return {width, height};
    const double scale = std::min(double(areaWidth) / width, double(areaHeight) / height);
    // Rounded down, so the fitted size never passes the area.
    return {std::max(1, int(std::floor(width * scale + 1e-9))),
            std::max(1, int(std::floor(height * scale + 1e-9)))};
}

WindowSize DesktopWindow::size() const {
    WindowSize s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

WindowSize DesktopWindow::usableArea() const {
    SDL_Rect area{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return {};
    return {area.w, area.h};
}

// Fits the size first asked for, not the current one, into the display less the window's borders;
// a window that already fits is left alone, so a smaller size chosen by the user stays. With 1080
// x 1920 asked, an area of 1920 x 1040 and a 40 high title bar, 1000 rows remain and the window
// becomes 562 x 1000. bordersFitted_ stays false until real borders are reported, and Poll tries
// again while it is.
void DesktopWindow::FitToDisplay() {
    SDL_Rect area{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    bordersFitted_ = SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && top + bottom > 0;
    const int aw = area.w - left - right, ah = area.h - top - bottom;
    const WindowSize want = FitSize(asked_.width, asked_.height, aw, ah);
    const WindowSize now = size();
    if (now.width <= aw && now.height <= ah) return;
    SDL_SetWindowSize(window_, want.width, want.height);
    SDL_SetWindowPosition(window_, area.x + left + (aw - want.width) / 2,
                          area.y + top + (ah - want.height) / 2);
    UpdateViewport();
}

void DesktopWindow::UpdateViewport() {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    viewport_ = RenderViewport::Fit(Screen::width(), Screen::height(), ow, oh);
}

// The added half aims at the middle of the point. With a window 400 wide and an output of 800, x =
// 10 becomes 10.5 * 2 = 21 output pixels. A window size of zero uses factor 1 instead of dividing
// by it.
Vector2 DesktopWindow::ToScreen(int windowX, int windowY) const {
    // Mouse positions are in window points; the output may have more pixels (a high-density display).
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float kx = ww > 0 ? float(viewport_.outputWidth) / float(ww) : 1.f;
    const float ky = wh > 0 ? float(viewport_.outputHeight) / float(wh) : 1.f;
    return viewport_.ToScreen({(float(windowX) + 0.5f) * kx, (float(windowY) + 0.5f) * ky});
}

// Gives one event per call, so the caller repeats it until it returns false. Events without a
// meaning here are consumed on the way: a `break` leaves only the switch, and the loop goes on.
// Events without a position set only `kind`.
bool DesktopWindow::Poll(WindowEvent& ev) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                ev.kind = WindowEvent::Quit;
                return true;
            case SDL_KEYDOWN:
                // Holding the key down gives one Back, not a stream of them.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    ev.kind = WindowEvent::Back;
                    return true;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                pressed_ = true;
                lastPoint_ = ToScreen(e.button.x, e.button.y);
                ev = {WindowEvent::PointerDown, lastPoint_};
                return true;
            case SDL_MOUSEMOTION:
                lastPoint_ = ToScreen(e.motion.x, e.motion.y);
                ev = {WindowEvent::PointerMove, lastPoint_};
                return true;
            case SDL_MOUSEBUTTONUP:
                // A release counts only after a press seen here, so one whose press was already
                // ended by losing the focus gives no second PointerUp.
                if (e.button.button != SDL_BUTTON_LEFT || !pressed_) break;
                pressed_ = false;
                lastPoint_ = ToScreen(e.button.x, e.button.y);
                ev = {WindowEvent::PointerUp, lastPoint_};
                return true;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // A press must not stay down for ever when the release happens elsewhere.
                        if (pressed_) {
                            pressed_ = false;
                            ev = {WindowEvent::PointerUp, lastPoint_};
                            return true;
                        }
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        ev.kind = WindowEvent::Paused;
                        return true;
                    case SDL_WINDOWEVENT_RESTORED:
                        ev.kind = WindowEvent::Resumed;
                        return true;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdateViewport();
                        // A software renderer's window surface is made anew at the new size.
                        scene_->Invalidate();
                        reshow_ = true;
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_MOVED:
                        // The display may have lost the picture although the scene is unchanged,
                        // so Present must show it even if Draw reports no change.
                        reshow_ = true;
                        // The window manager reports the borders only once it has framed the window.
                        if (!bordersFitted_) FitToDisplay();
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    return false;
}

bool DesktopWindow::Draw(Engine& engine) {
    UpdateViewport();
    const int w = viewport_.outputWidth, h = viewport_.outputHeight;
    // After a present, an accelerated renderer's back buffer no longer holds the frame, so a scene
    // that redraws only its changes needs a texture that does. A new texture has no defined
    // contents, hence the Invalidate. If making it fails, canvas_ stays null and the next Draw
    // tries again.
    if (!software_ && (!canvas_ || canvasW_ != w || canvasH_ != h)) {
        if (canvas_) SDL_DestroyTexture(canvas_);
        canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        canvasW_ = w;
        canvasH_ = h;
        scene_->Invalidate();
    }
    // Without a texture to keep the frame in, every frame is drawn whole.
    if (!software_ && !canvas_) scene_->Invalidate();
    if (canvas_) SDL_SetRenderTarget(renderer_, canvas_);
    const bool changed = scene_->Draw(engine, viewport_);
    if (canvas_) SDL_SetRenderTarget(renderer_, nullptr);
    // Added up rather than overwritten, so a change from an earlier Draw still reaches Present
    // when a later Draw finds nothing new.
    changed_ = changed_ || changed;
    return changed;
}

// Reads what the last Draw left, at that viewport's size, from the texture when there is one.
// `out` is replaced only on success.
bool DesktopWindow::ReadFrame(PixelImage& out, std::string& error) {
    const int w = viewport_.outputWidth, h = viewport_.outputHeight;
    PixelImage img(w, h);
    if (canvas_) SDL_SetRenderTarget(renderer_, canvas_);
    const int read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.bytes().data(), w * 4);
    if (canvas_) SDL_SetRenderTarget(renderer_, nullptr);
    if (read != 0) {
        error = std::string("cannot read the window's pixels: ") + SDL_GetError();
        return false;
    }
    // RGBA32 puts alpha in the fourth byte of each pixel, so bytes 3, 7, 11 and so on are set to
    // make the picture opaque whatever the drawing left there.
    for (size_t i = 3; i < img.bytes().size(); i += 4) img.bytes()[i] = 255;
    out = std::move(img);
    return true;
}

void DesktopWindow::Present() {
    // An unchanged frame costs no present at all.
    if (!changed_ && !reshow_) return;
    if (canvas_) {
        SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    } else if (reshow_ || !software_) {
        // The whole frame is shown: for a software window that was resized or uncovered, or for an
        // accelerated renderer without a texture.
        SDL_RenderPresent(renderer_);
    } else {
        // Only the areas drawn again go to the display.
        SDL_RenderFlush(renderer_);
        // The flush has to come first: SDL may still hold drawing commands in a batch, and the
        // surface must have its pixels before its areas are copied out.
        std::vector<SDL_Rect> rects;
        for (const SceneRenderer::PixelRect& d : scene_->damage()) rects.push_back({d.x, d.y, d.w, d.h});
        if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
    }
    changed_ = false;
    reshow_ = false;
}

}  // namespace engine
