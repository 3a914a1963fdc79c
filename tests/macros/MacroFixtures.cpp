/*
 * Builds the macro texts that tests run over, and changes such texts at random. Bytes read from
 * disk pass through decoding and line splitting to become lists of lines, while generated texts
 * are put together from small pools of names, variables and labels. The same pools feed the random
 * edits, so an edit often meets a word that is already in the text. Both random functions own a
 * generator seeded by the caller and share no running state, so calls do not affect one another.
 */
#include "MacroFixtures.h"

#include "../common/Shared.h"

#include "core/text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace nbl::test {

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so callers must test
// for absence themselves.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The editor's lines, as the main window's load gives them.
QStringList linesOf(const QByteArray& bytes) {
    return splitLines(decodeText(bytes));
}

// The overlaps matter: "macro" is also a keyword and sits inside "automacro", "heal" and "Heal"
// differ only in case, and "a" occurs inside many other words.
const QStringList kNames{u"heal"_qs,  u"buff"_qs,    u"loop"_qs,      u"Лечение"_qs, u"macro"_qs,
                         u"метки"_qs, u"x_1"_qs,     u"automacro"_qs, u"foo"_qs,     u"переменные"_qs,
                         u"a"_qs,     u"restock"_qs, u"Heal"_qs,      u"b2"_qs};
const QStringList kVariables{u"$x"_qs,    u"$count"_qs, u"$.map"_qs,       u"$"_qs,
                             u"$Цена"_qs, u"$i"_qs,     u"$.lastMatch1"_qs};
// Every entry starts with a colon, because the goto lines below cut the first character off to get
// the bare name.
const QStringList kLabels{u":loop"_qs, u":"_qs, u"::x"_qs, u":30"_qs, u":end"_qs, u":метка"_qs};

} // namespace

// Both pointers are written through without a check, so neither may be null. The list behind
// `missing` is only appended to, never cleared.
QList<QPair<QString, QStringList>> macroFixtures(bool* sharedPresent, QStringList* missing) {
    QList<QPair<QString, QStringList>> out;
    *sharedPresent = sharedFolderPresent();
    if (*sharedPresent) {
        for (const char* file : {"current/control/config.txt", "current/control/items_control.txt",
                                 "current/control/responses.txt", "current/control/timeouts.txt",
                                 "classic-2.0/control/config.txt", "classic-2.0/control/chat_resp.txt",
                                 "current/tables/statusnametable.txt"}) {
            const QString path = sharedPath(u"openkore/"_qs + QLatin1String(file));
            // A missing file is reported but still gets its entry, made from empty bytes, so the
            // caller has to look at `missing` to notice.
            if (!QFile::exists(path)) missing->append(path);
            out.append({QLatin1String(file), linesOf(bytesOf(path))});
        }
    }
    out.append(
        {u"demo macros.txt"_qs, linesOf(bytesOf(QStringLiteral(NBL_SOURCE_DIR "/demo/control/macros.txt")))});
    const QByteArray own = bytesOf(QStringLiteral(NBL_SOURCE_DIR "/tests/macros/data/plugin-syntax.txt"));
    if (own.isEmpty()) missing->append(u"tests/macros/data/plugin-syntax.txt"_qs);
    out.append({u"plugin syntax"_qs, linesOf(own)});
    QByteArray crlf = own;
    // Expects bare LF in the file: a line that already ended in CR LF would come out as CR CR LF.
    crlf.replace("\n", "\r\n");
    out.append({u"plugin syntax, CR LF and byte-order mark"_qs, linesOf("\xEF\xBB\xBF" + crlf)});
    // The fixed seed keeps this fixture from changing between runs.
    out.append({u"generated"_qs, generatedMacroText(7, 40)});
    return out;
}

// Each block adds a header, one to six body lines, a closing brace and an empty line, so 40 blocks
// give 160 to 360 lines. Zero blocks give an empty list.
QStringList generatedMacroText(quint32 seed, int blocks) {
    QRandomGenerator rng(seed);
    auto pick = [&](const QStringList& from) { return from.at(rng.bounded(int(from.size()))); };
    QStringList lines;
    for (int b = 0; b < blocks; ++b) {
        const bool automacro = rng.bounded(2);
        // A digit from 0 to 4 follows the name, as in "macro foo3 {". Nothing stops two blocks
        // from getting the same name.
        lines << (automacro ? u"automacro "_qs : u"macro "_qs) + pick(kNames) +
                     QString::number(rng.bounded(5)) + u" {"_qs;
        const int body = 1 + rng.bounded(6);
        for (int i = 0; i < body; ++i) {
            // Two of the three draws are non-zero, so tabs are twice as frequent as blanks.
            const QString indent = rng.bounded(3) ? u"\t"_qs : u"   "_qs;
            switch (rng.bounded(9)) {
            case 0:
                lines << indent + pick(kVariables) + u" = "_qs + QString::number(rng.bounded(100));
                break;
            case 1:
                lines << indent + pick(kLabels);
                break;
            case 2:
                // ":loop" becomes "goto loop", a lone ":" leaves nothing after the blank, and
                // "::x" keeps one colon.
                lines << indent + u"goto "_qs + pick(kLabels).mid(1);
                break;
            case 3:
                lines << indent + u"log HP: "_qs + pick(kVariables) + u" at 12:30"_qs;
                break;
            case 4:
                lines << indent + u"if ("_qs + pick(kVariables) + u" > 1) goto "_qs + pick(kNames);
                break;
            case 5:
                lines << indent + u"call "_qs + pick(kNames) + u" "_qs;
                break;
            case 6:
                lines << indent + u"do eval "_qs + pick(kVariables) + u" =~ s/a//"_qs;
                break;
            case 7:
                // The quote stays open on purpose of the text's variety: what follows on later
                // lines then starts inside a string.
                lines << indent + u"log \"Привет "_qs + pick(kVariables) + u" ::"_qs;
                break;
            default:
                lines << indent + u"$a::b ("_qs + pick(kVariables) + u" )"_qs;
                break;
            }
        }
        lines << u"}"_qs << QString();
    }
    return lines;
}

void randomEdit(QStringList& lines, quint32 seed) {
    QRandomGenerator rng(seed);
    // Deleting the only line leaves an empty list, and a further edit must still have a line to
    // pick.
    if (lines.isEmpty()) lines << QString();
    const int at = rng.bounded(int(lines.size()));
    auto pick = [&](const QStringList& from) { return from.at(rng.bounded(int(from.size()))); };
    switch (rng.bounded(10)) {
    case 9: // comment out a block
        // The limit is drawn again at every test of the loop. The first line is always commented,
        // the second in five of six cases, and at most six lines are reached.
        for (int i = at; i < std::min(int(lines.size()), at + 1 + int(rng.bounded(6))); ++i)
            lines[i].prepend(u'#');
        break;
    case 0: { // rename a name wherever the line has it
        const QString from = pick(kNames);
        // Replaces every occurrence, also inside longer words: "a" to "b2" turns "call" into
        // "cb2ll". A line without the name stays as it is.
        lines[at].replace(from, pick(kNames));
        break;
    }
    case 1:
        lines[at].prepend(u'#');
        break;
    case 2:
        lines[at].remove(0, 1);
        break; // uncomment, or cut a first character
    case 3:
        lines.removeAt(at);
        break;
    case 4: { // paste a few lines copied from elsewhere
        const int from = rng.bounded(int(lines.size()));
        const int n = 1 + rng.bounded(4);
        lines = lines.mid(0, at) + lines.mid(from, n) + lines.mid(at);
        break;
    }
    case 5:
        lines[at].prepend(rng.bounded(2) ? u'\t' : u' ');
        break;
    case 6: {
        static const QStringList odd{u"$."_qs,     u"::"_qs,  u"("_qs,      u"$"_qs,
                                     u":"_qs,      u" "_qs,   u"macro "_qs, u"automacro "_qs,
                                     u"метки "_qs, u"\t}"_qs, u"Ж"_qs};
        // The added 1 allows insertion after the last character and keeps the bound above zero for
        // an empty line.
        lines[at].insert(rng.bounded(int(lines[at].size()) + 1), pick(odd));
        break;
    }
    case 7:
        lines.insert(at, (rng.bounded(2) ? u"macro "_qs : u"automacro "_qs) + pick(kNames) + u" {"_qs);
        break;
    default:
        lines[at] = pick(kVariables) + u" "_qs + pick(kLabels) + u" "_qs;
        break;
    }
}

} // namespace nbl::test
