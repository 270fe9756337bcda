/*
 * Assembles the widget trees of four popup pages and wires them to their scripts. Popup hands back
 * an outer object, which receives the page script, and fills in an inner panel, under which the
 * visible widgets go. Row and slot helpers repeat this one level down: they make the objects,
 * store them in the fields of a small script and return it. Lists such as signs, lineItem and
 * turnList are filled in display order, so an entry's index tells its slot. No game state is read
 * here; texts and active flags are starting values.
 */
#include "scene/FeatureScene.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/Layout.h"
#include "scene/PaperWidgets.h"
#include "scene/Widgets.h"
#include "xiake/features/OnLineItem.h"
#include "xiake/features/SignItemScript.h"
#include "xiake/features/SignPanel.h"
#include "xiake/features/TurnItemScript.h"
#include "xiake/features/TurntablePanel.h"
#include "xiake/rewards/UIRedItem.h"
#include "xiake/screens/MySetScript.h"
#include "xiake/screens/OutPage.h"
#include "xiake/screens/SetPage.h"
#include "xiake/screens/SetScript.h"

namespace scene {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using layout::Rect;
using layout::Stretch;

using namespace paper;

const Color kGreen{0.2f, 0.6f, 0.28f, 1};
const Color kShort{0.86f, 0.84f, 0.8f, 1};  // an online row whose time is not reached

// The widgets these pages add to the paper ones.
struct Ui {
    static engine::Image* Img(GameObject* go, Color c, bool touch = false) {
        return widgets::Paint(go, c, touch);
    }
    static GameObject* Box(const std::string& name, GameObject* parent, Vector2 at, Vector2 size, Color c) {
        return widgets::Box(name, parent, at, size, c);
    }
    static GameObject* Dot(GameObject* holder, Vector2 at) {
        GameObject* dot = Box("red", holder, at, {22, 22}, kRed);
        dot->SetActive(false);
        return dot;
    }
};

// ------------------------------------------------------------------------------------------- settings

// Registered by the withdraw page's builder, which the scene runs before this page's.
constexpr const char* kRedRow = "Prefabs/ui/RedItem";

// kaiBt and guanBt have the same place and size, so they read as one button while just one of them
// is active. The script sits on the row itself, which lets BuildSetPage hang another button on the
// row through the returned script.
MySetScript* ButtonRow(GameObject* rows, const std::string& name, float y, const std::string& label,
                       SetType t) {
    GameObject* row = Ui::Box(name, rows, {0, y}, {540, 84}, kCard);
    Label("label", row, {-160, 0}, {200, 60}, label, 32);
    auto* script = row->AddComponent<MySetScript>();
    script->type = t;
    script->kaiBt = Btn("kaiBt", row, {170, 0}, {150, 60}, "已开启", kGreen, 26);
    script->guanBt = Btn("guanBt", row, {170, 0}, {150, 60}, "已关闭", kGrey, 26);
    return script;
}

SetScript* SwitchRow(GameObject* rows, const std::string& name, float y, const std::string& label,
                     SetType t) {
    GameObject* row = Ui::Box(name, rows, {0, y}, {540, 84}, kCard);
    Label("label", row, {-160, 0}, {200, 60}, label, 32);
    GameObject* sw = Rect("switch", row, {170, 0}, {144, 56});
    auto* b = sw->AddComponent<engine::Button>();
    b->targetGraphic = Ui::Img(sw, kBarBack, true);
    auto knob = [sw](const char* knobName, Color c, float x, const char* label) {
        GameObject* k = Rect(knobName, sw, {x, 0}, {50, 50});
        auto* rt = k->GetComponent<engine::RectTransform>();
        // Anchoring to the middle of the track's left edge makes x a distance from that edge,
        // which is the measure kOnX and kOffX must use. On the 144-wide track, a 50-wide knob
        // centred at x = 25 touches the left end and one at x = 119 the right end.
        rt->anchorMin = rt->anchorMax = {0, 0.5f};
        Ui::Img(k, c);
        Label("Text", k, {0, 0}, {50, 50}, label, 24, Color::white());
        return rt;
    };
    auto* script = sw->AddComponent<SetScript>();
    script->type = t;
    script->lightObj = knob("lightObj", kGreen, SetScript::kOnX, "开");
    script->ball = knob("ball", kGrey, SetScript::kOffX, "关");
    return script;
}

// ------------------------------------------------------------------------------------------- sign-in

void RegisterSignEffect() {
    // The path is put together from SignItemScript's own constants, so a changed folder or name
    // there carries over to the registered key.
    const std::string path =
        std::string("Prefabs/") + SignItemScript::kEffectFolder + SignItemScript::kEffectName;
    engine::Resources::RegisterTemplate(path, [](GameObject* parent) {
        GameObject* fx = Rect(SignItemScript::kEffectName, parent, {0, 0}, {150, 170});
        Ui::Img(fx, {1, 0.85f, 0.2f, 0.35f});
        return fx;
    });
}

SignItemScript* DaySlot(GameObject* parent, int day, Vector2 at) {
    GameObject* go = Ui::Box("sign" + std::to_string(day), parent, at, {140, 160}, kCard);
    auto* slot = go->AddComponent<SignItemScript>();
    // Ten units larger than the card each way, so a 5-unit rim shows around the slot when it is
    // switched on.
    GameObject* hi = Ui::Box("bg2", go, {0, 0}, {150, 170}, {1, 0.55f, 0.2f, 0.55f});
    hi->SetActive(false);
    slot->bg2 = hi;
    Label("dayTF", go, {0, 52}, {140, 40}, "第" + std::to_string(day) + "天", 26);
    Ui::Box("hb", go, {0, 0}, {60, 60}, kRed);
    Label("numTF", go, {0, -48}, {140, 34}, "红包", 22, kTitle);
    GameObject* sel = Ui::Box("selImg", go, {0, 0}, {140, 160}, {0, 0, 0, 0.45f});
    Label("Text", sel, {0, 0}, {140, 60}, "已签到", 28, Color::white());
    sel->SetActive(false);
    slot->selImg = sel;
    return slot;
}

OnLineItem* OnlineRow(GameObject* parent, int type, Vector2 at) {
    GameObject* go = Rect("lineItem" + std::to_string(type), parent, at, {100, 130});
    auto* row = go->AddComponent<OnLineItem>();
    row->type = type;
    GameObject* bg = Ui::Box("bg", go, {0, 0}, {100, 130}, kShort);
    bg->SetActive(false);
    row->bg = bg;
    GameObject* lig1 = Ui::Box("lig1", go, {0, 0}, {100, 130}, kGold);
    lig1->SetActive(false);
    row->lig1 = lig1;
    GameObject* lig = Ui::Box("lig", go, {0, 0}, {112, 142}, {1, 0.4f, 0.1f, 0.45f});
    lig->SetActive(false);
    row->lig = lig;
    row->numTF = Label("numTF", go, {0, 22}, {100, 40}, "", 30, kTitle);
    row->timeTF = Label("timeTF", go, {0, -30}, {100, 34}, "", 22);
    GameObject* got = Ui::Box("get", go, {0, 0}, {100, 130}, {0, 0, 0, 0.45f});
    Label("Text", got, {0, 0}, {100, 40}, "已领取", 24, Color::white());
    got->SetActive(false);
    row->get = got;
    return row;
}

// ------------------------------------------------------------------------------------------- turntable

constexpr float kWheelRadius = 185;
const char* const kWheelSprite = "turn/zhuanpan";

// Measures from the top of the wheel, not from the x axis, hence sine for x and cosine for y. With
// radius 185, 0 degrees gives {0, 185}, 90 gives {185, 0} and 180 gives {0, -185}.
Vector2 OnWheel(float clockwiseDeg, float radius) {
    const float rad = clockwiseDeg * 3.14159265f / 180.f;
    return {radius * std::sin(rad), radius * std::cos(rad)};
}

// Slot k - 1 sits k - 1 times 45 degrees clockwise from the pointer, so turning the wheel by that angle
// brings it under the pointer; spokes part the slots.
TurnItemScript* WheelSlot(GameObject* wheel, int index) {
    // index starts at 0, the object names at 1. The spoke stands half a slot further on: for index
    // 0 at 22.5 degrees, between the slots at 0 and 45.
    const float deg = 45.f * float(index);
    GameObject* spoke = Ui::Box("spoke" + std::to_string(index + 1), wheel, OnWheel(deg + 22.5f, 150),
                                {6, 236}, {1, 0.9f, 0.6f, 1});
    // Positive z angles turn counter-clockwise, so the clockwise angle is negated to lay the spoke
    // along its radius. The slot below is turned the same way and stands upright once it is under
    // the pointer.
    spoke->transform().SetLocalEulerAngles({0, 0, -(deg + 22.5f)});

    // The far corners of a 120-tall slot centred 185 out lie about 250 from the wheel's centre,
    // and a spoke ends at 150 + 118 = 268; both must stay under the wheel's 270 if sizes change.
    // Colours alternate by parity, which also holds between the last slot and the first because
    // the number of slots is even.
    GameObject* go = Ui::Box("turnItem" + std::to_string(index + 1), wheel, OnWheel(deg, kWheelRadius),
                             {104, 120}, index % 2 ? Color{1, 0.82f, 0.45f, 1} : Color{1, 0.66f, 0.4f, 1});
    go->transform().SetLocalEulerAngles({0, 0, -deg});
    auto* slot = go->AddComponent<TurnItemScript>();
    GameObject* li = Ui::Box("liBox", go, {0, 14}, {64, 64}, {0.55f, 0.3f, 0.75f, 1});
    slot->liNum = Label("liNum", li, {0, 0}, {64, 40}, "", 24, Color::white());
    li->SetActive(false);
    slot->liBox = li;
    // redBox shares its place with liBox and both start off. The 0.6 scale applies to whatever
    // hangs under redBox; redTF hangs on the slot itself, so it keeps its size and stays on when
    // redBox is off.
    GameObject* red = Rect("redBox", go, {0, 14}, {96, 112});
    red->transform().SetLocalScale({0.6f, 0.6f, 1});
    slot->redImg = Ui::Img(Rect("redImg", red, {0, 0}, {96, 112}), Color::white());
    red->SetActive(false);
    slot->redBox = red;
    slot->redTF = Label("redTF", go, {0, -40}, {104, 28}, "", 16, kTitle);
    return slot;
}
}  // namespace

SetPage* BuildSetPage(GameObject* parent) {
    GameObject* panel = nullptr;
    GameObject* go = Popup("setPage", parent, {0, 20}, {620, 960}, panel);
    auto* page = go->AddComponent<SetPage>();
    Label("titleTF", panel, {0, 430}, {560, 60}, "设置", 40, kTitle);

    GameObject* tou = Ui::Box("touBox", panel, {-190, 300}, {132, 132}, kGold);
    page->touImg = Ui::Img(Rect("touImg", tou, {0, 0}, {120, 120}), Color::white());
    page->touImg->sprite = "touxiang";
    page->nameTF = Label("nameTF", panel, {70, 340}, {320, 44}, "游客", 32);
    page->idTF = Label("idTF", panel, {70, 296}, {320, 36}, "", 24);
    page->levelTF = Label("levelTF", panel, {70, 252}, {320, 40}, "Lv.1", 30, kTitle);

    // The withdraw row of the first tier not yet withdrawn: the withdraw page's row template, made smaller.
    GameObject* item = Rect("item", panel, {0, 110}, {560, 152});
    // Instantiate gives null when the template is not there; the page is then still built, with
    // page->item left unset and the error logged.
    if (GameObject* row = engine::Resources::Instantiate(kRedRow, item)) {
        row->transform().SetLocalScale({0.9f, 0.9f, 1});
        page->item = row->GetComponent<UIRedItem>();
    } else {
        engine::Log::Error(std::string("设置页: 没有提现档位的预制体 ") + kRedRow);
    }

    GameObject* rows = Rect("rows", panel, {0, -180}, {560, 400});
    ButtonRow(rows, "vibRow", 150, "震动", SetType::Vib);
    SwitchRow(rows, "bgRow", 50, "音乐", SetType::Bg);
    SwitchRow(rows, "souRow", -50, "音效", SetType::Sou);
    MySetScript* out = ButtonRow(rows, "outRow", -150, "退出游戏", SetType::Out);
    // Placed exactly over this row's kaiBt and guanBt, so the three are not meant to show
    // together. The vibration row gets no itemBt from this builder.
    out->itemBt = Btn("itemBt", out->gameObject(), {170, 0}, {150, 60}, "退出", kButton, 26);

    page->btn_Cancel = Btn("btn_Cancel", panel, {0, -420}, {240, 80}, "关闭");
    return page;
}

OutPage* BuildOutPage(GameObject* parent) {
    GameObject* panel = nullptr;
    GameObject* go = Popup("outPage", parent, {0, 40}, {600, 420}, panel);
    auto* page = go->AddComponent<OutPage>();
    Label("topTF", panel, {0, 150}, {560, 60}, "退出", 38, kTitle);
    Label("neiTF", panel, {0, 30}, {540, 120}, "确定退出游戏吗?", 32);
    page->btn_Cancel = Btn("btn_Cancel", panel, {-130, -130}, {220, 84}, "取消", kGrey);
    page->btn_OK = Btn("btn_OK", panel, {130, -130}, {220, 84}, "确定");
    return page;
}

SignPanel* BuildSignPanel(GameObject* parent) {
    // Registered before the slots exist, so the effect's path is known by the time a slot asks for
    // it.
    RegisterSignEffect();
    GameObject* panel = nullptr;
    GameObject* go = Popup("SignPanel", parent, {0, 20}, {660, 1040}, panel);
    auto* page = go->AddComponent<SignPanel>();
    Label("titleTF", panel, {0, 470}, {560, 60}, "每日签到", 42, kTitle);

    GameObject* days = Rect("signs", panel, {0, 260}, {640, 360});
    for (int d = 1; d <= 7; ++d) {
        // Four days on the top row and three below, both centred and 156 apart: day 1 lands at x =
        // -234, day 4 at 234, day 5 at -156 and day 7 at 156.
        const bool top = d <= 4;
        const float x = top ? -234 + 156.f * float(d - 1) : -156 + 156.f * float(d - 5);
        page->signs.emplace_back(DaySlot(days, d, {x, top ? 90.f : -90.f}));
    }
    // The sign button's image turns white (open) or grey (signed): its label is dark.
    GameObject* get = Rect("getBt", panel, {0, 30}, {260, 84});
    page->getBt = get->AddComponent<engine::Button>();
    page->getBt->targetGraphic = Ui::Img(get, Color::white(), true);
    Label("Text", get, {0, 0}, {260, 84}, "看视频签到", 30, kTitle);
    Ui::Dot(get, {120, 34});

    Label("lineTitle", panel, {0, -70}, {560, 50}, "在线奖励", 34, kTitle);
    GameObject* line = Rect("lineItem", panel, {0, -200}, {640, 160});
    for (int k = 1; k <= SignPanel::kOnlineRows; ++k) {
        // Rows sit at -256, -128, 0, 128 and 256. A bar stands at x + 64, midway to the next row,
        // so there is one bar fewer than rows, and pre[i] lies between lineItem[i] and lineItem[i
        // + 1].
        const float x = -256 + 128.f * float(k - 1);
        page->lineItem.emplace_back(OnlineRow(line, k, {x, 0}));
        if (k < SignPanel::kOnlineRows)
            page->pre.emplace_back(Bar("pre" + std::to_string(k), line, {x + 64, -80}, {120, 12}, kGold));
    }
    // The claim button's dot is its first child.
    GameObject* zai = Rect("zaiBt", panel, {0, -340}, {260, 80});
    page->zaiBt = zai->AddComponent<engine::Button>();
    page->zaiBt->targetGraphic = Ui::Img(zai, kButton, true);
    // Must come before the Label call, since the order of creation sets the child order. On the
    // sign button above, the dot comes second, after its text.
    Ui::Dot(zai, {120, 30});
    Label("Text", zai, {0, 0}, {260, 80}, "领取在线奖励", 30, Color::white());
    page->closeBt = Btn("closeBt", panel, {0, -450}, {220, 76}, "关闭", kGrey);
    return page;
}

TurntablePanel* BuildTurntablePanel(GameObject* parent) {
    GameObject* panel = nullptr;
    GameObject* go = Popup("TurntablePage", parent, {0, 20}, {680, 1060}, panel);
    auto* page = go->AddComponent<TurntablePanel>();
    Label("titleTF", panel, {0, 480}, {560, 60}, "幸运转盘", 42, kTitle);

    // Round, so that it keeps to its place at any angle: the slots and spokes stay inside its radius.
    GameObject* wheel = Rect("turntable", panel, {0, 150}, {540, 540});
    widgets::Paint(wheel, Color::white(), false, kWheelSprite);
    page->turntable = wheel;
    for (int i = 0; i < 8; ++i) page->turnList.emplace_back(WheelSlot(wheel, i));
    // Pointer and hub belong to the panel, not to the wheel, so they stay still while it turns.
    // The wheel's rim is at y = 150 + 270 = 420; the pointer, a square turned by 45 degrees,
    // reaches down to about 399 and overlaps it, so it has to be made after the wheel.
    GameObject* pointer = Ui::Box("zhizhen", panel, {0, 430}, {44, 44}, kGold);
    pointer->transform().SetLocalEulerAngles({0, 0, 45});
    Ui::Box("hub", panel, {0, 150}, {70, 70}, kGold);

    page->lastTurntableText = Label("lastTurntableText", panel, {0, -150}, {400, 44}, "剩余10次", 30);
    page->adGetBtn = Btn("adGetBtn", panel, {0, -230}, {300, 90}, "看视频抽奖");

    GameObject* mi = Rect("miBox", panel, {0, -340}, {600, 80});
    for (int i = 0; i < 5; ++i) {
        GameObject* mark =
            Ui::Box("objImg" + std::to_string(i + 1), mi, {-200 + 50.f * float(i), 0}, {36, 36}, kGold);
        mark->SetActive(false);
        page->objImg.emplace_back(mark);
    }
    page->miTF = Label("miTF", mi, {130, 0}, {300, 40}, "再抽5次可以领奖", 24);
    page->miGet = Btn("miGet", mi, {230, 0}, {120, 60}, "领奖", kButton, 24);
    // miGet covers x from 170 to 290 and the box of miTF reaches 280, so hiding the button at the
    // start keeps the text clear.
    page->miGet->gameObject()->SetActive(false);

    page->backBtn = Btn("backBtn", panel, {0, -450}, {220, 76}, "返回", kGrey);
    return page;
}

}  // namespace scene
