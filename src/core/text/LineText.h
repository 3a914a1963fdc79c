#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace nbl {

// A text file as lines that keep their own line endings, so that writing it back changes only the
// lines that were edited. The byte-order marks before the text and every byte from the first NUL on
// are kept as they were; the lines between are split at CR LF, lone CR and lone LF.
class LineText {
public:
    struct Line {
        QString text;
        QByteArray eol; // "\r\n", "\n", "\r", or empty for a last line without a break
        // Where the text's bytes stand unchanged in the file as read, or -1 once edited.
        qsizetype start = -1;
        qsizetype length = 0;
    };

    LineText() = default;
    static LineText fromBytes(const QByteArray& bytes);
    // A file created anew: CR LF after every line.
    static LineText fromLines(const QStringList& lines);

    QByteArray toBytes() const;
    // The bytes were not valid UTF-8 and were read as Windows-1251; writing gives UTF-8.
    bool wasWindows1251() const { return m_cp1251; }
    bool hasTail() const { return !m_tail.isEmpty(); }

    qsizetype size() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    const Line& at(qsizetype i) const { return m_lines.at(i); }
    const QString& text(qsizetype i) const {
        if (!m_overlay.isEmpty())
            if (const auto it = m_overlay.constFind(i); it != m_overlay.constEnd()) return *it;
        return m_lines.at(i).text;
    }
    QStringList texts() const;

    // The line's text; its line ending stays.
    void setText(qsizetype i, const QString& text);
    // Replaces `count` lines at `begin`; new lines take the line ending of the line above them.
    void replace(qsizetype begin, qsizetype count, const QStringList& texts);
    // A new last line; a last line without a break gets one first.
    void append(const QString& text);
    // Makes the texts equal to `texts`, keeping every line (and its ending) that both share at the
    // top and at the bottom, and the endings of a middle of the same length.
    void setTexts(const QStringList& texts);

    // The line ending new lines take when there is no line above: the file's first one, else CR LF.
    QByteArray defaultEol() const;

private:
    QByteArray eolAbove(qsizetype index) const;
    // Puts the edited texts into the lines before the lines themselves change.
    void flush();

    QByteArray m_original;
    QByteArray m_marks;
    QList<Line> m_lines;
    // Texts set on single lines, kept beside the lines so that a copy of a long file edited in a few
    // lines shares them.
    QHash<qsizetype, QString> m_overlay;
    QByteArray m_tail;
    bool m_cp1251 = false;
};

} // namespace nbl
