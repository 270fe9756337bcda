#pragma once
// The tutorial guide overlay (page "UIGuidePanel", outside the window count). For now only what start-up and
// the board need: the step index with its analytics, the guide flag GameManager::isGui and the hint guide's
// stored action, which the page framework hides and re-runs through GuideFingerHook. The mask, the
// spotlight and the finger's animations come with the overlay: the finger calls only log their target.
#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/RectTransform.h"
#include "xiake/framework/ui/UIBase.h"

class UIGuidePanel : public UIBase {
  public:
    UIGuidePanel() { type = UIType::PopUp; }

    // Set by the scene.
    std::vector<engine::Handle<engine::RectTransform>> guiList;   // spotlight target of each step
    std::vector<engine::Handle<engine::RectTransform>> handList;  // finger target of each UI step
    std::vector<bool> isUiList{false, true, true};
    std::vector<engine::Handle<engine::RectTransform>> heList;  // the board cells, by cell index
    engine::Handle<engine::RectTransform> fight, autoTarget, jia, buy;

    int guiIndex = 0;
    std::function<void()> ruoCall;  // the hint guide's action

    // Installs the finger hooks of the page framework.
    void Awake() override;

    // guiIndex := 0 when the first guide flag is set.
    void InitIndex();
    // The next step: flag set, index + 1, "FirstEnterGuide" once per index; past the last step the guide
    // ends (flag cleared).
    void ToNextGuide();
    // The step's finger: a tap on its hand target (isUi) or the swipe from `start` to `end`.
    void ShowWithHand(bool isUi, engine::RectTransform* start = nullptr,
                      engine::RectTransform* end = nullptr);
    void StartFingerAnim(engine::RectTransform* target);
    void StartFingerAnimHuaDong(engine::RectTransform* fir, engine::RectTransform* tar = nullptr);
    // Clears the flag (the finger hides).
    void CloseFingerAnim();

    // Hint guide: sets the flag, keeps `c` and runs it.
    void DealShowCall(std::function<void()> c);
    // Ends the hint guide: flag and action cleared.
    void DealHideCall();
    // Hides the finger while another page is open; flag and action stay.
    void HideCall();
    // Runs the stored action again while the hint guide is on.
    void ShowCall();

  private:
    static void LogTarget(const char* what, const engine::RectTransform* target);
};
