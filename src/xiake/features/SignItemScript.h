#pragma once
// One day slot of the seven-day sign-in: its SignInConfig row, today's highlight bg2, the signed tick selImg
// and the pooled sign-in effect ("uieffect_qiandao" from "Effect/ui/") that today's slot carries. On event
// 309 (lists refresh, also every close of the red-envelope popup) it shows its tick again and gives its
// effect back; on 305 (the sign-in video was watched) it gives the effect back.
#include <any>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "xiake/framework/config/SignInConfig.h"

class SignItemScript : public engine::Component {
  public:
    static constexpr const char* kEffectName = "uieffect_qiandao";
    static constexpr const char* kEffectFolder = "Effect/ui/";

    SignInConfig config;
    engine::Handle<engine::GameObject> bg2;     // today's highlight
    engine::Handle<engine::GameObject> selImg;  // the signed tick
    engine::Handle<engine::GameObject> effect;  // the pooled effect it carries, or none

    // Registers 309 and 305 (kept for the whole run).
    void Awake() override;
    // Draws the slot for `row`: today's slot (signDay - 1 once signed today, else signDay) shows bg2 and
    // carries the effect; a signed day shows selImg and carries none.
    void firstInit(const SignInConfig& row);
    // Event 309.
    void UpdateSign(const std::any& ignored = {});
    // Event 305.
    void HideEffect(const std::any& ignored = {});

  private:
    bool Signed() const;
    void ReturnEffect();
};
