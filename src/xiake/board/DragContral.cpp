/*
 * Finishes a drag, either by exchanging two cells' records or by returning the page's drag visuals
 * to idle.
 */
#include "xiake/board/DragContral.h"

#include "xiake/board/OneRole.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/screens/MyMainPage.h"

void DragContral::SwapItem(OneRole* one, OneRole* two) {
    if (!one || !two) return;
    const OneRoleData* a = one->myData();
    const OneRoleData* b = two->myData();
    if (a && b) {
        // Copies first: each SwapInit overwrites one of the two records.
        const OneRoleData first = *a;
        const OneRoleData second = *b;
        one->SwapInit(second);
        two->SwapInit(first);
    }
    // Reached even when a record was absent and nothing was swapped, but not after the early
    // return for a null cell.
    curRole.Reset();
}

void DragContral::ResetDrag() {
    curRole.Reset();
    if (MyMainPage* page = GameManager::Instance().mainPage.Get()) {
        page->UpItemBase();
        page->ChangeBuyState(true);
        page->HideDiPart();
    }
}
