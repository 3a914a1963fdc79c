/*
 * Turns the spans that HighlightEngine finds in a line into text formats for the editor. The
 * constructor builds one format per engine style, and highlightBlock looks up each span's style
 * number in that table. The state stored at the end of one block is the starting state of the
 * next, which is how an open range carries on over several lines.
 */
#include "gui/macros/MacroHighlighter.h"

namespace nbl {

MacroHighlighter::MacroHighlighter(QObject* parent, const HighlightEngine& engine)
    : QSyntaxHighlighter(parent), m_engine(engine) {
    setObjectName(QStringLiteral("SynUniSyn1"));
    const MacroRules& rules = engine.rules();
    // Each pass appends one format whatever its kind, so a format's place in m_formats stays equal
    // to the style number that spans carry.
    for (const HighlightEngine::Style& style : engine.styles()) {
        QTextCharFormat f;
        switch (style.kind) {
        case HighlightEngine::StyleKind::Text:
            f.setForeground(rules.root.text);
            f.setBackground(rules.root.background);
            break;
        case HighlightEngine::StyleKind::Number:
            f.setForeground(rules.root.numbers);
            f.setBackground(rules.root.background);
            break;
        case HighlightEngine::StyleKind::Group: {
            const MacroRules::Group& g = rules.groups.at(style.index);
            f.setForeground(g.color);
            f.setBackground(g.background);
            if (g.bold) f.setFontWeight(QFont::Bold);
            break;
        }
        case HighlightEngine::StyleKind::Range:
            f.setForeground(rules.ranges.at(style.index).color);
            f.setBackground(rules.ranges.at(style.index).background);
            break;
        case HighlightEngine::StyleKind::RangeNumber:
            f.setForeground(rules.ranges.at(style.index).numbers);
            f.setBackground(rules.ranges.at(style.index).background);
            break;
        }
        m_formats.push_back(f);
    }
}

void MacroHighlighter::highlightBlock(const QString& text) {
    // Qt reports -1 as the state before the first block; the engine is given 0 there instead.
    const HighlightEngine::LineResult line = m_engine.highlightLine(text, std::max(previousBlockState(), 0));
    // Plain text keeps the editor's own colours (the rules' black on white), which saves most formats.
    for (const HighlightEngine::Span& span : line.spans)
        if (span.style != m_engine.textStyle()) setFormat(span.start, span.length, m_formats[span.style]);
    // When this state differs from the one stored before, Qt recolours the next block too, so
    // opening or closing a range spreads down the text.
    setCurrentBlockState(line.endState);
}

} // namespace nbl
