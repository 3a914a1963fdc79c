#pragma once

#include "core/check/EventMacroLint.h"
#include "core/check/Finding.h"
#include "core/check/RecordPool.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace nbl {

// Which plugin reads the file: config.txt's macro_file names the macro plugin's file (macros.txt by
// default), eventMacro_file eventMacro's (eventMacros.txt).
enum class MacroPlugin { Macro, EventMacro };

// The plugin's words: automacro keywords, @keyword( names, eventMacro's condition names; made from
// the plugins' sources (rules/make_rules.py).
struct MacroPluginRules {
    QSet<QString> amSingle;
    QSet<QString> amMulti;
    QSet<QString> eventMacroConditions;
    QString macroKeywords;
    // What automacroCheck does with a key's value: the sub that checks it and the pattern that sub
    // takes the comparison or message out of the value with (invalid when it has none).
    struct ValueCheck {
        QString check;
        QRegularExpression pattern;
    };
    QHash<QString, ValueCheck> amChecks;
    QSet<QString> cmprNumeric; // the comparisons cmpr makes of two numbers
    QSet<QString> cmprRange;   // ... of a number and a range "a..b"
    QSet<QString> cmprText;    // ... of texts
    QSet<QString> cmprAll;
    QList<QRegularExpression> matchForms; // a message pattern: "text" or /regexp/
    QStringList orphanMethods;
    static const MacroPluginRules& builtin();
};

// Lints a macro file the way the plugin reads it (its file reading, then what running each statement
// would do). Kept per line: the reading's state at the line's start and the line's facts (names it
// defines and uses), so that an edit re-reads from the first changed line only until the state is
// the one stored, and re-checks only the uses of names whose definitions changed.
class MacroLinter {
public:
    MacroLinter();
    ~MacroLinter();
    MacroLinter(const MacroLinter&) = delete;
    MacroLinter& operator=(const MacroLinter&) = delete;

    // The file's own path: its includes are taken relative to its folder, as the bot takes them.
    // Empty: includes are not looked up.
    void setFilePath(const QString& path);
    void setPlugin(MacroPlugin plugin);
    MacroPlugin plugin() const { return m_plugin; }

    void setText(const QStringList& lines);
    // Lines [first, first + removed) become `inserted`.
    void replaceLines(int first, int removed, const QStringList& inserted);
    int lineCount() const { return m_event ? m_event->lineCount() : int(m_lines.size()); }
    // How many lines the last setText or replaceLines read (the rest kept their facts).
    int linesRead() const { return m_event ? m_event->linesRead() : m_linesRead; }

    // In line order; of this file's own lines.
    std::vector<Finding> findings() const;
    // Of the files its includes read (Finding::file), by file and line, each once.
    std::vector<Finding> includedFindings() const;

    struct Record;

private:
    void reread(int first, int changedEnd, QSet<QString>* changed);
    void recheckNames(const QSet<QString>& changed);
    void checkNames(Record& record) const;
    void addDefs(const Record& record, int sign);

    QString m_path;
    MacroPlugin m_plugin = MacroPlugin::Macro;

    RecordPool<Record> m_records;
    std::vector<Record*> m_lines;
    QHash<QString, int> m_defined;
    QMultiHash<QString, Record*> m_users;
    bool m_usersIndexed = false;
    int m_linesRead = 0;
    std::unique_ptr<EventMacroLinter> m_event; // the file is eventMacro's: it reads it all
};

// A whole text at once.
std::vector<Finding> lintMacroLines(const QStringList& lines, const QString& path = {},
                                    MacroPlugin plugin = MacroPlugin::Macro);

// The file's lines as the bot splits them: at LF only (a CR before it is a blank the bot drops).
QStringList botLines(const QString& text);

} // namespace nbl
