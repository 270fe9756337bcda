/*
 * Puts Value in place of the braced part of a text.
 */
#include "xiake/framework/ui/ValueTextLanguage.h"

#include <vector>

void ValueTextLanguage::SetValue(const std::string& text) {
    Value = text;
    changeTxt();
}

void ValueTextLanguage::doChange(const std::string& text) {
    std::vector<std::string> pieces(1);
    for (char ch : text) {
        if (ch == '{' || ch == '}') {
            pieces.emplace_back();
        } else {
            pieces.back() += ch;
        }
    }
    // "共{0}个" splits into "共", "0" and "个"; with Value "5" the label reads "共5个".
    if (pieces.size() < 3) return;
    if (engine::Text* t = m_text.Get()) t->text = pieces[0] + Value + pieces[2];
}
