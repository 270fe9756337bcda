/*
 * Splits the text into sized runs, reading tags only when supportRichText is set.
 */
#include "engine/ui/Text.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
    if (supportRichText) return RichText::Parse(text, fontSize);
    if (text.empty()) return {};
    return {TextRun{text, fontSize}};
}

}  // namespace engine
