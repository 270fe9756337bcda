#pragma once
// Shows the logged-in account where the screens show it: the avatar picture on the main screen's and the
// settings page's avatar images, the name and the id on the settings page, and the id as "id:" + id on the
// withdraw page. The main screen adds these watchers on every showing
// and the start page after a login; each owner keeps one set (adding again replaces them), and they end with
// their owner.
#include "engine/Handle.h"

class AccountWatchers {
  public:
    static void Add(const engine::Object* owner);
};
