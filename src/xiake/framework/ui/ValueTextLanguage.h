#pragma once
// A TextLanguage whose chosen text holds a placeholder in braces ("共{0}个"): the part in braces is replaced
// by Value. A chosen text without a pair of braces leaves the label as it is.
#include <string>

#include "xiake/framework/ui/TextLanguage.h"

class ValueTextLanguage : public TextLanguage {
  public:
    std::string Value;  // empty until set

    // Stores the value and chooses the text again.
    void SetValue(const std::string& text);

  protected:
    // Splits at every "{" and "}"; with three pieces or more the label becomes piece 1 + Value + piece 3
    // (later pieces are dropped).
    void doChange(const std::string& text) override;
};
