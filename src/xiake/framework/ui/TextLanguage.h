#pragma once
// Picks a label's text by the system language when the component starts. The texts per language are set in
// the scene; an empty one (or a language without a text) leaves the label as the scene has it.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"

class TextLanguage : public engine::Component {
  public:
    engine::Handle<engine::Text> m_text;  // the label on this object, found at start
    std::string m_DefaultTxt;             // the label's text at start; kept, not read
    std::string m_ChineseTxt;
    std::string m_EnglishTxt;
    std::string m_EstonianTxt;
    std::string m_FrenchTxt;
    std::string m_GermanTxt;

    void Start() override;
    // Chooses the text for the system language (English, Chinese, Estonian, French, German) and writes it.
    void changeTxt();

  protected:
    // Writes a non-empty choice into the label.
    virtual void doChange(const std::string& text);
};
