#pragma once

// What the macro and eventMacro lint tests share: fixtures, the plugins' own code run in perl over
// many files, random edits of macro files and a printable form of findings.
#include "core/check/Finding.h"
#include "core/text/TextFile.h"

#include "../common/Shared.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace nbl::test {

inline QString lintDataDir() {
    return QStringLiteral(NBL_SOURCE_DIR "/tests/check/data");
}

inline QString describe(const std::vector<Finding>& findings) {
    QStringList out;
    for (const Finding& f : findings)
        out.append(QStringLiteral("%1:%2+%3 %4 «%5» [%6]")
                       .arg(f.line + 1)
                       .arg(f.column)
                       .arg(f.length)
                       .arg(f.code, f.message, f.bot));
    return out.join(u'\n');
}

// A file's lines as the bot reads them; none when it cannot be read.
inline QStringList fileLines(const QString& file) {
    QByteArray bytes;
    QString error;
    readFileBytes(file, &bytes, &error);
    return botLines(decodeText(bytes));
}

// The named fixtures of tests/check/data and every *.txt of a folder, sorted.
inline QStringList lintFixtureFiles(std::initializer_list<const char*> names, const QString& folder) {
    QStringList files;
    for (const char* name : names)
        files.append(lintDataDir() + u'/' + QLatin1String(name));
    QDirIterator shared(folder, {QStringLiteral("*.txt")}, QDir::Files);
    while (shared.hasNext())
        files.append(shared.next());
    files.sort();
    return files;
}

inline bool havePerlAnd(const QString& file) {
    return !QStandardPaths::findExecutable(QStringLiteral("perl")).isEmpty() && QFileInfo::exists(file);
}

// A script of tests/check run on its arguments and then the files, in one perl process: the lines
// it prints, none when it does not finish.
inline QStringList runPerlOnFiles(const char* script, QStringList args, const QStringList& files) {
    QProcess perl;
    args.prepend(QStringLiteral(NBL_SOURCE_DIR "/tests/check/") + QLatin1String(script));
    args += files;
    perl.start(QStringLiteral("perl"), args);
    if (!perl.waitForFinished(600000)) return {};
    return QString::fromUtf8(perl.readAllStandardOutput()).split(u'\n');
}

// One to four edits a user might make: a line dropped, a piece or a copy of a line put in, a brace
// dropped or added, a line's indent lost.
inline QStringList mutate(QStringList lines, QRandomGenerator& random, const QStringList& pieces) {
    const int edits = 1 + random.bounded(4);
    for (int e = 0; e < edits; ++e) {
        const int at = lines.isEmpty() ? 0 : random.bounded(int(lines.size()));
        switch (random.bounded(5)) {
        case 0:
            if (!lines.isEmpty()) lines.removeAt(at);
            break;
        case 1:
            lines.insert(at, pieces.at(random.bounded(int(pieces.size()))));
            break;
        case 2:
            if (!lines.isEmpty()) lines.insert(at, lines.at(random.bounded(int(lines.size()))));
            break;
        case 3:
            if (!lines.isEmpty()) {
                QString& line = lines[at];
                const qsizetype brace = line.lastIndexOf(random.bounded(2) ? u'{' : u'}');
                if (brace >= 0)
                    line.remove(brace, 1);
                else
                    line.append(QStringLiteral(" {"));
            }
            break;
        default:
            if (!lines.isEmpty()) lines[at] = lines.at(at).trimmed();
            break;
        }
    }
    return lines;
}

// Writes `count` mutated copies of the sources into `dir` (m0.txt, m1.txt, ...): their paths, or
// none when one cannot be written.
inline QStringList writeMutatedFiles(const QDir& dir, const QList<QStringList>& sources, int count,
                                     QRandomGenerator& random, const QStringList& pieces) {
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QStringList lines = mutate(sources.at(i % sources.size()), random, pieces);
        const QString path = dir.filePath(QStringLiteral("m%1.txt").arg(i));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly)) return {};
        out.write((lines.join(u'\n') + u'\n').toUtf8());
        files.append(path);
    }
    return files;
}

struct LineEdit {
    int first = 0;
    int removed = 0;
    QStringList inserted;
};

// A random replacement of up to three lines by up to two pieces or copies of lines of the text
// (while it has any), applied to `text`; with `keepCount` as many lines go in as come out, as
// typing in a line does.
inline LineEdit editAtRandom(QStringList& text, QRandomGenerator& random, const QStringList& pieces,
                             bool keepCount) {
    LineEdit edit;
    edit.first = random.bounded(int(text.size()) + 1);
    edit.removed = random.bounded(std::min<int>(3, int(text.size()) - edit.first) + 1);
    for (int n = keepCount ? edit.removed : random.bounded(3); n > 0; --n)
        edit.inserted.append(random.bounded(3) || text.isEmpty()
                                 ? pieces.at(random.bounded(int(pieces.size())))
                                 : text.value(random.bounded(int(text.size()))));
    for (int r = 0; r < edit.removed; ++r)
        text.removeAt(edit.first);
    for (int n = 0; n < edit.inserted.size(); ++n)
        text.insert(edit.first + n, edit.inserted.at(n));
    return edit;
}

} // namespace nbl::test
