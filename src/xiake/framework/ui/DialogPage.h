#pragma once
// The message dialog with a confirm callback. Start-up needs ShowDialog for the exit dialog; the page itself
// comes with the page framework.
#include <functional>

#include "engine/Component.h"

enum class DialogType { Up = 0, Reset = 1, AddTime = 2, Out = 3 };

class DialogPage : public engine::Component {
  public:
    void ShowDialog(DialogType d, std::function<void()> c);
    // Confirm: runs the stored callback once.
    void SureBtOnClick();

    DialogType dType = DialogType::Up;
    std::function<void()> call;
    int shown = 0;
};
