#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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

// Line by line, as the text layer reads the bytes (any line end, a byte-order mark, Windows-1251).
TextDiff diffTexts(const QByteArray& before, const QByteArray& after);
TextDiff diffLines(const QStringList& before, const QStringList& after);

} // namespace nbl
