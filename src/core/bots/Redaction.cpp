/*
 * Plans an export of a control folder in memory, with secrets taken out of the bytes. planExport
 * lists the files and sends config.txt and its includes through redactConfig, which cuts the
 * values of secret keys and collects them. scrubValues then looks for the collected values in each
 * kept file, so a password copied into another file goes too. The collecting has to be finished
 * before the scrubbing starts. Links, files with a NUL byte and read errors end up in the plan's
 * lists instead of its files.
 */
#include "core/bots/Redaction.h"

#include "core/config/BotReading.h"
#include "core/text/LineText.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

namespace nbl {

namespace {

// Compared with the whole key, ignoring case. Names such as username and otpSeed have to stand
// here because no entry of kSecretEndings covers them.
const QStringList kSecretKeys = {
    QStringLiteral("username"), QStringLiteral("password"),      QStringLiteral("loginPinCode"),
    QStringLiteral("otpSeed"),  QStringLiteral("adminPassword"), QStringLiteral("storageAuto_password"),
};
const QStringList kSecretEndings = {
    QStringLiteral("password"), QStringLiteral("pass"),   QStringLiteral("pincode"),
    QStringLiteral("token"),    QStringLiteral("secret"),
};
// These keys count as secret only with a value that is neither empty nor loopback, so isSecretKey
// needs the value as well as the key.
const QStringList kAddressKeys = {
    QStringLiteral("bindIp"),         QStringLiteral("forceMapIP"),     QStringLiteral("XKore_publicIp"),
    QStringLiteral("XKore_listenIp"), QStringLiteral("poseidonServer"), QStringLiteral("macAddress"),
};

bool isLoopback(const QString& value) {
    if (value.compare(u"localhost", Qt::CaseInsensitive) == 0) return true;
    if (value == u"::1") return true;
    const QStringList parts = value.split(u'.');
    if (parts.size() != 4 || parts.first() != u"127") return false;
    for (const QString& p : parts) {
        bool ok = false;
        const int n = p.toInt(&ok);
        if (!ok || n < 0 || n > 255) return false;
    }
    return true;
}

bool isBlank(QChar c) {
    return c.isSpace();
}

// Where the key of a line starts and ends, past its indentation and a comment's "#"s.
struct KeyedLine {
    // Offsets count the characters of the decoded line, not bytes; redactConfig converts them
    // before it cuts.
    qsizetype keyStart = 0;
    qsizetype keyEnd = 0;
    QString value; // trailing white space dropped
};

// For "  ## password  abc " this gives keyStart 5, keyEnd 13 and the value "abc". A line with a
// key alone gives an empty value.
KeyedLine keyedLine(const QString& text) {
    KeyedLine k;
    qsizetype i = 0;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    if (i < text.size() && text.at(i) == u'#') {
        while (i < text.size() && text.at(i) == u'#')
            ++i;
        while (i < text.size() && isBlank(text.at(i)))
            ++i;
    }
    k.keyStart = i;
    // The bot's key runs to the first space; a tab is part of it there, but in a comment it is not.
    while (i < text.size() && text.at(i) != u' ' && text.at(i) != u'\t')
        ++i;
    k.keyEnd = i;
    qsizetype end = text.size();
    while (end > i && isBlank(text.at(end - 1)))
        --end;
    qsizetype from = i;
    while (from < end && isBlank(text.at(from)))
        ++from;
    k.value = text.mid(from, end - from);
    return k;
}

// Empty when a character has no Windows-1251 byte.
QByteArray encodeWindows1251(const QString& s) {
    static const QHash<QChar, char> table = [] {
        QHash<QChar, char> t;
        // insert replaces an earlier entry, so counting down leaves the lowest byte when two bytes
        // decode to the same character.
        for (int b = 255; b >= 1; --b) {
            const QString c = decodeWindows1251(QByteArray(1, char(b)));
            if (c.size() == 1) t.insert(c.front(), char(b));
        }
        return t;
    }();
    QByteArray out;
    for (const QChar c : s) {
        const auto it = table.constFind(c);
        if (it == table.constEnd()) return {};
        out += *it;
    }
    return out;
}

qsizetype lineOf(const QByteArray& bytes, qsizetype offset) {
    return std::count(bytes.constData(), bytes.constData() + offset, '\n') + 1;
}

} // namespace

// Tries exact names, then endings, then address keys. secureAdminPassword ends in "password" but
// is excepted from the endings, and as no other list holds it, its value stays.
bool isSecretKey(const QString& key, const QString& value) {
    for (const QString& k : kSecretKeys)
        if (key.compare(k, Qt::CaseInsensitive) == 0) return true;
    if (key.compare(u"secureAdminPassword", Qt::CaseInsensitive) != 0)
        for (const QString& e : kSecretEndings)
            if (key.endsWith(e, Qt::CaseInsensitive)) return true;
    for (const QString& k : kAddressKeys)
        if (key.compare(k, Qt::CaseInsensitive) == 0) return !value.isEmpty() && !isLoopback(value);
    return false;
}

RedactedFile redactConfig(const QString& file, const QByteArray& bytes, QStringList* values) {
    const LineText text = LineText::fromBytes(bytes);
    // Where each line's bytes are, split as the text was: the line list keeps none for a Windows-1251
    // file.
    QList<std::pair<qsizetype, qsizetype>> spans;
    {
        qsizetype i = 0;
        // The spans start after any byte order marks. The marks still reach the result, because
        // copying starts at byte 0.
        while (bytes.mid(i, 3) == "\xEF\xBB\xBF")
            i += 3;
        qsizetype from = i;
        for (; i < bytes.size(); ++i) {
            const char c = bytes.at(i);
            if (c != '\r' && c != '\n') continue;
            spans.append({from, i});
            // CR LF is one break: "a\r\nb" gives the spans {0,1} and {3,4}. Taken as two breaks,
            // it would add an empty line and shift all later spans.
            if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n') ++i;
            from = i + 1;
        }
        if (from < bytes.size()) spans.append({from, bytes.size()});
    }
    if (spans.size() != text.size()) return {bytes, {}};
    RedactedFile out;
    QByteArray result;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString line = text.text(i);
        const KeyedLine k = keyedLine(line);
        // A lone "{" opens a block and is no value; the block's members are judged on their own
        // lines.
        if (k.value.isEmpty() || k.value == u"{") continue;
        const QString key = line.mid(k.keyStart, k.keyEnd - k.keyStart);
        if (!isSecretKey(key, k.value)) continue;
        // The key's bytes as the file has them, so that everything before it stays.
        const QString head = line.left(k.keyEnd);
        // Windows-1251 has one byte a character.
        const qsizetype headBytes = text.wasWindows1251() ? head.size() : head.toUtf8().size();
        const auto [start, end] = spans.at(i);
        // copied is the first source byte not yet dealt with. For "password abc\n" the bytes 0 to
        // 8 are written and copying goes on at 12, so the blank and the value go while the line
        // break stays, and line numbers hold.
        result += bytes.mid(copied, start + headBytes - copied);
        copied = end;
        out.redactions.append({file, i + 1, key});
        if (values) values->append(k.value);
    }
    result += bytes.mid(copied);
    out.bytes = result;
    return out;
}

// Looks for each value both as UTF-8 and as Windows-1251, since the files of one folder may differ
// in encoding.
RedactedFile scrubValues(const QString& file, const QByteArray& bytes, const QStringList& values) {
    RedactedFile out;
    out.bytes = bytes;
    QList<QByteArray> needles;
    for (const QString& v : values) {
        // Shorter values, such as "1", would hit unrelated text all over the files.
        if (v.size() < 4) continue;
        needles.append(v.toUtf8());
        const QByteArray ansi = encodeWindows1251(v);
        // A plain ASCII value has the same bytes in both encodings and needs one needle.
        if (!ansi.isEmpty() && ansi != needles.last()) needles.append(ansi);
    }
    // Longer values first, so that a value inside another leaves no part of the longer one.
    std::sort(needles.begin(), needles.end(),
              [](const QByteArray& a, const QByteArray& b) { return a.size() > b.size(); });
    for (const QByteArray& needle : needles) {
        // The search goes on after the three stars just written. A value taken from one line holds
        // no line break, so replacing it leaves the line counts right.
        for (qsizetype at = out.bytes.indexOf(needle); at >= 0; at = out.bytes.indexOf(needle, at + 3)) {
            out.bytes.replace(at, needle.size(), "***");
            out.redactions.append({file, lineOf(out.bytes, at), QString()});
        }
    }
    // Hits were found needle by needle; this puts them in line order.
    std::sort(out.redactions.begin(), out.redactions.end(),
              [](const Redaction& a, const Redaction& b) { return a.line < b.line; });
    return out;
}

ExportPlan planExport(const QString& controlFolder) {
    ExportPlan plan;
    const QDir root(controlFolder);
    if (!root.exists()) {
        plan.problems.append(QCoreApplication::translate("BotExport", "Нет папки %1").arg(controlFolder));
        return plan;
    }
    QStringList paths;
    QDirIterator it(controlFolder,
                    QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    QStringList linkedFolders;
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString rel = root.relativeFilePath(info.filePath());
        bool underLink = false;
        // The added slash keeps a linked folder "logs" from also dropping "logs2/a.txt".
        for (const QString& l : linkedFolders)
            underLink = underLink || rel.startsWith(l + u'/');
        if (underLink) continue;
        if (info.isSymLink()) {
            plan.leftOut.append(QCoreApplication::translate("BotExport", "%1: ссылка").arg(rel));
            if (info.isDir()) linkedFolders.append(rel);
            continue;
        }
        if (info.isFile()) paths.append(rel);
    }
    // Makes the plan's order independent of the order in which the file system lists entries.
    std::sort(paths.begin(), paths.end());

    // The bot's config file and what it includes are read by key; every file is scrubbed of the values.
    const QString configPath = root.filePath(QStringLiteral("config.txt"));
    QSet<QString> configFiles{QStringLiteral("config.txt")};
    {
        QByteArray bytes;
        QString error;
        if (readFileBytes(configPath, &bytes, &error)) {
            const BotReading reading = readAsBot(LineText::fromBytes(bytes), configPath);
            for (const QString& inc : reading.includes) {
                const QString rel = root.relativeFilePath(QFileInfo(inc).absoluteFilePath());
                // An include outside the control folder is not exported. The path is cleaned so
                // that it equals the form used in paths.
                if (!rel.startsWith(u"..")) configFiles.insert(QDir::cleanPath(rel));
            }
        }
    }

    QList<ExportFile> files;
    QStringList values;
    for (const QString& rel : paths) {
        QByteArray bytes;
        QString error;
        if (!readFileBytes(root.filePath(rel), &bytes, &error)) {
            plan.problems.append(QStringLiteral("%1: %2").arg(rel, error));
            continue;
        }
        if (bytes.contains('\0')) {
            plan.leftOut.append(QCoreApplication::translate("BotExport", "%1: не текст (байт NUL)").arg(rel));
            continue;
        }
        if (configFiles.contains(rel)) {
            RedactedFile r = redactConfig(rel, bytes, &values);
            plan.redactions += r.redactions;
            bytes = r.bytes;
        }
        files.append({rel, bytes});
    }
    // A second loop, because a file sorted before config.txt, such as "a.txt", may hold a value
    // that was collected after it was read. Config files are scrubbed as well, since a value may
    // stand again under a harmless key.
    for (ExportFile& f : files) {
        RedactedFile r = scrubValues(f.path, f.bytes, values);
        plan.redactions += r.redactions;
        f.bytes = r.bytes;
    }
    plan.files = files;
    return plan;
}

} // namespace nbl
