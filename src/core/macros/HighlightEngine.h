#pragma once

#include "core/macros/MacroRules.h"

#include <QList>
#include <QStringView>

#include <array>
#include <vector>

namespace nbl {

// Colours one line at a time after MacroRules: the state carried from line to line is the range
// left open at the end of the previous line.
class HighlightEngine {
public:
    enum class StyleKind { Text, Number, Group, Range, RangeNumber };
    struct Style {
        StyleKind kind;
        int index; // the group or range, -1 for the root's text and numbers
    };
    struct Span {
        int start;
        int length;
        int style;
    };
    struct LineResult {
        std::vector<Span> spans; // cover the line, in order, neighbours of different styles
        int endState = 0;
    };
    static constexpr int kRootState = 0;

    explicit HighlightEngine(const MacroRules& rules);
    static const HighlightEngine& builtin();

    const MacroRules& rules() const { return m_rules; }
    const std::vector<Style>& styles() const { return m_styles; }
    int textStyle() const { return 0; }
    int numberStyle() const { return 1; }
    int groupStyle(int group) const { return 2 + group; }
    int rangeStyle(int range) const { return 2 + int(m_rules.groups.size()) + 2 * range; }
    int rangeNumberStyle(int range) const { return rangeStyle(range) + 1; }
    // State 0 is the root; state r + 1 means range r is open.
    LineResult highlightLine(QStringView text, int state) const;

private:
    struct Word {
        QString lower; // without "<digits>"
        bool digits;
        int group;
    };
    bool isDelimiter(char16_t c) const { return c < 128 ? m_delimiter[c] : false; }
    int matchWord(QStringView text, qsizetype at, int* group) const;
    int matchNumber(QStringView text, qsizetype at) const;

    MacroRules m_rules;
    std::vector<Style> m_styles;
    std::array<bool, 128> m_delimiter{};
    std::array<int, 128> m_opener{}; // range opened by an ASCII character, or -1
    std::vector<int> m_openerOther;  // ranges opened by other characters
    // Words by their first character folded to lower case.
    std::array<std::vector<Word>, 128> m_asciiWords;
    std::vector<Word> m_otherWords;
};

} // namespace nbl
