#pragma once
// The widget demo page (scene object "demoPage"): fighter-kind style tabs made of ToggleExp members (the
// third one is locked and refuses to be selected), a paged scroll view of three pages with page dots, a drag
// handle, a few self-running effects, and two buttons: "demoOpenDialog" opens the message dialog and
// "demoBack" closes the page. Laid out for the 720 x 1280 reference canvas.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class ToggleExp;
class ToggleExpGroup;
class UIScrollRect;
class UGUIDrag;
class UIButtonExtension;

class DemoScene : public UIBase {
  public:
    static constexpr const char* kLockedTip = "该页签尚未解锁";

    DemoScene() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<ToggleExpGroup> tabGroup;
    std::vector<engine::Handle<ToggleExp>> tabs;
    std::vector<std::string> tabNames;
    int lockedTab = 2;  // index into `tabs` of the tab that refuses to be selected
    engine::Handle<UIScrollRect> pageView;
    engine::Handle<UGUIDrag> dragHandle;
    engine::Handle<engine::Text> statusTF;
    engine::Handle<UIButtonExtension> demoOpenDialog;
    engine::Handle<engine::Button> demoBack;

    // Binds the tabs and buttons.
    void Awake() override;

    void OpenDialogBtOnClick();
    void BackBtOnClick();
    // The status line under the tabs.
    std::string status() const;

  private:
    void SetStatus(const std::string& text);
};

namespace scene {

// Makes "demoPage" with its children under `parent` (a canvas or a page root) and wires its fields.
DemoScene* BuildDemoPage(engine::GameObject* parent);

}  // namespace scene
