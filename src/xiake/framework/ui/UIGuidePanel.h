#pragma once
// The tutorial guide overlay (page "UIGuidePanel", outside the window count). Two kinds of guidance:
// - the step guide: a fixed list of steps (guiList / handList / isUiList, set on the scene object), each a
//   spotlight on one target (the mask GuideView) and a finger; callers advance it with ToNextGuide. Past
//   the end of any of the lists, or at an empty entry, the guide ends (mask and finger close) instead of
//   reading past the end;
// - the hint guide: no mask, only the finger on one control. The caller hands over the action that places
//   the finger (DealShowCall); the page framework hides the finger while other pages are open (HideCall)
//   and runs the action again when the last of them closes (ShowCall).
// GameManager::isGui says that a guide is active.
//
// Finger animations (each sets the guide flag, shows the finger and replaces its one running tween): a tap
// at a point, a bounce on one control and a swipe between two board cells, all looping until closed. Their
// targets are placed in the finger's parent space, so a target anywhere in the UI lands under the finger.
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class GuideView;

class UIGuidePanel : public UIBase {
  public:
    static constexpr float kTapTime = 0.5f;    // s per half tap or bounce
    static constexpr float kSwipeTime = 0.8f;  // s per swipe
    // The tap's movement, canvas units: the (0.2, -0.2) world units of a camera canvas with 100 canvas units
    // to the world unit.
    static constexpr engine::Vector3 kTapMove{20, -20, 0};
    static constexpr engine::Vector3 kBounceMove{20, -20, 0};

    UIGuidePanel() { type = UIType::PopUp; }

    // --- set by the scene ---
    engine::Handle<GuideView> guideView;  // found among the children (inactive ones too) when unset
    engine::Handle<engine::Image> finger;
    engine::Handle<engine::Text> tipTF;
    std::vector<engine::Handle<engine::RectTransform>> guiList;   // spotlight target of each step
    std::vector<engine::Handle<engine::RectTransform>> handList;  // finger target of each UI step
    std::vector<bool> isUiList{false, true, true};                // per step: a UI target (else the board)
    std::vector<engine::Handle<engine::RectTransform>> heList;    // the board cells the swipe uses
    engine::Handle<engine::RectTransform> fight, autoTarget, jia, buy;  // hint targets

    engine::Tween tween;  // the finger's running tween
    int guiIndex = 0;
    std::function<void()> ruoCall;  // the hint guide's action

    // Finds the mask and installs the finger hooks of the page framework.
    void Awake() override;

    // --- step guide ---
    // guiIndex := 0 when the first guide flag (PlayerInfo::guiBList[0]) is set.
    void InitIndex();
    // Flag set, index + 1, "FirstEnterGuide" once ever per index; the step's spotlight, or the end of the
    // guide past the lists or at an empty entry.
    void ToNextGuide();
    void ShowGuideWithPar(const std::string& p, bool isUi);
    // The step's finger: a tap on its hand target (isUi; the guide ends without one) or the swipe from
    // `start` to `end`.
    void ShowWithHand(bool isUi, engine::RectTransform* start = nullptr,
                      engine::RectTransform* end = nullptr);
    // The mask on `rect` with the tip (the page is not shown by this call).
    void ShowGuideView(engine::RectTransform* rect, const std::string& p);
    void ShowGuideViewLeftUp(engine::RectTransform* rect);
    void CloseGuideView();
    // The mask and the finger off; the finger's tween and the flag stay.
    void CloseOnlyGuideView();

    // --- finger ---
    void StartFingerAnim(engine::RectTransform* target, engine::Vector3 offset = {});
    void StartFingerAnim(engine::Vector3 pos, engine::Vector3 offset);
    // The swipe from one board cell to another.
    void StartFingerAnimHuaDong(engine::RectTransform* fir, engine::RectTransform* tar);
    // The bounce on one control.
    void StartFingerAnimHuaDong(engine::RectTransform* fir);
    // Flag cleared; the finger hidden and its tween killed.
    void CloseFingerAnim();

    // --- hint guide ---
    void DealShowCall(std::function<void()> c);
    void DealHideCall();
    void HideCall();
    void ShowCall();

  private:
    GuideView* View();
    engine::Image* BeginFinger();
    void HideFinger();
    void EndGuide();
    // The finger at `fir` (in its parent space), moving to to(start) over `seconds`, looping for ever.
    void FingerLoop(engine::RectTransform* fir, const std::function<engine::Vector3(engine::Vector3)>& to,
                    float seconds, engine::LoopType loop);
    // A target's position in the finger's parent space.
    engine::Vector3 FingerLocal(const engine::RectTransform& target) const;
};
