#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace nbl {

// One line of a comparison: in both texts, only in the old one, or only in the new one.
struct DiffLine {
    enum Kind : char { Same = ' ', Removed = '-', Added = '+' };
    Kind kind = Same;
    int oldLine = -1; // 1-based; -1 where the line is not in that text
    int newLine = -1;
    QString text;
};

struct TextDiff {
    QList<DiffLine> lines; // every line of both texts, in order
    int added = 0;
    int removed = 0;
    bool changed() const { return added > 0 || removed > 0; }
};

// The lines in UTF-8, each ended by LF, as the diff and merge library takes a text.
QByteArray lfJoinedUtf8(const QStringList& lines);

// How many items two sequences share at their start, and then at their end (never overlapping the start).
template <typename Sequence>
std::pair<qsizetype, qsizetype> commonEnds(const Sequence& a, const Sequence& b) {
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && a.at(head) == b.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a.at(a.size() - 1 - tail) == b.at(b.size() - 1 - tail))
        ++tail;
    return {head, tail};
}

// Line by line, as the text layer reads the bytes (any line end, a byte-order mark, Windows-1251).
TextDiff diffTexts(const QByteArray& before, const QByteArray& after);
TextDiff diffLines(const QStringList& before, const QStringList& after);

} // namespace nbl
