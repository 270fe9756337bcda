#pragma once
// The scene object that holds the pages: when it starts it registers every page of its list under the page's
// class name (in list order), deactivates each one directly (the window count is untouched) and shows
// StartPage. It also converts world points to canvas positions for the tutorial overlay.
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "xiake/framework/core/MonoSingleton.h"
#include "xiake/framework/ui/UIBase.h"

class UIRoot : public MonoSingleton<UIRoot> {
  public:
    std::vector<engine::Handle<UIBase>> m_AllUIs;  // every page of the scene, set by the scene
    engine::Handle<engine::Canvas> topUIRoot;      // the upper UI layer ("TopUIRoot")
    engine::Handle<engine::Camera> topUICamera;

    void Awake() override;
    void Start() override;
    // Registers and deactivates the pages, then shows StartPage.
    void InitUiManager();

    // A world point as a position on a canvas, relative to its centre, in canvas units: its screen position
    // (through topUICamera when `top`, else the main camera) minus half the screen (whole pixels), divided by
    // the screen size, times the canvas size (topUIRoot's when `top`, else UIRoot's own).
    static engine::Vector2 WorldToUGUI(engine::Vector3 world, bool top);
};
