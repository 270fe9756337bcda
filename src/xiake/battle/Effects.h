#pragma once
// Small effect components of the battle and the pages.
//   DestroyMe    returns its object to the pool `time` seconds (default 0.2) after it is enabled.
//   EffectDao    shows the first `count` objects of effectList and hides the rest (entry 0 keeps its state
//                for a count of 0 or less).
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class DestroyMe : public engine::Component {
  public:
    float time = 0.2f;

    DestroyMe();
    void OnEnable() override;
    void Recycle();
};

class EffectDao : public engine::Component {
  public:
    std::vector<engine::Handle<engine::GameObject>> effectList;

    void Show(int count);
};
