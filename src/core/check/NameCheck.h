#pragma once

#include "core/check/Finding.h"
#include "core/items/ItemsControl.h"
#include "core/text/LineText.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace nbl {

// The game names this installation's bot accepts, from the reference database, and the nearest ones
// to a name it does not.
class NameBook {
public:
    enum Kind { Skill, Item, Map, Status };

    // Reads Data/rodb.db of `root`. Without a usable database problem() says why, and nothing is judged.
    static NameBook load(const QString& root);
    bool usable() const { return m_problem.isEmpty(); }
    QString problem() const { return m_problem; }

    // As the bot compares: skills by id, handle or name ignoring case; items by name ignoring case, an
    // id of 3 or more digits, or "all"; maps exactly; statuses by exact handle or name.
    bool accepts(Kind kind, const QString& word) const;
    // Up to 5, in this order: the same name in another letter case; the same id's name in the other
    // language; names that start with the word, shortest first; names within an edit distance of
    // max(2, length / 3), case folded.
    QStringList suggest(Kind kind, const QString& word) const;

    // For tests and benchmarks: a book from plain lists.
    struct Entry {
        QString name;   // what the bot accepts and a fix writes
        QString other;  // the other language's name of the same id, or empty
        QString handle; // skills: the handle; empty otherwise
        QString id;
    };
    void setEntries(Kind kind, const std::vector<Entry>& entries);

private:
    struct Names {
        std::vector<Entry> entries;
        QHash<QString, int> exact;
        QHash<QString, int> folded; // name, and for skills handle and id, case folded
        QHash<QString, int> otherFolded;
        std::vector<QByteArray> coded; // folded names as edlib's symbols
        std::vector<QString> foldedNames;
    };
    void index(Kind kind);
    QByteArray code(const QString& folded) const;

    Names m_names[4];
    QHash<char16_t, char> m_symbols;
    QString m_problem;
};

// A finding for a name the bot does not know: the message, the bot's words and the suggestions.
Finding unknownNameFinding(const NameBook& book, NameBook::Kind kind, const QString& name,
                           const QString& option = {});

// The game names in config.txt as the bot reads it (skills of the skill blocks, items of buyAuto, getAuto
// and useSelf_item, maps, statuses), each unknown one a finding with its suggestions. Lines from 0 of
// `text`; options the bot reads from an included file are not judged.
std::vector<Finding> checkConfigNames(const LineText& text, const QString& path, const NameBook& book);

// The item names of items_control.txt's records the bot does not know, each finding's line the record's
// index in `records`. Nothing is judged without a usable book.
std::vector<Finding> checkItemNames(const QList<ItemRecord>& records, const NameBook& book);

} // namespace nbl
