// The world map picker against a bare 1024 x 902 window, both measured in this run (median of many
// rounds; memory in processes of their own):
//   creation, hidden as at start-up        against the bare window created and painted
//   first showing to first paint           against the same
//   second showing to first paint          against the same
//   bytes held by the two pictures         against 1000 x 2489 x 4
//   resident-memory growth of a first showing against the bare window's growth
// Needs a display (scripts/bench.sh runs it under Xvfb). `nbl_bench_worldmap rss bare|picker` is the
// memory half, run by the other.
#include "Timing.h"
#include "core/platform/Context.h"
#include "core/worldmap/MapPick.h"
#include "core/worldmap/WorldMapTables.h"
#include "gui/worldmap/TFMap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScrollArea>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace nbl;

using nbl::bench::measure;
using nbl::bench::median;

namespace {

// Waits until a widget that `matches` has been painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<bool(QObject*)> matches) : m_matches(std::move(matches)) {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    void wait() {
        while (!m_painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_matches(watched)) m_painted = true;
        return false;
    }

private:
    std::function<bool(QObject*)> m_matches;
    bool m_painted = false;
};

bool isCanvas(QObject* o) {
    return o->objectName() == u"Iworldmap";
}

void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Milliseconds from creating a bare window to its first paint.
double bareWindow() {
    QElapsedTimer t;
    t.start();
    auto* w = new QWidget;
    w->resize(TFMap::kWidth, TFMap::kHeight);
    PaintWatch watch([w](QObject* o) { return o == w; });
    w->show();
    watch.wait();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    delete w;
    settle();
    return ms;
}

qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

int rss(const QString& what) {
    settle();
    if (what == u"bare") {
        const qint64 before = residentBytes();
        auto* w = new QWidget;
        w->resize(TFMap::kWidth, TFMap::kHeight);
        PaintWatch watch([w](QObject* o) { return o == w; });
        w->show();
        watch.wait();
        settle();
        std::printf("%lld\n", residentBytes() - before);
    } else {
        TFMap picker(nullptr);
        settle();
        const qint64 before = residentBytes();
        PaintWatch watch(isCanvas);
        picker.show();
        watch.wait();
        settle();
        std::printf("%lld\n", residentBytes() - before);
    }
    return 0;
}

double growth(const QString& what) {
    std::vector<double> v;
    for (int i = 0; i < 5; ++i) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("rss"), what});
        p.waitForFinished(60000);
        v.push_back(p.readAllStandardOutput().trimmed().toDouble());
    }
    return median(v);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.value(1) == u"rss") return rss(args.value(2));
    context().mapPickMode = PickLockMap;
    const int rounds = 15;

    bareWindow(); // warm up Qt's first window
    std::vector<double> bare, created, first, second;
    qsizetype bytes = 0;
    for (int i = 0; i < rounds; ++i) {
        bare.push_back(bareWindow());

        QElapsedTimer t;
        t.start();
        auto* picker = new TFMap(nullptr);
        created.push_back(double(t.nsecsElapsed()) / 1e6);
        {
            PaintWatch watch(isCanvas);
            t.restart();
            picker->show();
            watch.wait();
            first.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        picker->hide();
        settle();
        {
            PaintWatch watch(isCanvas);
            t.restart();
            picker->show();
            watch.wait();
            second.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        bytes = picker->pictureBytes();
        delete picker;
        settle();
    }
    const double base = median(bare);
    const double canvas = double(worldmap::kPictureWidth) * worldmap::kCanvasHeight * 4;
    const double bareGrowth = growth(QStringLiteral("bare"));
    const double pickerGrowth = growth(QStringLiteral("picker"));
    std::printf(
        "world map picker, against a bare %dx%d window created and painted (%.2f ms; median of %d):\n",
        TFMap::kWidth, TFMap::kHeight, base, rounds);
    std::printf("  %-44s %8.2f ms  %6.2fx  (target <= 1x)\n", "creation, hidden as at start-up",
                median(created), median(created) / base);
    std::printf("  %-44s %8.2f ms  %6.2fx  (target <= 20x)\n", "first showing to first paint", median(first),
                median(first) / base);
    std::printf("  %-44s %8.2f ms  %6.2fx  (target <= 3x)\n", "second showing to first paint", median(second),
                median(second) / base);
    std::printf("  %-44s %8.0f B   %6.2f   (target <= 1.0 of %.0f)\n", "bytes held by the pictures",
                double(bytes), double(bytes) / canvas, canvas);
    std::printf("  %-44s %8.1f MB  %6.2fx  (target <= 5x of the bare window's %.1f MB)\n",
                "resident-memory growth of the first showing", pickerGrowth / 1e6, pickerGrowth / bareGrowth,
                bareGrowth / 1e6);
    return 0;
}
