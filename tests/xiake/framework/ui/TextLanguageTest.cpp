/*
 * Checks which text a label shows for the system language, and how a value is put into that text.
 * Label builds a text object, adds the language component, lets the test fill its fields and then
 * steps once so that the component starts and chooses. The language therefore has to be set before
 * Label is called. SetValue is the one later change tested, and it makes the component choose
 * again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Application.h"
#include "engine/ui/Text.h"
#include "xiake/GameTestFixture.h"
#include "xiake/framework/ui/LanguageManager.h"
#include "xiake/framework/ui/TextLanguage.h"
#include "xiake/framework/ui/ValueTextLanguage.h"

namespace {

using engine::SystemLanguage;

class TextLanguageTest : public GameTestFixture {
  protected:
    // A label with `text` and a language component of type T, started.
    template <class T>
    T* Label(const std::string& text, const std::function<void(T&)>& setUp) {
        engine::GameObject* go = engine::GameObject::Create("label");
        label = go->AddComponent<engine::Text>();
        // The scene text goes in before the component starts, since the component keeps it as
        // m_DefaultTxt and falls back to it.
        label->text = text;
        T* c = go->AddComponent<T>();
        setUp(*c);
        Step();
        return c;
    }
    // Points to the label made last; each call of Label replaces it.
    engine::Text* label = nullptr;
};

TEST_F(TextLanguageTest, PicksTheTextOfTheSystemLanguage) {
    struct Case {
        SystemLanguage lang;
        const char* shown;
    } cases[] = {
        {SystemLanguage::English, "en"},
        {SystemLanguage::Chinese, "cn"},
        {SystemLanguage::ChineseSimplified, "cn"},
        {SystemLanguage::Estonian, "et"},
        {SystemLanguage::French, "fr"},
        {SystemLanguage::German, "de"},
        {SystemLanguage::Other, "scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        engine::Application::SetSystemLanguage(c.lang);
        auto* t = Label<TextLanguage>("scene", [](TextLanguage& l) {
            l.m_EnglishTxt = "en";
            l.m_ChineseTxt = "cn";
            l.m_EstonianTxt = "et";
            l.m_FrenchTxt = "fr";
            l.m_GermanTxt = "de";
        });
        EXPECT_EQ(label->text, c.shown);
        EXPECT_EQ(t->m_DefaultTxt, "scene");
        EXPECT_EQ(LanguageManager::IsChinese(), std::string(c.shown) == "cn");
    }
}

TEST_F(TextLanguageTest, EmptyChoiceKeepsTheSceneText) {
    engine::Application::SetSystemLanguage(SystemLanguage::French);
    // French is selected but has no text, so the scene text stays; the English text is not used as
    // a substitute.
    Label<TextLanguage>("scene", [](TextLanguage& l) { l.m_EnglishTxt = "en"; });
    EXPECT_EQ(label->text, "scene");
}

TEST_F(TextLanguageTest, ValueTextReplacesThePartInBraces) {
    engine::Application::SetSystemLanguage(SystemLanguage::ChineseSimplified);
    struct Case {
        const char* chosen;
        const char* shown;
    } cases[] = {
        {"共{0}个", "共5个"},   // the part in braces replaced
        {"{0}", "5"},           // empty first and third pieces
        {"a{b}c{d}e", "a5c"},   // pieces after the third are dropped
        {"没有括号", "scene"},  // fewer than three pieces: unchanged
        {"a{b", "scene"},       // an unclosed brace: two pieces
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // The chosen text is cut at both kinds of brace, and the result is first piece + Value +
        // third piece. "a{b}c{d}e" gives a, b, c, d, e and so "a5c".
        Label<ValueTextLanguage>("scene", [&](ValueTextLanguage& l) {
            l.m_ChineseTxt = c.chosen;
            l.Value = "5";
        });
        EXPECT_EQ(label->text, c.shown);
    }
}

TEST_F(TextLanguageTest, SetValueChoosesAgain) {
    engine::Application::SetSystemLanguage(SystemLanguage::English);
    auto* v = Label<ValueTextLanguage>("scene", [](ValueTextLanguage& l) { l.m_EnglishTxt = "{x} left"; });
    // Value is still empty, so only the third piece is left.
    EXPECT_EQ(label->text, " left");
    // The value goes into m_EnglishTxt again, not into the label, whose " left" has no braces any
    // more.
    v->SetValue("3");
    EXPECT_EQ(label->text, "3 left");
}

}  // namespace
