#pragma once
// One tier row of the withdraw page (pooled template "Prefabs/ui/RedItem"; the settings page shows one too):
// the tier's amount, text and progress, and the withdraw button (GetBtn) once the tier is unlocked and full.
// A press withdraws the tier once: while its withdrawal waits (the account bridge keeps that per tier, so a
// row shown again, or another row of the same tier, cannot send it twice) further presses do nothing, and
// an answer for a tier already withdrawn changes nothing. The row refreshes on Const::RedReflashEvent while
// it exists.
#include <any>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "xiake/rewards/RedItemData.h"

class UIRedItem : public engine::Component {
  public:
    engine::Handle<engine::Text> stateText, getMoneyText, progressText;
    engine::Handle<engine::Button> GetBtn, unGetBtn;
    engine::Handle<engine::Image> progress;  // fill: progress / 100
    engine::Handle<engine::GameObject> lockBG;

    int id = 0;  // the tier shown (0: none)

    void Awake() override;
    // Binds the row to tier `id`, making the tier's record when missing; logs "=_=" for an id without a row.
    void Init(int tierId);
    void UpdateUI(const std::any& ignored = {});
    // The withdraw button.
    void Get();
    // The stored record of the tier, or null.
    RedItemData* data() const;
    // Whether a withdrawal of the tier shown waits for its answer.
    bool pending() const;

  private:
    static void WithdrawResult(int tier, UIRedItem* row, bool ok);
    // A tier just marked withdrawn: its row, the settings page's row (after 0.2 s) and the red dots.
    static void ShowWithdrawn(UIRedItem* row);
};
