/*
 * Keeps two pointer flags from the enter, exit, down and up events and derives the control's look
 * from them on request. The state is never stored: transitionColor and transitionSprite each ask
 * currentSelectionState anew, so a change to the own flag or to a canvas group shows at the next
 * read.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::Effective(gameObject()).interactable;
}

SelectionState Selectable::currentSelectionState() const {
    // The order sets the priority: a disabled control looks disabled even under a held pointer,
    // and pressed wins over highlighted. Since IsPressed needs the pointer inside, sliding off a
    // held control ends the pressed look and sliding back restores it.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::transitionColor() const {
    if (transition != Transition::ColorTint) return Color::white();
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    const float m = colors.colorMultiplier;
    // The multiplier scales alpha too and nothing is clamped: the default disabled alpha of 0.5
    // becomes 1 with a multiplier of 2.
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

std::string Selectable::transitionSprite() const {
    if (transition != Transition::SpriteSwap) return {};
    switch (currentSelectionState()) {
        case SelectionState::Highlighted:
            return spriteState.highlightedSprite;
        case SelectionState::Pressed:
            return spriteState.pressedSprite;
        case SelectionState::Selected:
            return spriteState.selectedSprite;
        case SelectionState::Disabled:
            return spriteState.disabledSprite;
        case SelectionState::Normal:
            break;
    }
    return {};
}

void Selectable::OnPointerDown(PointerEventData&) {
    isPointerDown_ = true;
}
void Selectable::OnPointerUp(PointerEventData&) {
    isPointerDown_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
}

void Selectable::OnDisable() {
    // Otherwise a control disabled in mid-press could come back looking pressed.
    isPointerDown_ = false;
    isPointerInside_ = false;
}

}  // namespace engine
