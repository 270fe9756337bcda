/*
 * Keeps the application's settings, its quit request and the screen size in one process-wide
 * structure, read and written through static methods. Nothing here acts on a change: the loops and
 * renderers read the values when they need them.
 */
#include "engine/Application.h"

namespace engine {
namespace {
// The initial values here are also what ResetState restores.
struct AppState {
    RuntimePlatform platform = RuntimePlatform::Android;
    NetworkReachability reach = NetworkReachability::ReachableViaLocalAreaNetwork;
    int fps = -1;
    SystemLanguage lang = SystemLanguage::ChineseSimplified;
    bool multiTouch = true;
    bool quit = false;
    int width = 720;
    int height = 1280;
} g_app;
}  // namespace

RuntimePlatform Application::platform() {
    return g_app.platform;
}
void Application::SetPlatform(RuntimePlatform p) {
    g_app.platform = p;
}
NetworkReachability Application::internetReachability() {
    return g_app.reach;
}
void Application::SetInternetReachability(NetworkReachability r) {
    g_app.reach = r;
}
int Application::targetFrameRate() {
    return g_app.fps;
}
void Application::SetTargetFrameRate(int fps) {
    g_app.fps = fps;
}
SystemLanguage Application::systemLanguage() {
    return g_app.lang;
}
void Application::SetSystemLanguage(SystemLanguage l) {
    g_app.lang = l;
}
bool Application::multiTouchEnabled() {
    return g_app.multiTouch;
}
void Application::SetMultiTouchEnabled(bool on) {
    g_app.multiTouch = on;
}
// Clears a pending quit and returns the screen to 720 by 1280, along with the settings.
void Application::ResetState() {
    g_app = AppState{};
}
// Only raises a flag. The loops that run frames have to test quitRequested and stop themselves.
void Application::Quit() {
    g_app.quit = true;
}
bool Application::quitRequested() {
    return g_app.quit;
}
// Leaves the other settings alone, unlike ResetState.
void Application::ResetQuit() {
    g_app.quit = false;
}

// The match is exact and case-sensitive, so "Android" is refused. `out` keeps its value when the
// result is false.
bool Application::ParsePlatform(const std::string& text, RuntimePlatform& out) {
    if (text == "android")
        out = RuntimePlatform::Android;
    else if (text == "iphone")
        out = RuntimePlatform::IPhonePlayer;
    else if (text == "editor")
        out = RuntimePlatform::WindowsEditor;
    else if (text == "other")
        out = RuntimePlatform::Other;
    else
        return false;
    return true;
}

int Screen::width() {
    return g_app.width;
}
int Screen::height() {
    return g_app.height;
}
// A script's next screenshot compares its renderer with this size and makes a new one if it
// differs.
void Screen::SetSize(int width, int height) {
    g_app.width = width;
    g_app.height = height;
}

}  // namespace engine
