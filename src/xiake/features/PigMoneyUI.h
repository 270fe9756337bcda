#pragma once
// The piggy bank (page "PigMoneyPopup", pops in): yesterday's pot, collectable through the red-envelope popup
// (sign "sign"), or today's pot while there is nothing to collect. Its red dot on the main screen is on
// while yesterday's pot is above 0.
//
// The page also feeds the pots: from the moment it wakes, every watched video's piggy-bank share (the ad
// receiver's booking) goes to today's pot.
#include <string>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class PigMoneyUI : public UIBase {
  public:
    PigMoneyUI() { type = UIType::PopUp; }

    // Set by the scene.
    engine::Handle<engine::Button> btnClose, btnGet;
    engine::Handle<engine::Text> txtIcon;  // "{amount, two decimals}<size=30>%进度值</size>"

    // Yesterday's pot is above 0.
    bool GetRed() const;

    // Takes the booking's deposits.
    void Awake() override;
    // Binds the buttons.
    void Start() override;
    void Show() override;
    void Refresh() override;
    // Collect: yesterday's pot through the popup; emptied when the popup closes.
    void OnGet();

    static std::string AmountText(float amount);

  private:
    void Collected();
};
