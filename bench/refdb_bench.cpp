// The reference database: the import of today's OpenKore tables against reading the same bytes, and
// the prefix searches a window runs per keystroke (statement and every row read) against a scan of the
// same names held in memory. Baselines measured in this run; medians of many rounds.
#include "Timing.h"
#include "core/refdb/Importer.h"
#include "core/refdb/TDM.h"
#include "core/refdb/TableFolders.h"
#include "core/text/PathResolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace nbl;

using nbl::bench::measure;
using nbl::bench::median;

namespace {

// Inside this namespace the name hides the template from Timing.h, so perKeystroke calls this one.
// In main both are visible and the template wins, since a lambda matches it exactly but would have
// to be converted to std::function here. Both return the same kind of median, in milliseconds.
double measure(int rounds, const std::function<void()>& f) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

// Every keystroke of `word`: its prefixes.
QStringList keystrokes(const QString& word) {
    QStringList prefixes;
    for (qsizetype i = 1; i <= word.size(); ++i)
        prefixes.append(word.left(i));
    return prefixes;
}

// Both fields are built from medians per prefix, so `worst` is the slowest prefix and not the
// slowest single run.
struct PerKeystroke {
    double mean = 0;
    double worst = 0;
};

// Measures each prefix by itself, so a slow one stays visible: medians of 2 ms and 4 ms give a
// mean of 3 and a worst of 4. Without prefixes both stay 0.
PerKeystroke perKeystroke(const QStringList& prefixes, int rounds,
                          const std::function<void(const QString&)>& run) {
    PerKeystroke r;
    for (const QString& p : prefixes) {
        const double t = measure(rounds, [&] { run(p); });
        r.mean += t / prefixes.size();
        r.worst = std::max(r.worst, t);
    }
    return r;
}

// Every name beginning with the typed text, ignoring case, collected as a window would show them.
QStringList scan(const QStringList& names, const QString& typed) {
    // The hits are collected and not just counted, so the baseline also pays for building a result
    // list.
    QStringList hits;
    for (const QString& n : names)
        if (n.startsWith(typed, Qt::CaseInsensitive)) hits.append(n);
    return hits;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString root = dir.path();
    QString tables = QStringLiteral(NBL_SHARED_DIR "/openkore/current/tables");
    QString master = QStringLiteral("Localhost");
    if (!QFileInfo(tables).isDir()) {
        tables = QStringLiteral(NBL_SOURCE_DIR "/demo/tables");
        // The master changes together with the tables, because the table folders are resolved from
        // it below.
        master = QStringLiteral("Demo Server - Localhost");
        std::printf("refdb: ../shared absent, measuring demo/tables instead\n");
    }
    QFile::link(tables, root + QStringLiteral("/tables"));
    QDir(root).mkpath(QStringLiteral("control"));
    {
        // The block ends the file's life here, which closes and flushes it before the import runs.
        QFile config(root + QStringLiteral("/control/config.txt"));
        config.open(QIODevice::WriteOnly);
        config.write("master " + master.toUtf8() + "\n");
    }

    // The bytes the import reads.
    const TableFolders folders = resolveTableFolders(root, master);
    QStringList files;
    for (const char* name : {"items.txt", "itemslotcounttable.txt", "SKILL_id_handle.txt",
                             "skillnametable.txt", "npc_shops.txt"})
        files.append(folders.find(QString::fromLatin1(name)));
    // These paths are added whichever master was chosen, next to the ones found through its
    // folders.
    for (const char* relative :
         {"tables/rRO/items.txt", "tables/rRO/skillnametable.txt", "tables/SKILL_id_handle.txt"})
        files.append(resolvePath(root, QString::fromLatin1(relative)));
    qint64 bytes = 0;
    const double read = measure(15, [&] {
        // Starts again in each round, so the total is that of one pass and not of fifteen. A file
        // that cannot be opened adds nothing.
        bytes = 0;
        for (const QString& f : files) {
            QFile in(f);
            if (in.open(QIODevice::ReadOnly)) bytes += in.readAll().size();
        }
    });
    ImportOptions options;
    options.root = root;
    int items = 0;
    // A failed round prints its error, but the loop goes on and its time still counts, so the
    // figure means something only when no failure was printed. `items` keeps the last round's
    // count.
    const double import = measure(7, [&] {
        const ImportResult r = importTables(options);
        if (!r.ok) std::printf("import failed: %s\n", qPrintable(r.error));
        items = r.summary.items;
    });
    std::printf(
        "refdb import of %s (%lld bytes, %d items): reading the bytes %.2f ms, import %.1f ms, ratio %.0fx\n",
        qPrintable(master), static_cast<long long>(bytes), items, read, import, import / read);

    // Opens on the root the import has just worked on, so it must come after it.
    TDM dm(nullptr, root);
    if (!dm.isOpen()) {
        std::printf("refdb: %s\n", qPrintable(dm.stateText()));
        return 1;
    }
    QStringList names;
    QStringList russian;
    dm.openItemSearch(QString(), false);
    // Copied before the timed searches put their own rows into ADOQItem. Column 0 holds the names
    // and column 1 the Russian ones, as the two reports below pair them.
    for (int r = 0; r < dm.ADOQItem->recordCount(); ++r) {
        names.append(dm.ADOQItem->value(r, 0));
        russian.append(dm.ADOQItem->value(r, 1));
    }
    // Odd, so the median is a true middle: sorted index 25 of 51 has 25 times on either side.
    const int rounds = 51;
    // `rus` and `pool` must agree: true goes with the Russian names, or search and scan would look
    // through different text. The database rounds for the whole word run before the scan's.
    auto report = [&](const char* what, const QString& word, const QStringList& pool, bool rus) {
        const QStringList prefixes = keystrokes(word);
        const PerKeystroke sql =
            perKeystroke(prefixes, rounds, [&](const QString& p) { dm.openItemSearch(p, rus); });
        const PerKeystroke mem = perKeystroke(prefixes, rounds, [&](const QString& p) { scan(pool, p); });
        std::printf(
            "refdb prefix search \"%s\" on %s, per keystroke: in-memory scan %.3f ms, database %.3f ms "
            "(worst %.3f ms), ratio %.2fx\n",
            qPrintable(word), what, mem.mean, sql.mean, sql.worst, sql.mean / mem.mean);
    };
    report("Item", QStringLiteral("red potion"), names, false);
    report("Item(Rus)", QStringLiteral("красное зелье"), russian, true);

    const QStringList map = keystrokes(QStringLiteral("prontera"));
    const PerKeystroke filtered =
        perKeystroke(map, rounds, [&](const QString& p) { dm.openTraderSearch(QString(), false, p); });
    // Runs after the filtered searches, so Query1 is left with the unfiltered rows and the count
    // printed below is that of all offers.
    const double unfiltered = measure(rounds, [&] { dm.openTraderSearch(QString(), false, QString()); });
    // The divisor here is the database's own unfiltered query, not a scan in memory, so a ratio
    // below 1 means that filtering by map is cheaper than listing everything.
    std::printf(
        "refdb trader search \"prontera\" on map, per keystroke: %.3f ms (worst %.3f ms); unfiltered trader "
        "query %.3f ms (%d offers), ratio %.2fx\n",
        filtered.mean, filtered.worst, unfiltered, dm.Query1->recordCount(), filtered.mean / unfiltered);
    return 0;
}
