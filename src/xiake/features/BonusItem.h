#pragma once
// One row of the share-out bonus page (pooled template "Prefabs/ui/BonusItem"): a quota's amount, its
// progress toward 100 % (the text counts up to the new value) and its withdraw button at 100 %. It adds a
// step on every Const::BonusAddProgressEvent and redraws on Const::BonusReflashEvent. A press withdraws once
// with the quota's next server key; further presses wait for the answer, a success for a key the quota has
// moved past changes nothing, and a quota whose keys are used up says so.
#include <any>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BonusItemData;

class BonusItem : public engine::Component {
  public:
    static constexpr float kFillTime = 1.f;    // s
    static constexpr float kCountTime = 0.8f;  // s

    // Set by the template.
    engine::Handle<engine::Text> numText, winNumText, progressText;
    engine::Handle<engine::Image> progress;  // fill: progress / 100
    engine::Handle<engine::Button> getBtn, unGetBtn;

    int id = 0;         // the quota shown (0: none)
    float oldFlo = -1;  // the progress last counted to; -1 before the first drawing

    void Awake() override;
    // Binds the row to quota `quotaId`.
    void Init(int quotaId);
    void UpdateUI(const std::any& ignored = {});
    void AddProgress(const std::any& ignored = {});
    // The withdraw button (and the one shown below 100 %).
    void Withdraw();
    // The live record of the quota, or null.
    BonusItemData* data() const;
    // Whether a withdrawal of the quota's next key waits for its answer (the account bridge keeps that).
    bool pending() const;

  private:
    static void WithdrawResult(int quotaId, const std::string& key, BonusItem* row, bool ok);
    engine::Tween countTween;
};
