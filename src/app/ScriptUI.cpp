/*
 * Adds the UI commands to the script table and the "texts" section to the dump. A touch command
 * resolves its path to an object, refuses one off the screen, hands it to UIInput and then runs
 * the frames UIInput asks for, so the next script line sees the result. Screenshots draw the
 * current scene through one renderer kept between calls. The texts section walks the object tree
 * from each root.
 */
#include "app/ScriptUI.h"

#include <cmath>
#include <map>
#include <memory>

#include "app/Dump.h"
#include "app/Game.h"
#include "app/Layout.h"
#include "app/PathResolver.h"
#include "app/Script.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"

namespace app {
namespace {

// One software renderer for the run's screenshots, so fonts and textures are loaded once; remade when the
// screen size changes or a new game starts.
std::unique_ptr<engine::OffscreenRenderer>& Shooter() {
    static std::unique_ptr<engine::OffscreenRenderer> r;
    return r;
}

// The frame count is read once, before the first frame, so input queued during these frames does
// not lengthen the run. A quit request ends it early.
void Drain(Game& g) {
    const int frames = engine::UIInput::Get(g.engine()).framesToDrain();
    for (int i = 0; i < frames && !engine::Application::quitRequested(); ++i) g.Frame();
}

// A player's finger cannot reach a control that lies (or was slid) off the screen, so a scripted touch there
// is refused like one on a covered control. Objects that are inactive or not on a canvas are left to
// UIInput, which names those faults itself.
std::string OffScreen(const engine::GameObject* object) {
    engine::Vector2 p;
    if (!object->activeInHierarchy() || !engine::UIInput::ScreenCentre(object, p)) return {};
    // The far edges are outside: on a screen 720 wide, x = 719.5 is accepted and x = 720 is
    // refused.
    if (p.x >= 0 && p.x < float(engine::Screen::width()) && p.y >= 0 && p.y < float(engine::Screen::height()))
        return {};
    return object->Path() + " is outside the screen at (" + std::to_string(int(std::lround(p.x))) + ", " +
           std::to_string(int(std::lround(p.y))) + ")";
}

using Press = std::string (engine::UIInput::*)(engine::GameObject*);

// Builds one handler for tap, down and up, which differ only in the UIInput method called. The
// method pointer is captured by value, so it outlives this call.
Script::Handler PressCommand(Press press) {
    return [press](Game& g, const ScriptLine& l) -> std::string {
        std::string error;
        engine::GameObject* target = PathResolver::Resolve(g.engine(), l.args[0], error);
        if (!target) return error;
        if (error = OffScreen(target); !error.empty()) return error;
        // An error from UIInput returns before Drain, so a refused press runs no frames.
        error = (engine::UIInput::Get(g.engine()).*press)(target);
        if (!error.empty()) return error;
        Drain(g);
        return {};
    };
}

std::string Drag(Game& g, const ScriptLine& l) {
    std::string error;
    engine::GameObject* from = PathResolver::Resolve(g.engine(), l.args[0], error);
    if (!from) return error;
    engine::GameObject* to = PathResolver::Resolve(g.engine(), l.args[1], error);
    if (!to) return error;
    // Both ends are checked before Drag is called, so a bad end point leaves no half-made gesture
    // behind.
    for (const engine::GameObject* end : {from, to})
        if (error = OffScreen(end); !error.empty()) return error;
    error = engine::UIInput::Get(g.engine()).Drag(from, to);
    if (!error.empty()) return error;
    Drain(g);
    return {};
}

// Ignores case, so "shot.PNG" passes. At least five characters are needed, which rules out a bare
// ".png". The cast to unsigned char matters because tolower is undefined for negative values.
bool EndsWithPng(const std::string& file) {
    if (file.size() < 5) return false;
    std::string ext = file.substr(file.size() - 4);
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

std::string Screenshot(Game& g, const ScriptLine& l) {
    const std::string& file = l.args[0];
    if (!EndsWithPng(file)) return "screenshot needs a file name ending in .png, got " + file;
    auto& shooter = Shooter();
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (!shooter || shooter->width() != w || shooter->height() != h)
        shooter = std::make_unique<engine::OffscreenRenderer>(w, h);
    if (!shooter->ok()) return "cannot take a screenshot: " + shooter->error();
    // No game frame is run here, so taking a screenshot does not move the game on.
    shooter->Render(g.engine());
    std::string error;
    if (!shooter->SavePng(file, error)) return "cannot write the screenshot: " + error;
    return {};
}

// Visits a parent before its children, in child order. An inactive or hidden object ends the walk
// for its whole subtree, while a disabled text only leaves out itself.
void CollectTexts(engine::GameObject* go, engine::Json& out, std::map<std::string, int>& seen) {
    if (!go->activeSelf() || go->hidden()) return;
    if (const engine::Graphic* gr = go->transform().graphic();
        gr && gr->enabled() && gr->kind() == engine::GraphicKind::Text) {
        std::string path = go->Path();
        // Siblings may share a name and so a path: the first text keeps "A/B", the second becomes
        // "A/B #2". Without the suffix the later one would overwrite the earlier in the JSON
        // object.
        const int n = ++seen[path];
        if (n > 1) path += " #" + std::to_string(n);
        // The cast relies on the kind check above.
        out[path] = static_cast<const engine::Text*>(gr)->text;
    }
    for (size_t i = 0; i < go->childCount(); ++i) CollectTexts(go->child(i), out, seen);
}

}  // namespace

engine::Json TextsSection(engine::Engine& engine) {
    engine::Json out = engine::Json::object();
    // One map for all roots, so equal paths under different roots are numbered too.
    std::map<std::string, int> seen;
    for (size_t i = 0; i < engine.rootCount(); ++i) CollectTexts(engine.root(i), out, seen);
    return out;
}

void ConfigureUIScript(Game& game) {
    Shooter().reset();
    Script::Define("tap", 1, 1, PressCommand(&engine::UIInput::Tap));
    Script::Define("down", 1, 1, PressCommand(&engine::UIInput::Down));
    Script::Define("up", 1, 1, PressCommand(&engine::UIInput::Up));
    Script::Define("drag", 2, 2, Drag);
    Script::Define("screenshot", 1, 1, Screenshot);
    ConfigureLayoutScript(game);
    // The provider holds a reference to the game, so it must be cleared or replaced before the
    // game is destroyed.
    Dump::SetProvider("texts", [&game] { return TextsSection(game.engine()); });
}

}  // namespace app
