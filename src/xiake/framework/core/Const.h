#pragma once
// Compile-time constants shared by the game: event-bus ids, resource path prefixes, names of single global
// configuration values (GlobalConfig row ids) and sound names (audio ids). Every use takes the value inline.
//
// Some event ids are declared and never broadcast; they stay so that a handler registered for them keeps its
// id, and so that no new event reuses a number with an old meaning.
class Const {
  public:
    // ---- event ids (EventSystem) ----
    static constexpr int MoneyChange = 113;      // level-template result page paid coins
    static constexpr int NextPoint = 115;        // level-template result page closes toward the next level
    static constexpr int LR_Change_Event = 213;  // payload text "right", "left" or "all": paged view moved
    static constexpr int Tool_TiShi = 302;       // hint tool used
    static constexpr int Tool_ZhaDan = 303;      // bomb tool used
    static constexpr int Tool_ShuaXin = 304;     // refresh tool used; payload bool true
    static constexpr int SignEvent = 305;        // the sign-in video was watched
    static constexpr int MainEvent = 306;        // a reward state changed: recompute the red dots
    static constexpr int NewPeoEvent = 307;      // a newcomer task became claimable
    static constexpr int TOMoneyEvent = 308;     // a reward was credited
    static constexpr int ChangeListEvent = 309;  // lists refresh
    static constexpr int SignItemEvent = 309;    // same value as ChangeListEvent on purpose
    static constexpr int Red_Up = 310;
    static constexpr int Red_Task = 311;
    static constexpr int Red_Peo = 312;
    static constexpr int Red_Turn = 313;
    static constexpr int Red_Sign = 314;
    static constexpr int Red_OnLine = 315;             // an online-time reward can be collected
    static constexpr int TixianEvent = 320;            // coin cash-out list changed; payload none or bool
    static constexpr int ChangeTypeEvent = 350;        // the board shows another fighter kind
    static constexpr int FightEvent = 404;             // the battle starts
    static constexpr int PlayerCountEvent = 405;       // one more fighter stands ready
    static constexpr int GameOverEvent = 406;          // a unit died: check whether a side is wiped out
    static constexpr int LockHealthEvent = 407;        // the squad's health is locked
    static constexpr int ChangeHealthEvent = 408;      // payload float: damage taken by a fighter
    static constexpr int MoneyGodNumEvent = 450;       // one digit reel stopped
    static constexpr int TaskUpdateEvent = 451;        // tasks changed
    static constexpr int AinHideEvent = 452;           // hide the digit reels
    static constexpr int RedReflashEvent = 453;        // cash-out tier rows refresh
    static constexpr int BonusReflashEvent = 454;      // bonus rows refresh
    static constexpr int BonusAddProgressEvent = 455;  // bonus rows add progress
    static constexpr int RedReflashEventForSet = 456;  // the settings page's tier row refreshes
    static constexpr int BuyItemChange = 501;          // payload RoleType: recruit stock of a kind changed
    static constexpr int IconChange = 600;             // the day rolled over

    // Declared, never broadcast (some still have handlers registered or cancelled).
    static constexpr int CLickUp_Event = 111;
    static constexpr int CLickDown_Event = 112;
    static constexpr int reStart = 114;
    static constexpr int ChangeSkin = 116;
    static constexpr int ChangeBg = 117;
    static constexpr int RandBg = 118;
    static constexpr int SayUp = 119;
    static constexpr int StopGuide = 122;
    static constexpr int Fire_Event = 200;
    static constexpr int Fire_Up_Event = 201;
    static constexpr int Can_Kill_Event = 202;
    static constexpr int Over_Game_Event = 203;
    static constexpr int Fence_Down_Event = 204;
    static constexpr int Fence_Over_Event = 205;
    static constexpr int Talk_Event = 206;
    static constexpr int Ani_Right_Event = 208;
    static constexpr int Ani_Wrong_Event = 209;
    static constexpr int Talk_Tar_Event = 211;
    static constexpr int Talk_Free_Event = 212;
    static constexpr int Change_Box = 214;
    static constexpr int Hide_Tar = 215;
    static constexpr int Start_Move = 216;
    static constexpr int Stop_Move = 217;
    static constexpr int Change_Tool = 300;
    static constexpr int Change_XianShi = 301;
    static constexpr int AddBoxEvent = 500;

    // ---- resource path prefixes ----
    static constexpr const char* Path_Prefabs = "Prefabs/";  // root of every object template of the pool
    static constexpr const char* Path_Fight = "Fight/";      // battle unit templates "Player", "Enemy"
    static constexpr const char* Path_EffectPrefabs = "Effect/Prefabs/";  // hit, attack and coin effects
    static constexpr const char* Path_UI = "UI/";              // coin template "hongbao", single sprites
    static constexpr const char* Path_Animator = "Animator/";  // fighters' skeleton data

    // ---- names of single global values (GlobalConfig ids; the number is in FloatVal) ----
    static constexpr const char* Global_UnLockLevel = "UnLockLevel";
    static constexpr const char* Global_ArmsUpPro = "ArmsUpPro";
    static constexpr const char* Global_BeginLevel = "BeginLevel";
    static constexpr const char* Global_UpLevel = "UpLevel";
    static constexpr const char* Global_InitialQuantity = "InitialQuantity";
    static constexpr const char* Global_AddArms = "AddArms";
    static constexpr const char* Global_UpSpeedTime = "UpSpeedTime";
    static constexpr const char* Global_AutoTime = "AutoTime";

    // ---- sound and music names (audio ids) ----
    static constexpr const char* Sound_homeBgm = "homeBgm";    // music at start-up and after a battle
    static constexpr const char* Sound_fightBgm = "fightBgm";  // music during a battle
    static constexpr const char* Sound_click = "click";
    static constexpr const char* Sound_changeType = "changeType";
    static constexpr const char* Sound_hecheng = "hecheng";    // two fighters merge
    static constexpr const char* Sound_leftIcon = "leftIcon";  // a fly-in coin arrives
    static constexpr const char* Sound_reOne = "reOne";        // red-envelope popup shown
    static constexpr const char* Sound_reTwo = "reTwo";        // red envelope opens
    static constexpr const char* Sound_jian = "jian";          // sword unit attacks
    static constexpr const char* Sound_lei = "lei";            // thunder unit attacks
    static constexpr const char* Sound_jian_shouji = "jian_shouji";
    static constexpr const char* Sound_lei_shouji = "lei_shouji";
    static constexpr const char* Sound_turn = "turn";  // turntable or digit reels spinning (stopped by name)
};
