#pragma once
// The level result page of the older level flow ("winPage"): win or loss, stars, the player's experience
// level and bar, next, home, revive and replay. It works on the player record's Level, lev and exp, not on
// the battle level. Show does nothing (UIManager::Show<WinPage> leaves it closed); ShowOver is the way in,
// and nothing in the game calls it.
//
// A win counts the day's level, adds the dividend progress of a level passed, gives the experience of the
// level's row (PlayerLevelsConfig, possibly a level up: the bar runs full, drops to 0 and rises again),
// raises Level and saves. A loss shows the bar as it is and saves nothing. A level without a row in the
// player-level sheet is logged and its experience part left out.
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class StarPre;

class WinPage : public UIBase {
  public:
    static constexpr float kBarTime = 0.5f;   // s of each experience-bar tween
    static constexpr float kCoinTime = 0.5f;  // s of a coin's flight
    static constexpr int kSpread = 100;       // coins start within +-this of the start position
    static constexpr float kMoneyDelay = 0.5f, kCloseDelay = 1.f;
    static constexpr const char* kCoin = "gold";  // template "Prefabs/gold"
    static constexpr const char* kSparkle = "effect_yaoshishan";
    static constexpr const char* kSparkleFolder = "Effect/";

    // Set by the scene.
    engine::Handle<engine::Text> levTF, expTF;
    engine::Handle<engine::Button> nextBt, homeBt, fuhuo, chongwan;
    engine::Handle<engine::GameObject> winBox, loseBox;
    engine::Handle<engine::Image> jinImg;  // the experience bar
    std::vector<engine::Handle<StarPre>> star;

    bool toWin = false;         // the shown result is a win
    bool needRun = false;       // this win raised the player level
    float curExp = 0;           // experience before the win
    int tarLev = 0;             // player level before the win
    bool isShowEffect = false;  // the next landing coin shows the sparkle
    int tweIndex = 0;           // not used
    bool closeWin = false;      // not used

    WinPage();
    // Binds the four buttons.
    void Awake() override;
    // Does nothing: the page opens through ShowOver.
    void Show() override {}
    void ShowOver(bool isWin);
    // Hides, hides the feed ad, shows the banner.
    void Hide() override;

    void NextBtOnClick();
    void HomeBtOnClick();
    void FuhuoOnClick();
    void ChongwanOnClick();
    void adBtOnClick();
    void noBtOnClick();
    void getBtOnClick();
    void useBtOnClick() {}
    void RunUp() {}
    void showClose() {}

    // Coins from the pool fly from around `start` to `target` (anchored positions under `parent`); the page
    // closes 1 s later.
    void ShowGold(int count, engine::GameObject* parent, engine::Vector2 start, engine::Vector2 target);
    void GoldAnimEnd(engine::GameObject* coin);

  private:
    void UpdateUI();
    void ExpText();
    void closeWinFun();
};
