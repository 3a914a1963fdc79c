// Load and save of a config.txt as the configurator does it (the bot's reading, the options, the
// three block areas, one edited option written), against reading and writing the same bytes. Today's
// config.txt, and one of 20,000 lines; both measured in this run, the median of many rounds.
#include "Timing.h"
#include "core/config/MemoryOptionControls.h"
#include "core/document/ConfigDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace nbl;

using nbl::bench::measure;

namespace {

void report(const char* what, const QString& folder, int rounds) {
    const QString path = folder + QStringLiteral("/config.txt");
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    const qsizetype size = in.readAll().size();
    in.close();
    const double raw = measure(rounds, [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray b = f.readAll();
        f.close();
        QSaveFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(b);
        out.commit();
    });
    const double full = measure(rounds, [&](int round) {
        ConfigDocument doc;
        QString error;
        doc.load(folder, &error);
        MemoryOptionControls controls;
        doc.loadOptions(controls);
        ConfigEdits edits;
        edits.controls = &controls;
        for (int a = 0; a < 3; ++a)
            edits.memos[a] = memoText(doc.area(BlockArea(a)).memo);
        edits.macroText = doc.macroText();
        doc.setShown(edits);
        controls.setText(QStringLiteral("Edist"), QString::number(round % 2 + 1));
        const PendingSave save = doc.prepare(edits);
        doc.commit(save, edits, &error);
    });
    std::printf("config load+save, %s (%lld bytes): bytes only %.3f ms, configurator %.3f ms, ratio %.2fx "
                "(median of %d)\n",
                what, static_cast<long long>(size), raw, full, full / raw, rounds);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString source = argc > 1
                         ? QString::fromLocal8Bit(argv[1])
                         : QStringLiteral(NBL_SOURCE_DIR "/../shared/openkore/current/control/config.txt");
    if (!QFile::exists(source)) source = QStringLiteral(NBL_SOURCE_DIR "/demo/control/config.txt");
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return 1;
    const QByteArray bytes = in.readAll();
    QTemporaryDir today;
    QTemporaryDir large;
    QFile::copy(source, today.filePath(QStringLiteral("config.txt")));
    // 20,000 lines: the file, then options the window does not bind, as long configs grow.
    QByteArray big = bytes;
    for (qsizetype i = 0, lines = big.count('\n'); lines < 20000; ++i, ++lines)
        big += "someOption_" + QByteArray::number(i) + " value " + QByteArray::number(i) + "\n";
    QFile out(large.filePath(QStringLiteral("config.txt")));
    out.open(QIODevice::WriteOnly);
    out.write(big);
    out.close();
    report(qPrintable(QDir::cleanPath(source).section(u'/', -3)), today.path(), 300);
    report("20,000 lines", large.path(), 40);
    return 0;
}
