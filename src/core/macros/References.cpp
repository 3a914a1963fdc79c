#include "core/macros/References.h"

#include <QSet>

namespace nbl {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Where a command may start: after the indent, or after the ")" that closes an if's condition.
std::vector<qsizetype> commandStarts(const QString& line) {
    std::vector<qsizetype> starts;
    qsizetype i = 0;
    while (i < line.size() && isBlank(line.at(i))) ++i;
    if (i < line.size()) starts.push_back(i);
    if (QStringView(line).mid(i).startsWith(u"if") || QStringView(line).mid(i).startsWith(u"elsif")) {
        const qsizetype close = line.lastIndexOf(u')');
        if (close > i) {
            qsizetype j = close + 1;
            while (j < line.size() && isBlank(line.at(j))) ++j;
            if (j < line.size()) starts.push_back(j);
        }
    }
    return starts;
}

} // namespace

std::vector<TextRange> danglingReferences(const QStringList& lines, const OutlineModel& outline) {
    const QStringList macroList = outline.texts(OutlineModel::Macro);
    const QStringList labelList = outline.texts(OutlineModel::Labels);
    const QSet<QString> macros(macroList.begin(), macroList.end());
    const QSet<QString> labels(labelList.begin(), labelList.end());
    const bool includes = std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.trimmed().startsWith(u"!include");
    });
    std::vector<TextRange> found;
    for (int l = 0; l < lines.size(); ++l) {
        const QString& line = lines.at(l);
        for (const qsizetype start : commandStarts(line)) {
            const QStringView rest = QStringView(line).mid(start);
            const bool call = rest.startsWith(u"call ");
            if (!call && !rest.startsWith(u"goto ")) continue;
            qsizetype from = start + 5;
            while (from < line.size() && isBlank(line.at(from))) ++from;
            qsizetype to = from;
            while (to < line.size() && !isBlank(line.at(to))) ++to;
            const QString name = line.mid(from, to - from);
            // An inline block or a name put together at run time cannot be judged here.
            if (name.isEmpty() || name.startsWith(u'{') || name.contains(u'$') || name.contains(u'@')) continue;
            const bool missing = call ? (!includes && !macros.contains(name)) : !labels.contains(u':' + name);
            if (missing) found.push_back({l, int(from), int(to - from)});
        }
    }
    return found;
}

} // namespace nbl
