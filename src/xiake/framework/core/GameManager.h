#pragma once
// Run-time state that pages of every subsystem share and that is never saved: the main screen, the board's
// cell views, the ten interstitial pacing pairs the host sets (1 and 1 until it answers), flags of the
// current situation, and a few shared operations.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "xiake/framework/core/CSingleton.h"

class MyMainPage;
class OneRole;
enum class RoleType;

class GameManager : public CSingleton<GameManager> {
  public:
    bool IsOver = true;  // not inside a level-template level; nothing sets it false
    bool IsPause = false;
    engine::Handle<MyMainPage> mainPage;
    // Interstitial pacing pairs (start, interval), in the host's order.
    int winStart = 1, winLi = 1;
    int failStart = 1, failLi = 1;
    int lockStart = 1, lockLi = 1;
    int setStart = 1, setLi = 1;
    int getHbStart = 1, getHbLi = 1;
    int turnStart = 1, turnLi = 1;
    int signStart = 1, signLi = 1;
    int renStart = 1, renLi = 1;
    int yinStart = 1, yinLi = 1;
    int fhStart = 1, fhLi = 1;
    bool isOpenRed = false;
    bool isRet = false;
    bool tishiBool = false;
    int dur = 0;                                              // seconds of the claimed online reward
    bool isFight = false;                                     // a battle is running
    std::map<std::string, engine::Handle<OneRole>> allBoxes;  // "box1".."box12"
    std::vector<std::string> tiXianArr;
    bool isAd = false;
    bool isGui = false;
    int ischange = 1;
    int winShowTime = 0;
    int zhiOpen = 0;
    float rewBai = 0;
    bool isSeeAd = false;

    // Cash of a red envelope in yuan, from the balance band of the cash held.
    double GetRandomNum();
    // The band draw for a given balance x (the cash held minus the limited event's uncollected cash).
    static double DrawForBalance(float x);
    // Short kind label: of `t` when isRole, else of the number indexType (a fighter row's Type).
    static std::string GetTypeName(RoleType t, int indexType, bool isRole);
    // Cells "box1".."box12" whose view holds a fighter.
    int GetSolNum() const;
    // Asks the host to vibrate when the player's setting allows it; the callbacks are not used.
    void vibrateShort(std::function<void()> success = {}, std::function<void()> fail = {},
                      std::function<void()> complete = {});
};
