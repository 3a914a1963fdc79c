/*
 * Reads and edits the ini file as raw bytes, without a parsed copy kept between calls. splitIni()
 * finds each line's byte offsets, textOf() decodes a line for comparison, and the small line tests
 * tell headers from keys. withValue() then edits the bytes at those offsets instead of writing the
 * file out from parsed values. value() and setValue() wrap these byte functions with the disk
 * access.
 */
#include "core/install/NblIni.h"

#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>

namespace nbl {

namespace {

struct IniLine {
    qsizetype start = 0; // byte offsets of the line without its end of line
    qsizetype end = 0;
    qsizetype next = 0; // where the following line starts
};

// "a=1\r\nb" gives {0, 3, 5} and {5, 6, 6}: the line end lies between `end` and `next`. The two
// are equal only where no "\n" follows, which withValue() relies on.
QList<IniLine> splitIni(const QByteArray& bytes) {
    QList<IniLine> lines;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', at);
        IniLine line;
        line.start = at;
        line.next = nl < 0 ? bytes.size() : nl + 1;
        line.end = nl < 0 ? bytes.size() : nl;
        if (line.end > line.start && bytes.at(line.end - 1) == '\r') --line.end;
        lines.append(line);
        at = line.next;
    }
    return lines;
}

QString textOf(const QByteArray& bytes, const IniLine& line) {
    QString text = QString::fromUtf8(bytes.mid(line.start, line.end - line.start)).trimmed();
    // A byte order mark left before the first line's text would hide the "[" of a header there.
    if (line.start == 0 && text.startsWith(QChar(0xFEFF))) text = text.mid(1).trimmed();
    return text;
}

bool isComment(const QString& text) {
    return text.startsWith(u';') || text.startsWith(u'#');
}

// The section a header names, or nothing for other lines.
bool headerName(const QString& text, QString* name) {
    if (!text.startsWith(u'[') || !text.endsWith(u']')) return false;
    *name = text.mid(1, text.size() - 2).trimmed();
    return true;
}

// A "key = value" line, both trimmed; comments and lines without "=" are none.
bool keyValue(const QString& text, QString* key, QString* value) {
    if (text.isEmpty() || isComment(text)) return false;
    // The first "=" splits the line, so a value may contain more of them: "a=b=c" is the key "a"
    // with the value "b=c".
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0) return false;
    *key = text.left(eq).trimmed();
    *value = text.mid(eq + 1).trimmed();
    return true;
}

// The key is compared exactly, letter case included. `value` may be null when only the match
// matters.
bool keyLine(const QString& text, const QString& key, QString* value) {
    QString name;
    QString found;
    if (!keyValue(text, &name, &found) || name != key) return false;
    if (value) *value = found;
    return true;
}

} // namespace

QString NblIni::path(const QString& root) {
    return resolvePath(root, QStringLiteral("data/nbl.ini"));
}

QString NblIni::valueIn(const QByteArray& bytes, const QString& section, const QString& key,
                        const QString& fallback) {
    QString found = fallback;
    QString current;
    for (const IniLine& line : splitIni(bytes)) {
        const QString text = textOf(bytes, line);
        QString name;
        if (headerName(text, &name)) {
            current = name;
            continue;
        }
        QString value;
        // The scan goes on after a match, so a later line wins, also one under a repeated header
        // of the same section. A key with nothing after "=" gives an empty value, not the
        // fallback.
        if (current == section && keyLine(text, key, &value)) found = value;
    }
    return found;
}

QHash<QString, QString> NblIni::valuesIn(const QByteArray& bytes) {
    QHash<QString, QString> values;
    QString current;
    for (const IniLine& line : splitIni(bytes)) {
        const QString text = textOf(bytes, line);
        QString name;
        if (headerName(text, &name)) {
            current = name;
            continue;
        }
        QString key;
        QString value;
        // Keys above the first header have an empty section name and are stored as "/key".
        if (keyValue(text, &key, &value)) values.insert(current + u'/' + key, value);
    }
    return values;
}

// Tries three places in turn: the key's own line, the end of its section, and a new section at the
// end of the file.
QByteArray NblIni::withValue(const QByteArray& bytes, const QString& section, const QString& key,
                             const QString& value) {
    // One "\r\n" anywhere makes the added lines end in "\r\n".
    const QByteArray eol = bytes.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    const QByteArray newLine = (key + u'=' + value).toUtf8();
    const QList<IniLine> lines = splitIni(bytes);
    QString current;
    qsizetype keyAt = -1;      // the last line of the key in the section
    qsizetype sectionEnd = -1; // after the section's last non-blank line
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString text = textOf(bytes, lines.at(i));
        QString name;
        if (headerName(text, &name)) {
            current = name;
            // The header itself counts as the section's end so far, so a section without keys can
            // still take one.
            if (current == section) sectionEnd = i;
            continue;
        }
        if (current != section) continue;
        // Blank lines do not move the end: adding b=2 to "[ui]\na=1\n\n[x]\n" puts it right after
        // a=1, and the blank line still parts the sections.
        if (!text.isEmpty()) sectionEnd = i;
        if (keyLine(text, key, nullptr)) keyAt = i;
    }
    QByteArray out = bytes;
    // The last such line is the one valueIn() returns, so replacing it is enough even when the key
    // appears earlier as well.
    if (keyAt >= 0) {
        const IniLine& line = lines.at(keyAt);
        out.replace(line.start, line.end - line.start, newLine);
        return out;
    }
    if (sectionEnd >= 0) {
        const IniLine& line = lines.at(sectionEnd);
        if (line.next == line.end) { // the file's last line has no end of line
            out.append(eol + newLine + eol);
        } else {
            out.insert(line.next, newLine + eol);
        }
        return out;
    }
    // The last line is ended first, then a blank line is added unless there is one: "a=1" becomes
    // "a=1\n\n[ui]\n" and the key's line. An empty file starts with the header at once.
    if (!out.isEmpty() && !out.endsWith('\n')) out.append(eol);
    if (!out.isEmpty() && !out.endsWith(eol + eol)) out.append(eol);
    out.append('[' + section.toUtf8() + ']' + eol + newLine + eol);
    return out;
}

QString NblIni::value(const QString& root, const QString& section, const QString& key,
                      const QString& fallback) {
    QByteArray bytes;
    // A file that cannot be read counts as a missing one, and the reason is dropped.
    if (!QFileInfo(path(root)).isFile() || !readFileBytes(path(root), &bytes, nullptr)) return fallback;
    return valueIn(bytes, section, key, fallback);
}

bool NblIni::setValue(const QString& root, const QString& section, const QString& key, const QString& value,
                      QString* error) {
    const QString file = path(root);
    QByteArray bytes;
    // A missing file is an empty start, but one that exists and cannot be read must stop here, or
    // the write would replace it with this single key.
    if (QFileInfo::exists(file) && !readFileBytes(file, &bytes, error)) return false;
    const QByteArray changed = withValue(bytes, section, key, value);
    // Setting the value that is already there succeeds without a write.
    if (changed == bytes && QFileInfo::exists(file)) return true;
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        if (error)
            *error = QCoreApplication::translate("NblIni", "Папку %1 нельзя создать.")
                         .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
        return false;
    }
    return writeBytesAtomically(file, changed, error);
}

} // namespace nbl
