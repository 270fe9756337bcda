/*
 * Redraws the task rows at each showing and list change, giving each row its place.
 */
#include "xiake/features/DayFHPage.h"

#include "xiake/features/DayItem.h"
#include "xiake/features/FeatureWidgets.h"
#include "xiake/framework/core/EventSystem.h"

using namespace feature_widgets;

void DayFHPage::Awake() {
    Bind(btn_Cancel, this, &DayFHPage::Hide);
    EventSystem::Register(Const::ChangeListEvent, EventHandler(this, &DayFHPage::UpdateItems));
}

void DayFHPage::Show() {
    UIBase::Show();
    UpdateItems();
}

void DayFHPage::Hide() {
    UIBase::Hide();
}

void DayFHPage::UpdateItems(const std::any&) {
    // An empty handle is skipped but still counted, so later rows keep their index and background.
    for (size_t i = 0; i < items.size(); ++i)
        if (DayItem* row = items[i].Get()) row->InitItem(int(i));
}
