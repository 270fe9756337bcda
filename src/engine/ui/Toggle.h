#pragma once
// An on/off control. A click (while active and interactable) flips it. `graphic` is the check mark: its
// rendererAlpha is 1 while on and 0 while off. In a ToggleGroup, turning one member on turns the others off;
// turning the last one off is undone at once unless the group allows switching off (the value event still
// reports the result, on). onValueChanged(isOn) follows CallbackList's rules for changes during a call.
// The toggle joins its group while it is active and enabled, and leaves it (keeping the reference) otherwise.
#include "engine/Handle.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Handle<Graphic> graphic;
    CallbackList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group) { SetToggleGroup(group, true); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { PlayEffect(); }

  private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void SetToggleGroup(ToggleGroup* group, bool setMemberValue);
    void PlayEffect();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace engine
