/*
 * Checks the current frame for layout faults and reports them as JSON. LayoutReport has the text
 * check measure the texts through a shared offscreen renderer and judges the results, then
 * collects the frame's draw items and hands them to CheckTargets, which samples the screen on a
 * grid to find touch targets that take each other's touches. Both add to one list of faults. The
 * script command at the end runs the report and writes it to a file.
 */
#include "app/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>

#include "app/Game.h"
#include "app/Script.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/TextCheck.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawList.h"

namespace app {
namespace {

// One renderer for the run's checks, remade when the screen size changes or a new game starts.
std::unique_ptr<engine::OffscreenRenderer>& Checker() {
    static std::unique_ptr<engine::OffscreenRenderer> r;
    return r;
}

std::string Quote(const std::string& text) {
    std::string t = text.size() > 60 ? text.substr(0, 60) + "..." : text;
    // Line breaks become spaces so that a fault stays on one line.
    std::replace(t.begin(), t.end(), '\n', ' ');
    return "\"" + t + "\"";
}

std::string Ratio(float r) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f:1", double(r));
    return buf;
}

// A touch target's bounding box on the screen (pixels, y up), inside its clip and the screen.
struct Target {
    size_t item = 0;
    const engine::GameObject* object = nullptr;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool full = false;  // covers the whole screen: a modal layer
};

// At least a tenth of its glyphs are not hidden by something above it.
bool Shown(const engine::TextCheckResult& r) {
    return !r.upright || (r.ink > 0 && r.visible * 10 >= r.ink);
}

constexpr int kStep = 4;  // screen pixels between the points the touch check tries

// Works in three passes: collect the targets with their clipped boxes, sample each target's box at
// the grid points to see which item is on top there, then report the pairs that overlap enough.
// Items must be in draw order, the topmost last.
void CheckTargets(const std::vector<engine::UIDrawItem>& items, int w, int h, engine::Json& faults,
                  engine::Json& listed) {
    std::vector<Target> targets;
    // Maps an item's index to its index in targets; -1 marks an item that is no target but may
    // still be the topmost one at a point.
    std::vector<int> targetOf(items.size(), -1);
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::UIDrawItem& it = items[i];
        if (!it.graphic->raycastTarget || !it.blocksRaycasts) continue;
        Target t;
        t.item = i;
        t.object = it.graphic->gameObject();
        float xs[4], ys[4];
        const engine::Rect& r = it.rect;
        // All four corners are transformed because the matrix may turn or flip the rectangle; the
        // smallest and largest coordinates then give its box on the screen.
        const engine::Vector2 corners[4] = {
            {r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
        for (int k = 0; k < 4; ++k) {
            const engine::Vector3 p = it.toScreen.MultiplyPoint({corners[k].x, corners[k].y, 0});
            xs[k] = p.x;
            ys[k] = p.y;
        }
        t.x0 = std::max(0.f, *std::min_element(xs, xs + 4));
        t.x1 = std::min(float(w), *std::max_element(xs, xs + 4));
        t.y0 = std::max(0.f, *std::min_element(ys, ys + 4));
        t.y1 = std::min(float(h), *std::max_element(ys, ys + 4));
        if (it.clipped) {
            t.x0 = std::max(t.x0, it.clip.x);
            t.y0 = std::max(t.y0, it.clip.y);
            t.x1 = std::min(t.x1, it.clip.x + it.clip.width);
            t.y1 = std::min(t.y1, it.clip.y + it.clip.height);
        }
        // Nothing is left inside the screen and the clip, so the item is not listed and its
        // targetOf entry stays -1.
        if (t.x1 <= t.x0 || t.y1 <= t.y0) continue;
        // One pixel of slack on each side: on a 720 by 1280 screen, a box from 1 to 719 and 1 to
        // 1279 still counts as full.
        t.full = t.x0 <= 1 && t.y0 <= 1 && t.x1 >= float(w) - 1 && t.y1 >= float(h) - 1;
        targetOf[i] = int(targets.size());
        targets.push_back(t);
        listed.push_back(t.object->Path());
    }

    // Rounded up so that a partial cell at the edge is kept: 720 pixels give 180 columns, 722 give
    // 181.
    const int gw = (w + kStep - 1) / kStep, gh = (h + kStep - 1) / kStep;
    std::vector<int> top(size_t(gw) * size_t(gh), -2);  // -2: not looked up yet; -1: nothing there
    // Finds the topmost item at a cell once and remembers it for the other targets that reach the
    // cell. The point must be the centre of that cell, or the remembered answer would belong to
    // another place.
    auto topAt = [&](int gx, int gy, engine::Vector2 p) {
        int& t = top[size_t(gy) * size_t(gw) + size_t(gx)];
        if (t == -2) {
            t = -1;
            // Goes from the last item to the first; the decrement inside the test lets an unsigned
            // index stop after 0.
            for (size_t j = items.size(); j-- > 0;)
                if (engine::UIDrawList::Hits(items[j], p)) {
                    t = int(j);
                    break;
                }
        }
        return t;
    };
    struct Cover {
        int points = 0;
        engine::Vector2 first;
    };
    std::map<std::pair<int, int>, Cover> covers;  // (upper target, lower target)
    std::vector<bool> onTop(targets.size(), false);
    for (size_t ti = 0; ti < targets.size(); ++ti) {
        const Target& t = targets[ti];
        // Full-screen layers are skipped as the lower target here and as the upper one further
        // down.
        if (t.full) continue;
        for (int gy = int(t.y0) / kStep; gy * kStep < t.y1 && gy < gh; ++gy)
            for (int gx = int(t.x0) / kStep; gx * kStep < t.x1 && gx < gw; ++gx) {
                const engine::Vector2 p{float(gx * kStep) + kStep * 0.5f, float(gy * kStep) + kStep * 0.5f};
                // The first cell may start before the box, so its centre can lie outside: with x0
                // = 7 the loop starts at cell 1, whose centre 6 is skipped, and 10 is the first
                // one tried.
                if (p.x < t.x0 || p.x > t.x1 || p.y < t.y0 || p.y > t.y1) continue;
                // A turned item does not fill its bounding box, so the item itself is tested too.
                if (!engine::UIDrawList::Hits(items[t.item], p)) continue;
                const int upper = topAt(gx, gy, p);
                if (upper == int(t.item)) {
                    // This target takes touches in at least one place, which the report below
                    // requires of the lower one.
                    onTop[ti] = true;
                    continue;
                }
                const int ui = upper >= 0 ? targetOf[size_t(upper)] : -1;
                // The topmost item is either no listed target or a full-screen layer; neither
                // counts as a conflict.
                if (ui < 0 || targets[size_t(ui)].full) continue;
                const engine::GameObject* a = targets[size_t(ui)].object;
                // A target inside another one is meant to take its touches, whichever of the two
                // is on top.
                if (a->IsDescendantOf(t.object) || t.object->IsDescendantOf(a)) continue;
                Cover& c = covers[{ui, int(ti)}];
                if (c.points++ == 0) c.first = p;
            }
    }
    for (const auto& [pair, c] : covers) {
        // A single shared point is taken as boxes that barely touch. A lower target that is on top
        // nowhere is left out as well, since it is wholly covered at the sampled points.
        if (c.points < 2 || !onTop[size_t(pair.second)]) continue;
        const Target& upper = targets[size_t(pair.first)];
        const Target& lower = targets[size_t(pair.second)];
        // The grid's y runs up from the bottom and the report's down from the top, so on a 1280
        // high screen y = 10 is printed as 1270. Each point stands for 4 by 4 pixels: 3 points are
        // 48 px².
        faults.push_back(upper.object->Path() + ": touch target over the touch target " +
                         lower.object->Path() + " at (" + std::to_string(int(c.first.x)) + ", " +
                         std::to_string(h - int(c.first.y)) + "), " +
                         std::to_string(c.points * kStep * kStep) + " px² of it");
    }
}

}  // namespace

// On failure sets the error and returns a null value; callers must look at the error, which is
// left untouched on success.
engine::Json LayoutReport(engine::Engine& engine, std::string& error) {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    auto& checker = Checker();
    if (!checker || checker->width() != w || checker->height() != h)
        checker = std::make_unique<engine::OffscreenRenderer>(w, h);
    if (!checker->ok()) {
        error = "cannot check the layout: " + checker->error();
        return {};
    }
    engine::Json faults = engine::Json::array(), texts = engine::Json::array(),
                 targets = engine::Json::array();
    const std::vector<engine::TextCheckResult> results =
        engine::TextCheck::Run(*checker, engine, kMinTextContrast);
    for (const engine::TextCheckResult& r : results) {
        const std::string path = r.object->Path();
        // Listed before the Shown test, so hidden texts appear in the report too but are not
        // judged by themselves.
        texts.push_back({{"path", path},
                         {"text", r.text},
                         {"box", {r.box.x, r.box.y, r.box.w, r.box.h}},
                         {"width", std::lround(r.width)},
                         {"lines", r.lines},
                         {"truncated", r.truncated},
                         {"ink", r.ink},
                         {"visible", r.visible},
                         {"low", r.low},
                         {"contrast", std::round(r.contrast * 100) / 100}});
        if (!Shown(r)) continue;
        const std::string what = path + ": text " + Quote(r.text);
        // One pixel of slack: in a box 100 wide, a width of 101 passes and 101.5 is reported.
        if (r.width > float(r.box.w) + 1)
            faults.push_back(what + " is wider than its box (" + std::to_string(std::lround(r.width)) +
                             " px in " + std::to_string(r.box.w) + ")");
        // Cut-off lines take precedence over the height test, so a text gets one of the two faults
        // at most. A single line is not judged by its height.
        if (r.truncated)
            faults.push_back(what + " has lines cut off below its box (" + std::to_string(r.lines) +
                             " shown)");
        else if (r.lines >= 2 && r.height > float(r.box.h) + 2)
            faults.push_back(what + " is taller than its box (" + std::to_string(std::lround(r.height)) +
                             " px in " + std::to_string(r.box.h) + ")");
        // Fewer than 20 visible pixels are too few to judge. With 200 visible, 20 low ones pass
        // and 21 are reported, printed as 10% because the division drops the fraction.
        if (r.visible >= 20 && float(r.low) > kMaxLowShare * float(r.visible))
            faults.push_back(what + " has too little contrast: " + Ratio(r.lowContrast) + " under " +
                             std::to_string(r.low * 100 / r.visible) + "% of its glyphs (" +
                             Ratio(kMinTextContrast) + " needed)");
    }
    // A separate pass, because under holds indexes into the whole result list. Only the upper text
    // has to be shown.
    for (const engine::TextCheckResult& r : results)
        for (size_t upper : r.under)
            if (Shown(results[upper]))
                faults.push_back(results[upper].object->Path() + ": text " + Quote(results[upper].text) +
                                 " lies over the text " + r.object->Path() + " " + Quote(r.text));
    std::vector<engine::UIDrawItem> items;
    engine::UIDrawList::Collect(engine, items);
    CheckTargets(items, w, h, faults, targets);
    return {{"screen", {w, h}}, {"faults", faults}, {"texts", texts}, {"targets", targets}};
}

void ConfigureLayoutScript(Game&) {
    // The renderer outlives a game, so a new game drops the old one and the next report makes its
    // own.
    Checker().reset();
    // An empty string means success and any other is the error. The file is opened only once the
    // report has succeeded.
    Script::Define("layout", 1, 1, [](Game& g, const ScriptLine& l) -> std::string {
        std::string error;
        const engine::Json report = LayoutReport(g.engine(), error);
        if (!error.empty()) return error;
        std::ofstream out(l.args[0], std::ios::binary);
        out << report.dump(1) << "\n";
        // Tested after writing, which also catches a failed open: the stream is then already in
        // its failed state.
        if (!out) return "cannot write the layout check to " + l.args[0];
        return {};
    });
}

}  // namespace app
