/*
 * Aiming methods store the target and write the hole's centre and half size into the mask image's
 * material through SetPos and SetSize. That material is the shared state: a tween shrinks the size
 * in it, and LateUpdate reads both vectors back to place the four shades. Touch filtering ignores
 * the material and tests the stored target itself, so a touch on the target passes even while the
 * hole is still closing in.
 */
#include "xiake/framework/ui/GuideView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UITweens.h"
#include "xiake/framework/ui/UIRoot.h"
#include "xiake/framework/ui/widgets/CameraAuto.h"

namespace {
// Indexes into `shades`, so the scene has to fill the array in this order.
enum Shade { kTop, kBottom, kLeft, kRight };

// Sets a shade to the box between two corners measured from its parent's centre. The anchors go
// first because anchoredPosition is relative to them; a reversed box gets size 0.
void Lay(const engine::Handle<engine::RectTransform>& h, float x0, float y0, float x1, float y1) {
    engine::RectTransform* rt = h.Get();
    if (!rt) return;
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {(x0 + x1) / 2, (y0 + y1) / 2};
    rt->sizeDelta = {std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

engine::Material* GuideView::Material() {
    engine::Image* mask = im.Get();
    if (!mask) return nullptr;
    if (!mask->material) mask->material = std::make_shared<engine::Material>();
    return mask->material.get();
}

void GuideView::Awake() {
    if (engine::Image* frame = flash.Get())
        engine::UITweens::DOColor(frame, {1, 1, 1, 0}, kBlink).SetLoops(-1, engine::LoopType::Yoyo);
}

void GuideView::LateUpdate() {
    engine::Material* m = Material();
    auto* own = gameObject()->transform().rectTransform();
    if (!m || !own) return;
    const engine::Rect r = own->rect();  // one walk up the parents, not one for each side
    const float w = r.width / 2, h = r.height / 2;
    const engine::Vector4 c = m->GetVector(kCenter);
    const engine::Vector4 s = m->GetVector(kRectangleSize);
    // Clamping keeps the shades within the mask while the hole is larger than it. With w 540, h
    // 960, centre (100, 200) and half size (50, 30), the hole runs from 50 to 150 and from 170 to
    // 230.
    const float left = std::clamp(c.x - s.x, -w, w), right = std::clamp(c.x + s.x, -w, w);
    const float bottom = std::clamp(c.y - s.y, -h, h), top = std::clamp(c.y + s.y, -h, h);
    Lay(shades[kTop], -w, top, w, h);
    Lay(shades[kBottom], -w, -h, w, bottom);
    // The side shades span only the hole's height, since the top and bottom ones already cover the
    // full width.
    Lay(shades[kLeft], -w, bottom, left, top);
    Lay(shades[kRight], right, bottom, w, top);
}

void GuideView::SetTargetRect(engine::RectTransform* target) {
    rect = target;
    if (!target) return;
    const engine::Vector3 world = target->gameObject()->transform().position();
    engine::Log::Info("引导目标: " + target->gameObject()->name() + " (" + std::to_string(world.x) + ", " +
                      std::to_string(world.y) + ")");
    SetPos(UIRoot::WorldToUGUI(world, true));
    SetSize({target->width(), target->height()});
}

void GuideView::SetTargetRectWorld(engine::RectTransform* target) {
    rect = target;
    if (!target) return;
    UIRoot* root = UIRoot::Instance();
    const engine::Vector3 rootWorld = root ? root->gameObject()->transform().position() : engine::Vector3{};
    const engine::Vector2 offset = UIRoot::WorldToUGUI(rootWorld, false) * CameraAuto::temp;
    const engine::Vector3 local = target->gameObject()->transform().localPosition();
    SetPos({local.x + offset.x, local.y + offset.y});
    SetSize({target->width(), target->height()});
}

void GuideView::SetTargetRectLeftUp(engine::RectTransform* target) {
    SetTargetRect(target);
    if (!target) return;
    // SetTargetRect has just written the centre, so it is read back and shifted; SetPos then moves
    // hole and frame together.
    const engine::Vector4 c = Material() ? Material()->GetVector(kCenter) : engine::Vector4{};
    SetPos({c.x, c.y - target->height() / 2});
}

void GuideView::SetPos(engine::Vector2 center) {
    if (engine::Material* m = Material()) m->SetVector(kCenter, {center.x, center.y, 0, 0});
    if (engine::Image* frame = flash.Get())
        frame->gameObject()->transform().SetLocalPosition({center.x, center.y, 0});
}

void GuideView::SetSize(engine::Vector2 size) {
    engine::Material* m = Material();
    if (m) {
        // The tween reads its start value from the material, so the full-screen size must be
        // written first.
        m->SetVector(kRectangleSize, {float(engine::Screen::width()), float(engine::Screen::height()), 0, 0});
        // The tween's callbacks share ownership of the material, so it outlives a change of the
        // image's material.
        std::shared_ptr<engine::Material> keep = im->material;
        // Ends an earlier close-in, which would otherwise write the same vector; it has to precede
        // the new tween, which carries the same target.
        engine::Tweens::Kill(this);
        engine::Tweens::To([keep] { return keep->GetVector(kRectangleSize); },
                           [keep](engine::Vector4 v) { keep->SetVector(kRectangleSize, v); },
                           engine::Vector4{size.x * 0.5f, size.y * 0.5f, 0, 0}, kCloseIn)
            .SetUpdate(true)
            .SetTarget(this);
    }
    if (engine::Image* frame = flash.Get())
        if (auto* rt = frame->rectTransform()) rt->sizeDelta = {size.x + kFrameMargin, size.y + kFrameMargin};
}

bool GuideView::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const {
    // True means the mask takes the touch.
    const engine::RectTransform* target = rect.Get();
    if (!target) return true;
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(*target, screenPoint, eventCamera);
}
