/*
 * Show lays out a shuffled strip of digits, loops it past the window and starts a coroutine that
 * waits and then calls SelectNum. SelectNum replaces the loop with one eased move to the position
 * SetString computed for the digit. Both phases move the same object, so each kills the running
 * tweens before starting its own.
 */
#include "xiake/framework/ui/NumberAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/ObjectPool.h"

void NumberAnimation::Show(int num, float wait, float select) {
    EventSystem::Register(Const::AinHideEvent, EventHandler(this, &NumberAnimation::Hide));
    waitTime = wait;
    selectTime = select;
    now = gameObject()->GetComponent<engine::RectTransform>();
    text = gameObject()->GetComponent<engine::Text>();
    engine::RectTransform* rt = now.Get();
    if (!rt) {
        engine::Log::Error("数字滚动没有 RectTransform: " + gameObject()->name());
        return;
    }
    // The recorded size must be the single strip's: SelectNum doubles the height, and without the
    // restore below a reused reel would grow with every showing.
    if (backupSize == engine::Vector3{-1, -1, -1}) {
        backupSize = {rt->sizeDelta.x, rt->sizeDelta.y, 0};
        backupPos = {rt->anchoredPosition.x, rt->anchoredPosition.y, 0};
    } else {
        rt->sizeDelta = {backupSize.x, backupSize.y};
        rt->anchoredPosition = {backupPos.x, backupPos.y};
    }
    // A reel taken back to the pool mid-spin still has its endless tween: it must not fight the new one.
    engine::Tweens::Kill(gameObject());
    if (wait_) StopCoroutine(wait_);

    numberPos.clear();
    const float h = rt->sizeDelta.y;
    const float x = rt->anchoredPosition.x;
    top = {x, h * 0.5f, 0};
    bottom = {x, h * -0.5f, 0};
    RandomWash(numArray);
    SetString(numArray, false);

    gameObject()->transform().SetLocalPosition(top);
    engine::UITweens::DOLocalMove(gameObject(), bottom, kSpinCycle)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
    wait_ = StartCoroutine(WaitAndSelect(num));
}

engine::Routine NumberAnimation::WaitAndSelect(int num) {
    co_await engine::WaitForSeconds{waitTime};
    // Cleared before the stop, so a later Show does not try to stop a routine that has already
    // finished waiting.
    wait_ = {};
    SelectNum(num);
}

void NumberAnimation::SetString(const std::array<int, 10>& digits, bool isSelect) {
    nowText.clear();
    numberPos.clear();
    const engine::RectTransform* rt = now.Get();
    const float h = rt ? rt->sizeDelta.y : 0;
    const float x = rt ? rt->anchoredPosition.x : 0;
    const float n = float(digits.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        nowText += std::to_string(digits[i]);
        // Line i's distance from the strip's middle, in lines. With h 1000 and the digit at index
        // 3, the single strip gives 4.5 - 3, so y is -150; the doubled one gives 9.5 - 3, so y is
        // -650, which centres the digit's first copy.
        const float lines = isSelect ? (2 * n - 1) * 0.5f : (n - 1) * 0.5f;
        numberPos[digits[i]] = {x, -(h / n) * (lines - float(i)), 0};
    }
    if (isSelect) nowText += nowText;
    if (engine::Text* t = text.Get()) t->text = nowText;
}

void NumberAnimation::SelectNum(int num) {
    engine::Tweens::Kill(gameObject());
    RandomWash(numArray);
    // Must run before the height is doubled below, because SetString takes the current height as
    // that of ten lines.
    SetString(numArray, true);
    engine::RectTransform* rt = now.Get();
    if (!rt) return;
    rt->sizeDelta.y *= 2;
    // Half the doubled height puts the strip's lower edge at the window's centre, so the final
    // move scrolls down through the strip to the digit.
    top = {rt->anchoredPosition.x, rt->sizeDelta.y * 0.5f, 0};
    gameObject()->transform().SetLocalPosition(top);
    auto it = numberPos.find(num);
    if (it == numberPos.end()) {
        engine::Log::Error("没找到这个数字丫老哥");
        return;
    }
    engine::UITweens::DOLocalMove(gameObject(), it->second, selectTime)
        .SetEase(engine::Ease::OutExpo)
        .OnComplete([] { EventSystem::Broadcast(Const::MoneyGodNumEvent); });
}

void NumberAnimation::Hide(const std::any&) {
    engine::Tweens::Kill(gameObject());
    if (ObjectPool* pool = ObjectPool::Instance()) pool->Unspawn(gameObject());
    EventSystem::Cancel(Const::AinHideEvent, EventHandler(this, &NumberAnimation::Hide));
}
