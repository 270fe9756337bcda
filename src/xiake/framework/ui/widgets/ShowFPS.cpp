/*
 * Counts Update calls over real time; once more than Update_Interval has passed, it refreshes the
 * rate that OnGUI prints.
 */
#include "xiake/framework/ui/widgets/ShowFPS.h"

#include <cstdio>

#include "engine/Time.h"
#include "engine/ui/GUI.h"

void ShowFPS::Start() {
    m_lastInterval = engine::Time::realtimeSinceStartup();
    m_frames = 0;
}

void ShowFPS::Update() {
    ++m_frames;
    const double now = engine::Time::realtimeSinceStartup();
    if (now > m_lastInterval + Update_Interval) {
        // Divides by the time really elapsed, not by Update_Interval: 30 frames in 0.6 s give 50.
        m_fps = float(m_frames / (now - m_lastInterval));
        m_lastInterval = now;
        m_frames = 0;
    }
}

void ShowFPS::OnGUI() {
    char buf[48];
    std::snprintf(buf, sizeof buf, "FPS:%.2f", double(m_fps));
    label.text = buf;
    engine::GUI::Label({label.text, label.topLeft, label.fontSize, label.color});
}
