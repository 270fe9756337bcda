// The runner with test-only script commands that open the red-envelope popup the way a finished battle level
// does; it is built for the end-to-end tests only and never ships.
//   wonlevel      battle level + 1, then the "win" envelope: closed, no double, a close and an open callback
//   lostlevel     the "lose" envelope: closed, no double, a close callback
//   popup SIGN NUM ADNUM closed|open single|double
//   offer kj|refill|up|turn KIND LEVEL NUM   the fighter offer of a board pickup, a recruit bar's refill,
//                                            a merge's unlock or a turntable gift, for the fighter row of
//                                            KIND (1 sword, 2 thunder) and LEVEL, NUM fighters
//   upoffer KIND LEVEL                       the free upgrade offer, from that row to the next level's
//   shown PATH    logs "probe: PATH shown" or "probe: PATH hidden" (whether the object is active in the
//   scene)
// The prize of a level is the battle's own (FightManager::LevelPrize of a won or lost level). Callbacks log
// "probe: ..." and the close callbacks save the play record.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/PathResolver.h"
#include "app/Runner.h"
#include "app/Script.h"
#include "engine/Log.h"
#include "xiake/battle/FightManager.h"
#include "xiake/board/GetPeoPage.h"
#include "xiake/board/UpPage.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"

namespace {

NewHBPage::Callback Logged(const std::string& what, bool save) {
    return [what, save] {
        engine::Log::Info("probe: " + what);
        if (save) PlayUtil::SavePlayData();
    };
}

std::string Open(float num, float adNum, const std::string& sign, bool closed, bool dou,
                 NewHBPage::Callback close, NewHBPage::Callback open) {
    NewHBPage* popup = UIManager::GetBase<NewHBPage>();
    if (!popup) return "no red-envelope popup";
    engine::Log::Info("probe: " + sign + " prize " + std::to_string(num));
    popup->InitPage(num, adNum, sign, closed, dou, std::move(close), std::move(open), 0);
    return {};
}

const ArmsConfig* Row(const std::string& kind, const std::string& level) {
    return StaticData::Instance().FindArms(std::atoi(kind.c_str()), std::atoi(level.c_str()));
}

}  // namespace

int main(int argc, char** argv) {
    app::Script::Define("wonlevel", 0, 0, [](app::Game&, const app::ScriptLine&) {
        PlayUtil::Instance().play.FightLevel += 1;
        return Open(FightManager::LevelPrize(FightManager::kWonRed), 0, "win", true, false,
                    Logged("win closed", true), Logged("win opened", false));
    });
    app::Script::Define("lostlevel", 0, 0, [](app::Game&, const app::ScriptLine&) {
        return Open(FightManager::LevelPrize(FightManager::kLostRed), 0, "lose", true, false,
                    Logged("lose closed", true), {});
    });
    app::Script::Define("popup", 5, 5, [](app::Game&, const app::ScriptLine& l) {
        const float num = std::strtof(l.args[1].c_str(), nullptr);
        const float adNum = std::strtof(l.args[2].c_str(), nullptr);
        return Open(num, adNum, l.args[0] == "-" ? "" : l.args[0], l.args[3] == "closed",
                    l.args[4] == "double", Logged("popup closed", true), Logged("popup opened", false));
    });
    app::Script::Define("offer", 4, 4, [](app::Game&, const app::ScriptLine& l) -> std::string {
        const ArmsConfig* row = Row(l.args[1], l.args[2]);
        GetPeoPage* page = UIManager::GetBase<GetPeoPage>();
        if (!row || !page) return "no such fighter row or no offer page";
        const std::string& t = l.args[0];
        const GetPeoType type = t == "kj"       ? GetPeoType::Kj
                                : t == "refill" ? GetPeoType::AddPeo
                                : t == "up"     ? GetPeoType::Up
                                                : GetPeoType::TurnAdd;
        const int num = std::atoi(l.args[3].c_str());
        page->ShowDialog(
            *row, [] { engine::Log::Info("probe: offer taken"); }, type, num, {}, num);
        return {};
    });
    app::Script::Define("upoffer", 2, 2, [](app::Game&, const app::ScriptLine& l) -> std::string {
        const ArmsConfig* row = Row(l.args[0], l.args[1]);
        const ArmsConfig* next = Row(l.args[0], std::to_string(std::atoi(l.args[1].c_str()) + 1));
        UpPage* page = UIManager::GetBase<UpPage>();
        if (!row || !next || !page) return "no such fighter rows or no upgrade page";
        page->ShowDialog(*row, *next, [](const ArmsConfig&) { engine::Log::Info("probe: upgrade taken"); });
        return {};
    });
    app::Script::Define("shown", 1, 1, [](app::Game& g, const app::ScriptLine& l) -> std::string {
        std::string error;
        // The resolver finds only active objects and says so of one that exists but is not.
        const bool shown = app::PathResolver::Resolve(g.engine(), l.args[0], error) != nullptr;
        if (!shown && error.find("is not active") == std::string::npos) return error;
        engine::Log::Info("probe: " + l.args[0] + (shown ? " shown" : " hidden"));
        return {};
    });
    return app::RunMain(std::vector<std::string>(argv + 1, argv + argc));
}
