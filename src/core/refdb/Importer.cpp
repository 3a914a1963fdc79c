/*
 * Builds the reference database from an installation's text tables and the compiled-in facts.
 * importTables() finds the table folders for the chosen server, reads and parses the files, writes
 * a new SQLite file beside the target and renames it over the old one as the last step that can
 * fail. Until that rename the existing database is untouched, so an error or a cancel costs only
 * the temporary file. Counts, missing files and warnings gather in ImportSummary on the way, and
 * its lines() turns them into the report. parseImportArguments() fills the options from a command
 * line.
 */
#include "core/refdb/Importer.h"

#include "core/platform/FileSystemPath.h"
#include "core/platform/OsLayer.h"
#include "core/refdb/Facts.h"
#include "core/refdb/Schema.h"
#include "core/refdb/SearchText.h"
#include "core/refdb/TableFolders.h"
#include "core/refdb/TableParsers.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>

namespace nbl {

namespace {

// Taken relative to the installation's root, and used when no output path is given.
const QString kDefaultOut = QStringLiteral("Data/rodb.db");

// Stored as it stands and translated where it is shown.
//: a trader whose name the facts do not know
const char* const kUnknownTrader = QT_TRANSLATE_NOOP("refdb", "(неизвестно)");

// The block kinds the builder's pages are named after, and a block of each without a skill name.
// The names are stored as they stand and translated where they are shown.
struct Format {
    const char* name;
    const char16_t* clearSlot;
};
// The order is data: position plus one becomes the key in both skillFormat and ClearSkill, so
// moving an entry renumbers the kinds in a newly built database.
const Format kFormats[] = {
    //: attackSkillSlot
    {QT_TRANSLATE_NOOP("refdb", "Атакующий"),
     u"attackSkillSlot {\n\tdist 1.5\n\tsp > 30\n\tnotInTown 1\n\tmaxAttempts 5\n}"},
    //: attackComboSlot
    {QT_TRANSLATE_NOOP("refdb", "Комбо"),
     u"attackComboSlot {\n\tafterSkill Bash\n\twaitBeforeUse 3\n\tdist 1.5\n}"},
    //: useSelf_skill
    {QT_TRANSLATE_NOOP("refdb", "На себя"),
     u"useSelf_skill {\n\tsp > 30\n\tnotInTown 1\n\tnotWhileSitting 1\n\ttimeout 240\n}"},
    //: partySkill
    {QT_TRANSLATE_NOOP("refdb", "На партию"),
     u"partySkill {\n\tsp > 30\n\ttarget_hp < 50%\n\tnotWhileSitting 1\n\ttarget_timeout 240\n}"},
};

// A table file's lines as the bot's reader gives them; a file that is not valid UTF-8 is read as the
// system's code page (Windows-1251 here), which the summary says.
struct TableText {
    bool found = false;
    QStringList lines;
};

// An empty path means the file was not found. Missing and unreadable files both come back without
// lines and are noted in the summary, so the import goes on with an empty table; whether a file is
// indispensable is decided in importTables().
TableText readTable(const QString& path, const QString& shownName, ImportSummary* summary) {
    TableText t;
    if (path.isEmpty()) {
        summary->missingFiles.append(shownName);
        return t;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        summary->missingFiles.append(shownName);
        summary->warnings.append(
            QCoreApplication::translate("Importer", "%1 не читается: %2").arg(shownName, file.errorString()));
        return t;
    }
    bool utf8 = true;
    t.lines = tableLines(file.readAll(), &utf8);
    if (!utf8)
        summary->warnings.append(
            QCoreApplication::translate("Importer", "%1 не в UTF-8: прочитан как Windows-1251.")
                .arg(shownName));
    t.found = true;
    return t;
}

// Orders ids by number where both are numeric, puts numeric ids before others and compares the
// rest as text: "9", "10", "abc". Plain text order would put "10" before "9".
bool lessById(const QString& a, const QString& b) {
    bool okA = false;
    bool okB = false;
    const qlonglong na = a.toLongLong(&okA);
    const qlonglong nb = b.toLongLong(&okB);
    if (okA && okB) return na < nb;
    if (okA != okB) return okA;
    return a < b;
}

// QHash has no stable order, so the keys are sorted to give the rows the same order on each
// import.
QStringList sortedIds(const QHash<QString, QString>& map) {
    QStringList ids = map.keys();
    std::sort(ids.begin(), ids.end(), lessById);
    return ids;
}

// Runs SQL through one reused query: prepare() replaces the previous statement, then row()
// executes it once per row. The text of a failure stays in error(), which importTables() also
// reads to tell an SQL error from a cancel.
class Writer {
public:
    explicit Writer(QSqlDatabase db) : m_db(std::move(db)), m_query(m_db) {}
    bool exec(const QString& sql) {
        if (m_query.exec(sql)) return true;
        m_error = m_query.lastError().text();
        return false;
    }
    bool prepare(const QString& sql) {
        if (m_query.prepare(sql)) return true;
        m_error = m_query.lastError().text();
        return false;
    }
    // Binds by position from 0, so the values must stand in the order of the statement's question
    // marks and match their number.
    bool row(std::initializer_list<QVariant> values) {
        int i = 0;
        for (const QVariant& v : values)
            m_query.bindValue(i++, v);
        if (m_query.exec()) return true;
        m_error = m_query.lastError().text();
        return false;
    }
    void finish() { m_query.finish(); }
    QString error() const { return m_error; }

private:
    QSqlDatabase m_db;
    QSqlQuery m_query;
    QString m_error;
};

} // namespace

QStringList ImportSummary::lines() const {
    QStringList out;
    out.append(QCoreApplication::translate("Importer", "Справочная база: %1")
                   .arg(QDir::toNativeSeparators(outPath)));
    QString server = master.isEmpty() ? QCoreApplication::translate("Importer", "сервер (master) не указан")
                                      : QCoreApplication::translate("Importer", "сервер «%1»").arg(master);
    // A missing servers file is named first, whatever the server; next comes a named server
    // without a section, and last the case of no server at all. A server whose section was found
    // adds no remark.
    if (!serversFound)
        server += QCoreApplication::translate("Importer",
                                              ": нет tables/servers.txt, взяты только таблицы из tables");
    else if (!master.isEmpty() && !sectionFound)
        server += QCoreApplication::translate(
            "Importer", ": в tables/servers.txt нет такого раздела, взяты только таблицы из tables");
    else if (master.isEmpty())
        server += QCoreApplication::translate("Importer", ": взяты только таблицы из tables");
    out.append(server);
    out.append(
        QCoreApplication::translate("Importer", "Папки таблиц: %1").arg(folders.join(QStringLiteral(", "))));
    out.append(
        QCoreApplication::translate("Importer", "Вещей: %1; скиллов: %2; профессий: %3 (их скиллов: %4)")
            .arg(items)
            .arg(skills)
            .arg(professions)
            .arg(professionSkills));
    out.append(QCoreApplication::translate("Importer", "Торговцы: мест %1, предложений %2, цен %3")
                   .arg(places)
                   .arg(offers)
                   .arg(prices));
    if (unnamedOffers > 0)
        out.append(QCoreApplication::translate("Importer", "Пропущено предложений вещей без названия: %1")
                       .arg(unnamedOffers));
    if (skippedLines > 0 || skippedEntries > 0)
        out.append(QCoreApplication::translate(
                       "Importer", "Пропущено в npc_shops.txt (как их пропускает бот): строк %1, записей %2")
                       .arg(skippedLines)
                       .arg(skippedEntries));
    if (!missingFiles.isEmpty())
        out.append(QCoreApplication::translate("Importer", "Нет файлов: %1")
                       .arg(missingFiles.join(QStringLiteral(", "))));
    for (const QString& w : warnings)
        out.append(QCoreApplication::translate("Importer", "Внимание: %1").arg(w));
    return out;
}

// Works on a copy, so `options` is untouched when an argument is refused. One argument without a
// leading "--" is taken as the folder; a second one is an error.
bool parseImportArguments(const QStringList& arguments, const QString& defaultRoot, ImportOptions* options,
                          QString* error) {
    ImportOptions o;
    o.root = defaultRoot;
    bool rootGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == u"--server" || a == u"--out") {
            if (i + 1 >= arguments.size()) {
                *error = QCoreApplication::translate("Importer", "После %1 нужно значение.").arg(a);
                return false;
            }
            // The word after an option is taken as it stands, even when it begins with "--"; the
            // increment keeps the loop from reading it again as an argument.
            if (a == u"--server") {
                o.server = arguments.at(++i);
                // Separates an empty name given on purpose from no option at all: the first means
                // no server, the second lets the installation decide.
                o.serverGiven = true;
            } else {
                o.out = arguments.at(++i);
            }
        } else if (a.startsWith(QStringLiteral("--")) || rootGiven) {
            *error =
                QCoreApplication::translate(
                    "Importer",
                    "Непонятный аргумент: %1\nИспользование: nbl -import [ПАПКА] [--server ИМЯ] [--out ФАЙЛ]")
                    .arg(a);
            return false;
        } else {
            o.root = a;
            rootGiven = true;
        }
    }
    *options = o;
    return true;
}

// Returns with `ok` set at the very end; the earlier exits carry an error text instead. The work
// runs in four stages: choose server and folders, read and parse into memory, fill a temporary
// database, move it into place. `progress` is asked between the stages and during the writing, and
// its false stops the import.
ImportResult importTables(const ImportOptions& options, const ImportProgress& progress) {
    ImportResult result;
    // Refers into the result, so what has been gathered so far also reaches the caller when the
    // import fails.
    ImportSummary& s = result.summary;
    // Without a callback the import runs to the end.
    auto step = [&](int percent, const QString& what) { return !progress || progress(percent, what); };
    auto cancelled = [&] {
        result.error = QCoreApplication::translate("Importer", "Импорт прерван: база не изменена.");
        return result;
    };

    const QString root = QDir(options.root).absolutePath();
    if (!QFileInfo(root).isDir()) {
        result.error =
            QCoreApplication::translate("Importer", "Папки %1 нет.").arg(QDir::toNativeSeparators(root));
        return result;
    }
    s.master = options.serverGiven ? options.server : databaseServer(root);
    const TableFolders folders = resolveTableFolders(root, s.master);
    s.serversFound = folders.serversFound;
    s.sectionFound = folders.sectionFound;
    s.folders = folders.names;
    // The two cases have different bases: the default lies under the installation's root, while a
    // relative path given by the caller is taken from the process's current directory.
    s.outPath =
        options.out.isEmpty() ? resolvePath(root, kDefaultOut) : QFileInfo(options.out).absoluteFilePath();

    if (!step(0, QCoreApplication::translate("Importer", "Чтение таблиц"))) return cancelled();
    // Without these two there would be no items or no skills to write, so their absence ends the
    // import before anything is read or created. The other tables may be missing.
    for (const char* required : {"items.txt", "SKILL_id_handle.txt"}) {
        const QString name = QString::fromLatin1(required);
        if (folders.find(name).isEmpty()) {
            result.error =
                QCoreApplication::translate("Importer",
                                            "Файл %1 не найден ни в одной папке таблиц (%2) для сервера %3. "
                                            "Справочная база не изменена.")
                    .arg(name, folders.names.join(QStringLiteral(", ")),
                         s.master.isEmpty() ? QCoreApplication::translate("Importer", "(master не указан)")
                                            : QStringLiteral("«%1»").arg(s.master));
            // Stock OpenKore keeps its tables in the servers' folders: without a server there are none.
            if (s.master.isEmpty()) {
                result.error +=
                    QCoreApplication::translate("Importer", "\nСервер не выбран: %1.").arg(serverFixText());
                result.needsServer = true;
            }
            return result;
        }
    }
    // Files of the table folders, as the bot finds them; rRO's names at their fixed place.
    auto table = [&](const QString& name) { return readTable(folders.find(name), name, &s); };
    auto fixed = [&](const QString& relative) {
        // A path that is no regular file is passed on as empty, so readTable() lists it as missing
        // rather than as unreadable.
        const QString path = resolvePath(root, relative);
        return readTable(QFileInfo(path).isFile() ? path : QString(), relative, &s);
    };

    const QHash<QString, QString> itemNames = parseIdNameTable(table(QStringLiteral("items.txt")).lines);
    const QHash<QString, QString> slotCounts =
        parseIdNameTable(table(QStringLiteral("itemslotcounttable.txt")).lines);
    const QHash<QString, QString> handles =
        parseSkillHandles(table(QStringLiteral("SKILL_id_handle.txt")).lines);
    const QHash<QString, QString> skillNames =
        parseSkillNames(table(QStringLiteral("skillnametable.txt")).lines);
    const TableText shops = table(QStringLiteral("npc_shops.txt"));
    const QStringList statusNames = parseStatusNames(table(QStringLiteral("statusnametable.txt")).lines);
    const QHash<QString, QString> rusItems =
        parseIdNameTable(fixed(QStringLiteral("tables/rRO/items.txt")).lines);
    const QHash<QString, QString> rusSkillsByHandle =
        parseSkillNames(fixed(QStringLiteral("tables/rRO/skillnametable.txt")).lines);
    // The rRO names are keyed by handle, and this base table supplies the ids for them, separately
    // from the chosen server's `handles`.
    const QHash<QString, QString> baseHandles =
        parseSkillHandles(fixed(QStringLiteral("tables/SKILL_id_handle.txt")).lines);
    // Tables only the checks of config.txt read: a missing one is no fault of the import.
    auto optional = [&](const char* name) {
        // A file that is not found never reaches readTable() and so stays off the missing list;
        // one that is found but cannot be read is still reported.
        const QString path = folders.find(QString::fromLatin1(name));
        return path.isEmpty() ? QStringList() : readTable(path, QString::fromLatin1(name), &s).lines;
    };
    QStringList mapNames;
    for (const QString& line : optional("maps.txt")) {
        const qsizetype hash = line.indexOf(u'#');
        // The map's name is the part before the first '#': "prontera.rsw#Prontera#" ends as
        // "prontera". A line without '#' gives an empty key and is skipped.
        QString key = (hash < 0 ? QString() : line.left(hash)).trimmed();
        // trimmed() does not remove a byte order mark, which would otherwise stick to the first
        // map's name.
        if (key.startsWith(QChar(0xFEFF))) key.remove(0, 1);
        if (key.isEmpty() || key.startsWith(QLatin1String("//"))) continue;
        if (key.endsWith(QLatin1String(".rsw"))) key.chop(4);
        mapNames.append(key);
    }
    QStringList statusHandles;
    for (const char* name :
         {"STATUS_id_handle.txt", "STATE_id_handle.txt", "LOOK_id_handle.txt", "AILMENT_id_handle.txt"}) {
        for (const QString& line : optional(name)) {
            // simplified() turns tabs and runs of spaces into single spaces, so "12 \t NAME"
            // splits into two words and the second is the handle. A blank line yields a single
            // empty word and is passed over.
            const QStringList words = line.simplified().split(u' ');
            if (words.size() < 2 || words.first().startsWith(u'#') ||
                words.first().startsWith(QLatin1String("//")))
                continue;
            statusHandles.append(words.at(1));
        }
    }
    const Facts& f = facts();
    if (!step(20, QCoreApplication::translate("Importer", "Разбор таблиц"))) return cancelled();

    // The bot's item name: the table's name and, for items with slots, " [N]".
    auto botItemName = [&](const QString& id) {
        QString name = itemNames.value(id);
        const QString slots = slotCounts.value(id);
        // A name "Knife" with slot count "3" becomes "Knife [3]"; a count of "0" or none leaves
        // the name bare.
        if (!slots.isEmpty() && slots != u"0") name += QStringLiteral(" [%1]").arg(slots);
        return name;
    };
    auto russianItemName = [&](const QString& id) {
        // The rRO table comes first, then the facts, then the bot's own name. Only that last
        // fallback carries the slot suffix.
        QString name = rusItems.value(id);
        if (name.isEmpty()) name = f.itemRussian.value(id);
        return name.isEmpty() ? botItemName(id) : name;
    };
    QHash<QString, QString> rusSkills; // by skill id
    // Joins two tables over the handle: id 7 with handle H in the base table, and H named N in the
    // rRO table, give 7 -> N. Handles without a name are left out, so the facts can fill the gap
    // later.
    for (auto it = baseHandles.cbegin(); it != baseHandles.cend(); ++it) {
        const QString name = rusSkillsByHandle.value(it.value());
        if (!name.isEmpty()) rusSkills.insert(it.key(), name);
    }

    // Places, prices and offers come back as lists, and an offer refers to the other two by
    // position. Their order must therefore stay as it is until the rows are written.
    const ShopTable shopTable = parseShops(shops.lines, itemNames);
    const auto& places = shopTable.places;
    const auto& prices = shopTable.prices;
    const auto& offers = shopTable.offers;
    s.skippedLines = shopTable.skippedLines;
    s.skippedEntries = shopTable.skippedEntries;
    s.unnamedOffers = shopTable.unnamedOffers;
    // The last chance to cancel before the disk is touched.
    if (!step(35, QCoreApplication::translate("Importer", "Запись базы"))) return cancelled();

    // The new database goes into a temporary file beside the target.
    const QFileInfo target(s.outPath);
    const QString folder = target.absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        result.error =
            QCoreApplication::translate("Importer", "Папку %1 нельзя создать: справочная база не записана.")
                .arg(QDir::toNativeSeparators(folder));
        return result;
    }
    // The temporary file lies in the target's own folder, hence on the same file system, where a
    // rename can replace the old database without copying.
    QString tempPath;
    {
        // Only its unique name is wanted: on Windows a living QTemporaryFile keeps the file from being
        // renamed. Every failure below removes the file itself.
        QTemporaryFile temp(folder + QStringLiteral("/.") + target.fileName() +
                            QStringLiteral(".import-XXXXXX"));
        if (!temp.open()) {
            result.error = QCoreApplication::translate(
                               "Importer", "В папку %1 нельзя писать (%2): справочная база не изменена.")
                               .arg(QDir::toNativeSeparators(folder), temp.errorString());
            return result;
        }
        // Without this the file would be deleted at the closing brace, where `temp` is destroyed.
        temp.setAutoRemove(false);
        tempPath = temp.fileName();
    }
    // A temporary file is private to its owner; the database is an ordinary file.
    osLayer().setOrdinaryFileMode(tempPath);

    // Qt connection names are global to the process, and adding one under a name in use replaces
    // the older connection. The counter gives each import its own, also across threads.
    static std::atomic<int> counter{0};
    const QString connection = QStringLiteral("nbl_import_%1").arg(++counter);
    QString failure;
    // Set when the writing stopped without an error text, which is how a cancel shows itself.
    bool cancelledOnWrite = false;
    {
        // The database handle and the writer live in this block so that they are gone before
        // removeDatabase() below; Qt warns about a connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(tempPath);
        if (!db.open()) {
            failure = db.lastError().text();
        } else {
            // The writer's statement goes before the connection closes: a statement left prepared keeps
            // the file open, and Windows then refuses to rename it.
            std::optional<Writer> writer(std::in_place, db);
            Writer& w = *writer;
            // Writes the whole content in order. False means either an SQL error or a cancel from
            // step(); the code after the call tells them apart by whether an error text exists.
            auto run = [&]() -> bool {
                // The file is renamed into place only when complete, so it needs no journal while it is
                // built.
                if (!w.exec(QStringLiteral("PRAGMA journal_mode = OFF")) ||
                    !w.exec(QStringLiteral("PRAGMA synchronous = OFF")))
                    return false;
                for (const QString& sql : refdbSchema())
                    if (!w.exec(sql)) return false;
                if (!db.transaction()) return false;

                if (!w.prepare(QStringLiteral("INSERT INTO nbl_info (key, value) VALUES (?, ?)")))
                    return false;
                // Records what the database was made from: schema version, server, the table
                // folders joined with ';' and the creation time in UTC.
                const QList<QPair<const char*, QString>> info = {
                    {kInfoSchema, QString::number(kRefdbSchemaVersion)},
                    {kInfoServer, s.master},
                    {kInfoFolders, s.folders.join(u';')},
                    {kInfoCreated, QDateTime::currentDateTimeUtc().toString(Qt::ISODate)}};
                for (const auto& [key, value] : info)
                    if (!w.row({QString::fromLatin1(key), value})) return false;

                if (!w.prepare(QStringLiteral("INSERT INTO ItemList (id, Item, \"Item(Rus)\", item_fold, "
                                              "rus_fold) VALUES (?, ?, ?, ?, ?)")))
                    return false;
                const QStringList itemIds = sortedIds(itemNames);
                for (const QString& id : itemIds) {
                    const QString name = botItemName(id);
                    const QString rus = russianItemName(id);
                    // The folded forms are computed here and stored beside the names, so a search
                    // need not fold the stored text again.
                    if (!w.row({id, name, rus, foldForSearch(name), foldForSearch(rus)})) return false;
                }
                s.items = int(itemIds.size());
                // Returning false here without an SQL error is what the code below takes as a
                // cancel. The steps at 75 and 90 percent work the same way.
                if (!step(60, QCoreApplication::translate("Importer", "Скиллы и профессии"))) return false;

                if (!w.prepare(QStringLiteral(
                        "INSERT INTO skills (kod, handle, skills_name, \"skills_name(rus)\", name_fold) "
                        "VALUES (?, ?, ?, ?, ?)")))
                    return false;
                const QStringList skillIds = sortedIds(handles);
                for (const QString& id : skillIds) {
                    const QString handle = handles.value(id);
                    const QString name = skillNames.value(handle);
                    // A skill without a name is shown by its handle.
                    const QString shown = name.isEmpty() ? handle : name;
                    // Same order of sources as for items: rRO's name, the facts, then whatever is
                    // shown in English.
                    QString rus = rusSkills.value(id);
                    if (rus.isEmpty()) rus = f.skillRussian.value(id);
                    if (rus.isEmpty()) rus = shown;
                    // name_fold stays NULL for a skill without a name, although skills_name then
                    // holds the handle, so the column does not pass a handle off as a name.
                    if (!w.row({id, handle, shown, rus,
                                name.isEmpty() ? QVariant() : QVariant(foldForSearch(name))}))
                        return false;
                }
                s.skills = int(skillIds.size());

                if (!w.prepare(QStringLiteral("INSERT INTO Prof (\"код\", Profession) VALUES (?, ?)")))
                    return false;
                // Professions come from the compiled-in facts, so their number does not depend on
                // the server's tables.
                for (const Facts::Job& job : f.jobs)
                    if (!w.row({job.id, job.name})) return false;
                s.professions = int(f.jobs.size());
                if (!w.prepare(QStringLiteral("INSERT INTO skilprof (skills_kod, prof_kod) VALUES (?, ?)")))
                    return false;
                for (const auto& [job, skill] : f.jobSkills) {
                    // The facts may list a skill this server's handle table lacks. Skipping it
                    // keeps each skilprof row pointing at a row in skills, and the count covers
                    // only what was written.
                    if (!handles.contains(skill)) continue;
                    if (!w.row({skill, job})) return false;
                    ++s.professionSkills;
                }

                if (!w.prepare(
                        QStringLiteral("INSERT INTO skillFormat (kod, \"ФорматСкилла\") VALUES (?, ?)")))
                    return false;
                // Keys start at 1. The ClearSkill loop below numbers its rows from the same array,
                // so key 2 means the same kind in both tables.
                for (int i = 0; i < int(std::size(kFormats)); ++i)
                    if (!w.row({QString::number(i + 1), QString::fromUtf8(kFormats[i].name)})) return false;
                if (!w.prepare(QStringLiteral(
                        "INSERT INTO ClearSkill (skill_slot, clear_skill_slot) VALUES (?, ?)")))
                    return false;
                for (int i = 0; i < int(std::size(kFormats)); ++i)
                    if (!w.row({QString::number(i + 1), QString::fromUtf16(kFormats[i].clearSlot)}))
                        return false;
                if (!w.prepare(QStringLiteral("INSERT INTO statusNames (name) VALUES (?)"))) return false;
                for (const QString& name : statusNames)
                    if (!w.row({name})) return false;
                if (!w.prepare(QStringLiteral("INSERT INTO maps (name) VALUES (?)"))) return false;
                for (const QString& name : mapNames)
                    if (!w.row({name})) return false;
                if (!w.prepare(QStringLiteral("INSERT INTO statusHandles (handle) VALUES (?)"))) return false;
                for (const QString& handle : statusHandles)
                    if (!w.row({handle})) return false;
                if (!step(75, QCoreApplication::translate("Importer", "Торговцы"))) return false;

                if (!w.prepare(
                        QStringLiteral("INSERT INTO tabl3 (kod, map, koord, map_fold) VALUES (?, ?, ?, ?)")))
                    return false;
                // A place's key is its list position plus one, which the offers rely on further
                // down. The coordinates are stored as one text, "x y".
                for (int i = 0; i < places.size(); ++i) {
                    const ShopTable::Place& p = places.at(i);
                    if (!w.row({QString::number(i + 1), p.map, p.x + u' ' + p.y, foldForSearch(p.map)}))
                        return false;
                }
                // Gives each distinct trader name one index. Three places with the traders A, B, A
                // leave `traders` as [A, B] and `placeTrader` as [0, 1, 0].
                QHash<QString, int> traderIndex;
                QList<int> placeTrader;
                QStringList traders;
                for (const ShopTable::Place& p : places) {
                    // The key must be spelled as facts() builds it, "map x y" with single spaces.
                    // Places it does not know share the placeholder name and therefore one trader
                    // row.
                    const QString name =
                        f.traders.value(p.map + u' ' + p.x + u' ' + p.y, QString::fromUtf8(kUnknownTrader));
                    int t = traderIndex.value(name, -1);
                    if (t < 0) {
                        t = int(traders.size());
                        traderIndex.insert(name, t);
                        traders.append(name);
                    }
                    placeTrader.append(t);
                }
                if (!w.prepare(QStringLiteral("INSERT INTO tabl4 (kod, trader) VALUES (?, ?)"))) return false;
                for (int i = 0; i < traders.size(); ++i)
                    if (!w.row({QString::number(i + 1), traders.at(i)})) return false;
                if (!w.prepare(QStringLiteral("INSERT INTO tabl2 (kod, item, \"item(Rus)\", Buy_Sell, "
                                              "item_id, item_fold, rus_fold) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?)")))
                    return false;
                // One row per entry in `prices`, keyed by position plus one. Buy_Sell joins the
                // shop's price and the selling price from the facts: "50/25", or "50/?" when the
                // facts have none.
                for (int i = 0; i < prices.size(); ++i) {
                    const auto& [id, price] = prices.at(i);
                    const QString name = botItemName(id);
                    const QString rus = russianItemName(id);
                    const QString sell = f.itemSell.value(id, QStringLiteral("?"));
                    if (!w.row({QString::number(i + 1), name, rus, price + u'/' + sell, id,
                                foldForSearch(name), foldForSearch(rus)}))
                        return false;
                }
                if (!w.prepare(
                        QStringLiteral("INSERT INTO Full (tab2_kod, tab3_kod, tab4_kod) VALUES (?, ?, ?)")))
                    return false;
                // Turns zero-based positions into the keys written above. Offer (place 0, price
                // row 4), with placeTrader[0] equal to 2, becomes the row (5, 1, 3).
                for (const auto& [place, priceRow] : offers)
                    if (!w.row({QString::number(priceRow + 1), QString::number(place + 1),
                                QString::number(placeTrader.at(place) + 1)}))
                        return false;
                s.places = int(places.size());
                s.prices = int(prices.size());
                s.offers = int(offers.size());
                if (!step(90, QCoreApplication::translate("Importer", "Индексы"))) return false;
                // Indexes are created after the rows, so each is built once instead of being
                // updated by every insert.
                for (const QString& sql : refdbIndexes())
                    if (!w.exec(sql)) return false;
                // Resets the last statement so that none is active when the transaction commits.
                w.finish();
                return db.commit();
            };
            if (!run()) {
                // The writer's error comes first. Failures of transaction() and commit() do not
                // pass through the writer, so the connection is asked next; if both are silent,
                // the user cancelled.
                failure = w.error().isEmpty() ? db.lastError().text() : w.error();
                cancelledOnWrite = failure.isEmpty();
                db.rollback();
            }
            writer.reset();
            db.close();
        }
    }
    // Has to follow the block above, where the last objects using the connection were destroyed.
    QSqlDatabase::removeDatabase(connection);
    // The temporary file is removed for an error and a cancel alike; only the message differs.
    if (!failure.isEmpty() || cancelledOnWrite) {
        QFile::remove(tempPath);
        result.error =
            cancelledOnWrite
                ? QCoreApplication::translate("Importer", "Импорт прерван: справочная база не изменена.")
                : QCoreApplication::translate("Importer", "Справочная база не записана: %1").arg(failure);
        return result;
    }
    std::error_code ec;
    // SQLite ran with synchronous off, so the content is flushed here before the rename. Otherwise
    // a power loss could leave the target's name on an incomplete file. If the flush fails, the
    // rename is skipped.
    if (!osLayer().syncFile(tempPath)) ec = std::make_error_code(std::errc::io_error);
    // Over the old database in one step, where plain QFile::rename refuses an existing target.
    if (!ec) std::filesystem::rename(fileSystemPath(tempPath), fileSystemPath(s.outPath), ec);
    // Covers a failed flush and a failed rename; in both cases the old database is still in place
    // and the new file is discarded.
    if (ec) {
        QFile::remove(tempPath);
        result.error =
            QCoreApplication::translate("Importer", "Справочная база не записана в %1: %2")
                .arg(QDir::toNativeSeparators(s.outPath), QString::fromLocal8Bit(ec.message().c_str())) +
            QStringLiteral(" (%1)").arg(ec.value());
        return result;
    }
    // The chosen server is what the windows then expect of the installation's database.
    if (options.serverGiven && options.out.isEmpty() && installationMaster(root).isEmpty() &&
        !s.master.isEmpty()) {
        // Reached when the server was given explicitly, the database went to its default place and
        // the installation names no master of its own. A failure to store the choice is only a
        // warning, because the new database is already in place.
        QString error;
        if (!rememberDatabaseServer(root, s.master, &error))
            s.warnings.append(
                QCoreApplication::translate("Importer", "Выбор сервера не запомнен: %1").arg(error));
    }
    // The answer is ignored: the database has been replaced, so there is nothing left to cancel.
    step(100, QCoreApplication::translate("Importer", "Готово"));
    result.ok = true;
    return result;
}

} // namespace nbl
