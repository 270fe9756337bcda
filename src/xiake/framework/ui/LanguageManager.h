#pragma once
// The system language as the engine reports it. Made lazily under a lock.
#include "engine/Application.h"
#include "xiake/framework/core/Singleton.h"

class LanguageManager : public Util::Singleton<LanguageManager> {
  public:
    static inline bool m_canChange = false;  // not read

    static engine::SystemLanguage getLanguage();
    // Chinese, simplified or traditional Chinese.
    static bool IsChinese();
    // Reads the system language and keeps nothing.
    void init();
};
