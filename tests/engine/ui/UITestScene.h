#pragma once
// Builders for UI test scenes: a canvas at the default 720 x 1280 screen and widgets placed by centre and
// size.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"

namespace uitest {

using namespace engine;

inline GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return go;
}

// A rectangle of `size` whose centre sits `centre` canvas units from the parent's centre.
inline GameObject* MakeRect(const std::string& name, GameObject* parent, Vector2 centre = {0, 0},
                            Vector2 size = {100, 100}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return go;
}

inline Image* MakeImage(const std::string& name, GameObject* parent, Vector2 centre = {0, 0},
                        Vector2 size = {100, 100}) {
    return MakeRect(name, parent, centre, size)->AddComponent<Image>();
}

inline Button* MakeButton(const std::string& name, GameObject* parent, Vector2 centre = {0, 0},
                          Vector2 size = {100, 100}) {
    Image* img = MakeImage(name, parent, centre, size);
    auto* b = img->gameObject()->AddComponent<Button>();
    b->targetGraphic = img;
    return b;
}

// At the default screen and match, a canvas unit is a pixel and the canvas centre is the screen centre.
inline Vector2 ScreenAt(Vector2 canvasFromCentre) {
    return {360 + canvasFromCentre.x, 640 + canvasFromCentre.y};
}

// Records every pointer event it gets as "<object>.<event>".
class EventLog : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
  public:
    explicit EventLog(std::vector<std::string>* out) : out_(out) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData& e) override {
        Note("beginDrag");
        lastDragPosition = e.position;
    }
    void OnDrag(PointerEventData& e) override {
        Note("drag");
        lastDragPosition = e.position;
    }
    void OnEndDrag(PointerEventData&) override { Note("endDrag"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    bool logHover = false;
    Vector2 lastDragPosition{};

  private:
    void Note(const char* what) {
        const std::string w = what;
        if (!logHover && (w == "enter" || w == "exit")) return;
        out_->push_back(name() + "." + w);
    }
    std::vector<std::string>* out_;
};

}  // namespace uitest
