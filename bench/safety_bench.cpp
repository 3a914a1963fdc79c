// The safety net on a 20,000-line config.txt: comparison and merge against splitting and comparing the
// lines, the preview against a bare table of as many rows, a save with versions against one without,
// in an empty store and in one of 200 profiles with 30 versions each, and the restore window, opened
// anew and shown again, against listing the folder.
#include "Timing.h"
#include "core/safety/BackupStore.h"
#include "core/safety/Overwrite.h"
#include "core/safety/TextDiff.h"
#include "core/safety/TextMerge.h"
#include "core/text/LineText.h"
#include "core/text/TextFile.h"
#include "gui/safety/TFBackups.h"
#include "gui/safety/TFChanges.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <vector>

using namespace nbl;
using nbl::bench::measure;

namespace {

// Sets the length of the generated config and, divided by 10, the step between edits in the small
// cases: every 2,000th line.
constexpr int kLines = 20000;

QStringList bigConfig() {
    QStringList lines;
    for (int i = 0; i < kLines; ++i)
        lines.append(QStringLiteral("option_%1 value %2").arg(i).arg(i % 7));
    return lines;
}

QStringList editedEvery(const QStringList& lines, int step, int offset = 0) {
    QStringList out = lines;
    for (int i = offset; i < out.size(); i += step)
        out[i] += QStringLiteral(" edited");
    return out;
}

QByteArray bytesOf(const QStringList& lines) {
    QByteArray b;
    for (const QString& l : lines)
        b += l.toUtf8() + '\n';
    return b;
}

// The baseline: both texts split into lines and compared line by line.
int splitAndCompare(const QByteArray& a, const QByteArray& b) {
    const QStringList x = LineText::fromBytes(a).texts();
    const QStringList y = LineText::fromBytes(b).texts();
    int differ = 0;
    // Compares by position without realigning, and lines past the shorter text are not counted.
    // That suits the inputs here, which replace lines but do not insert or remove them.
    for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i)
        if (x.at(i) != y.at(i)) ++differ;
    return differ;
}

// The least a table of this size can cost: no colours, no roles but the text. Even columns show
// the row number from 1, odd ones the line, so row 0 reads 1, its text, 1, its text.
class BareModel : public QAbstractTableModel {
public:
    explicit BareModel(const QStringList& lines) : m_lines(lines) {}
    int rowCount(const QModelIndex& = {}) const override { return int(m_lines.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 4; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return index.column() % 2 ? QVariant(m_lines.at(index.row())) : QVariant(index.row() + 1);
    }

private:
    QStringList m_lines;
};

// The baseline comes before the measured value in the arguments, although the measured one is
// printed first; swapped arguments would turn the ratio upside down.
void print(const char* what, double baseline, double measured, const char* baselineName) {
    std::printf("safety: %s %.2f ms, %s %.2f ms, ratio %.2fx\n", what, measured, baselineName, baseline,
                measured / baseline);
}

// Creates missing parent folders first, because QFile does not. An existing file is truncated,
// which lets the loops below write the same config.txt again and again.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin when constructed. With
    // "offscreen" the windows need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList base = bigConfig();
    const QByteArray baseBytes = bytesOf(base);
    const int rounds = 9;

    const struct {
        const char* name;
        QStringList after;
    } diffs[] = {{"diff, 10 edits", editedEvery(base, kLines / 10)},
                 {"diff, every 20th line edited", editedEvery(base, 20)},
                 {"diff, every line edited", editedEvery(base, 1)}};
    for (const auto& d : diffs) {
        // Converted outside the timed parts, so both figures start from ready bytes.
        const QByteArray after = bytesOf(d.after);
        const double baseline = measure(rounds, [&] { splitAndCompare(baseBytes, after); });
        const double diffed = measure(rounds, [&] { diffTexts(baseBytes, after); });
        print(d.name, baseline, diffed, "split and compare");
    }

    {
        QStringList ours = editedEvery(base, kLines / 10, 5);
        QStringList theirs = editedEvery(base, kLines / 10, 17);
        theirs[5] = QStringLiteral("option_5 theirs");
        const QByteArray o = bytesOf(ours);
        const QByteArray t = bytesOf(theirs);
        // Two comparisons, as the merge reads two changed texts. The baseline splits the base
        // twice, four splits in all, where the merge makes three.
        const double baseline = measure(rounds, [&] {
            splitAndCompare(baseBytes, o);
            splitAndCompare(baseBytes, t);
        });
        int conflicts = 0;
        const double merged = measure(rounds, [&] {
            conflicts = mergeLines(LineText::fromBytes(baseBytes).texts(), LineText::fromBytes(o).texts(),
                                   LineText::fromBytes(t).texts())
                            .conflicts();
        });
        // The label doubles as a check of the result: any count but 1 prints the other text, so a
        // timing of a merge that went differently is noticed.
        print(conflicts == 1 ? "merge, 10 + 10 edits, 1 conflict" : "merge (conflicts differ!)", baseline,
              merged, "split and compare both");
    }

    {
        const QStringList after = editedEvery(base, 20);
        // The view is built, filled and shown in every round, as the preview window is below, so
        // both figures include construction and the first handling of events.
        const double bare = measure(5, [&] {
            QTableView view;
            BareModel model(base);
            view.setModel(&model);
            view.resize(900, 600);
            view.show();
            QApplication::processEvents();
        });
        const double changes = measure(5, [&] {
            TFChanges window;
            window.preview({{QStringLiteral("config.txt"), base, after, {}, {}}});
            QApplication::processEvents();
            window.hide();
        });
        print("TFChanges open (every 20th line edited)", bare, changes, "bare QTableView, 20,000 rows");
    }

    // A save of config.txt: the file written, with and without its version kept.
    auto saveOnce = [&](const QString& root, int round, bool backups) {
        const QString control = root + QStringLiteral("/control");
        // The round number is appended so that each save brings new content. Callers use separate
        // ranges (0, 100, 500, 1000 and 2000 upwards), so no two saves in one root write the same
        // bytes.
        const QByteArray bytes = baseBytes + QByteArray::number(round) + '\n';
        // The call with backups is not told the store's root; callers set safetyNet().root to the
        // same root before saving.
        if (backups)
            replaceKeeping(control, {{QStringLiteral("config.txt"), bytes}}, BackupReason::Save);
        else
            writeBytesAtomically(control + QStringLiteral("/config.txt"), bytes);
    };
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        writeFile(root + QStringLiteral("/control/config.txt"), baseBytes);
        writeFile(root + QStringLiteral("/data/nimset.cfg"), "left 390\r\ntop 191\r\n0\r\n\r\nDefault\r\n");
        safetyNet().root = root;
        const double off = measure(rounds, [&](int i) { saveOnce(root, i, false); });
        const double on = measure(rounds, [&](int i) { saveOnce(root, 100 + i, true); });
        print("save, backups on (config.txt of 20,000 lines)", off, on, "backups off");

        // 200 profiles with 30 versions each.
        for (int p = 0; p < 200; ++p) {
            const QString profile = root + QStringLiteral("/accounts/p%1/control").arg(p);
            // The file is rewritten before each keep, so the 30 versions of a profile differ in
            // content ("x 0" to "x 29"). The loops make 6,000 calls to keep in all.
            for (int v = 0; v < 30; ++v) {
                writeFile(profile + QStringLiteral("/config.txt"), "x " + QByteArray::number(v) + '\n');
                BackupStore(root).keep(profile, {QStringLiteral("config.txt")}, BackupReason::Save);
            }
        }
        QTemporaryDir emptyDir;
        writeFile(emptyDir.path() + QStringLiteral("/control/config.txt"), baseBytes);
        writeFile(emptyDir.path() + QStringLiteral("/data/nimset.cfg"),
                  "left 390\r\ntop 191\r\n0\r\n\r\nDefault\r\n");
        // The saved set's own history alike in both stores (as many versions as the saves above made),
        // then the two saves taken in turns, so that the disk's drift falls on both alike.
        safetyNet().root = emptyDir.path();
        for (int i = 0; i < rounds; ++i)
            saveOnce(emptyDir.path(), 500 + i, true);
        std::vector<double> empties;
        std::vector<double> fulls;
        // Timed by hand, because measure() runs one series to its end and cannot alternate between
        // two. Each store gets 27 saves, and the median is the 14th in order.
        for (int i = 0; i < 3 * rounds; ++i) {
            for (const bool inFull : {false, true}) {
                safetyNet().root = inFull ? root : emptyDir.path();
                // Started after the root is switched, so only the save itself is timed.
                QElapsedTimer t;
                t.start();
                saveOnce(safetyNet().root, (inFull ? 2000 : 1000) + i, true);
                (inFull ? fulls : empties).push_back(double(t.nsecsElapsed()) / 1e6);
            }
        }
        safetyNet().root = root;
        print("save, backups on, 200 profiles x 30 versions", nbl::bench::median(empties),
              nbl::bench::median(fulls), "empty store");

        // The restore window on a set of 30 versions, in a store of that set alone.
        QTemporaryDir oneDir;
        const QString one = oneDir.path();
        writeFile(one + QStringLiteral("/data/nimset.cfg"), "left 390\r\ntop 191\r\n0\r\n\r\nDefault\r\n");
        for (int v = 0; v < 30; ++v) {
            writeFile(one + QStringLiteral("/control/config.txt"), "x " + QByteArray::number(v) + '\n');
            BackupStore(one).keep(one + QStringLiteral("/control"), {QStringLiteral("config.txt")},
                                  BackupReason::Save);
        }
        // The folder name matches the last line of the nimset.cfg written above; the listing below
        // has to read the folder that holds this set's versions.
        const QString set = BackupStore(one).folder() + QStringLiteral("/profiles/Default");
        // Versions kept a while ago, as a store holds them: a file written within the file system's
        // clock tick of its reading is read again at each showing, its time vouching for nothing yet.
        QThread::msleep(3000);
        const double listing =
            measure(rounds, [&] { QDir(set).entryList(QDir::Dirs | QDir::NoDotAndDotDot); });
        const QString control = one + QStringLiteral("/control");
        // A new window in each round, so building and destroying it count as well.
        const double opened = measure(rounds, [&] {
            TFBackups fresh(one);
            fresh.showFor(control);
            QApplication::processEvents();
        });
        print("TFBackups opened anew, 30 versions", listing, opened, "listing the folder");
        // Built once outside the timing and then shown nine times. The first showing is a single
        // sample of nine, so even if it is slower it hardly moves the median.
        TFBackups window(one);
        const double shown = measure(rounds, [&] {
            window.showFor(control);
            QApplication::processEvents();
        });
        print("TFBackups, 30 versions", listing, shown, "listing the folder");
        // Resets the shared state before the temporary folders go at the end of this block, so
        // that it does not keep the path of a deleted folder.
        safetyNet() = SafetyNet();
    }
    return 0;
}
