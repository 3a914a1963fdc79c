#pragma once

#include <QString>
#include <QStringList>

namespace nbl {

enum class Severity { Error, Warning, Hint };

// One thing the bot would do differently from what the text seems to say.
struct Finding {
    int line = 0; // from 0, in the file the text is
    int column = 0;
    int length = 0;
    Severity severity = Severity::Warning;
    QString code;    // a fixed key ("unclosed", "call"...)
    QString message; // translated
    QString bot;     // the bot's own words for it, empty when it says nothing
    // The bot's words are a warning of the plugin's file reading (as opposed to a run-time error).
    bool readingWarning = false;
    QStringList suggestions;
    QString option; // config.txt: the option as the bot names it ("lockMap", "attackSkillSlot_0")
    // A file the linted one includes, where the finding is (relative to the linted file's folder, and
    // `line` is that file's); empty: the linted file itself.
    QString file;
};

// "ошибка", "предупреждение", "подсказка", translated.
QString severityName(Severity severity);

} // namespace nbl
