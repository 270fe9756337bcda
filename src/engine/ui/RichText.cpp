/*
 * Splits text with size tags into runs of one font size each. Tokenise cuts the source into text
 * and tag tokens and pairs the tags, Parse walks them with a stack of sizes, and Strip joins the
 * resulting text. Malformed or unpaired tags are kept as literal text.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace engine {
namespace {

// raw is a view into the source text, which must outlive the token.
struct Token {
    enum Kind { Text, Open, Close } kind;
    std::string_view raw;  // the source text of the token
    int size = 0;          // for Open
    int partner = -1;      // matching Open/Close token, -1 when unmatched
};

// Reads a tag at text[pos] ('<'); returns its length or 0 when it is not a size tag.
size_t ReadTag(std::string_view text, size_t pos, Token& out) {
    constexpr std::string_view kOpen = "<size=", kClose = "</size>";
    if (text.substr(pos, kClose.size()) == kClose) {
        out = {Token::Close, text.substr(pos, kClose.size())};
        return kClose.size();
    }
    if (text.substr(pos, kOpen.size()) != kOpen) return 0;
    const size_t end = text.find('>', pos + kOpen.size());
    if (end == std::string_view::npos) return 0;
    std::string_view num = text.substr(pos + kOpen.size(), end - pos - kOpen.size());
    // Quotes are dropped only as a pair, so "20" reads like 20, while a single quote fails the
    // number check below.
    if (num.size() >= 2 && num.front() == '"' && num.back() == '"') num = num.substr(1, num.size() - 2);
    int value = 0;
    auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), value);
    // from_chars stops at the first character that is no digit, so the end check refuses 20px.
    // Overflow and negative sizes are refused too; 0 is accepted.
    if (ec != std::errc() || p != num.data() + num.size() || num.empty() || value < 0) return 0;
    out = {Token::Open, text.substr(pos, end + 1 - pos), value};
    return end + 1 - pos;
}

std::vector<Token> Tokenise(std::string_view text) {
    std::vector<Token> tokens;
    size_t textStart = 0, pos = 0;
    while (pos < text.size()) {
        Token tag{Token::Text, {}};
        const size_t len = text[pos] == '<' ? ReadTag(text, pos, tag) : 0;
        // A bare '<' or a malformed tag counts as an ordinary character and stays in the pending
        // text.
        if (len == 0) {
            ++pos;
            continue;
        }
        if (pos > textStart) tokens.push_back({Token::Text, text.substr(textStart, pos - textStart)});
        tokens.push_back(tag);
        pos += len;
        textStart = pos;
    }
    if (textStart < text.size()) tokens.push_back({Token::Text, text.substr(textStart)});
    // Pair closing tags with the nearest open one; whatever stays unpaired is plain text.
    std::vector<int> open;
    // The stack makes the innermost opening tag match first: of two opening tags followed by one
    // closing tag, the second is paired and the first stays text.
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (tokens[size_t(i)].kind == Token::Open) {
            open.push_back(i);
        } else if (tokens[size_t(i)].kind == Token::Close && !open.empty()) {
            tokens[size_t(i)].partner = open.back();
            tokens[size_t(open.back())].partner = i;
            open.pop_back();
        }
    }
    return tokens;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, int baseSize) {
    std::vector<TextRun> runs;
    // The bottom entry is the base size. Only paired closing tags pop, and each follows its
    // opening tag, so the stack never runs empty.
    std::vector<int> sizes{baseSize};
    auto append = [&](std::string_view s) {
        if (s.empty()) return;
        // Neighbouring pieces of equal size merge, so a literal tag does not split a run.
        if (!runs.empty() && runs.back().size == sizes.back())
            runs.back().text.append(s);
        else
            runs.push_back({std::string(s), sizes.back()});
    };
    // For example, with base size 14, "a", an opening tag of 20, "b", its closing tag and "c" give
    // three runs of sizes 14, 20 and 14.
    for (const Token& t : Tokenise(text)) {
        if (t.kind == Token::Text || t.partner < 0)
            append(t.raw);
        else if (t.kind == Token::Open)
            sizes.push_back(t.size);
        else
            sizes.pop_back();
    }
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // The base size 0 has no effect here, since only the text of the runs is used.
    for (const TextRun& r : Parse(text, 0)) out += r.text;
    return out;
}

}  // namespace engine
