/*
 * Makes each button that is set hide the page.
 */
#include "xiake/framework/ui/tiliPage.h"

void tiliPage::Awake() {
    for (const auto& h : {btn_OK, btn_Cancel})
        if (engine::Button* b = h.Get()) b->onClick.AddListener(this, [this] { Hide(); });
}
