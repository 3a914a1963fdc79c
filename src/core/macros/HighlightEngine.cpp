/*
 * Splits a line into coloured spans in one pass from left to right, using lookup tables that the
 * constructor derives from the rules. Outside a range, a position is tried as a group word, then
 * as a range opener, then as a number, and falls back to plain text; inside a range only its end
 * and numbers count. The engine remembers nothing between lines: the caller hands each line the
 * endState of the line above, starting from kRootState, so a change in one line can alter the
 * colours of those below.
 */
#include "core/macros/HighlightEngine.h"

namespace nbl {

namespace {

// Must agree with the lower-cased words in the tables, because the folded first character also
// picks the bucket that matchWord searches.
inline char16_t fold(char16_t c) {
    if (c < 128) return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    return QChar::toLower(c);
}

inline bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

const QString kDigits = QStringLiteral("<digits>");

} // namespace

HighlightEngine::HighlightEngine(const MacroRules& rules) : m_rules(rules) {
    // The order of these pushes is the numbering that groupStyle, rangeStyle and rangeNumberStyle
    // compute: with 3 groups, range 1 gets style 2 + 3 + 2 = 7 and its numbers get 8.
    m_styles.push_back({StyleKind::Text, -1});
    m_styles.push_back({StyleKind::Number, -1});
    for (int g = 0; g < m_rules.groups.size(); ++g)
        m_styles.push_back({StyleKind::Group, g});
    for (int r = 0; r < m_rules.ranges.size(); ++r) {
        m_styles.push_back({StyleKind::Range, r});
        m_styles.push_back({StyleKind::RangeNumber, r});
    }

    m_delimiter[u' '] = m_delimiter[u'\t'] = true;
    for (QChar c : std::as_const(m_rules.delimiters))
        if (c.unicode() < 128) m_delimiter[c.unicode()] = true;

    m_opener.fill(-1);
    for (int r = 0; r < m_rules.ranges.size(); ++r) {
        const char16_t open = m_rules.ranges.at(r).open.unicode();
        if (open < 128) {
            // The first range keeps a shared opener, just as the search through m_openerOther
            // stops at its first hit.
            if (m_opener[open] < 0) m_opener[open] = r;
        } else {
            m_openerOther.push_back(r);
        }
    }

    for (int g = 0; g < m_rules.groups.size(); ++g) {
        for (const QString& word : m_rules.groups.at(g).words) {
            Word w;
            w.digits = word.endsWith(kDigits);
            w.lower = (w.digits ? word.chopped(kDigits.size()) : word).toLower();
            w.group = g;
            // The bucket is chosen by the first character, so a word without one cannot be filed.
            if (w.lower.isEmpty()) continue;
            const char16_t first = w.lower.at(0).unicode();
            (first < 128 ? m_asciiWords[first] : m_otherWords).push_back(std::move(w));
        }
    }
}

const HighlightEngine& HighlightEngine::builtin() {
    static const HighlightEngine engine(MacroRules::builtin());
    return engine;
}

// Returns the length of the longest word that starts at `at`, or 0 with `group` left untouched.
// The word is compared with the raw text, so it may itself contain delimiters.
int HighlightEngine::matchWord(QStringView text, qsizetype at, int* group) const {
    const char16_t first = fold(text[at].unicode());
    const std::vector<Word>& candidates = first < 128 ? m_asciiWords[first] : m_otherWords;
    int best = 0;
    const qsizetype size = text.size();
    for (const Word& w : candidates) {
        const qsizetype n = w.lower.size();
        if (size - at < n) continue;
        qsizetype i = 0;
        const char16_t* word = reinterpret_cast<const char16_t*>(w.lower.constData());
        while (i < n && fold(text[at + i].unicode()) == word[i])
            ++i;
        if (i < n) continue;
        qsizetype end = at + n;
        if (w.digits) {
            while (end < size && isAsciiDigit(text[end].unicode()))
                ++end;
            // At least one digit is required: "$.param<digits>" takes 9 characters of "$.param12"
            // but nothing of "$.param" alone.
            if (end == at + n) continue;
        }
        if (end < size && !isDelimiter(text[end].unicode())) continue;
        // Strictly longer, so of two equal matches the one from the earlier group stays.
        if (int(end - at) > best) {
            best = int(end - at);
            *group = w.group;
        }
    }
    return best;
}

int HighlightEngine::matchNumber(QStringView text, qsizetype at) const {
    qsizetype end = at;
    while (end < text.size() && isAsciiDigit(text[end].unicode()))
        ++end;
    // The digits must fill the whole word: "42" gives 2, "42a" gives 0.
    if (end == at || (end < text.size() && !isDelimiter(text[end].unicode()))) return 0;
    return int(end - at);
}

HighlightEngine::LineResult HighlightEngine::highlightLine(QStringView text, int state) const {
    LineResult result;
    auto& spans = result.spans;
    auto emit = [&spans](qsizetype start, qsizetype length, int style) {
        if (!spans.empty() && spans.back().style == style) {
            spans.back().length += int(length);
        } else {
            spans.push_back({int(start), int(length), style});
        }
    };
    const int rangeCount = int(m_rules.ranges.size());
    // A state outside 1 to rangeCount, such as one kept from other rules, counts as the root.
    int open = (state > 0 && state <= rangeCount) ? state - 1 : -1;
    const qsizetype size = text.size();
    qsizetype pos = 0;
    while (pos < size) {
        const char16_t c = text[pos].unicode();
        const bool wordStart = pos == 0 || isDelimiter(text[pos - 1].unicode());
        if (open < 0) {
            if (wordStart) {
                int group = -1;
                // Words go before openers, so a listed word beginning with an opener's character
                // opens no range.
                if (const int n = matchWord(text, pos, &group)) {
                    emit(pos, n, groupStyle(group));
                    pos += n;
                    continue;
                }
            }
            int range = c < 128 ? m_opener[c] : -1;
            if (c >= 128) {
                for (int r : m_openerOther)
                    if (m_rules.ranges.at(r).open.unicode() == c) {
                        range = r;
                        break;
                    }
            }
            if (range >= 0) {
                emit(pos, 1, rangeStyle(range));
                open = range;
                ++pos;
                continue;
            }
            if (wordStart) {
                if (const int n = matchNumber(text, pos)) {
                    emit(pos, n, numberStyle());
                    pos += n;
                    continue;
                }
            }
            emit(pos, 1, textStyle());
            ++pos;
            continue;
        }
        const MacroRules::Range& range = m_rules.ranges.at(open);
        // Tested before the delimiter rule, so a closing character that is also a delimiter still
        // gets the range's colour.
        if (!range.close.isEmpty() && c == range.close.at(0).unicode()) {
            emit(pos, 1, rangeStyle(open));
            open = -1;
            ++pos;
            continue;
        }
        if (range.closeAtDelimiter && isDelimiter(c)) {
            // The delimiter belongs to what follows the range.
            open = -1;
            // pos stays where it is and the root branch takes this character next; that branch
            // always advances, so the loop ends.
            continue;
        }
        if (wordStart) {
            if (const int n = matchNumber(text, pos)) {
                emit(pos, n, rangeNumberStyle(open));
                pos += n;
                continue;
            }
        }
        emit(pos, 1, rangeStyle(open));
        ++pos;
    }
    if (open >= 0) {
        const MacroRules::Range& range = m_rules.ranges.at(open);
        // Only a range with neither flag runs on into the next line.
        if (range.closeAtLineEnd || range.closeAtDelimiter) open = -1;
    }
    result.endState = open + 1;
    return result;
}

} // namespace nbl
