#pragma once
// A plain two-button page; both buttons hide it. Nothing opens it.
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "xiake/framework/ui/UIBase.h"

class tiliPage : public UIBase {
  public:
    tiliPage() { type = UIType::PopUp; }

    engine::Handle<engine::Button> btn_OK, btn_Cancel;
    engine::Handle<engine::Text> numTF;  // not written

    void Awake() override;
};
