/*
 * At start the component finds its label, keeps the original text and lets the system language
 * choose a replacement, which doChange writes.
 */
#include "xiake/framework/ui/TextLanguage.h"

#include "xiake/framework/ui/LanguageManager.h"

void TextLanguage::Start() {
    m_text = gameObject()->GetComponent<engine::Text>();
    if (engine::Text* t = m_text.Get()) m_DefaultTxt = t->text;
    changeTxt();
}

void TextLanguage::changeTxt() {
    using engine::SystemLanguage;
    switch (LanguageManager::getLanguage()) {
        case SystemLanguage::English:
            doChange(m_EnglishTxt);
            break;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            doChange(m_ChineseTxt);
            break;
        case SystemLanguage::Estonian:
            doChange(m_EstonianTxt);
            break;
        case SystemLanguage::French:
            doChange(m_FrenchTxt);
            break;
        case SystemLanguage::German:
            doChange(m_GermanTxt);
            break;
        // Any other language leaves the label untouched; m_DefaultTxt is not written back, so a
        // repeated call keeps whatever the label shows.
        default:
            break;
    }
}

void TextLanguage::doChange(const std::string& text) {
    // An unset translation must not blank the label.
    if (text.empty()) return;
    if (engine::Text* t = m_text.Get()) t->text = text;
}
