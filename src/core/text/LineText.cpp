/*
 * Splits a file's bytes into lines, lets them be edited and writes them back so that untouched
 * UTF-8 lines keep their bytes. A line is either a range in the bytes as read or an index into a
 * store of new texts; setText() only records a change in an overlay keyed by line index. That key
 * goes stale once lines move, so replace() and setTexts() first call flush(), which turns the
 * overlay into stored texts. toBytes() joins marks, lines and tail again and reads the overlay
 * without flushing it.
 */
#include "core/text/LineText.h"

#include "core/text/TextFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <vector>

namespace nbl {

QByteArray LineText::eolBytes(Eol eol) {
    switch (eol) {
    case Lf:
        return QByteArrayLiteral("\n");
    case CrLf:
        return QByteArrayLiteral("\r\n");
    case Cr:
        return QByteArrayLiteral("\r");
    case NoEol:
        break;
    }
    return QByteArray();
}

namespace {

qsizetype eolSize(quint8 eol) {
    return eol == 0 ? 0 : eol == 2 ? 2 : 1;
}

// Indexed by Eol in toBytes(), and eolSize() relies on the same numbers: 0 none, 1 LF, 2 CR LF, 3
// CR.
constexpr const char* kEolChars[] = {"", "\n", "\r\n", "\r"};

// Eight bytes at a time: a byte-wise count was a quarter of loading a long file.
qsizetype countNewlines(const char* p, qsizetype n) {
    constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr quint64 kNewlines = 0x0A0A0A0A0A0A0A0AULL;
    qsizetype count = 0;
    for (; n >= 8; p += 8, n -= 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        // A newline byte becomes 0 here and ends as 0x80 below. An 'a' (0x61) becomes 0x6B, and
        // 0x6B + 0x7F = 0xEA has the high bit set, so it ends as 0.
        word ^= kNewlines;
        // The high bit of each byte that was a newline, exactly (no carry crosses a byte).
        const quint64 zero = ~(((word & kLow7) + kLow7) | word | kLow7);
        count += std::popcount(zero);
    }
    for (; n > 0; ++p, --n)
        count += *p == '\n';
    return count;
}

} // namespace

LineText LineText::fromBytes(const QByteArray& bytes) {
    LineText t;
    t.m_original = bytes;
    qsizetype start = 0;
    // Byte order marks may be repeated; all leading ones are kept for toBytes().
    while (bytes.mid(start, 3) == "\xEF\xBB\xBF")
        start += 3;
    t.m_marks = bytes.left(start);
    // The text ends at the first NUL byte. Everything from there on is the tail, which is not
    // split into lines and is written back unchanged.
    qsizetype end = bytes.indexOf('\0', start);
    if (end < 0) end = bytes.size();
    t.m_tail = bytes.mid(end);
    const char* data = bytes.constData();
    // One invalid sequence makes the whole text Windows-1251. Its lines are decoded into m_texts
    // at once, and toBytes() writes those as UTF-8.
    t.m_cp1251 = !isValidUtf8(data + start, end - start);
    const bool hasCr = std::memchr(data + start, '\r', end - start) != nullptr;
    // A fresh table costs a page fault a page: only as large as the LF lines need (lone CRs, rare,
    // grow it).
    t.m_lines.reserve(countNewlines(data + start, end - start) + 1);
    // CR and LF are single bytes in both encodings, so the split runs on the bytes.
    auto add = [&](qsizetype from, qsizetype to, Eol eol) {
        if (t.m_cp1251)
            t.m_lines.append(
                t.textLine(decodeWindows1251(QByteArray::fromRawData(data + from, to - from)), eol));
        else
            t.m_lines.append({from, qint32(to - from), eol});
    };
    // "a\rb\r\nc" gives "a" with Cr, "b" with CrLf and "c" with NoEol: the inner loop takes the
    // first two, and the rest after the last break is added below.
    qsizetype from = start;
    while (from < end) {
        const char* nl = static_cast<const char*>(std::memchr(data + from, '\n', end - from));
        const qsizetype lf = nl ? nl - data : end;
        // Lone CRs before the LF end lines of their own; CR LF is one ending.
        while (hasCr) {
            const char* cr = static_cast<const char*>(std::memchr(data + from, '\r', lf - from));
            if (!cr) break;
            const qsizetype at = cr - data;
            // Without an LF ahead, lf is the end of the text, and a CR as the last byte would pass
            // for a CR LF if nl were not checked.
            if (at + 1 == lf && nl) {
                add(from, at, CrLf);
                from = lf + 1;
                break;
            }
            add(from, at, Cr);
            from = at + 1;
        }
        // The CR LF branch has already consumed this LF.
        if (from > lf) continue;
        if (!nl) break;
        add(from, lf, Lf);
        from = lf + 1;
    }
    // Only a rest after the last break becomes a line: "a\n" is one line, and an empty text has
    // none.
    if (from < end) add(from, end, NoEol);
    return t;
}

LineText LineText::fromLines(const QStringList& lines) {
    LineText t;
    for (const QString& l : lines)
        t.m_lines.append(t.textLine(l, CrLf));
    return t;
}

// The text at index n is stored as start -(n + 1), so the first one is -1 and 0 remains a valid
// byte offset. m_texts only grows, which keeps earlier indexes valid.
LineText::Line LineText::textLine(const QString& text, Eol eol) {
    m_texts.append(text);
    return {-m_texts.size(), 0, eol};
}

QString LineText::text(qsizetype i) const {
    if (!m_overlay.isEmpty())
        if (const auto it = m_overlay.constFind(i); it != m_overlay.constEnd()) return *it;
    const Line& l = m_lines.at(i);
    if (l.start >= 0) return QString::fromUtf8(m_original.constData() + l.start, l.length);
    return m_texts.at(-l.start - 1);
}

QByteArray LineText::toBytes() const {
    QByteArray out;
    // An upper bound that saves reallocations: a UTF-16 unit takes at most three bytes in UTF-8,
    // and an ending at most two.
    qsizetype size = m_marks.size() + m_tail.size();
    for (const Line& l : m_lines)
        size += (l.start >= 0 ? l.length : m_texts.at(-l.start - 1).size() * 3) + 2;
    for (const QString& t : m_overlay)
        size += t.size() * 3;
    out.reserve(size);
    out += m_marks;
    const char* original = m_original.constData();
    const qsizetype textEnd = m_original.size() - m_tail.size();
    // Sorted, so that one cursor can follow the line index in the loop below.
    QList<qsizetype> edited = m_overlay.keys();
    std::sort(edited.begin(), edited.end());
    auto nextEdited = edited.cbegin();
    // Lines standing as read, one after the other, are copied as one run.
    qsizetype runStart = 0;
    qsizetype runEnd = 0;
    auto endRun = [&] {
        if (runEnd > runStart) out.append(original + runStart, runEnd - runStart);
        runStart = runEnd = 0;
    };
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line& l = m_lines.at(i);
        const bool overlaid = nextEdited != edited.cend() && *nextEdited == i;
        if (overlaid) {
            ++nextEdited;
            endRun();
            out += m_overlay.value(i).toUtf8();
        } else if (l.start >= 0) {
            // A line that gained or lost its ending since reading must not be copied with the
            // original one. A former last line that now has a break fails the bounds check, which
            // also keeps memcmp inside the text; its text is copied alone and the new ending
            // added.
            const qsizetype eolEnd = l.start + l.length + eolSize(l.eol);
            // The line's ending is the one that follows it in the file.
            const bool asRead =
                eolEnd <= textEnd && (l.eol == NoEol ? eolEnd == textEnd
                                                     : std::memcmp(original + l.start + l.length,
                                                                   kEolChars[l.eol], eolSize(l.eol)) == 0);
            if (asRead) {
                // A removed or inserted line leaves a gap in the byte ranges, which starts a new
                // run.
                if (runEnd != l.start) {
                    endRun();
                    runStart = l.start;
                }
                runEnd = eolEnd;
                continue;
            }
            endRun();
            out.append(original + l.start, l.length);
        } else {
            endRun();
            out += m_texts.at(-l.start - 1).toUtf8();
        }
        out += eolBytes(l.eol);
    }
    endRun();
    out += m_tail;
    return out;
}

QStringList LineText::texts() const {
    return texts(0, m_lines.size());
}

QStringList LineText::texts(qsizetype begin, qsizetype count) const {
    QStringList out;
    out.reserve(count);
    for (qsizetype i = begin; i < begin + count; ++i)
        out.append(text(i));
    return out;
}

LineText::Eol LineText::defaultEolKind() const {
    for (const Line& l : m_lines)
        if (l.eol != NoEol) return l.eol;
    return CrLf;
}

QByteArray LineText::defaultEol() const {
    return eolBytes(defaultEolKind());
}

// Never returns NoEol or Cr, so a line can safely follow one that takes this ending.
LineText::Eol LineText::eolAbove(qsizetype index) const {
    Eol eol = index > 0 && m_lines.at(index - 1).eol != NoEol ? m_lines.at(index - 1).eol : defaultEolKind();
    // The bot splits lines at LF only: a new line after a lone CR would run into the line above.
    if (eol == Cr) eol = CrLf;
    return eol;
}

// An equal text is not recorded, so the line keeps its original bytes. The index must be that of
// an existing line.
void LineText::setText(qsizetype i, const QString& text) {
    if (this->text(i) == text) return;
    m_overlay.insert(i, text);
}

void LineText::flush() {
    for (auto it = m_overlay.cbegin(); it != m_overlay.cend(); ++it)
        m_lines[it.key()] = textLine(it.value(), m_lines.at(it.key()).eol);
    m_overlay.clear();
}

void LineText::replace(qsizetype begin, qsizetype count, const QStringList& texts) {
    flush();
    begin = std::clamp<qsizetype>(begin, 0, m_lines.size());
    count = std::clamp<qsizetype>(count, 0, m_lines.size() - begin);
    // Lines inserted after a last line without a break: that line gets one, as the others have.
    if (begin == m_lines.size() && begin > 0 && m_lines.last().eol == NoEol && !texts.isEmpty())
        m_lines.last().eol = defaultEolKind();
    const Eol eol = eolAbove(begin);
    if (begin > 0 && m_lines.at(begin - 1).eol == Cr && !texts.isEmpty()) m_lines[begin - 1].eol = eol;
    const bool endsFile = begin + count == m_lines.size();
    // When the replaced lines include the file's last one, the last new line inherits its ending.
    // A plain append does not: "a\nb" with "c" appended becomes "a\nb\nc\n".
    const Eol lastEol = endsFile && count > 0 ? m_lines.at(begin + count - 1).eol : eol;
    m_lines.remove(begin, count);
    QList<Line> fresh;
    fresh.reserve(texts.size());
    for (const QString& t : texts)
        fresh.append(textLine(t, eol));
    // The file keeps its ending: with or without a final line break.
    if (endsFile && count > 0 && !fresh.isEmpty()) fresh.last().eol = lastEol;
    m_lines.insert(begin, fresh.size(), Line());
    std::copy(fresh.begin(), fresh.end(), m_lines.begin() + begin);
}

void LineText::append(const QString& text) {
    replace(m_lines.size(), 0, {text});
}

namespace {

enum class Step { Keep, Drop, Add };

// The shortest edit script from `a` to `b` (Myers), or nothing when it needs more than `limit` steps.
std::optional<QList<Step>> editScript(const QStringList& a, const QStringList& b, int limit) {
    const int n = int(a.size());
    const int m = int(b.size());
    const int max = std::min(n + m, limit);
    // v[offset + k] is the furthest x reached on diagonal k = x - y. The size leaves room for the
    // neighbours at -max - 1 and max + 1.
    std::vector<int> v(2 * max + 3, 0);
    std::vector<std::vector<int>> trace;
    const int offset = max + 1;
    for (int d = 0; d <= max; ++d) {
        // Saves the diagonals as round d - 1 left them, for the way back. Only 2d + 3 entries are
        // copied, about a million ints in all for a limit of 1000.
        trace.emplace_back(v.begin() + offset - d - 1, v.begin() + offset + d + 2);
        for (int k = -d; k <= d; k += 2) {
            // Either goes down from k + 1, adding a line of `b`, or right from k - 1, dropping a
            // line of `a`, whichever gets further.
            int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1]
                                                                                   : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && a.at(x) == b.at(y))
                ++x, ++y;
            v[offset + k] = x;
            if (x >= n && y >= m) {
                // Walks back from the end and repeats each round's choice from the saved
                // diagonals, so the steps come out reversed. {A, B} to {A, C, B} gives Keep, Add,
                // Keep.
                QList<Step> steps;
                int cx = n;
                int cy = m;
                for (int dd = d; dd > 0; --dd) {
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
    while (top < oldSize && top < newSize && text(top) == texts.at(top))
        ++top;
    qsizetype bottom = 0;
    // The bounds keep the common end from overlapping the common start: for {a, a} to {a}, top is
    // 1 and bottom stays 0.
    while (bottom < oldSize - top && bottom < newSize - top &&
           text(oldSize - 1 - bottom) == texts.at(newSize - 1 - bottom))
        ++bottom;
    const qsizetype oldMiddle = oldSize - top - bottom;
    const qsizetype newMiddle = newSize - top - bottom;
    // With equal counts the lines are matched by position, and setText() leaves every ending
    // alone.
    if (oldMiddle == newMiddle) {
        for (qsizetype i = top; i < top + oldMiddle; ++i)
            setText(i, texts.at(i));
        return;
    }
    const QStringList before = this->texts(top, oldMiddle);
    const QStringList after = texts.mid(top, newMiddle);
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
    // Endings of lines dropped since the last kept one, handed out first in, first out. Keep
    // clears them, so an ending never passes over a kept line.
    QList<Eol> dropped;
    auto eolBefore = [&]() {
        const Eol above = !middle.isEmpty() ? middle.last().eol : top > 0 ? m_lines.at(top - 1).eol : NoEol;
        return above == NoEol || above == Cr ? defaultEolKind() == Cr ? CrLf : defaultEolKind() : above;
    };
    for (const Step step : *steps) {
        switch (step) {
        case Step::Keep:
            dropped.clear();
            middle.append(m_lines.at(from++));
            ++to;
            break;
        case Step::Drop:
            dropped.append(m_lines.at(from++).eol);
            break;
        case Step::Add: {
            const Eol eol = !dropped.isEmpty() ? dropped.takeFirst() : eolBefore();
            middle.append(textLine(after.at(to++), eol));
            break;
        }
        }
    }
    // A last line without a break stays the last one without it.
    if (top + oldMiddle == oldSize && !middle.isEmpty() && oldMiddle > 0)
        middle.last().eol = m_lines.at(oldSize - 1).eol;
    // Lines are purely added after a last line without a break: it gets one here, or the first
    // added line would run into it.
    if (top + oldMiddle == oldSize && !middle.isEmpty() && oldMiddle == 0 && top > 0 &&
        m_lines.at(top - 1).eol == NoEol)
        m_lines[top - 1].eol = defaultEolKind() == Cr ? CrLf : defaultEolKind();
    m_lines.remove(top, oldMiddle);
    m_lines.insert(top, middle.size(), Line());
    std::copy(middle.begin(), middle.end(), m_lines.begin() + top);
}

} // namespace nbl
