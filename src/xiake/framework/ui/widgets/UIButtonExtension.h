#pragma once
// A button that reports down, up, enter, exit, click, double click, long press and the repeated long-press
// update separately, with a grey look that can also lock it.
//
// Times are game-time seconds (the time scale speeds them up):
//   onLongWaitTime     hold before a long press (default 1.5); with onLongContinue the long press itself
//                      repeats every onLongWaitTime while held, and no update is sent
//   onLongUpdateTime   interval of onLongClickUpdate after a long press (default 1.5); the first update
//                      comes together with the long press
//   onDoubleClickTime  a down less than this after the previous down is a double click (default 0.5)
// isNeedGray / isGrayNeedClick drive ChangeGrayState: the grey material "Greyveil/ToGray", and whether a
// grey button stays clickable (default true).
//
// Every touch counts as the primary button (the engine's pointers have no buttons). The events follow
// CallbackList's rules for listeners added or removed during a call.
#include <string>

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIButtonExtension : public engine::Selectable, public engine::IPointerClickHandler {
  public:
    static constexpr const char* kGrayShader = "Greyveil/ToGray";
    using ButtonClickedEvent = engine::CallbackList<>;

    float onLongWaitTime = 1.5f;
    float onLongUpdateTime = 1.5f;
    bool onLongContinue = false;
    float onDoubleClickTime = 0.5f;
    bool isNeedGray = false;
    bool isGrayNeedClick = true;

    ButtonClickedEvent m_OnClick;
    ButtonClickedEvent m_OnLongClick;
    ButtonClickedEvent m_OnDown;
    ButtonClickedEvent m_OnUp;
    ButtonClickedEvent m_OnEnter;
    ButtonClickedEvent m_OnExit;
    ButtonClickedEvent m_OnLongClickUpdate;
    ButtonClickedEvent m_onDoubleClick;
    ButtonClickedEvent& onClick() { return m_OnClick; }
    ButtonClickedEvent& onLongClick() { return m_OnLongClick; }
    ButtonClickedEvent& onDown() { return m_OnDown; }
    ButtonClickedEvent& onUp() { return m_OnUp; }
    ButtonClickedEvent& onEnter() { return m_OnEnter; }
    ButtonClickedEvent& onExit() { return m_OnExit; }
    ButtonClickedEvent& onLongClickUpdate() { return m_OnLongClickUpdate; }
    ButtonClickedEvent& onDoubleClick() { return m_onDoubleClick; }

    bool isPointerDown = false;
    bool isPointerInside = false;
    bool isLongClick = false;
    double lastClickTime = 0;  // game time of the last down; 0: none yet
    double downTime = 0;
    bool isDown() const { return isPointerDown; }
    bool isEnter() const { return isPointerInside; }

    // The text of the child named "Text", else of the first child ("" / nothing when there is none).
    std::string text() const;
    void SetText(const std::string& value);

    // A click from code: onClick when active and interactable.
    void Press();
    // A keyboard or pad submit: Press, and the pressed look for the colour fade duration (unscaled time).
    void OnSubmit();
    // Applies isNeedGray / isGrayNeedClick to the image's material and the interactable state.
    void ChangeGrayState();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnDisable() override;

    // --- building a button from code (no caller in the game) ---
    // A root object with a UI rectangle of `size`.
    static engine::GameObject* CreateUIElementRoot(const std::string& name, engine::Vector2 size);
    // A child "Text" that fills `parent`, middle-centre aligned, colour (50, 50, 50), opaque.
    static engine::Text* CreateUIText(engine::GameObject* parent);
    // A button with a child text.
    static UIButtonExtension* CreateButton(const std::string& name, engine::Vector2 size);
    // Moves `child` under `parent` keeping its local layout.
    static void SetParentAndAlign(engine::GameObject* child, engine::GameObject* parent);
    // A screen-space overlay canvas object named "Canvas".
    static engine::Canvas* CreateCanvas();
    // The first object named `name` that carries a T, inactive ones included, or null.
    template <class T>
    static T* FindObjectByName(const std::string& name);

  private:
    engine::Text* FindText() const;
    // The image on this object, else the target graphic when it is an image.
    engine::Image* GetComponentImage() const;
    engine::Routine LongPress();
    engine::Routine SubmitLook();
    engine::RoutineHandle longPress_;
};

template <class T>
T* UIButtonExtension::FindObjectByName(const std::string& name) {
    for (T* t : engine::Engine::Current().FindObjectsOfType<T>(true))
        if (t->gameObject()->name() == name) return t;
    return nullptr;
}
