#pragma once
// Fixture for the widget tests: a fresh engine (GameTestFixture) with a screen-overlay canvas at the default
// 720 x 1280 screen, where a canvas unit is a pixel and the canvas centre is the screen centre. Scenes are
// built between Load() and Wake(), so fields are set before the components wake, as the scene does it.
#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "xiake/GameTestFixture.h"

namespace widget_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A rectangle of `size` whose centre is `centre` canvas units from the parent's centre.
inline GameObject* Rect(const std::string& name, GameObject* parent, Vector2 centre = {0, 0},
                        Vector2 size = {100, 100}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return go;
}

// The same with an image as touch target.
inline GameObject* ImageRect(const std::string& name, GameObject* parent, Vector2 centre = {0, 0},
                             Vector2 size = {100, 100}) {
    GameObject* go = Rect(name, parent, centre, size);
    go->AddComponent<engine::Image>();
    return go;
}

// The screen point of a canvas position measured from the canvas centre.
inline Vector2 ScreenAt(Vector2 canvasFromCentre) {
    return {360 + canvasFromCentre.x, 640 + canvasFromCentre.y};
}

class WidgetFixture : public GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        Load();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }

    void Load() {
        if (!loading_) engine().BeginLoading();
        loading_ = true;
    }
    void Wake() {
        if (loading_) engine().FinishLoading();
        loading_ = false;
    }
    engine::UIInput& input() { return engine::UIInput::Get(engine()); }
    // Runs the frames that the queued pointer events need.
    void Drain() { Step(std::max(1, input().framesToDrain())); }
    // Presses at `from`, moves 20 pixels along `delta` (the drag begins there), then on by `delta`, and
    // releases: a scroll view's content or a dragged element moves by exactly `delta`. A frame per event.
    Vector2 DragBy(Vector2 from, Vector2 delta, int touch = 0) {
        const float len = delta.magnitude();
        const Vector2 begin = len > 0 ? from + delta * (20.f / len) : from;
        const Vector2 end = begin + delta;
        input().PointerDown(from, touch);
        Step();
        input().PointerMove(begin, touch);
        Step();
        input().PointerMove(end, touch);
        Step();
        input().PointerUp(end, touch);
        Step();
        return end;
    }

    GameObject* canvas = nullptr;

  private:
    bool loading_ = false;
};

}  // namespace widget_test
