/*
 * Supplies the SQL that lays out a new reference database, as two ordered lists. The statements of
 * refdbSchema() must run first, on a database without these tables, because none says IF NOT
 * EXISTS. Those of refdbIndexes() name the tables and columns made there, so a renamed column has
 * to change in both lists.
 */
#include "core/refdb/Schema.h"

namespace nbl {

// RefConnection compares only the stored version, not the columns, so a layout change needs a new
// kRefdbSchemaVersion or older files will still open. Names such as "Item(Rus)" are quoted because
// SQL wouldn't take the parentheses as part of a bare name.
QStringList refdbSchema() {
    return {
        QStringLiteral("CREATE TABLE nbl_info (key TEXT PRIMARY KEY, value TEXT)"),
        QStringLiteral(
            "CREATE TABLE ItemList (id TEXT, Item TEXT, \"Item(Rus)\" TEXT, item_fold TEXT, rus_fold TEXT)"),
        QStringLiteral(
            "CREATE TABLE tabl2 (kod TEXT PRIMARY KEY, item TEXT, \"item(Rus)\" TEXT, Buy_Sell TEXT, "
            "item_id TEXT, item_fold TEXT, rus_fold TEXT)"),
        QStringLiteral("CREATE TABLE tabl3 (kod TEXT PRIMARY KEY, map TEXT, koord TEXT, map_fold TEXT)"),
        QStringLiteral("CREATE TABLE tabl4 (kod TEXT PRIMARY KEY, trader TEXT)"),
        QStringLiteral("CREATE TABLE Full (tab2_kod TEXT, tab3_kod TEXT, tab4_kod TEXT)"),
        QStringLiteral("CREATE TABLE Prof (\"код\" TEXT PRIMARY KEY, Profession TEXT)"),
        QStringLiteral("CREATE TABLE skills (kod TEXT PRIMARY KEY, handle TEXT, skills_name TEXT, "
                       "\"skills_name(rus)\" TEXT, name_fold TEXT)"),
        QStringLiteral("CREATE TABLE skilprof (skills_kod TEXT, prof_kod TEXT)"),
        QStringLiteral("CREATE TABLE skillFormat (kod TEXT PRIMARY KEY, \"ФорматСкилла\" TEXT)"),
        QStringLiteral("CREATE TABLE skilltype (skill_type1 TEXT, skills1 TEXT, fullskill TEXT)"),
        QStringLiteral("CREATE TABLE ClearSkill (skill_slot TEXT, clear_skill_slot TEXT)"),
        QStringLiteral("CREATE TABLE statusNames (name TEXT)"),
        // What the bot's checks of config.txt accept: map names (maps.txt without ".rsw") and the status
        // handles of the four id_handle tables.
        QStringLiteral("CREATE TABLE maps (name TEXT)"),
        QStringLiteral("CREATE TABLE statusHandles (handle TEXT)"),
    };
}

// Indexes are made after the rows are in: faster than keeping them up to date row by row.
QStringList refdbIndexes() {
    // The *_fold indexes serve the ranges of prefixCondition(): typing "ab" asks for names >= "ab"
    // and < "ac", one contiguous stretch of the index. The others cover code columns that have no
    // primary key to look them up by.
    return {
        QStringLiteral("CREATE INDEX ItemList_item_fold ON ItemList (item_fold)"),
        QStringLiteral("CREATE INDEX ItemList_rus_fold ON ItemList (rus_fold)"),
        QStringLiteral("CREATE INDEX tabl2_item_fold ON tabl2 (item_fold)"),
        QStringLiteral("CREATE INDEX tabl2_rus_fold ON tabl2 (rus_fold)"),
        QStringLiteral("CREATE INDEX tabl3_map_fold ON tabl3 (map_fold)"),
        QStringLiteral("CREATE INDEX Full_tab3 ON Full (tab3_kod)"),
        QStringLiteral("CREATE INDEX Full_tab2 ON Full (tab2_kod)"),
        QStringLiteral("CREATE INDEX skills_name_fold ON skills (name_fold)"),
        QStringLiteral("CREATE INDEX skilprof_prof ON skilprof (prof_kod)"),
        QStringLiteral("CREATE INDEX skilltype_skill ON skilltype (skills1)"),
    };
}

} // namespace nbl
