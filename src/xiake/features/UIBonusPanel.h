#pragma once
// The share-out bonus page (page "UIBonusPanel", pops in): one row per dividend quota, each a cash amount
// with its own progress. Every rewarded video watched here ("mrjl_video", 20 a day) adds a step to every row
// and reports the progress to the reward server; a row at 100 % is withdrawn to the WeChat account. The page
// also shows the day's bonus figure Play.bonusMoney and the player level against `bonusLevel`. The main
// screen's dividend button carries its red dot: on while a row is full.
//
// The rows are made once, at the first showing or red-dot query; a quota without a DividendQuota row or
// without bands gets no row (logged).
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class BonusItem;

class UIBonusPanel : public UIBase {
  public:
    static constexpr const char* kRow = "BonusItem";  // pool template, folder "ui/"
    static constexpr const char* kVideo = "mrjl_video";
    static constexpr int kDailyVideos = 20;
    static constexpr float kLayoutWidth = 626;
    static constexpr float kRowGap = 10.49f;
    // The range of the day's bonus figure Play.bonusMoney, drawn by the main screen's day change.
    static constexpr float randomMin = 50;
    static constexpr float randomMax = 100;

    UIBonusPanel() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> closeBtn, watchBtn, helpBtn, closeRule, understandRule;
    engine::Handle<engine::Text> watchText, finalNumText, finalLevelText;
    engine::Handle<engine::Image> progress;  // fill: Play.Level / bonusLevel
    engine::Handle<engine::RectTransform> layout, mask;
    engine::Handle<engine::GameObject> rule;
    float itemHight = 132;
    float bonusLevel = 100;

    std::vector<engine::Handle<BonusItem>> bList;
    bool isInit = false;
    float hight = 0;      // of the row container
    float listHight = 0;  // of the visible list

    // Some row is full (progress 99.999 or more). Makes the rows when they are not made yet.
    bool GetRed();

    void Awake() override;
    void Show() override;
    void Hide() override;
    void UpdateUI();
    // The watch button: a rewarded video, then a step on every row.
    void WatchBtnOnClick();

  private:
    void Init();
    void Watched();
    void ShowRule(bool on);
};
