/*
 * Turns pointer calls into the button's separate events and forwards them to Selectable, which
 * keeps its own pressed and inside flags. A down starts the LongPress routine, which watches
 * isPointerDown each frame; an up or a disable ends it. The rest finds the label, switches the
 * grey material and builds buttons from code.
 */
#include "xiake/framework/ui/widgets/UIButtonExtension.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::Text* UIButtonExtension::FindText() const {
    engine::GameObject* go = gameObject();
    // A child named "Text" wins even if it carries no Text component; the first child is tried
    // only when that name is missing.
    engine::GameObject* child = go->FindChild("Text");
    if (!child && go->childCount() > 0) child = go->child(0);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

std::string UIButtonExtension::text() const {
    const engine::Text* t = FindText();
    return t ? t->text : std::string();
}

void UIButtonExtension::SetText(const std::string& value) {
    if (engine::Text* t = FindText()) t->text = value;
}

void UIButtonExtension::Press() {
    if (!IsActive() || !IsInteractable()) return;
    m_OnClick.Invoke();
}

void UIButtonExtension::OnSubmit() {
    Press();
    // Checked again because an onClick listener may have just disabled or locked the button.
    if (!IsActive() || !IsInteractable()) return;
    isPointerDown_ = true;
    isPointerInside_ = true;
    StartCoroutine(SubmitLook());
}

engine::Routine UIButtonExtension::SubmitLook() {
    const float fade = colors.fadeDuration;
    float elapsed = 0;
    while (elapsed < fade) {
        // Unscaled time lets the pressed look end even while the game's time scale is zero. A fade
        // of zero skips the loop and restores the look at once.
        elapsed += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    // Back to the look of the pointer's real state.
    isPointerDown_ = isPointerDown;
    isPointerInside_ = isPointerInside;
}

void UIButtonExtension::OnPointerClick(engine::PointerEventData&) {
    Press();
}

void UIButtonExtension::OnPointerDown(engine::PointerEventData& eventData) {
    isPointerDown = true;
    if (IsActive() && IsInteractable()) {
        m_OnDown.Invoke();
        const double now = engine::Time::time();
        // Compares with the previous down, whether or not that one was itself a double click:
        // downs at 1.0, 1.3 and 1.6 s send two double clicks with the default 0.5.
        if (lastClickTime != 0 && now - lastClickTime < onDoubleClickTime) m_onDoubleClick.Invoke();
        lastClickTime = now;
        // Stops the previous routine so that two long-press timers never run side by side.
        if (longPress_) StopCoroutine(longPress_);
        longPress_ = StartCoroutine(LongPress());
    }
    Selectable::OnPointerDown(eventData);
}

void UIButtonExtension::OnPointerUp(engine::PointerEventData& eventData) {
    if (IsActive() && IsInteractable() && isPointerDown) {
        m_OnUp.Invoke();
        if (longPress_) StopCoroutine(longPress_);
        longPress_ = {};
    }
    // Cleared even when the block above was skipped, for instance on a button locked while held,
    // so a LongPress still running leaves its loop.
    isPointerDown = false;
    Selectable::OnPointerUp(eventData);
}

void UIButtonExtension::OnPointerEnter(engine::PointerEventData& eventData) {
    Selectable::OnPointerEnter(eventData);
    isPointerInside = true;
    if (IsActive()) m_OnEnter.Invoke();
}

void UIButtonExtension::OnPointerExit(engine::PointerEventData& eventData) {
    // Tests the flag before clearing it, so an exit without a matching enter, or one after
    // OnDisable, sends nothing.
    if (IsActive() && isPointerInside) m_OnExit.Invoke();
    isPointerInside = false;
    Selectable::OnPointerExit(eventData);
}

void UIButtonExtension::OnDisable() {
    // Resets the state directly, without sending m_OnUp or m_OnExit.
    isPointerDown = false;
    isPointerInside = false;
    longPress_ = {};  // the engine stops the routines of an object that leaves the active hierarchy
    Selectable::OnDisable();
}

// Runs in two phases: wait for the long press, then send updates until release. With the defaults,
// a hold from 10.0 s sends the long click on the first frame past 11.5 s, and the first update in
// that same frame. With onLongContinue the first loop restarts its timer instead and ends only on
// release, so the second phase sends nothing.
engine::Routine UIButtonExtension::LongPress() {
    downTime = engine::Time::time();
    while (isPointerDown) {
        if (engine::Time::time() - downTime > onLongWaitTime) {
            if (IsActive() && isPointerDown) m_OnLongClick.Invoke();
            isLongClick = true;
            if (!onLongContinue) break;
            downTime = engine::Time::time();
        }
        co_await engine::NextFrame{};
    }
    while (isLongClick) {
        if (!isPointerDown) {
            isLongClick = false;
            co_return;
        }
        if (IsActive() && isPointerDown) m_OnLongClickUpdate.Invoke();
        // Release is noticed only when this wait ends, unless OnPointerUp has already stopped the
        // routine.
        co_await engine::WaitForSeconds{onLongUpdateTime};
    }
}

engine::Image* UIButtonExtension::GetComponentImage() const {
    if (auto* image = gameObject()->GetComponent<engine::Image>()) return image;
    return dynamic_cast<engine::Image*>(targetGraphic.Get());
}

void UIButtonExtension::ChangeGrayState() {
    engine::Image* image = GetComponentImage();
    if (isNeedGray) {
        // Swaps only the default shader, so an image with a special material keeps it and a
        // repeated call makes no new material. The new material belongs to this image alone, so
        // others do not turn grey with it.
        if (image && image->shaderName() == engine::Material::kDefaultUIShader) {
            auto m = std::make_shared<engine::Material>();
            m->shader = kGrayShader;
            image->material = std::move(m);
        }
        // Applied even when there is no image to tint.
        SetInteractable(isGrayNeedClick);
    } else {
        if (image && image->shaderName() == kGrayShader) {
            auto m = std::make_shared<engine::Material>();
            m->shader = engine::Material::kDefaultUIShader;
            image->material = std::move(m);
        }
        if (isGrayNeedClick) {
            isGrayNeedClick = false;
            SetInteractable(true);
        }
    }
}

// ---------------------------------------------------------------- building from code

engine::GameObject* UIButtonExtension::CreateUIElementRoot(const std::string& name, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>()->sizeDelta = size;
    return go;
}

engine::Text* UIButtonExtension::CreateUIText(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("Text", parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Anchors on the parent's opposite corners with a zero sizeDelta make the rectangle match the
    // parent and follow its size.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    auto* t = go->AddComponent<engine::Text>();
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->color = {50.f / 255.f, 50.f / 255.f, 50.f / 255.f, 1};
    return t;
}

UIButtonExtension* UIButtonExtension::CreateButton(const std::string& name, engine::Vector2 size) {
    engine::GameObject* go = CreateUIElementRoot(name, size);
    auto* image = go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<UIButtonExtension>();
    // Makes the button's own image the graphic that Selectable works on.
    button->targetGraphic = image;
    // The child is created with the name FindText looks for, so text() and SetText work on the new
    // button at once.
    CreateUIText(go);
    return button;
}

void UIButtonExtension::SetParentAndAlign(engine::GameObject* child, engine::GameObject* parent) {
    if (!child || !parent) return;
    child->transform().SetParent(parent, false);
}

// Makes a new object on every call; it does not look for an existing canvas.
engine::Canvas* UIButtonExtension::CreateCanvas() {
    engine::GameObject* go = engine::GameObject::Create("Canvas");
    go->AddComponent<engine::RectTransform>();
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    return canvas;
}
