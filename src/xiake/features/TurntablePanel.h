#pragma once
// The turntable lottery (page "TurntablePage"): a wheel of eight slots (TurnConfig rows 1 to 8, slot k - 1
// at k - 1 times 45 degrees). A spin costs one of the day's spins (Turn.TurntableNum) and a watched video
// ("zp_video"); the wheel turns for 2 s onto a uniformly drawn slot, which pays fighters for the recruit bar
// of the kind shown on the board (the fighter offer in its turntable mode) or cash-out progress through the
// red-envelope popup (sign "turn").
//
// Refills to 10, only while the page is open (at every showing and every second): on the first check of a
// calendar day, and once in each day window 0-11 h, 12-17 h and 18-23 h. A window's flag blocks its refill
// until a check during the window before it clears the flag (window 1 follows window 3 of the day before).
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class TurnItemScript;

class TurntablePanel : public UIBase {
  public:
    static constexpr float kSpinSeconds = 2;
    static constexpr float kBackDelay = 1.5f;  // seconds of game time before the back button shows
    static constexpr int kRefill = 10;

    TurntablePanel();

    engine::Handle<engine::GameObject> turntable;          // the wheel, turned about z
    std::vector<engine::Handle<TurnItemScript>> turnList;  // the eight slot views, in wheel order
    engine::Handle<engine::Button> adGetBtn;               // spin after a video
    engine::Handle<engine::Button> backBtn;
    engine::Handle<engine::Button> turntableBtn;     // a free spin, when the scene binds it to GetAward
    engine::Handle<engine::Text> lastTurntableText;  // "剩余" + spins + "次"
    int selectNum = 0;                               // the slot drawn, 0 to 7
    bool isClick = false;                            // a spin is running
    std::vector<int> vedio{0, 1, 2, 3, 4, 5, 6, 7};  // the slots a spin may draw
    // The five-spin bonus display.
    std::vector<engine::Handle<engine::GameObject>> objImg;  // five marks
    engine::Handle<engine::Text> miTF;
    engine::Handle<engine::Button> miGet;
    std::vector<int> free, pig;  // not used

    // Draws the slots from TurnConfig and binds backBtn, adGetBtn and miGet.
    void Start() override;
    void Show() override;
    void Hide() override;
    // The main screen's turntable dot: spins are left (the stored count).
    bool GetRed() const;
    // The refill check ("CheckData").
    void CheckData();
    // The count text and whether the video button can be pressed.
    void UpdataOwnUI();

    void AdGetBtnClick();
    // The video's completion: one spin, unless one is running.
    void OnVideoSpin();
    // The free spin (no video, no task count).
    void GetAward();
    void BackBtnClick();
    // The result of slot selectNum.
    void OnTOver();
    void MiChangeUI();
    void MiGetClick();

  private:
    void StartSpin();
    void CountText();
};
