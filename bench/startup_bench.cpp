// One start of a window, measured from process start to the window shown with its content.
//   nbl_bench_startup bare          a bare QMainWindow
//   nbl_bench_startup nbl <root>    the configurator on an installation, as "-cfg" starts it
// Prints nothing; the script times whole processes, so both include Qt's own start and first paint.
// With NBL_BENCH_PHASES set, it tells on stderr where the time inside went (ms since main began).
#include "gui/configurator/Configurator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

QElapsedTimer sinceMain;

void phase(const char* name) {
    if (std::getenv("NBL_BENCH_PHASES"))
        std::fprintf(stderr, "%s %.1f\n", name, sinceMain.nsecsElapsed() / 1e6);
}

} // namespace

int main(int argc, char** argv) {
    sinceMain.start();
    QApplication app(argc, argv);
    phase("QApplication");
    const QStringList args = QCoreApplication::arguments();
    std::unique_ptr<nbl::ConfiguratorWindows> windows;
    std::unique_ptr<QMainWindow> bare;
    QWidget* shown = nullptr;
    if (args.value(1) == u"nbl") {
        windows = nbl::createConfigurator(args.value(2), nbl::Mode::Standalone);
        shown = windows->Form1;
        phase("createConfigurator");
    } else {
        bare = std::make_unique<QMainWindow>();
        bare->resize(658, 660);
        shown = bare.get();
    }
    // Quit once the window has painted its first frame.
    struct FirstPaint : QObject {
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                QTimer::singleShot(0, qApp, [] {
                    phase("painted");
                    QCoreApplication::quit();
                });
            return false;
        }
    } firstPaint;
    shown->installEventFilter(&firstPaint);
    shown->show();
    phase("shown");
    QApplication::exec();
    phase("closed");
    windows.reset();
    bare.reset();
    phase("destroyed");
    return 0;
}
