/*
 * Moves and zooms the camera between board and battle, and runs two small scene animations.
 * StartFight and EndFight each start a position tween and a zoom routine that run side by side;
 * the tween's completion callback then deals with the guide and, after a battle, the main page.
 * These outlive the call that starts them, so they fetch pages anew or check handles instead of
 * keeping raw pointers. Start has to scale both sizes before a zoom reads them.
 */
#include "xiake/battle/FightCameraManager.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "xiake/features/LimitCtro.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/UIGuidePanel.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/framework/ui/widgets/CameraAuto.h"
#include "xiake/screens/MyMainPage.h"

void FightCameraManager::Awake() {
    MonoSingleton<FightCameraManager>::Awake();
    if (!nowCamera) nowCamera = gameObject()->GetComponent<engine::Camera>();
}

void FightCameraManager::Start() {
    if (CameraAuto::temp > 0) {
        size *= CameraAuto::temp;
        fightSize *= CameraAuto::temp;
    }
}

void FightCameraManager::StartFight() {
    if (BgMoveForCamera* b = bg.Get()) b->ChangeMove(fightPos.y + fightSize);
    engine::Handle<FightCameraManager> self(this);
    engine::UITweens::DOMove(gameObject(), fightPos, time).OnComplete([] {
        if (PlayUtil::Instance().play.FightLevel > 3) return;
        if (UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>()) {
            engine::Handle<UIGuidePanel> g(guide);
            guide->DealShowCall([g] {
                if (UIGuidePanel* p = g.Get()) p->StartFingerAnim(p->jia.Get());
            });
        }
    });
    StartZoom(false);
}

void FightCameraManager::EndFight() {
    engine::UITweens::DOMove(gameObject(), pos, time).OnComplete([] {
        if (UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>()) guide->DealHideCall();
        MyMainPage* page = GameManager::Instance().mainPage.Get();
        if (page) page->UpdataRuoGui();
        LimitData& limit = LimitCtro::Instance().limitPage;
        // A win raises FightLevel before the camera returns, so 2 is met after winning level 1 or
        // losing level 2. The flag is set and saved before the page opens, so it does not open
        // here a second time.
        if (PlayUtil::Instance().play.FightLevel == 2 && !limit.isFirShow && !limit.isBao) {
            limit.isFirShow = true;
            LimitCtro::Instance().Save();
            UIManager::Instance().ShowRegistered("LimitPage");
        }
    });
    if (MyMainPage* page = GameManager::Instance().mainPage.Get())
        if (engine::GameObject* t = page->taoHua.Get()) engine::UITweens::DOScale(t, 1.f, 1.5f);
    StartZoom(true);
}

void FightCameraManager::StartZoom(bool isReturn) {
    StopCoroutine(zoomLog);
    zoomLog = StartCoroutine(nowCameraSizeSet(isReturn));
}

engine::Routine FightCameraManager::nowCameraSizeSet(bool isReturn) {
    engine::Handle<FightCameraManager> self(this);
    // Step length comes from the two fixed sizes, not from the current one: a zoom back that
    // interrupts at 5.5 still steps by -0.008 and needs about 62 frames instead of 125.
    const float start = isReturn ? fightSize : size;
    const float target = isReturn ? size : fightSize;
    const float steps = Steps();
    // A transition of no time jumps to the target.
    const float step = steps > 0 ? (target - start) / steps : 0;
    // Ten times the planned frames, 1250 for 2.5 s. If the size ever lies beyond the target,
    // stepping leads away from it; this cap ends the loop and the size then jumps to the target.
    const double maxFrames = double(steps) * 10;
    double frames = 0;
    for (;;) {
        co_await engine::EndOfFrame{};
        FightCameraManager* m = self.Get();
        engine::Camera* cam = m ? m->nowCamera.Get() : nullptr;
        if (!cam) co_return;
        frames += 1;
        if (step != 0 && std::abs(cam->orthographicSize - target) > std::abs(step) && frames <= maxFrames) {
            cam->orthographicSize += step;
            co_await engine::NextFrame{};
            continue;
        }
        cam->orthographicSize = target;
        break;
    }
    if (!isReturn)
        if (MyMainPage* page = GameManager::Instance().mainPage.Get()) {
            if (engine::GameObject* g = page->fTopBox.Get()) g->SetActive(true);
            if (engine::GameObject* g = page->fDiBox.Get()) g->SetActive(true);
        }
}

// StartFight passes the upper edge of the battle view. With the defaults that is 7.12 + 6 = 13.12,
// so the centre goes to 13.12 + 1 - 12.8 = 1.32 and the top edge to 14.12.
void BgMoveForCamera::ChangeMove(float tar) {
    if (isChange) return;
    isChange = true;
    const engine::Vector3 p = gameObject()->transform().position();
    engine::UITweens::DOMove(gameObject(), {p.x, tar + 1 - h / 2, p.z}, 2.0f);
}

void StartFightAnimation::Start() {
    auto spin = [](const engine::Handle<engine::GameObject>& h) {
        engine::GameObject* go = h.Get();
        if (!go) return;
        go->transform().SetLocalEulerAngles({0, 0, 0});
        // 0 and 360 degrees are the same orientation, so the tween needs the mode that allows a
        // full turn. Linear easing keeps the speed even where one loop joins the next.
        engine::UITweens::DOLocalRotate(go, {0, 0, 360}, 0.01f, engine::RotateMode::FastBeyond360)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetEase(engine::Ease::Linear);
    };
    for (auto& s : shadows) spin(s);
    for (auto& b : bgs) spin(b);
    if (engine::GameObject* f = fly.Get())
        engine::UITweens::DOScale(f, 0.9f, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::Linear);
}
