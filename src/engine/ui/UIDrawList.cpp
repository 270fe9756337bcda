/*
 * Flattens the scene's canvases into a list of graphics in draw order and tests points against
 * single entries of it. Collect seeks canvases from the scene's roots; from the first enabled
 * canvas on a branch, Visit goes down with the frames and an inherited context of group state,
 * clip, sorting layer and controls. Each canvas that sorts on its own opens a layer, and the
 * finished list is sorted by layer only when the walk order may differ from the draw order. Hits
 * relies on the screen matrix, clip and group flags stored in the item, so an item should be
 * tested before the scene changes.
 */
#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <cfloat>

#include "engine/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Transform.h"

namespace engine {
namespace {

// What a subtree inherits. Visit takes it by value, so a change made for one object reaches its
// descendants but not its siblings.
struct Context {
    CanvasGroup::State group;
    bool clipped = false;
    Rect clip;
    Canvas* sortCanvas = nullptr;
    int layer = -1;
    const Camera* camera = nullptr;
    Affine cameraMatrix;  // world -> screen
    // Controls above (or at) the object whose target graphic may lie here; the nearest last.
    const Selectable* controls[4] = {};
    int controlCount = 0;
};

// The state of one collection. itemLayer must get one entry for each item pushed to out, since
// SortLayers looks up layers by item index.
struct Walker {
    std::vector<UIDrawItem>& out;
    std::vector<int> itemLayer;   // parallel to out
    std::vector<int> layerOrder;  // sorting order of each layer
    bool needSort = false;

    int maxOrder = 0;

    int NewLayer(int order) {
        // Layers opened in rising order need no sort. With orders 0, 5, 3 the third is below the
        // maximum of 5 and asks for one; with 0, 5, 5 the tie already stands in scene order.
        if (!layerOrder.empty() && order < maxOrder) needSort = true;
        maxOrder = layerOrder.empty() ? order : std::max(maxOrder, order);
        layerOrder.push_back(order);
        return int(layerOrder.size()) - 1;
    }

    // The axis-aligned box around the four transformed corners; for a rotated rectangle it is
    // larger than the rectangle itself, so a rotated mask clips to its bounding box.
    static Rect ScreenBounds(const Affine& toScreen, const Rect& r) {
        float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
        const Vector3 corners[4] = {{r.x, r.y, 0},
                                    {r.x, r.y + r.height, 0},
                                    {r.x + r.width, r.y + r.height, 0},
                                    {r.x + r.width, r.y, 0}};
        for (const Vector3& c : corners) {
            const Vector3 p = toScreen.MultiplyPoint(c);
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    static Rect Intersect(const Rect& a, const Rect& b) {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.x + a.width, b.x + b.width),
                    y1 = std::min(a.y + a.height, b.y + b.height);
        // Rectangles that don't overlap give zero width or height instead of a negative size.
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }

    // Outside any canvas: only look for canvases below (world objects need no frames here).
    void Seek(GameObject* go) {
        if (!go->activeInHierarchy() || go->hidden()) return;
        if (Canvas* c = go->transform().canvas()) {
            // A disabled canvas ends the search on its branch, so canvases nested below it are not
            // listed either.
            if (!c->enabled()) return;
            Context ctx;
            ctx.sortCanvas = c;
            ctx.layer = NewLayer(c->sortingOrder);
            ctx.camera = c->eventCamera();
            if (ctx.camera) ctx.cameraMatrix = ctx.camera->worldToScreenMatrix();
            const TransformFrame f = c->RootFrame();
            Visit(go, f, ctx);
            return;
        }
        for (size_t i = 0; i < go->childCount(); ++i) Seek(go->child(i));
    }

    void Visit(GameObject* go, const TransformFrame& f, Context ctx) {
        Transform& t = go->transform();
        // The canvas that Seek started from is already the sorting canvas, so only nested ones get
        // here. One without overrideSorting stays in the enclosing layer.
        if (Canvas* c = t.canvas(); c && c != ctx.sortCanvas) {
            if (!c->enabled()) return;
            if (c->overrideSorting) {
                ctx.sortCanvas = c;
                ctx.layer = NewLayer(c->sortingOrder);
                needSort = true;  // its items interleave with the enclosing canvas's
            }
        }
        if (const CanvasGroup* g = t.canvasGroup(); g && g->enabled()) ctx.group = g->Apply(ctx.group);
        if (const Selectable* sel = t.selectable(); sel && sel->enabled() && sel->targetGraphic.Alive()) {
            // With four controls held, the farthest ancestor is dropped to make room. A fifth
            // nested control therefore means the outermost one can no longer match a graphic.
            if (ctx.controlCount == 4) {
                std::copy(ctx.controls + 1, ctx.controls + 4, ctx.controls);
                --ctx.controlCount;
            }
            ctx.controls[ctx.controlCount++] = sel;
        }
        const Affine toScreen = ctx.camera ? ctx.cameraMatrix * f.world : f.world;
        // The object's own graphic is added before its children, which puts it beneath them, and
        // before its own mask takes effect, so a mask clips descendants but not the graphic beside
        // it.
        if (Graphic* gr = t.graphic(); gr && gr->enabled()) {
            UIDrawItem item;
            item.graphic = gr;
            item.canvas = ctx.sortCanvas;
            item.camera = ctx.camera;
            item.world = f.world;
            item.toScreen = toScreen;
            item.rect = f.rect;
            item.alpha = ctx.group.alpha;
            item.blocksRaycasts = ctx.group.blocksRaycasts;
            item.interactable = ctx.group.interactable;
            item.clipped = ctx.clipped;
            item.clip = ctx.clip;
            item.sortingOrder = ctx.sortCanvas->sortingOrder;
            // Goes from the nearest control outwards, so the nearest one that targets this graphic
            // supplies the transition.
            for (int k = ctx.controlCount; k-- > 0;)
                if (ctx.controls[k]->targetGraphic.Raw() == gr) {
                    item.transition = ctx.controls[k];
                    break;
                }
            out.push_back(item);
            itemLayer.push_back(ctx.layer);
        }
        if (const RectMask2D* m = t.rectMask(); m && m->enabled() && f.hasRect) {
            const Rect b = ScreenBounds(toScreen, f.rect);
            ctx.clip = ctx.clipped ? Intersect(ctx.clip, b) : b;
            ctx.clipped = true;
        }
        for (size_t i = 0; i < go->childCount(); ++i) {
            GameObject* ch = go->child(i);
            // activeSelf is enough here: Seek checked the whole hierarchy at the canvas, and each
            // level below has been checked on the way down.
            if (!ch->activeSelf() || ch->hidden()) continue;
            Visit(ch, ch->transform().ChildFrame(&f), ctx);
        }
    }

    void SortLayers() {
        if (!needSort) return;
        std::vector<size_t> idx(out.size());
        for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
        // Sorts by sorting order, then by the order in which layers were opened. Items of one
        // layer compare equal, and the stable sort keeps them in hierarchy order.
        std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
            const int la = itemLayer[a], lb = itemLayer[b];
            const int oa = layerOrder[size_t(la)], ob = layerOrder[size_t(lb)];
            return oa != ob ? oa < ob : la < lb;
        });
        std::vector<UIDrawItem> sorted;
        sorted.reserve(out.size());
        for (size_t i : idx) sorted.push_back(out[i]);
        out.swap(sorted);
    }
};

}  // namespace

void UIDrawList::Collect(Engine& engine, std::vector<UIDrawItem>& out) {
    out.clear();
    Walker w{out, {}, {}, false};
    for (size_t i = 0; i < engine.rootCount(); ++i) w.Seek(engine.root(i));
    w.SortLayers();
}

bool UIDrawList::Hits(const UIDrawItem& item, Vector2 screenPoint) {
    const Graphic* g = item.graphic;
    if (!g->raycastTarget || !item.blocksRaycasts) return false;
    if (item.clipped && !item.clip.Contains(screenPoint)) return false;
    Vector2 local;
    // A matrix that cannot be inverted, such as that of a graphic scaled to zero, counts as a
    // miss. The rectangle test runs in local space, so rotated graphics are tested exactly.
    if (!item.toScreen.InverseXY(screenPoint, local) || !item.rect.Contains(local)) return false;
    if (!g->IsRaycastLocationValid(screenPoint, item.camera)) return false;
    for (const UIHandlerEntry& h : g->gameObject()->transform().handlers()) {
        if (!h.touchFilter) continue;
        // A touch filter vetoes the hit only while its component is alive and enabled; one veto is
        // enough.
        const Component* c = h.component.Get();
        if (c && c->enabled() && !h.touchFilter->IsRaycastLocationValid(screenPoint, item.camera))
            return false;
    }
    return true;
}

}  // namespace engine
