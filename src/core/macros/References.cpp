/*
 * Checks the targets of `call` and `goto` commands against the names in an outline and returns the
 * position of each one that is not listed. Every line is first reduced to the one or two places
 * where a command may begin, and only the word after a command there is judged. The outline must
 * have been rebuilt from the same lines, or the answers describe an older text.
 */
#include "core/macros/References.h"

#include <QSet>

namespace nbl {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Where a command may start: after the indent, or after the ")" that closes an if's condition.
int commandStarts(const QString& line, qsizetype starts[2]) {
    int n = 0;
    qsizetype i = 0;
    while (i < line.size() && isBlank(line.at(i)))
        ++i;
    if (i == line.size()) return 0;
    starts[n++] = i;
    const QStringView rest = QStringView(line).mid(i);
    // For "if ($a > 1) goto end" the starts are 0 and 12: the last ")" is at 10 and the blanks
    // after it are skipped. An if with nothing behind its ")" has one start.
    if (rest.startsWith(u"if") || rest.startsWith(u"elsif")) {
        const qsizetype close = line.lastIndexOf(u')');
        if (close > i) {
            qsizetype j = close + 1;
            while (j < line.size() && isBlank(line.at(j)))
                ++j;
            if (j < line.size()) starts[n++] = j;
        }
    }
    return n;
}

} // namespace

std::vector<TextRange> danglingReferences(const QStringList& lines, const OutlineModel& outline) {
    const QStringList macroList = outline.texts(OutlineModel::Macro);
    const QStringList labelList = outline.texts(OutlineModel::Labels);
    const QSet<QString> macros(macroList.begin(), macroList.end());
    const QSet<QString> labels(labelList.begin(), labelList.end());
    // One such line anywhere lifts the check from every call in the text; a goto is still checked.
    const bool includes = std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return QStringView(l).trimmed().startsWith(u"!include");
    });
    std::vector<TextRange> found;
    for (int l = 0; l < lines.size(); ++l) {
        const QString& line = lines.at(l);
        qsizetype starts[2];
        const int count = commandStarts(line, starts);
        for (int s = 0; s < count; ++s) {
            const qsizetype start = starts[s];
            const QStringView rest = QStringView(line).mid(start);
            const bool call = rest.startsWith(u"call ");
            if (!call && !rest.startsWith(u"goto ")) continue;
            // Both command words are 5 characters long with their space.
            qsizetype from = start + 5;
            while (from < line.size() && isBlank(line.at(from)))
                ++from;
            qsizetype to = from;
            while (to < line.size() && !isBlank(line.at(to)))
                ++to;
            const QString name = line.mid(from, to - from);
            // An inline block or a name put together at run time cannot be judged here.
            if (name.isEmpty() || name.startsWith(u'{') || name.contains(u'$') || name.contains(u'@'))
                continue;
            // Labels are listed with their colon, so "goto end" looks for ":end". Automacros are
            // not in the set, so a call of one counts as missing.
            const bool missing = call ? (!includes && !macros.contains(name)) : !labels.contains(u':' + name);
            if (missing) found.push_back({l, int(from), int(to - from)});
        }
    }
    return found;
}

} // namespace nbl
