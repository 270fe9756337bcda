/*
 * Plays a short number pop-up: it picks the colour and digits, fades the object in and out while
 * it rises, then destroys it. Each object therefore serves for one ShowLianji call.
 */
#include "xiake/screens/LianJiScript.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "xiake/framework/core/PETimeUnit.h"
#include "xiake/framework/core/TimerSystem.h"

namespace {
void Digit(const engine::Handle<engine::Image>& h, bool shown, int digit = 0) {
    engine::Image* img = h.Get();
    if (!img) return;
    img->gameObject()->SetActive(shown);
    if (shown) img->sprite = "UI/" + std::to_string(digit);
}
}  // namespace

// The upper bounds are inclusive: 3 gives colour 1, 4 gives 2, 10 gives 3 and 11 gives 4.
int LianJiScript::Colour(int p) {
    return p <= 3 ? 1 : p <= 6 ? 2 : p <= 10 ? 3 : 4;
}

void LianJiScript::ShowLianji(int p) {
    const std::string c = std::to_string(Colour(p));
    if (engine::Image* img = diImg.Get()) img->sprite = "UI/colordi" + c;
    if (engine::Image* img = topImg.Get()) img->sprite = "UI/color" + c;
    // A single digit uses the middle image, two digits the pair: 37 shows 3 and 7. The pair covers
    // values up to 99.
    if (p < 10) {
        Digit(oneImg, true, p);
        Digit(two1, false);
        Digit(two2, false);
    } else {
        Digit(oneImg, false);
        Digit(two1, true, p / 10);
        Digit(two2, true, p % 10);
    }
    engine::GameObject* go = gameObject();
    if (auto* group = go->GetComponent<engine::CanvasGroup>()) {
        group->alpha = 0;
        engine::UITweens::DOFade(group, 1, kFadeIn);
        // Both fades drive the same alpha, so this one waits for its delay.
        engine::UITweens::DOFade(group, 0, kFadeOut).SetDelay(kFadeOutDelay);
    }
    const engine::Vector3 at = go->transform().position();
    engine::UITweens::DOMove(go, {at.x, at.y + kRise, at.z}, kRiseTime);
    // The handle covers an object destroyed before its time is up.
    engine::Handle<engine::GameObject> self(go);
    TimerSystem::Instance()->AddTimeTask(
        [self] {
            if (engine::GameObject* g = self.Get()) engine::Destroy(g);
        },
        kLife, 1, false, PETimeUnit::Second, engine::Handle<engine::Object>(this));
}
