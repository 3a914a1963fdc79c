#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nbl {

// The colouring rules of the macro editor, read from a data file; the word groups draw their words
// from the completion table.
struct MacroRules {
    struct Info {
        QString name;
        QString fileTypeName;
        QString layout;
        int version = 0;
        int revision = 0;
        int date = 0;
        QString type;
        QStringList sample;
    };
    struct Colours {
        QColor text;
        QColor background;
        QColor numbers;
    };
    struct Group {
        QString name;
        QColor color;
        QColor background;
        bool bold = false;
        // The completion keywords that the file's "from" selects, then the words it lists itself.
        // A word may end in "<digits>": one or more ASCII digits stand there.
        QStringList words;
    };
    struct Range {
        QString name;
        QChar open;
        QString close;
        bool closeAtDelimiter = false;
        bool closeAtLineEnd = false;
        QColor color;
        QColor background;
        QColor numbers;
    };

    Info info;
    QString delimiters;
    Colours root;
    bool caseSensitive = false;
    bool anyTerm = true;
    QList<Group> groups;
    QList<Range> ranges;

    // Every fault found is named in errors; nothing is returned when there was one.
    static std::optional<MacroRules> parse(const QByteArray& json, QStringList* errors);
    // The rules shipped in the library's resources.
    static const MacroRules& builtin();
};

} // namespace nbl
