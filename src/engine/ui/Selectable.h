#pragma once
// Base of the controls (Button, Toggle). A control is interactable when its own flag is set and no enabled
// canvas group above it (up to one that ignores its parents) is non-interactable; a control that is not
// interactable ignores presses but still takes the touch (nothing below it is pressed).
// The transition (colour tint or sprite swap of targetGraphic) is data only: the renderer reads
// currentSelectionState(), transitionColor() and transitionSprite(); nothing fades.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds; kept for widgets that time their own looks
};

struct SpriteState {
    std::string highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Handle<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // The own flag and the canvas groups above.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    bool IsPressed() const { return IsActive() && isPointerDown_ && isPointerInside_; }
    bool isPointerDown() const { return isPointerDown_; }
    bool isPointerInside() const { return isPointerInside_; }

    SelectionState currentSelectionState() const;
    // The tint for targetGraphic now (white unless ColorTint), times colorMultiplier.
    Color transitionColor() const;
    // The sprite to show instead of targetGraphic's own now ("" for none).
    std::string transitionSprite() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnDisable() override;

  protected:
    bool interactable_ = true;
    bool isPointerDown_ = false;
    bool isPointerInside_ = false;
};

}  // namespace engine
