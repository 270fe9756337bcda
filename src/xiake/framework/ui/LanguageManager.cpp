/*
 * Wraps the engine's system language query; nothing is cached, so each call asks the engine again.
 */
#include "xiake/framework/ui/LanguageManager.h"

engine::SystemLanguage LanguageManager::getLanguage() {
    return engine::Application::systemLanguage();
}

bool LanguageManager::IsChinese() {
    const auto l = getLanguage();
    return l == engine::SystemLanguage::Chinese || l == engine::SystemLanguage::ChineseSimplified;
}

void LanguageManager::init() {
    (void)getLanguage();
}
