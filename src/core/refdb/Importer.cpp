#include "core/refdb/Importer.h"

#include "core/refdb/Facts.h"
#include "core/refdb/Schema.h"
#include "core/refdb/SearchText.h"
#include "core/refdb/TableFolders.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nbl {

namespace {

const QString kDefaultOut = QStringLiteral("Data/rodb.db");

// The block kinds the builder's pages are named after, and a block of each without a skill name.
struct Format {
    const char16_t* name;
    const char16_t* clearSlot;
};
const Format kFormats[] = {
    {u"Атакующий", u"attackSkillSlot {\n\tdist 1.5\n\tsp > 30\n\tnotInTown 1\n\tmaxAttempts 5\n}"},
    {u"Комбо", u"attackComboSlot {\n\tafterSkill Bash\n\twaitBeforeUse 3\n\tdist 1.5\n}"},
    {u"На себя", u"useSelf_skill {\n\tsp > 30\n\tnotInTown 1\n\tnotWhileSitting 1\n\ttimeout 240\n}"},
    {u"На партию", u"partySkill {\n\tsp > 30\n\ttarget_hp < 50%\n\tnotWhileSitting 1\n\ttarget_timeout 240\n}"},
};

// A table file's text, as the bot's reader gives it: UTF-8, or the system's code page (Windows-1251
// here) for a file that is not valid UTF-8, which is said in the summary.
struct TableText {
    bool found = false;
    QStringList lines;
};

TableText readTable(const QString& path, const QString& shownName, ImportSummary* summary) {
    TableText t;
    if (path.isEmpty()) {
        summary->missingFiles.append(shownName);
        return t;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        summary->missingFiles.append(shownName);
        summary->warnings.append(QStringLiteral("%1 не читается: %2").arg(shownName, file.errorString()));
        return t;
    }
    const QByteArray bytes = file.readAll();
    if (!isValidUtf8(bytes))
        summary->warnings.append(QStringLiteral("%1 не в UTF-8: прочитан как Windows-1251.").arg(shownName));
    t.found = true;
    // Byte-order marks count for nothing anywhere in a line, as for the bot.
    for (QString line : splitLines(decodeText(bytes))) {
        line.remove(QChar(0xFEFF));
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#')) continue;
        t.lines.append(line);
    }
    return t;
}

QString stripTrailingSpace(QString s) {
    while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
    return s;
}

// "id#Name#" lines: the name with '_' as blank, trimmed; lines starting with "//" are comments.
QHash<QString, QString> parseIdNameTable(const TableText& t) {
    QHash<QString, QString> map;
    for (const QString& line : t.lines) {
        if (line.startsWith(QStringLiteral("//"))) continue;
        const QStringList parts = line.split(u'#');
        if (parts.size() < 2) continue;
        QString name = parts.at(1);
        name.replace(u'_', u' ');
        name = name.trimmed();
        if (parts.at(0).isEmpty() || name.isEmpty()) continue;
        map.insert(parts.at(0), name);
    }
    return map;
}

// "id HANDLE" lines.
QHash<QString, QString> parseSkillHandles(const TableText& t) {
    QHash<QString, QString> map;
    for (const QString& raw : t.lines) {
        if (raw.startsWith(QStringLiteral("//"))) continue;
        const QString line = stripTrailingSpace(raw).trimmed();
        const qsizetype blank = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        if (blank < 0) continue;
        const QString id = line.left(blank);
        const QString handle = line.mid(blank + 1).trimmed();
        if (id.isEmpty() || id == u"0" || handle.isEmpty()) continue;
        map.insert(id, handle);
    }
    return map;
}

// "HANDLE#Name#" lines, as a handle's first name ('_' as blank).
QHash<QString, QString> parseSkillNames(const TableText& t) {
    QHash<QString, QString> map;
    for (const QString& raw : t.lines) {
        if (raw.startsWith(QStringLiteral("//"))) continue;
        const QStringList parts = stripTrailingSpace(raw).split(u'#');
        if (parts.size() < 2) continue;
        QString name = parts.at(1);
        name.replace(u'_', u' ');
        if (parts.at(0).isEmpty() || name.isEmpty() || map.contains(parts.at(0))) continue;
        map.insert(parts.at(0), name);
    }
    return map;
}

bool lessById(const QString& a, const QString& b) {
    bool okA = false;
    bool okB = false;
    const qlonglong na = a.toLongLong(&okA);
    const qlonglong nb = b.toLongLong(&okB);
    if (okA && okB) return na < nb;
    if (okA != okB) return okA;
    return a < b;
}

QStringList sortedIds(const QHash<QString, QString>& map) {
    QStringList ids = map.keys();
    std::sort(ids.begin(), ids.end(), lessById);
    return ids;
}

// Instanced maps ("0021@cata") are the base map to the bot.
QString baseMapName(const QString& map) {
    static const QRegularExpression instance(QStringLiteral("^\\w{3}(\\d@.*)$"));
    const QRegularExpressionMatch m = instance.match(map);
    return m.hasMatch() ? m.captured(1) : map;
}

bool isNumber(const QString& s) {
    if (s.isEmpty()) return false;
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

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
    bool row(std::initializer_list<QVariant> values) {
        int i = 0;
        for (const QVariant& v : values) m_query.bindValue(i++, v);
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

bool syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

QStringList ImportSummary::lines() const {
    QStringList out;
    out.append(QStringLiteral("Справочная база: %1").arg(QDir::toNativeSeparators(outPath)));
    QString server = master.isEmpty() ? QStringLiteral("сервер (master) не указан") : QStringLiteral("сервер «%1»").arg(master);
    if (!serversFound)
        server += QStringLiteral(": нет tables/servers.txt, взяты только таблицы из tables");
    else if (!master.isEmpty() && !sectionFound)
        server += QStringLiteral(": в tables/servers.txt нет такого раздела, взяты только таблицы из tables");
    else if (master.isEmpty())
        server += QStringLiteral(": взяты только таблицы из tables");
    out.append(server);
    out.append(QStringLiteral("Папки таблиц: %1").arg(folders.join(QStringLiteral(", "))));
    out.append(QStringLiteral("Вещей: %1; скиллов: %2; профессий: %3 (их скиллов: %4)")
                   .arg(items).arg(skills).arg(professions).arg(professionSkills));
    out.append(QStringLiteral("Торговцы: мест %1, предложений %2, цен %3").arg(places).arg(offers).arg(prices));
    if (unnamedOffers > 0)
        out.append(QStringLiteral("Пропущено предложений вещей без названия: %1").arg(unnamedOffers));
    if (skippedLines > 0 || skippedEntries > 0)
        out.append(QStringLiteral("Пропущено в npc_shops.txt (как их пропускает бот): строк %1, записей %2")
                       .arg(skippedLines)
                       .arg(skippedEntries));
    if (!missingFiles.isEmpty()) out.append(QStringLiteral("Нет файлов: %1").arg(missingFiles.join(QStringLiteral(", "))));
    for (const QString& w : warnings) out.append(QStringLiteral("Внимание: %1").arg(w));
    return out;
}

bool parseImportArguments(const QStringList& arguments, const QString& defaultRoot, ImportOptions* options,
                          QString* error) {
    ImportOptions o;
    o.root = defaultRoot;
    bool rootGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == u"--server" || a == u"--out") {
            if (i + 1 >= arguments.size()) {
                *error = QStringLiteral("После %1 нужно значение.").arg(a);
                return false;
            }
            if (a == u"--server") {
                o.server = arguments.at(++i);
                o.serverGiven = true;
            } else {
                o.out = arguments.at(++i);
            }
        } else if (a.startsWith(QStringLiteral("--")) || rootGiven) {
            *error = QStringLiteral("Непонятный аргумент: %1\nИспользование: nbl -import [ПАПКА] [--server ИМЯ] [--out ФАЙЛ]").arg(a);
            return false;
        } else {
            o.root = a;
            rootGiven = true;
        }
    }
    *options = o;
    return true;
}

ImportResult importTables(const ImportOptions& options, const ImportProgress& progress) {
    ImportResult result;
    ImportSummary& s = result.summary;
    auto step = [&](int percent, const QString& what) { return !progress || progress(percent, what); };
    auto cancelled = [&] {
        result.error = QStringLiteral("Импорт прерван: база не изменена.");
        return result;
    };

    const QString root = QDir(options.root).absolutePath();
    if (!QFileInfo(root).isDir()) {
        result.error = QStringLiteral("Папки %1 нет.").arg(QDir::toNativeSeparators(root));
        return result;
    }
    s.master = options.serverGiven ? options.server : installationMaster(root);
    const TableFolders folders = resolveTableFolders(root, s.master);
    s.serversFound = folders.serversFound;
    s.sectionFound = folders.sectionFound;
    s.folders = folders.names;
    s.outPath = options.out.isEmpty() ? resolvePath(root, kDefaultOut) : QFileInfo(options.out).absoluteFilePath();

    if (!step(0, QStringLiteral("Чтение таблиц"))) return cancelled();
    for (const char* required : {"items.txt", "SKILL_id_handle.txt"}) {
        const QString name = QString::fromLatin1(required);
        if (folders.find(name).isEmpty()) {
            result.error = QStringLiteral("Файл %1 не найден ни в одной папке таблиц (%2) для сервера %3. "
                                          "Справочная база не изменена.")
                               .arg(name, folders.names.join(QStringLiteral(", ")),
                                    s.master.isEmpty() ? QStringLiteral("(master не указан)")
                                                       : QStringLiteral("«%1»").arg(s.master));
            return result;
        }
    }
    auto table = [&](const QString& name) { return readTable(folders.find(name), name, &s); };
    auto fixed = [&](const QString& relative) { return readTable(QFileInfo(resolvePath(root, relative)).isFile() ? resolvePath(root, relative) : QString(), relative, &s); };

    const QHash<QString, QString> itemNames = parseIdNameTable(table(QStringLiteral("items.txt")));
    const QHash<QString, QString> slotCounts = parseIdNameTable(table(QStringLiteral("itemslotcounttable.txt")));
    const QHash<QString, QString> handles = parseSkillHandles(table(QStringLiteral("SKILL_id_handle.txt")));
    const QHash<QString, QString> skillNames = parseSkillNames(table(QStringLiteral("skillnametable.txt")));
    const TableText shops = table(QStringLiteral("npc_shops.txt"));
    const QHash<QString, QString> rusItems = parseIdNameTable(fixed(QStringLiteral("tables/rRO/items.txt")));
    const QHash<QString, QString> rusSkillsByHandle = parseSkillNames(fixed(QStringLiteral("tables/rRO/skillnametable.txt")));
    const QHash<QString, QString> baseHandles = parseSkillHandles(fixed(QStringLiteral("tables/SKILL_id_handle.txt")));
    const Facts& f = facts();
    if (!step(20, QStringLiteral("Разбор таблиц"))) return cancelled();

    // The bot's item name: the table's name and, for items with slots, " [N]".
    auto botItemName = [&](const QString& id) {
        QString name = itemNames.value(id);
        const QString slots = slotCounts.value(id);
        if (!slots.isEmpty() && slots != u"0") name += QStringLiteral(" [%1]").arg(slots);
        return name;
    };
    auto russianItemName = [&](const QString& id) {
        QString name = rusItems.value(id);
        if (name.isEmpty()) name = f.itemRussian.value(id);
        return name.isEmpty() ? botItemName(id) : name;
    };
    QHash<QString, QString> rusSkills; // by skill id
    for (auto it = baseHandles.cbegin(); it != baseHandles.cend(); ++it) {
        const QString name = rusSkillsByHandle.value(it.value());
        if (!name.isEmpty()) rusSkills.insert(it.key(), name);
    }

    // Trader offers.
    struct Place {
        QString map, x, y;
    };
    QList<Place> places;
    QHash<QString, int> placeIndex;             // "map x y"
    QList<QPair<QString, QString>> prices;      // item id, price
    QHash<QString, int> priceIndex;             // "id:price"
    QList<QPair<int, int>> offers;              // place, price row
    QHash<QString, bool> offerSeen;             // "place id"
    for (const QString& line : shops.lines) {
        const QStringList fields = line.split(u',');
        if (fields.size() < 3 || !isNumber(fields.at(1).trimmed()) || !isNumber(fields.at(2).trimmed())) {
            ++s.skippedLines;
            continue;
        }
        const QString map = baseMapName(fields.at(0).trimmed());
        const QString x = fields.at(1).trimmed();
        const QString y = fields.at(2).trimmed();
        const QString key = map + u' ' + x + u' ' + y;
        int place = placeIndex.value(key, -1);
        for (qsizetype i = 3; i < fields.size(); ++i) {
            const QString entry = fields.at(i).trimmed();
            const qsizetype colon = entry.indexOf(u':');
            const QString id = colon < 0 ? QString() : entry.left(colon);
            const QString price = colon < 0 ? QString() : entry.mid(colon + 1);
            if (!isNumber(id) || !isNumber(price)) {
                ++s.skippedEntries;
                continue;
            }
            if (!itemNames.contains(id)) {
                ++s.unnamedOffers;
                continue;
            }
            if (place < 0) {
                place = int(places.size());
                placeIndex.insert(key, place);
                places.append({map, x, y});
            }
            const QString offerKey = QString::number(place) + u' ' + id;
            if (offerSeen.contains(offerKey)) continue;
            offerSeen.insert(offerKey, true);
            const QString priceKey = id + u':' + price;
            int priceRow = priceIndex.value(priceKey, -1);
            if (priceRow < 0) {
                priceRow = int(prices.size());
                priceIndex.insert(priceKey, priceRow);
                prices.append({id, price});
            }
            offers.append({place, priceRow});
        }
    }
    if (!step(35, QStringLiteral("Запись базы"))) return cancelled();

    // The new database goes into a temporary file beside the target.
    const QFileInfo target(s.outPath);
    const QString folder = target.absolutePath();
    if (!QDir().mkpath(folder)) {
        result.error = QStringLiteral("Папку %1 нельзя создать: справочная база не записана.").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    QTemporaryFile temp(folder + QStringLiteral("/.") + target.fileName() + QStringLiteral(".import-XXXXXX"));
    if (!temp.open()) {
        result.error = QStringLiteral("В папку %1 нельзя писать (%2): справочная база не изменена.")
                           .arg(QDir::toNativeSeparators(folder), temp.errorString());
        return result;
    }
    const QString tempPath = temp.fileName();
    temp.close();
    // A temporary file is private to its owner; the database is an ordinary file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(tempPath).constData(), 0666 & ~mask);

    static std::atomic<int> counter{0};
    const QString connection = QStringLiteral("nbl_import_%1").arg(++counter);
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(tempPath);
        if (!db.open()) {
            failure = db.lastError().text();
        } else {
            Writer w(db);
            auto run = [&]() -> bool {
                // The file is renamed into place only when complete, so it needs no journal while it is built.
                if (!w.exec(QStringLiteral("PRAGMA journal_mode = OFF")) || !w.exec(QStringLiteral("PRAGMA synchronous = OFF")))
                    return false;
                for (const QString& sql : refdbSchema())
                    if (!w.exec(sql)) return false;
                if (!db.transaction()) return false;

                if (!w.prepare(QStringLiteral("INSERT INTO nbl_info (key, value) VALUES (?, ?)"))) return false;
                const QList<QPair<const char*, QString>> info = {
                    {kInfoSchema, QString::number(kRefdbSchemaVersion)},
                    {kInfoServer, s.master},
                    {kInfoFolders, s.folders.join(u';')},
                    {kInfoCreated, QDateTime::currentDateTimeUtc().toString(Qt::ISODate)}};
                for (const auto& [key, value] : info)
                    if (!w.row({QString::fromLatin1(key), value})) return false;

                if (!w.prepare(QStringLiteral("INSERT INTO ItemList (id, Item, \"Item(Rus)\", item_fold, rus_fold) VALUES (?, ?, ?, ?, ?)")))
                    return false;
                const QStringList itemIds = sortedIds(itemNames);
                for (const QString& id : itemIds) {
                    const QString name = botItemName(id);
                    const QString rus = russianItemName(id);
                    if (!w.row({id, name, rus, foldForSearch(name), foldForSearch(rus)})) return false;
                }
                s.items = int(itemIds.size());
                if (!step(60, QStringLiteral("Скиллы и профессии"))) return false;

                if (!w.prepare(QStringLiteral("INSERT INTO skills (kod, handle, skills_name, \"skills_name(rus)\", name_fold) "
                                              "VALUES (?, ?, ?, ?, ?)")))
                    return false;
                const QStringList skillIds = sortedIds(handles);
                for (const QString& id : skillIds) {
                    const QString handle = handles.value(id);
                    const QString name = skillNames.value(handle);
                    const QString shown = name.isEmpty() ? handle : name;
                    QString rus = rusSkills.value(id);
                    if (rus.isEmpty()) rus = f.skillRussian.value(id);
                    if (rus.isEmpty()) rus = shown;
                    if (!w.row({id, handle, shown, rus, name.isEmpty() ? QVariant() : QVariant(foldForSearch(name))}))
                        return false;
                }
                s.skills = int(skillIds.size());

                if (!w.prepare(QStringLiteral("INSERT INTO Prof (\"код\", Profession) VALUES (?, ?)"))) return false;
                for (const Facts::Job& job : f.jobs)
                    if (!w.row({job.id, job.name})) return false;
                s.professions = int(f.jobs.size());
                if (!w.prepare(QStringLiteral("INSERT INTO skilprof (skills_kod, prof_kod) VALUES (?, ?)"))) return false;
                for (const auto& [job, skill] : f.jobSkills) {
                    if (!handles.contains(skill)) continue;
                    if (!w.row({skill, job})) return false;
                    ++s.professionSkills;
                }

                if (!w.prepare(QStringLiteral("INSERT INTO skillFormat (kod, \"ФорматСкилла\") VALUES (?, ?)"))) return false;
                for (int i = 0; i < int(std::size(kFormats)); ++i)
                    if (!w.row({QString::number(i + 1), QString::fromUtf16(kFormats[i].name)})) return false;
                if (!w.prepare(QStringLiteral("INSERT INTO ClearSkill (skill_slot, clear_skill_slot) VALUES (?, ?)"))) return false;
                for (int i = 0; i < int(std::size(kFormats)); ++i)
                    if (!w.row({QString::number(i + 1), QString::fromUtf16(kFormats[i].clearSlot)})) return false;
                if (!step(75, QStringLiteral("Торговцы"))) return false;

                if (!w.prepare(QStringLiteral("INSERT INTO tabl3 (kod, map, koord, map_fold) VALUES (?, ?, ?, ?)"))) return false;
                for (int i = 0; i < places.size(); ++i) {
                    const Place& p = places.at(i);
                    if (!w.row({QString::number(i + 1), p.map, p.x + u' ' + p.y, foldForSearch(p.map)})) return false;
                }
                QHash<QString, int> traderIndex;
                QList<int> placeTrader;
                QStringList traders;
                for (const Place& p : places) {
                    const QString name = f.traders.value(p.map + u' ' + p.x + u' ' + p.y, QStringLiteral("(неизвестно)"));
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
                if (!w.prepare(QStringLiteral("INSERT INTO tabl2 (kod, item, \"item(Rus)\", Buy_Sell, item_id, item_fold, rus_fold) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?)")))
                    return false;
                for (int i = 0; i < prices.size(); ++i) {
                    const auto& [id, price] = prices.at(i);
                    const QString name = botItemName(id);
                    const QString rus = russianItemName(id);
                    const QString sell = f.itemSell.value(id, QStringLiteral("?"));
                    if (!w.row({QString::number(i + 1), name, rus, price + u'/' + sell, id, foldForSearch(name),
                                foldForSearch(rus)}))
                        return false;
                }
                if (!w.prepare(QStringLiteral("INSERT INTO Full (tab2_kod, tab3_kod, tab4_kod) VALUES (?, ?, ?)"))) return false;
                for (const auto& [place, priceRow] : offers)
                    if (!w.row({QString::number(priceRow + 1), QString::number(place + 1),
                                QString::number(placeTrader.at(place) + 1)}))
                        return false;
                s.places = int(places.size());
                s.prices = int(prices.size());
                s.offers = int(offers.size());
                if (!step(90, QStringLiteral("Индексы"))) return false;
                for (const QString& sql : refdbIndexes())
                    if (!w.exec(sql)) return false;
                w.finish();
                return db.commit();
            };
            if (!run()) {
                failure = w.error().isEmpty() ? db.lastError().text() : w.error();
                if (failure.isEmpty()) failure = QStringLiteral("прервано");
                db.rollback();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (!failure.isEmpty()) {
        QFile::remove(tempPath);
        result.error = failure == u"прервано" ? QStringLiteral("Импорт прерван: справочная база не изменена.")
                                               : QStringLiteral("Справочная база не записана: %1").arg(failure);
        return result;
    }
    std::error_code ec;
    if (!syncFile(tempPath)) ec = std::make_error_code(std::errc::io_error);
    if (!ec) std::filesystem::rename(QFile::encodeName(tempPath).toStdString(), QFile::encodeName(s.outPath).toStdString(), ec);
    if (ec) {
        QFile::remove(tempPath);
        result.error = QStringLiteral("Справочная база не записана в %1: %2")
                           .arg(QDir::toNativeSeparators(s.outPath), QString::fromLocal8Bit(ec.message().c_str()));
        return result;
    }
    temp.setAutoRemove(false);
    step(100, QStringLiteral("Готово"));
    result.ok = true;
    return result;
}

} // namespace nbl
