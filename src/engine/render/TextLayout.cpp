/*
 * Turns runs of sized text into positioned segments. Split cuts the runs into pieces that must not
 * be broken, BreakLines measures them and spreads them over lines, and Build merges neighbours of
 * one size into segments, drops the lines that do not fit and aligns the rest. Positions are
 * relative to the rectangle's top left corner and can be negative when the text is larger than the
 * rectangle.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/FontCache.h"

namespace engine {
namespace {

// One unbreakable piece of a line: a word, a run of spaces, one Chinese character, or a line break.
struct Piece {
    enum Kind { Word, Space, Cjk, Newline } kind;
    std::string text;
    // Output pixels, at least 1. Pieces of different sizes stay apart, since each is measured in
    // its own font size.
    int pixels;
    bool glue = false;  // no line break allowed before it
    // Filled in by BreakLines; a Newline keeps 0.
    int width = 0;
};

// Decodes the code point at s[i] and moves i past it; a malformed byte reads as itself.
uint32_t Decode(const std::string& s, size_t& i) {
    const auto b0 = uint8_t(s[i]);
    // The length comes from the lead byte; 0 marks a stray continuation byte or one that cannot
    // begin a sequence. For E4 B8 AD it is 3, and the code point grows from 0x4 over 0x138 to
    // 0x4E2D.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + size_t(len) > s.size()) {
        ++i;
        return b0;
    }
    uint32_t cp = len == 1 ? b0 : len == 2 ? b0 & 0x1F : len == 3 ? b0 & 0x0F : b0 & 0x07;
    for (int k = 1; k < len; ++k) {
        const auto b = uint8_t(s[i + size_t(k)]);
        if ((b >> 6) != 0x2) {
            // Moves past the lead byte alone, so the bytes after it are decoded afresh. As i
            // advances on every path, the loops that call this come to an end.
            ++i;
            return b0;
        }
        cp = cp << 6 | (b & 0x3F);
    }
    i += size_t(len);
    return cp;
}

bool IsCjk(uint32_t cp) {
    // A line may break on either side of these, unless glue forbids it. The ideographic space
    // 0x3000 is among them, so it is not trimmed at line ends as a Space is.
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Punctuation that must not begin a line.
bool IsClosing(uint32_t cp) {
    switch (cp) {
        case 0xFF0C:
        case 0x3002:
        case 0xFF01:
        case 0xFF1F:
        case 0x3001:
        case 0xFF1B:
        case 0xFF1A:
        case 0xFF09:
        case 0x300D:
        case 0x300F:
        case 0x300B:
        case 0x3011:
        case 0x3009:
        // This one, 0x2019 and 0x201D lie outside IsCjk, so Split treats them as word characters:
        // they join a word before them or are glued to a Cjk piece.
        case 0x2026:
        case 0xFF05:
        case 0x2019:
        case 0x201D:
        case ',':
        case '.':
        case '!':
        case '?':
        case ';':
        case ':':
        case ')':
        case ']':
        case '}':
        case '%':
            return true;
        default:
            return false;
    }
}

std::vector<Piece> Split(const TextLayoutRequest& req) {
    std::vector<Piece> pieces;
    for (const TextRun& run : req.runs) {
        const int px = std::max(1, int(std::lround(float(run.size) * req.pixelsPerUnit)));
        size_t i = 0;
        while (i < run.text.size()) {
            const size_t start = i;
            const uint32_t cp = Decode(run.text, i);
            const std::string ch = run.text.substr(start, i - start);
            // Looked up again for each character, because a push_back can move the pieces.
            Piece* last = pieces.empty() ? nullptr : &pieces.back();
            // Dropped without a piece, so "\r\n" makes one line break.
            if (cp == '\r') continue;
            if (cp == '\n') {
                pieces.push_back({Piece::Newline, {}, px});
            } else if (cp == ' ' || cp == '\t') {
                // A tab counts as one space, and a run of either becomes a single piece.
                if (last && last->kind == Piece::Space && last->pixels == px)
                    last->text += ' ';
                else
                    pieces.push_back({Piece::Space, " ", px});
            } else if (IsCjk(cp)) {
                // After a Newline there is nothing to hold on to, so closing punctuation may begin
                // that line.
                pieces.push_back({Piece::Cjk, ch, px, IsClosing(cp) && last && last->kind != Piece::Newline});
            } else if (last && last->kind == Piece::Word && last->pixels == px) {
                last->text += ch;
            } else {
                // A word may continue across a size tag ("12<size=30>%</size>"): no break inside it.
                const bool glue =
                    last && (last->kind == Piece::Word || (last->kind == Piece::Cjk && IsClosing(cp)));
                pieces.push_back({Piece::Word, ch, px, glue});
            }
        }
    }
    return pieces;
}

struct Line {
    std::vector<Piece> pieces;
    int newlinePixels = 0;  // size of an empty line
};

void TrimTrailingSpaces(Line& line) {
    while (!line.pieces.empty() && line.pieces.back().kind == Piece::Space) line.pieces.pop_back();
}

std::vector<Line> BreakLines(FontCache& fonts, std::vector<Piece>& pieces, const TextLayoutRequest& req) {
    for (Piece& p : pieces)
        if (p.kind != Piece::Newline) p.width = fonts.Width(p.text, p.pixels, req.style);
    // Half a pixel of tolerance: a word 100 pixels wide still fits a rectangle of 99.6.
    const float maxW = req.width + 0.5f;
    std::vector<Line> lines(1);
    float lineW = 0;
    bool wrapped = false;  // the current line began at a wrap (its leading spaces are dropped)
    auto newLine = [&](bool byWrap) {
        TrimTrailingSpaces(lines.back());
        lines.emplace_back();
        lineW = 0;
        wrapped = byWrap;
    };
    // Guards each wrap: a line that is empty or holds just spaces is not ended, so a character
    // wider than the rectangle is placed where it is instead of leaving blank lines before it.
    auto hasContent = [&] {
        for (const Piece& p : lines.back().pieces)
            if (p.kind != Piece::Space) return true;
        return false;
    };
    size_t i = 0;
    while (i < pieces.size()) {
        Piece& p = pieces[i];
        if (p.kind == Piece::Newline) {
            // Kept on the line that the break ends, so a blank line gets the height of its own
            // newline's size.
            lines.back().newlinePixels = p.pixels;
            newLine(false);
            ++i;
            continue;
        }
        if (p.kind == Piece::Space) {
            // Spaces after a wrap are dropped, but those after a written line break stay as an
            // indent. They are added without a width test, as trailing ones are trimmed later.
            if (!(wrapped && lines.back().pieces.empty())) {
                lines.back().pieces.push_back(p);
                lineW += float(p.width);
            }
            ++i;
            continue;
        }
        // The unit: this piece and the ones glued to it.
        size_t end = i + 1;
        float unitW = float(p.width);
        while (end < pieces.size() && pieces[end].glue && pieces[end].kind != Piece::Newline &&
               pieces[end].kind != Piece::Space) {
            unitW += float(pieces[end].width);
            ++end;
        }
        // With a width of 100, a line at 80 and a unit of 30 give 110, above 100.5, so the whole
        // unit moves down.
        if (req.wrap && lineW + unitW > maxW && hasContent()) newLine(true);
        if (req.wrap && unitW > maxW) {
            // Too wide even alone: break it between characters.
            for (size_t k = i; k < end; ++k) {
                const Piece& q = pieces[k];
                size_t at = 0;
                while (at < q.text.size()) {
                    const size_t s = at;
                    // Steps by whole code points, so that no UTF-8 sequence is cut in two.
                    Decode(q.text, at);
                    Piece c{q.kind, q.text.substr(s, at - s), q.pixels};
                    c.width = fonts.Width(c.text, c.pixels, req.style);
                    if (lineW + float(c.width) > maxW && hasContent()) newLine(true);
                    lines.back().pieces.push_back(c);
                    lineW += float(c.width);
                }
            }
        } else {
            for (size_t k = i; k < end; ++k) lines.back().pieces.push_back(pieces[k]);
            lineW += unitW;
        }
        i = end;
    }
    TrimTrailingSpaces(lines.back());
    return lines;
}

}  // namespace

TextLayoutResult TextLayout::Build(FontCache& fonts, const TextLayoutRequest& req) {
    TextLayoutResult out;
    std::vector<Piece> pieces = Split(req);
    // No pieces means no lines: the result keeps its defaults. Past this point there is a first
    // piece to take the size from.
    if (pieces.empty()) return out;
    const int basePixels = pieces.front().pixels;
    std::vector<Line> lines = BreakLines(fonts, pieces, req);

    struct Placed {
        std::vector<TextSegment> segments;
        float width = 0;
        int ascent = 0;
        int skip = 0;
    };
    std::vector<Placed> placed;
    float top = 0, total = 0;
    int lastPixels = basePixels;
    for (size_t li = 0; li < lines.size(); ++li) {
        Placed pl;
        for (const Piece& p : lines[li].pieces) {
            // Neighbours of one size become one string, so "Hello", " " and "you" make a single
            // segment.
            if (!pl.segments.empty() && pl.segments.back().pixels == p.pixels)
                pl.segments.back().text += p.text;
            else
                pl.segments.push_back({p.text, p.pixels});
            lastPixels = p.pixels;
        }
        if (pl.segments.empty()) {
            // A line without a newline of its own, such as the last one after a final line break,
            // takes the size last used.
            const int px = lines[li].newlinePixels ? lines[li].newlinePixels : lastPixels;
            pl.ascent = fonts.Ascent(px, req.style);
            pl.skip = fonts.LineSkip(px, req.style);
        }
        for (TextSegment& s : pl.segments) {
            // Measured again as a whole, since kerning can make the joined text differ from the
            // sum of its pieces.
            s.width = fonts.Width(s.text, s.pixels, req.style);
            s.height = fonts.Height(s.pixels, req.style);
            pl.width += float(s.width);
            pl.ascent = std::max(pl.ascent, fonts.Ascent(s.pixels, req.style));
            pl.skip = std::max(pl.skip, fonts.LineSkip(s.pixels, req.style));
        }
        // The first line stays even when it is too tall. With height 50, skip 20 and spacing 1,
        // the third line would end at 60, so it and all after it are dropped and total stays 40.
        if (req.truncate && li > 0 && top + float(pl.skip) > req.height + 0.5f) {
            out.truncated = true;
            break;
        }
        // The last line counts with its plain skip, without the spacing: two lines of 20 at
        // spacing 1.5 make 30 + 20 = 50, not 60.
        total = top + float(pl.skip);
        top += float(pl.skip) * req.lineSpacing;
        placed.push_back(std::move(pl));
    }

    float y0 = 0;
    switch (req.alignment) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            // Negative when the lines are taller than the rectangle, so they stick out equally
            // above and below.
            y0 = (req.height - total) * 0.5f;
            break;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            y0 = req.height - total;
            break;
        default:
            break;
    }
    // Relies on the anchors being numbered row by row, three to a row.
    const int column = int(req.alignment) % 3;  // 0 left, 1 centre, 2 right
    float lineTop = y0;
    for (Placed& pl : placed) {
        float x = column == 0 ? 0 : column == 1 ? (req.width - pl.width) * 0.5f : req.width - pl.width;
        const float baseline = lineTop + float(pl.ascent);
        for (TextSegment& s : pl.segments) {
            s.x = x;
            // Puts all sizes of a line on one baseline: beside an ascent of 24, a segment with 16
            // starts 8 pixels lower.
            s.y = baseline - float(fonts.Ascent(s.pixels, req.style));
            x += float(s.width);
            out.segments.push_back(std::move(s));
        }
        out.width = std::max(out.width, pl.width);
        // Has to advance just as top did above, or the lines would not fill the height that y0 was
        // worked out from.
        lineTop += float(pl.skip) * req.lineSpacing;
    }
    out.lines = int(placed.size());
    out.height = total;
    return out;
}

}  // namespace engine
