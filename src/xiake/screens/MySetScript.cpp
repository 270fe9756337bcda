/*
 * Works one settings row straight from the player record, keeping no copy of the value. Start
 * binds buttons by row type, a press flips the flag through the pointer that Setting returns, and
 * UpDUI redraws from that same flag. For the exit row the pointer is null, which turns the toggle
 * path into a no-op.
 */
#include "xiake/screens/MySetScript.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/audio/SoundManager.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/ui/DialogPage.h"
#include "xiake/framework/ui/UIManager.h"

namespace {
// The listener holds a handle and looks the row up at each press, so a press after the row is
// destroyed does nothing.
void Bind(const engine::Handle<engine::Button>& b, MySetScript* row, void (MySetScript::*fn)()) {
    if (engine::Button* button = b.Get()) {
        engine::Handle<MySetScript> self(row);
        button->onClick.AddListener(row, [self, fn] {
            if (MySetScript* r = self.Get()) (r->*fn)();
        });
    }
}
void SetShown(const engine::Handle<engine::Button>& b, bool on) {
    if (engine::Button* button = b.Get()) button->gameObject()->SetActive(on);
}
}  // namespace

// Returns the address of the live flag: a write changes the record in memory at once, but it is
// kept only by a later Save.
bool* MySetScript::Setting(SetType t) {
    PlayerInfo& info = GameData::Instance().playerInfo;
    switch (t) {
        case SetType::Vib:
            return &info.openVibrate;
        case SetType::Bg:
            return &info.openBg;
        case SetType::Sou:
            return &info.openSound;
        case SetType::Out:
            break;
    }
    return nullptr;
}

void MySetScript::Start() {
    AudioManager::Instance().Play(Const::Sound_click);
    if (type == SetType::Out) {
        Bind(itemBt, this, &MySetScript::ItemBtClick);
        SetShown(kaiBt, false);
        SetShown(guanBt, false);
        return;
    }
    Bind(kaiBt, this, &MySetScript::KaiBtClick);
    // Both buttons share one handler because it inverts the current value whichever was pressed.
    Bind(guanBt, this, &MySetScript::KaiBtClick);
    UpDUI();
}

void MySetScript::UpDUI() {
    const bool* on = Setting(type);
    if (!on) return;
    SetShown(kaiBt, *on);
    SetShown(guanBt, !*on);
}

void MySetScript::KaiBtClick() {
    bool* on = Setting(type);
    if (!on) return;
    *on = !*on;
    // Must follow the flip, since the audio volumes are taken from the record.
    AudioManager::Instance().Init();
    UpDUI();
    GameData::Instance().Save();
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(s->clip_Sound_Click);
}

void MySetScript::ItemBtClick() {
    AudioManager::Instance().Play(Const::Sound_click);
    if (DialogPage* dialog = UIManager::GetBase<DialogPage>())
        dialog->ShowDialog(DialogType::Out, [] { engine::Application::Quit(); });
}
