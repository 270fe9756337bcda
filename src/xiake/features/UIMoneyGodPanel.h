#pragma once
// The money god (page "UIMoneyGodPanel", pops in): five watched videos anywhere in the game make one draw.
// A draw spins four digit reels (tens, ones, tenths, hundredths of the drawn percent) that stop from the
// right, 1 s apart (4, 3, 2 and 1 s of waiting from left to right, then a 1 s stop); when all four have
// stopped the real digits show and the draw is paid through the red-envelope popup (sign "turn"). The close
// button is off while the reels run; the draw button stays off until the page is shown again.
//
// The red dot on the main screen is on once five videos are counted.
#include <any>
#include <array>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class HuxiScript2;

class UIMoneyGodPanel : public UIBase {
  public:
    UIMoneyGodPanel() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> addBtn, closeBtn;
    engine::Handle<engine::Image> progressImg;           // fill: videos / 5
    engine::Handle<engine::Text> progressText;           // videos + " /" + 5
    std::vector<engine::Handle<engine::Text>> numTexts;  // the four digits, left to right
    engine::Handle<HuxiScript2> draImg;                  // the money god's figure and its breathing

    int count = 0;                                         // reels stopped in the running draw
    float nowProgress = 0;                                 // the drawn percent
    std::vector<engine::Handle<engine::GameObject>> temp;  // the reels of the running draw

    bool GetRed() const;

    void Awake() override;
    void Show() override;
    void Hide() override;
    // The video count display.
    void UpdateUI();
    // The draw button.
    void RandomProgress();

    // The digits shown for a draw of p percent (single precision, truncating; each kept within 0 to 9).
    static std::array<int, 4> Digits(float p);

  private:
    void OnReelStopped(const std::any& ignored);
    void Paid();
    void SetDigits(const std::array<int, 4>& digits);
};
