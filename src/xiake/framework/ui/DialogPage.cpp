/*
 * Shows one reusable dialog whose groups, texts and ad calls depend on its kind. ShowDialog stores
 * the callback and kind before Layout applies them; a button then hides the page and may pass the
 * callback to RunCallOnce.
 */
#include "xiake/framework/ui/DialogPage.h"

#include "xiake/bridge/AdControl.h"
#include "xiake/framework/audio/SoundManager.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"

namespace {
void ClickSound() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(s->clip_Sound_Click);
}

// Adds fn as a click listener registered under the page; a button the scene did not set is
// skipped.
void Bind(const engine::Handle<engine::Button>& b, DialogPage* page, void (DialogPage::*fn)()) {
    if (engine::Button* button = b.Get()) button->onClick.AddListener(page, [page, fn] { (page->*fn)(); });
}

void SetShown(const engine::Handle<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
template <class C>
void SetShown(const engine::Handle<C>& c, bool on) {
    if (C* comp = c.Get()) comp->gameObject()->SetActive(on);
}

void SetText(const engine::Handle<engine::Text>& t, const char* text) {
    if (engine::Text* tf = t.Get()) tf->text = text;
}
}  // namespace

void DialogPage::Awake() {
    Bind(btn_OK, this, &DialogPage::SureBtOnClick);
    Bind(btn_OK1, this, &DialogPage::SureBtOnClick);
    Bind(knowBt, this, &DialogPage::SureBtOnClick);
    Bind(btn_Cancel, this, &DialogPage::CancelBtOnClick);
    Bind(btn_Cancel1, this, &DialogPage::CancelBtOnClick);
}

void DialogPage::ShowDialog(DialogType d, std::function<void()> c) {
    UIBase::Show();
    call = std::move(c);
    // Must be set before Layout, which chooses the groups and texts from dType.
    dType = d;
    Layout();
    AdControl::Instance().showMessageAdWithDP();
    AdControl::Instance().HideBanner();
}

void DialogPage::Layout() {
    // All three groups are hidden first because the page is reused: going from Out to Reset would
    // otherwise leave outBox visible beside nor.
    SetShown(knowBt, false);
    SetShown(nor, false);
    SetShown(outBox, false);
    switch (dType) {
        case DialogType::Up:
            SetShown(nor, true);
            SetText(topTF, "提示");
            SetText(neiTF, "这是你要填写的内容");
            break;
        case DialogType::Reset:
            SetShown(nor, true);
            SetText(topTF, "提示");
            SetText(neiTF, "是否确认回收?");
            break;
        case DialogType::AddTime: {
            SetShown(knowBt, true);
            SetText(topTF, "提示");
            SetText(neiTF, "加速冷却中,请休息一下");
            const std::string level = std::to_string(PlayUtil::Instance().play.FightLevel);
            GameData::Instance().SaveMai("prompt_box_showp", level);
            AdControl::Instance().UMStatistics("prompt_box_showu", level);
            break;
        }
        case DialogType::Out:
            SetShown(outBox, true);
            SetShown(btn_Cancel1, true);
            SetShown(btn_OK1, true);
            SetText(topTF, "退出");
            SetText(neiTF, "确定退出游戏吗?");
            AdControl::Instance().ShowIntAd("exit_game");
            break;
    }
}

void DialogPage::RunCallOnce() {
    // Cleared before the call: a callback that opens the dialog again keeps the callback it stores.
    auto c = std::move(call);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    call = nullptr;
    if (c) c();
}

void DialogPage::SureBtOnClick() {
    ClickSound();
    // Hiding comes before the callback; in the other order, a dialog reopened by the callback
    // would be closed at once.
    Hide();
    RunCallOnce();
}

void DialogPage::CancelBtOnClick() {
    ClickSound();
    Hide();
    // For the other kinds the callback stays stored, unrun, until the next ShowDialog replaces it.
    if (dType == DialogType::Up) RunCallOnce();
}

void DialogPage::Hide() {
    UIBase::Hide();
    AdControl::Instance().hideMessageAd();
    AdControl::Instance().HideBanner();
}
