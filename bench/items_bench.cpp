// Each keystroke of the trader search, the item list search and the item editor's find box, against a
// scan of the same names held in memory; load and "Готово" of a 2,000-line items_control.txt against
// reading and writing its bytes. Every figure is the median of many rounds in this run.
#include "Timing.h"
#include "core/items/ItemsControl.h"
#include "core/refdb/Importer.h"
#include "core/refdb/TDM.h"
#include "gui/items/TFItemCon.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace nbl;

using nbl::bench::measure;
using nbl::bench::median;

namespace {

// Starts at one letter, so the empty search is not among the keystrokes: "Red" gives "R", "Re",
// "Red".
QStringList prefixes(const QString& word) {
    QStringList out;
    for (qsizetype i = 1; i <= word.size(); ++i)
        out.append(word.left(i));
    return out;
}

// The in-memory baseline: every name compared with the typed prefix, case folded.
int scan(const QStringList& names, const QString& prefix) {
    int n = 0;
    for (const QString& name : names)
        n += name.startsWith(prefix, Qt::CaseInsensitive);
    return n;
}

// The ratio is the search's time over the scan's, so 1.0x means the search costs no more than
// walking the names in memory.
void report(const char* what, double ms, double base) {
    std::printf("%s: %.3f ms a keystroke, in-memory scan %.3f ms, ratio %.1fx\n", what, ms, base, ms / base);
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, because that is when Qt picks its platform.
    // With "offscreen" the widgets need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString shared = QStringLiteral(NBL_SHARED_DIR "/openkore/current");
    if (!QDir(shared).exists()) {
        std::printf("items: shared folder absent, nothing measured\n");
        // Missing tables count as nothing to do, not as a failure, so a script that checks the
        // exit code goes on.
        return 0;
    }
    QTemporaryDir root;
    QDir().mkpath(root.filePath(QStringLiteral("control")));
    // Only the tables are linked. The control folder is a real one in the temporary root, so the
    // config written below does not touch the shared one.
    QFile::link(shared + QStringLiteral("/tables"), root.filePath(QStringLiteral("tables")));
    QFile config(root.filePath(QStringLiteral("control/config.txt")));
    config.open(QIODevice::WriteOnly);
    config.write("master Localhost\n");
    // Closing flushes QFile's buffer, so the import finds the whole line on disk.
    config.close();
    ImportOptions options;
    options.root = root.path();
    const ImportResult imported = importTables(options);
    if (!imported.ok) {
        std::printf("items: import failed: %s\n", qPrintable(imported.error));
        return 1;
    }
    // Declared before dm and the editor, which both receive its address: locals are destroyed in
    // reverse order, so the owner outlives them.
    QWidget owner;
    TDM dm(&owner, root.path());
    if (!dm.isOpen()) {
        std::printf("items: %s\n", qPrintable(dm.stateText()));
        return 1;
    }
    const int rounds = 30;

    // Copies one column out of the dataset, so the baseline scan later touches no database at all.
    auto names = [](Dataset* d, const QString& field) {
        QStringList out;
        for (int r = 0; r < d->recordCount(); ++r)
            out.append(d->value(r, field));
        return out;
    };
    // The lists are taken from searches without text, before any timed search, because each search
    // puts its own rows into the same Query1 or ADOQItem.
    dm.openTraderSearch({}, false, {});
    const QStringList traderNames = names(dm.Query1, QStringLiteral("tabl2.item"));
    const QStringList traderRus = names(dm.Query1, QStringLiteral("tabl2.item(Rus)"));
    dm.openItemSearch({}, false);
    const QStringList itemNames = names(dm.ADOQItem, QStringLiteral("Item"));

    // One round types the whole word, and the median round is divided by its length. "Red Potion"
    // has ten prefixes, so a 5 ms round reports 0.5 ms. The result is an average over short and
    // long prefixes, and one slow keystroke does not show on its own. The word must not be empty,
    // as its prefix count is the divisor.
    auto keystrokes = [&](const QString& word, auto&& run) {
        const QStringList keys = prefixes(word);
        return measure(rounds,
                       [&] {
                           for (const QString& k : keys)
                               run(k);
                       }) /
               double(keys.size());
    };
    // C++ does not fix which of the two measurements runs first. Either order works, because the
    // scan reads only the copied names.
    report("trader search (item)",
           keystrokes(QStringLiteral("Red Potion"),
                      [&](const QString& k) { dm.openTraderSearch(k, false, {}); }),
           keystrokes(QStringLiteral("Red Potion"), [&](const QString& k) { scan(traderNames, k); }));
    // The flag passed as true goes with the names from the "(Rus)" column, so search and baseline
    // look through the same text.
    report("trader search (Russian)",
           keystrokes(QStringLiteral("Красное"), [&](const QString& k) { dm.openTraderSearch(k, true, {}); }),
           keystrokes(QStringLiteral("Красное"), [&](const QString& k) { scan(traderRus, k); }));
    report("item list search",
           keystrokes(QStringLiteral("Red Potion"), [&](const QString& k) { dm.openItemSearch(k, false); }),
           keystrokes(QStringLiteral("Red Potion"), [&](const QString& k) { scan(itemNames, k); }));

    // The item editor on today's file, and on a 2,000-line file made from it.
    QFile today(shared + QStringLiteral("/control/items_control.txt"));
    today.open(QIODevice::ReadOnly);
    const QByteArray todayBytes = today.readAll();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("items_control.txt"));
    // The local QFile closes when the lambda returns, so the bytes are on disk before the editor
    // is told to load them. Truncate drops the rest of a longer earlier file.
    auto writeFile = [&](const QByteArray& bytes) {
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
    };
    writeFile(todayBytes);
    TFItemCon editor(&owner);
    // attach hands over the database and the folder, so it comes before FormCreate, and the file
    // has to be in that folder by then.
    editor.attach(&dm, [&] { return folder.path(); });
    editor.FormCreate();
    QStringList recordNames;
    // The inner lambda returns the records by value, so they outlive the local `f`, and the
    // range-for keeps that temporary alive until the loop ends.
    for (const ItemRecord& r : [&] {
             ItemsControlFile f;
             f.load(itemsControlLines(todayBytes));
             return f.records();
         }())
        recordNames.append(r.item);
    report(
        "item editor find box",
        keystrokes(QStringLiteral("Bowman Scroll"), [&](const QString& k) { editor.table()->setFilter(k); }),
        keystrokes(QStringLiteral("Bowman Scroll"), [&](const QString& k) { scan(recordNames, k); }));

    QStringList lines = itemsControlLines(todayBytes);
    // Pads only up to 2,000: a file of 1,500 lines gains items 0 to 499, and one already that long
    // gains none. The number in the name keeps the added items distinct.
    for (int i = 0; lines.size() < 2000; ++i)
        lines.append(QStringLiteral("Extra Item %1x 5 1 0 # made").arg(i));
    QByteArray big;
    for (const QString& l : lines)
        big += l.toUtf8() + "\n";
    writeFile(big);
    // Each round loads and then saves the same file, so from the second round on the input is what
    // the editor itself wrote.
    const double full = measure(rounds, [&] {
        editor.FormCreate(true);
        editor.Button2Click();
    });
    // QSaveFile writes a temporary file and renames it on commit, so the baseline pays for a safe
    // replacement too, not just for the raw bytes.
    const double bytes = measure(rounds, [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray b = f.readAll();
        QSaveFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(b);
        out.commit();
    });
    std::printf("items_control load + \"Готово\" (%lld lines): %.3f ms, bytes only %.3f ms, ratio %.1fx\n",
                static_cast<long long>(lines.size()), full, bytes, full / bytes);
    return 0;
}
