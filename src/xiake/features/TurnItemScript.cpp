/*
 * Dresses one wheel slot from its config row, as a fighter gift or as a red envelope whose icon
 * and wording follow its size.
 */
#include "xiake/features/TurnItemScript.h"

#include <string>

#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/ui/AtlasManager.h"

using NumberText::General;

const char* TurnItemScript::SizeWord(int redType) {
    switch (redType) {
        case 1:
            return "少量红包进度";
        case 2:
            return "中量红包进度";
        case 3:
            return "大量红包进度";
        case 4:
            return "海量红包进度";
        default:
            return "";
    }
}

// Each branch switches its own look on and leaves the other box as it is, so a slot is expected to
// start with both hidden.
void TurnItemScript::InitItem(const TurnConfig& row) {
    config = row;
    if (row.Type() == 0) {
        if (engine::GameObject* g = liBox.Get()) g->SetActive(true);
        if (engine::Text* t = redTF.Get()) t->text = "礼盒X" + General(row.Num());
        if (engine::Text* t = liNum.Get()) t->text = "X" + General(row.Num());
        return;
    }
    if (engine::GameObject* g = redBox.Get()) g->SetActive(true);
    if (engine::Image* img = redImg.Get()) {
        img->gameObject()->SetActive(true);
        if (auto sprite = AtlasManager::Instance().GetSprite(
                AtlasType::turn, "icon_hongbao_" + std::to_string(row.RedType()))) {
            img->sprite = *sprite;
            // Resizes the image to the new sprite, so it must follow the assignment.
            img->SetNativeSize();
        }
    }
    const char* word = SizeWord(row.RedType());
    // A size without a word returns an empty string, and the label then keeps the text it had.
    if (engine::Text* t = redTF.Get(); t && *word) t->text = word;
}
