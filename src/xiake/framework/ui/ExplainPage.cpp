/*
 * Shows a fixed text chosen by index and closes on its button.
 */
#include "xiake/framework/ui/ExplainPage.h"

#include "xiake/framework/audio/SoundManager.h"

void ExplainPage::Awake() {
    if (engine::Button* b = btn_Cancel.Get()) b->onClick.AddListener(this, [this] { CancelBtOnClick(); });
}

void ExplainPage::Show() {
    UIBase::Show();
}

void ExplainPage::ShowPa(int t) {
    // The range check comes before the size_t cast, which would turn -1 into a huge index.
    if (t >= 0 && t < int(kTexts.size()))
        if (engine::Text* text = tf.Get()) text->text = kTexts[size_t(t)];
    UIBase::Show();
}

void ExplainPage::CancelBtOnClick() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(s->clip_Sound_Click);
    Hide();
}
