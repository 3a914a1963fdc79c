#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace nbl {

// The five actions of items_control.txt, by index in the order of the editor's combo boxes; -1 stands
// for none of them. Records hold the index, so a change of language changes no record.
constexpr int kItemActionCount = 5;
// The captions in the current language.
QStringList itemActionNames();
QString itemActionName(int action);       // empty for -1
const char* itemActionSource(int action); // the untranslated caption, context "ItemsControl"
// The index of a caption in the current language; -1 for any other text (an empty one included).
int itemActionIndex(const QString& caption);
// What follows the amount in a written line: " 1 0" ... " 0 0 0 1"; " 0 0" for any other action.
QString itemActionCode(int action);

// One item line's values: the name, the amount to keep, and the action its other fields give (a later
// field wins over an earlier one; none when they are all 0).
struct ScannedItem {
    QString name;
    QString amount;
    int action = -1;
    int fields = 0; // how many fields follow the name
};

enum class ItemLineKind {
    Comment, // blank, or '#' after blanks
    Item,    // a record's line
    All,     // the rule for every unlisted item
    Kept,    // the bot skips it: kept as it is, never shown
};

struct ItemLine {
    ItemLineKind kind = ItemLineKind::Comment;
    QString body;              // the line less its tail
    QString tail;              // trailing blanks and comment, kept with the line on a rewrite
    qsizetype fieldsStart = 0; // where the fields begin in the body
    QString key;               // the name as the bot compares it (itemKey)
    ScannedItem scan;
};
// A line as the bot's parseItemsControl reads it: an id (digits and a blank), a quoted name, or the
// text before the trailing run of blanks and digits; a line that begins with a blank the bot skips.
ItemLine readItemLine(const QString& line);

// Names compare as the bot compares them: letter case ignored (Cyrillic too), a quoted name ('"', '\''
// or '`') as its unquoted text.
QString itemKey(const QString& name);

struct ItemRecord {
    QString item;
    QString quant;
    int action = -1;
    bool operator==(const ItemRecord&) const = default;
};

// The "all" rule as the bottom controls hold it; an action that is none of the five has no code.
struct AllRule {
    QString amount;
    int action = -1;
};

// Splits the bytes of items_control.txt into lines like the text layer, except that a NUL is kept as
// a character: the file is written back, and no line may be lost on the way.
QStringList itemsControlLines(const QByteArray& bytes);

// Why a name typed for a new record would be read by the bot as another item; empty when it is fine.
QString newItemNameProblem(const QString& name);

// items_control.txt as read: its lines, and the records they name. Writing gives back every line
// except those the edits touch.
class ItemsControlFile {
public:
    void load(const QStringList& lines);
    const QStringList& lines() const { return m_lines; }
    // One per name, in the order the names first appear, with the values of the last line naming it.
    const QList<ItemRecord>& records() const { return m_records; }
    // itemKey of each record, in the same order.
    const QStringList& recordKeys() const { return m_recordKeys; }
    bool hasAll() const { return m_lastAll >= 0; }
    // The values of the last "all" line.
    ItemRecord all() const;

    // The file's lines after the edits: `table` is the working table (order kept for new records),
    // `all` is written only when given.
    QStringList write(const QList<ItemRecord>& table, const AllRule* all) const;

    // A file that did not exist: the standard header, the "all" line, the records.
    static QStringList freshFile(const QList<ItemRecord>& table, const AllRule& all);

private:
    QStringList m_lines;
    QList<ItemLine> m_read;
    QList<ItemRecord> m_records;
    QStringList m_recordKeys;
    struct Named {
        int record = -1;   // index in m_records
        int lastLine = -1; // index of the last line naming it
    };
    QHash<QString, Named> m_named; // by key
    int m_lastAll = -1;
};

// A line rewritten with new values: the name and the tail stay, a changed amount replaces only the
// amount, a changed action replaces what follows the amount by its code (`code` for an action none
// of the five when given, else " 0 0").
QString rewriteItemLine(const ItemLine& line, const QString& amount, int action, bool allLine = false);

} // namespace nbl
