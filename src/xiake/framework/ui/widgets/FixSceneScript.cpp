/*
 * Shifts the listed elements relative to where they stand, so an object listed twice moves by 200.
 */
#include "xiake/framework/ui/widgets/FixSceneScript.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

void FixSceneScript::Start() {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    // 1080 x 2340 gives 2.17 and shifts; 1080 x 1920 gives 1.78 and does not.
    if (w <= 0 || h / w < 2) return;
    for (const auto& handle : fixObj)
        if (engine::GameObject* go = handle.Get())
            if (engine::RectTransform* rt = go->transform().rectTransform()) rt->anchoredPosition.y -= 100;
}
