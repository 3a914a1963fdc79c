#pragma once

#include "core/check/Finding.h"
#include "core/check/RecordPool.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace nbl {

// eventMacro's words, made from its sources (rules/make_rules.py): the automacro parameters, the
// value each must have, and the conditions of the event type.
struct EventMacroRules {
    struct ValueCheck {
        QString key;
        QString pattern; // a value must match it (Perl syntax, as Core.pm has it)
        QString bot;     // what the bot prints otherwise: %1 the automacro, %2 the value
    };
    QSet<QString> parameters;
    std::vector<ValueCheck> valueChecks;
    QSet<QString> eventConditions;
    static const EventMacroRules& builtin();
};

// Lints a file the way eventMacro reads it: its FileParser.pm (blocks, the multi-line values of
// automacro keys, includes read in place) and then the checks its Core.pm makes of the macros and
// automacros it read. Kept per line as MacroLinter keeps it: the reading's state at the line's start
// and what the line adds (definitions, parameters, conditions); an edit re-reads from the first
// changed line until the state is the one stored; the checks over the whole file run on those facts.
class EventMacroLinter {
public:
    EventMacroLinter();
    ~EventMacroLinter();
    EventMacroLinter(const EventMacroLinter&) = delete;
    EventMacroLinter& operator=(const EventMacroLinter&) = delete;

    // Includes are taken relative to the file's folder; empty: they are not looked up.
    void setFilePath(const QString& path);
    void setText(const QStringList& lines);
    void replaceLines(int first, int removed, const QStringList& inserted);
    int lineCount() const { return int(m_lines.size()); }
    int linesRead() const { return m_linesRead; }
    std::vector<Finding> findings() const;

    struct Record;

private:
    void reread(int first, int changedEnd);
    std::vector<Finding> readingFindings() const; // in no order
    void touch(const Record& record);

    QString m_path;
    RecordPool<Record> m_records;
    std::vector<Record*> m_lines;
    int m_linesRead = 0;
    mutable std::vector<Finding> m_whole; // the checks over the whole file, as last made
    mutable bool m_wholeValid = false;
    // The parts of m_whole: a statement's finding depends only on its macro's statements and on which
    // macros and automacros the checks kept, so an edit of statements alone redoes only their macros.
    mutable std::vector<Finding> m_head;
    mutable QStringList m_macroOrder;
    mutable QSet<QString> m_valid;
    mutable QSet<QString> m_alive;
    mutable QHash<QString, std::vector<Finding>> m_bodies;
    mutable QSet<QString> m_staleBodies;
};

std::vector<Finding> lintEventMacroLines(const QStringList& lines, const QString& path = {});

// eventMacro's reader takes a file's lines up to the first one that is not UTF-8, then stops the
// loading: that line's index (from 0), or -1 when the file is UTF-8, and what is said of it.
int firstLineNotUtf8(const QByteArray& bytes);
Finding notUtf8Finding(const QString& path, int line);

} // namespace nbl
