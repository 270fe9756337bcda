/*
 * Fits an orthographic camera on waking so that the designed width stays visible, and leaves the
 * results in statics shared by all readers.
 */
#include "xiake/framework/ui/widgets/CameraAuto.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Camera.h"

void CameraAuto::Awake() {
    auto_width = float(engine::Screen::width());
    auto_height = float(engine::Screen::height());
    if (camInitSize <= 0 || screne_width <= 0 || screne_height <= 0 || auto_width <= 0 || auto_height <= 0) {
        engine::Log::Warning("CameraAuto " + name() + ": no screen or design size, the camera is not fitted");
        return;
    }
    // With the defaults on a 1080 x 2340 screen: 5 * 0.5625 / 0.4615 = about 6.09, so temp is
    // about 1.22 and isDown is true.
    auto_size = camInitSize * (screne_width / screne_height) / (auto_width / auto_height);
    if (engine::Camera* cam = gameObject()->GetComponent<engine::Camera>()) cam->orthographicSize = auto_size;
    temp = auto_size / camInitSize;
    desVec = {0, auto_size - camInitSize, 0};
    if (engine::GameObject* root = UIRoot.Get())
        root->transform().SetPosition(root->transform().position() - desVec);
    isDown = auto_height / auto_width >= 2;
}
