/*
 * Asks for an interstitial whenever the exit page is shown, then lets one button quit and the
 * other close the page, each after the click sound.
 */
#include "xiake/screens/OutPage.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/framework/audio/SoundManager.h"

namespace {
void PlayOldClick() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(s->clip_Sound_Click);
}
}  // namespace

void OutPage::Awake() {
    engine::Handle<OutPage> self(this);
    // Either button may be unset; the listeners go through the handle, so a press after the page
    // is destroyed does nothing.
    if (engine::Button* b = btn_OK.Get())
        b->onClick.AddListener(this, [self] {
            if (OutPage* p = self.Get()) p->OnClickOK();
        });
    if (engine::Button* b = btn_Cancel.Get())
        b->onClick.AddListener(this, [self] {
            if (OutPage* p = self.Get()) p->OnClickCancel();
        });
}

void OutPage::Show() {
    UIBase::Show();
    AdControl::Instance().ShowIntAd("exit_game");
}

void OutPage::Hide() {
    UIBase::Hide();
}

void OutPage::OnClickOK() {
    PlayOldClick();
    engine::Application::Quit();
}

void OutPage::OnClickCancel() {
    PlayOldClick();
    Hide();
}
