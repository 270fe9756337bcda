/*
 * Compares the design's height-to-width ratio with the screen's once, in Awake, and shrinks the
 * element if the screen is taller.
 */
#include "xiake/framework/ui/widgets/SizeToAuto.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

void SizeToAuto::Awake() {
    auto_width = float(engine::Screen::width());
    auto_height = float(engine::Screen::height());
    if (screne_width <= 0 || screne_height <= 0 || auto_width <= 0 || auto_height <= 0) {
        engine::Log::Warning("SizeToAuto " + name() + ": no screen or design size, left unscaled");
        return;
    }
    // With the default design, a 1080 x 2400 screen gives 1.778 / 2.222 = 0.8.
    auto_size = (screne_height / screne_width) / (auto_height / auto_width);
    if (auto_size < 1) gameObject()->transform().SetLocalScale({auto_size, auto_size, 1});
}
