#pragma once

#include "core/text/LineText.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nbl {

// Where the bot takes an option's value from, as OpenKore's parseConfigFile reads config.txt.
struct BotOption {
    QString file;                 // empty: the file that was read; otherwise the included file's path
    qsizetype line = -1;          // the line in that file (the first, when lone CRs joined several)
    std::optional<QString> value; // none: the line holds only the key
    // Where the value starts in the line's text, or -1 when the line cannot be rewritten in place (it
    // lies in another file, spans several of our lines, or holds a character the bot drops).
    qsizetype valueStart = -1;
    bool writable() const { return file.isEmpty() && valueStart >= 0; }
};

struct BotReading {
    // Options and block members ("<block>_<n>_<key>", "teleportAuto_<key>"), the last line winning.
    QHash<QString, BotOption> options;
    // Why the bot would refuse the file (an unclosed block, a missing include), in the bot's order.
    QStringList problems;
    // Every file an !include pulled in.
    QStringList includes;
    // How the file ends: a line appended there is read as an option only outside both.
    bool endsInComment = false;
    QString endsInBlock;
};

// Reads included files: the bytes, or nullopt when there is no such file.
using IncludeLoader = std::function<std::optional<QByteArray>(const QString& path)>;

// `path` is the file's own path: includes are taken relative to its folder. With `only`, just those
// keys are kept (the reading itself is the same).
BotReading readAsBot(const LineText& text, const QString& path, const IncludeLoader& load,
                     const QSet<QStringView>* only = nullptr);
// Includes read from the file system.
BotReading readAsBot(const LineText& text, const QString& path, const QSet<QStringView>* only = nullptr);

struct OptionWrites {
    QStringList added;     // "key value" lines appended at the end
    QStringList elsewhere; // keys the bot reads from another file (or a joined line): not written
    QStringList notAdded;  // missing keys that an append would not make options (the file ends in a
                           // block or a comment)
};

// Sets each key's value where the bot reads it: that line rewritten in place, or, for a key the file
// lacks, "key value" appended at its end. `reading` is the text's own.
OptionWrites writeOptions(LineText& text, const BotReading& reading,
                          const QList<std::pair<QString, QString>>& values);

// The line with the option's value replaced, indentation and key kept; a line without a value gets
// one blank and the value.
QString withValue(const QString& line, const BotOption& option, const QString& value);

} // namespace nbl
