#pragma once

#include <QHash>
#include <QString>

namespace nbl {

// data/nbl.ini, NBL's own settings beside the bot's: "[section]" headers, "key=value" lines, ';' and
// '#' comments. The one reader and writer of the file: a write replaces or adds its one line and keeps
// every other byte, so keys of other versions and the user's comments survive.
class NblIni {
public:
    static QString path(const QString& root);

    // The value of the last such key in the section, trimmed; `fallback` when the file, the section or
    // the key is missing.
    static QString value(const QString& root, const QString& section, const QString& key,
                         const QString& fallback = QString());
    // False with the reason when the file cannot be read or written; the file is then unchanged.
    static bool setValue(const QString& root, const QString& section, const QString& key,
                         const QString& value, QString* error = nullptr);

    // The same on the file's bytes (UTF-8), for callers that hold them.
    static QString valueIn(const QByteArray& bytes, const QString& section, const QString& key,
                           const QString& fallback = QString());
    // Every value at once, as valueIn() reads each: keyed "section/key", the last such key winning.
    static QHash<QString, QString> valuesIn(const QByteArray& bytes);
    static QByteArray withValue(const QByteArray& bytes, const QString& section, const QString& key,
                                const QString& value);
};

} // namespace nbl
