#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace nbl {

// The bot's table files read as its own parsers read them.

// The lines that count: decoded (UTF-8, else Windows-1251; `utf8` says which), byte-order marks
// dropped, without comment lines ("#" first) and blank lines.
QStringList tableLines(const QByteArray& bytes, bool* utf8 = nullptr);

// "id#Name#" (items.txt, itemslotcounttable.txt): the name with '_' as blank, trimmed; "//" lines are
// comments; a later line for an id replaces an earlier one.
QHash<QString, QString> parseIdNameTable(const QStringList& lines);
// "id HANDLE" (SKILL_id_handle.txt); id 0 stands for nothing.
QHash<QString, QString> parseSkillHandles(const QStringList& lines);
// "HANDLE#Name#" (skillnametable.txt): a handle's first name, '_' as blank.
QHash<QString, QString> parseSkillNames(const QStringList& lines);
// "HANDLE Name" (statusnametable.txt), split at the first blank; a later line for a handle replaces an
// earlier one. The names each once, in the order their handles first appear.
QStringList parseStatusNames(const QStringList& lines);

// npc_shops.txt: "map,x,y,id:price,...". A line without numeric coordinates is skipped, so is an entry
// that is not "id:price"; instanced maps ("0021@cata") count as their base map. One offer per item at a
// place (its first price), offers of items `itemNames` does not name left out.
struct ShopTable {
    struct Place {
        QString map, x, y;
    };
    QList<Place> places;                   // in the order they first offer a named item
    QList<QPair<QString, QString>> prices; // item id, price: one per item and price
    QList<QPair<int, int>> offers;         // place, price row
    int skippedLines = 0;
    int skippedEntries = 0;
    int unnamedOffers = 0;
};
ShopTable parseShops(const QStringList& lines, const QHash<QString, QString>& itemNames);

} // namespace nbl
