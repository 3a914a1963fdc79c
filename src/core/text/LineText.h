#pragma once

#include <QByteArray>
#include <QByteArrayView>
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
    // A line as read is decoded at each call: long files are mostly read, seldom shown.
    QString text(qsizetype i) const;
    // The line's UTF-8 bytes while it stands as read; a null view once edited (or read as
    // Windows-1251).
    QByteArrayView original(qsizetype i) const {
        const Line& l = m_lines.at(i);
        if (l.start < 0 || (!m_overlay.isEmpty() && m_overlay.contains(i))) return {};
        return QByteArrayView(m_original.constData() + l.start, l.length);
    }
    // "\r\n", "\n", "\r", or empty for a last line without a break.
    QByteArray eol(qsizetype i) const { return eolBytes(m_lines.at(i).eol); }
    bool endsInLoneCr(qsizetype i) const { return m_lines.at(i).eol == Cr; }
    QStringList texts() const;
    QStringList texts(qsizetype begin, qsizetype count) const;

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
    enum Eol : quint8 { NoEol, Lf, CrLf, Cr };
    // 16 bytes a line: a long file's table stays small. `start` >= 0: the text is `length` bytes of
    // the file as read; otherwise it is m_texts[-start - 1].
    struct Line {
        qsizetype start = -1;
        qint32 length = 0;
        Eol eol = NoEol;
    };
    static QByteArray eolBytes(Eol eol);
    Line textLine(const QString& text, Eol eol);
    Eol eolAbove(qsizetype index) const;
    Eol defaultEolKind() const;
    // Puts the edited texts into the lines before the lines themselves change.
    void flush();

    QByteArray m_original;
    QByteArray m_marks;
    QList<Line> m_lines;
    QStringList m_texts;
    // Texts set on single lines, kept beside the lines so that a copy of a long file edited in a few
    // lines shares them.
    QHash<qsizetype, QString> m_overlay;
    QByteArray m_tail;
    bool m_cp1251 = false;
};

} // namespace nbl
