#pragma once
// The main screen, under every other page once the start page has handed over. For now only what the page
// framework and the toast need: the board's self-merge flag and the toast, which records its texts.
#include <string>
#include <vector>

#include "xiake/framework/ui/UIBase.h"

class MyMainPage : public UIBase {
  public:
    bool canHe = true;  // the board may merge by itself; cleared while a merge-lock popup is open

    // Becomes GameManager::mainPage.
    void Awake() override;
    void OnDestroy() override;

    // The game's toast.
    void ShowTip(const std::string& text);

    // Every toast text shown in this run, in order.
    static const std::vector<std::string>& Toasts();
};
