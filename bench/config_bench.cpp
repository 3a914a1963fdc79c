// Load and save of a config.txt as the configurator does it (options and the three block areas),
// against reading and writing the same bytes. Both measured in this run; the median of many rounds.
#include "Timing.h"
#include "core/config/BlockAreas.h"
#include "core/config/MemoryOptionControls.h"
#include "core/config/OptionBinding.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString source = argc > 1 ? QString::fromLocal8Bit(argv[1])
                              : QStringLiteral(NBL_SOURCE_DIR "/../shared/openkore/current/control/config.txt");
    if (!QFile::exists(source)) source = QStringLiteral(NBL_SOURCE_DIR "/demo/control/config.txt");
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return 1;
    const QByteArray bytes = in.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.txt"));
    const int rounds = 300;

    const double raw = measure(rounds, [&] {
        QFile f(path.isEmpty() ? source : source);
        f.open(QIODevice::ReadOnly);
        const QByteArray b = f.readAll();
        QSaveFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(b);
        out.commit();
    });
    const double full = measure(rounds, [&] {
        QStringList lines = readLines(source).lines;
        MemoryOptionControls controls;
        const LoadReport report = LoadOptions(lines, controls);
        QStringList memos[3];
        for (int a = 0; a < 3; ++a) memos[a] = loadArea(lines, BlockArea(a)).memo;
        for (int a = 0; a < 3; ++a) storeArea(lines, BlockArea(a), memos[a], nullptr);
        SaveOptions(lines, controls, report);
        writeLines(path, lines);
    });
    std::printf("config load+save: %s (%lld bytes): bytes only %.3f ms, full %.3f ms, ratio %.1fx (median of %d)\n",
                qPrintable(QFile(source).fileName().section(u'/', -3)), static_cast<long long>(bytes.size()), raw,
                full, full / raw, rounds);
    return 0;
}
