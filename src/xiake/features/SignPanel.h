#pragma once
// The seven-day sign-in and the five online-time rewards of the day (page "SignPanel").
//
// Signing: once per calendar day of the game clock (PlayerInfo.signTime, month + "_" + day), after the
// rewarded video "qd_video", through the red-envelope popup with the sign "sign" and the prize times redXi
// of the cycle day signDay; a video that ends after midnight signs the day it was asked on. A new cycle
// starts at the first showing of a day after the seventh signing; missed days do not break a cycle. The sign
// button's colour-tint transition is the flag that signing is open today.
//
// Online rewards: row getOL + 1 of OnLineConfig can be claimed once PlayerInfo.onLineTime (seconds online
// today, counted by the main screen's online tick) has reached its duration; it pays its reward and video
// reward through the popup with the sign "onLine". While the page is open the rows and bars are redrawn
// every second ("StartLogTime") until the online time is past the last row by more than 2 s.
#include <any>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "xiake/framework/ui/UIBase.h"

class SignItemScript;
class OnLineItem;

class SignPanel : public UIBase {
  public:
    static constexpr float kCloseDelay = 1.5f;  // seconds of game time before the close button shows
    static constexpr int kOnlineRows = 5;

    SignPanel();

    engine::Handle<engine::Button> closeBt;
    engine::Handle<engine::Button> getBt;  // sign; its child "red" is its dot
    engine::Handle<engine::Button> zaiBt;  // claim the next online reward; its first child is its dot
    std::vector<engine::Handle<SignItemScript>> signs;  // the seven day slots, in cycle order
    std::vector<engine::Handle<OnLineItem>> lineItem;   // the five online rows, in order
    std::vector<engine::Handle<engine::Image>> pre;     // the four bars between consecutive rows

    // Binds the buttons; registers 305 and 315 (kept for the whole run).
    void Awake() override;
    void Show() override;
    void Hide() override;
    // The main screen's sign-in dot: not signed today.
    bool GetRed() const;
    // The refresh on every showing: a new cycle when due, the sign button's look, the day slots.
    void InitRed();
    // All rows drawn; bar k filled by how far the online time lies between rows k and k + 1.
    void ChangeJinPreOne();
    // The per-second redraw while the page is open.
    void StartLogTime();

    void GetBtOnClick();
    void ZaiBtOnClick();
    void CloseBtOnClick();
    // Event 305: the prize is drawn and paid.
    void OnSignVideo(const std::any& ignored = {});
    // Event 315: the claim button's dot.
    void OnLineRed(const std::any& ignored = {});

    bool signOpen() const;

  private:
    void SignLook(bool open);
    // `day`: the day the signing's video was asked on, which it marks signed.
    void AfterSign(const std::string& day);
    void AfterOnlineClaim();
    void ClaimDot();

    std::string askedDay_;  // the day of the sign-in video that ended last
};
