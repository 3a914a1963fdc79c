/*
 * Turns file bytes into editable lines and back, re-encoding only what was edited. fromBytes
 * records where each UTF-8 line lies in the bytes as read, and toBytes takes each line from the
 * overlay, from those bytes or from its text, in that order. Single-line edits stay in the
 * overlay; replace and setTexts flush it first, because its keys are line indexes that go stale
 * once lines move. setTexts trims the common top and bottom, and runs a diff only when the middles
 * differ in length.
 */
#include "core/text/LineText.h"

#include "core/text/TextFile.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace nbl {

namespace {

// Reads p[1] when p[0] is not LF, so the caller must have a second byte there; a string literal
// offers its closing NUL. The arrays are static, so all lines share their data.
const QByteArray& eolOf(const char* p) {
    static const QByteArray crlf = QByteArrayLiteral("\r\n");
    static const QByteArray lf = QByteArrayLiteral("\n");
    static const QByteArray cr = QByteArrayLiteral("\r");
    return p[0] == '\n' ? lf : p[1] == '\n' ? crlf : cr;
}

} // namespace

LineText LineText::fromBytes(const QByteArray& bytes) {
    LineText t;
    t.m_original = bytes;
    qsizetype start = 0;
    while (bytes.mid(start, 3) == "\xEF\xBB\xBF")
        start += 3;
    t.m_marks = bytes.left(start);
    qsizetype end = bytes.indexOf('\0', start);
    if (end < 0) end = bytes.size();
    t.m_tail = bytes.mid(end);
    const char* data = bytes.constData();
    // One decision for all the text between marks and tail: a single invalid byte makes every line
    // Windows-1251. Bytes after the NUL have no say.
    t.m_cp1251 = !isValidUtf8(data + start, end - start);
    t.m_lines.reserve(std::count(data + start, data + end, '\n') + 1);
    // CR and LF are single bytes in both encodings, so the split runs on the bytes.
    auto add = [&](qsizetype from, qsizetype to, const QByteArray& eol) {
        Line line;
        // Decoded lines keep start at -1, since their old bytes must not be copied into UTF-8
        // output. For UTF-8 "ab\r\ncd" the lines get start 0 and 4, length 2 each.
        if (t.m_cp1251) {
            line.text = decodeWindows1251(QByteArray::fromRawData(data + from, to - from));
        } else {
            line.text = QString::fromUtf8(data + from, to - from);
            line.start = from;
            line.length = to - from;
        }
        line.eol = eol;
        t.m_lines.append(std::move(line));
    };
    qsizetype from = start;
    for (qsizetype i = start; i < end; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n') continue;
        // A CR that is the last byte before the end goes in as a literal, so the byte behind it,
        // perhaps the tail's NUL, is not looked at.
        const QByteArray& eol = (c == '\r' && i + 1 < end) ? eolOf(data + i) : eolOf(c == '\n' ? "\n" : "\r");
        add(from, i, eol);
        i += eol.size() - 1;
        from = i + 1;
    }
    // Text ending in a break adds no empty line: "a\n" is one line, "a\nb" two, the second without
    // an ending.
    if (from < end) add(from, end, QByteArray());
    return t;
}

LineText LineText::fromLines(const QStringList& lines) {
    LineText t;
    for (const QString& l : lines)
        t.m_lines.append({l, QByteArrayLiteral("\r\n")});
    return t;
}

QByteArray LineText::toBytes() const {
    QByteArray out;
    qsizetype size = m_marks.size() + m_tail.size();
    for (const Line& l : m_lines)
        size += (l.start >= 0 ? l.length : l.text.size() * 3) + 2;
    out.reserve(size);
    out += m_marks;
    const char* original = m_original.constData();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line& l = m_lines.at(i);
        // The overlay comes first because a line edited there still has its old start and would
        // otherwise be written unchanged.
        const auto edited = m_overlay.isEmpty() ? m_overlay.constEnd() : m_overlay.constFind(i);
        if (edited != m_overlay.constEnd())
            out += edited->toUtf8();
        else if (l.start >= 0)
            out.append(original + l.start, l.length);
        else
            out += l.text.toUtf8();
        out += l.eol;
    }
    out += m_tail;
    return out;
}

QStringList LineText::texts() const {
    QStringList out;
    out.reserve(m_lines.size());
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        out.append(text(i));
    return out;
}

QByteArray LineText::defaultEol() const {
    for (const Line& l : m_lines)
        if (!l.eol.isEmpty()) return l.eol;
    return QByteArrayLiteral("\r\n");
}

QByteArray LineText::eolAbove(qsizetype index) const {
    QByteArray eol =
        index > 0 && !m_lines.at(index - 1).eol.isEmpty() ? m_lines.at(index - 1).eol : defaultEol();
    // The bot splits lines at LF only: a new line after a lone CR would run into the line above.
    if (eol == "\r") eol = QByteArrayLiteral("\r\n");
    return eol;
}

void LineText::setText(qsizetype i, const QString& text) {
    // Setting the same text again is no edit, so the line keeps its original bytes.
    if (this->text(i) == text) return;
    m_overlay.insert(i, text);
}

void LineText::flush() {
    for (auto it = m_overlay.cbegin(); it != m_overlay.cend(); ++it) {
        Line& line = m_lines[it.key()];
        line.text = it.value();
        // From here on toBytes encodes the text; length is no longer read.
        line.start = -1;
    }
    m_overlay.clear();
}

void LineText::replace(qsizetype begin, qsizetype count, const QStringList& texts) {
    flush();
    begin = std::clamp<qsizetype>(begin, 0, m_lines.size());
    count = std::clamp<qsizetype>(count, 0, m_lines.size() - begin);
    // Lines inserted after a last line without a break: that line gets one, as the others have.
    if (begin == m_lines.size() && begin > 0 && m_lines.last().eol.isEmpty() && !texts.isEmpty())
        m_lines.last().eol = defaultEol();
    // Taken before the removal, while index begin - 1 and the first ending of the file are still
    // those of the old lines.
    const QByteArray eol = eolAbove(begin);
    if (begin > 0 && m_lines.at(begin - 1).eol == "\r" && !texts.isEmpty()) m_lines[begin - 1].eol = eol;
    // With "a\r\n", "b" and b replaced by x and y, x gets CR LF and y the missing ending of b.
    const bool endsFile = begin + count == m_lines.size();
    const QByteArray lastEol = endsFile && count > 0 ? m_lines.at(begin + count - 1).eol : eol;
    m_lines.remove(begin, count);
    QList<Line> fresh;
    fresh.reserve(texts.size());
    for (const QString& t : texts)
        fresh.append({t, eol});
    // The file keeps its ending: with or without a final line break.
    if (endsFile && count > 0 && !fresh.isEmpty()) fresh.last().eol = lastEol;
    m_lines.insert(begin, fresh.size(), Line());
    std::move(fresh.begin(), fresh.end(), m_lines.begin() + begin);
}

void LineText::append(const QString& text) {
    // A count of 0 means no old ending is carried over, so the new line ends in a break even where
    // the file had none.
    replace(m_lines.size(), 0, {text});
}

namespace {

enum class Step { Keep, Drop, Add };

// The shortest edit script from `a` to `b` (Myers), or nothing when it needs more than `limit` steps.
std::optional<QList<Step>> editScript(const QStringList& a, const QStringList& b, int limit) {
    const int n = int(a.size());
    const int m = int(b.size());
    // Dropping all of a and adding all of b takes n + m steps, so only the limit can make the
    // search fail.
    const int max = std::min(n + m, limit);
    // v holds the furthest x reached on each diagonal k = x - y. The two spare cells beyond -max
    // and max let k - 1 and k + 1 be read at the edges.
    std::vector<int> v(2 * max + 3, 0);
    std::vector<std::vector<int>> trace;
    const int offset = max + 1;
    for (int d = 0; d <= max; ++d) {
        // The state before round d, cut to the diagonals -d - 1 to d + 1 that the round can read.
        // The way back needs it, and the cut keeps memory bound to d rather than to the file's
        // length.
        trace.emplace_back(v.begin() + offset - d - 1, v.begin() + offset + d + 2);
        for (int k = -d; k <= d; k += 2) {
            // Coming from k + 1 moves down in b, an Add; coming from k - 1 moves right in a, a
            // Drop. The neighbour that got further wins.
            int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1]
                                                                                   : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && a.at(x) == b.at(y))
                ++x, ++y;
            v[offset + k] = x;
            if (x >= n && y >= m) {
                QList<Step> steps;
                int cx = n;
                int cy = m;
                for (int dd = d; dd > 0; --dd) {
                    // Walks back from the end, repeating the forward choice on the same numbers;
                    // the two conditions must stay alike. {A, B} to {B, C} yields Add, Keep, Drop
                    // here, reversed below to Drop A, Keep B, Add C.
                    const std::vector<int>& pv = trace[dd];
                    auto at = [&](int kk) { return pv[kk + dd + 1]; };
                    const int ck = cx - cy;
                    const bool down = ck == -dd || (ck != dd && at(ck - 1) < at(ck + 1));
                    const int pk = down ? ck + 1 : ck - 1;
                    const int px = at(pk);
                    const int py = px - pk;
                    while (cx > px + (down ? 0 : 1) && cy > py + (down ? 1 : 0)) {
                        steps.append(Step::Keep);
                        --cx, --cy;
                    }
                    steps.append(down ? Step::Add : Step::Drop);
                    cx = px, cy = py;
                }
                while (cx > 0 && cy > 0) {
                    steps.append(Step::Keep);
                    --cx, --cy;
                }
                std::reverse(steps.begin(), steps.end());
                return steps;
            }
        }
    }
    return std::nullopt;
}

} // namespace

void LineText::setTexts(const QStringList& texts) {
    flush();
    const qsizetype oldSize = m_lines.size();
    const qsizetype newSize = texts.size();
    qsizetype top = 0;
    while (top < oldSize && top < newSize && m_lines.at(top).text == texts.at(top))
        ++top;
    qsizetype bottom = 0;
    // Counted only in what the top left over, so a repeated line is not matched twice: from a, a
    // to a gives top 1 and bottom 0.
    while (bottom < oldSize - top && bottom < newSize - top &&
           m_lines.at(oldSize - 1 - bottom).text == texts.at(newSize - 1 - bottom))
        ++bottom;
    const qsizetype oldMiddle = oldSize - top - bottom;
    const qsizetype newMiddle = newSize - top - bottom;
    // Line for line, so each ending stays in its place; two equal texts also end here with nothing
    // changed.
    if (oldMiddle == newMiddle) {
        for (qsizetype i = top; i < top + oldMiddle; ++i)
            setText(i, texts.at(i));
        return;
    }
    QStringList before;
    for (qsizetype i = top; i < top + oldMiddle; ++i)
        before.append(m_lines.at(i).text);
    const QStringList after = texts.mid(top, newMiddle);
    // Past 1000 steps the whole middle is replaced, which bounds the time and memory of the diff
    // but gives up the endings inside it.
    const std::optional<QList<Step>> steps = editScript(before, after, 1000);
    if (!steps) {
        replace(top, oldMiddle, after);
        return;
    }
    // Kept lines keep their endings; a line dropped where one is added passes its ending on; added
    // lines take the ending above them.
    QList<Line> middle;
    qsizetype from = top;
    qsizetype to = 0;
    // Endings of lines dropped since the last kept one, handed out oldest first.
    QList<QByteArray> dropped;
    auto eolBefore = [&]() {
        const QByteArray above = !middle.isEmpty() ? middle.last().eol
                                 : top > 0         ? m_lines.at(top - 1).eol
                                                   : QByteArray();
        return above.isEmpty() || above == "\r"
                   ? defaultEol() == "\r" ? QByteArrayLiteral("\r\n") : defaultEol()
                   : above;
    };
    for (const Step step : *steps) {
        switch (step) {
        case Step::Keep:
            dropped.clear();
            // The whole Line is copied with its start, so a kept line is still written from its
            // original bytes.
            middle.append(m_lines.at(from++));
            ++to;
            break;
        case Step::Drop:
            dropped.append(m_lines.at(from++).eol);
            break;
        case Step::Add: {
            QByteArray eol = !dropped.isEmpty() ? dropped.takeFirst() : eolBefore();
            middle.append({after.at(to++), eol});
            break;
        }
        }
    }
    // A last line without a break stays the last one without it.
    if (top + oldMiddle == oldSize && !middle.isEmpty() && oldMiddle > 0)
        middle.last().eol = m_lines.at(oldSize - 1).eol;
    // Lines added purely at the end: the old last line needs a break now, or the first new one
    // would join it.
    if (top + oldMiddle == oldSize && !middle.isEmpty() && oldMiddle == 0 && top > 0 &&
        m_lines.at(top - 1).eol.isEmpty())
        m_lines[top - 1].eol = defaultEol() == "\r" ? QByteArrayLiteral("\r\n") : defaultEol();
    // Only now do the old lines go, as eolBefore and defaultEol read them during the loop.
    m_lines.remove(top, oldMiddle);
    m_lines.insert(top, middle.size(), Line());
    std::move(middle.begin(), middle.end(), m_lines.begin() + top);
}

} // namespace nbl
