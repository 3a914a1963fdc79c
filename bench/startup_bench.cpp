// One start of a window, measured from process start to the window shown with its content.
//   nbl_bench_startup bare          a bare QMainWindow
//   nbl_bench_startup nbl <root>    the configurator on an installation, as "-cfg" starts it
// Prints nothing; the script times whole processes, so both include Qt's own start and first paint.
#include "gui/configurator/Configurator.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    std::unique_ptr<nbl::ConfiguratorWindows> windows;
    std::unique_ptr<QMainWindow> bare;
    QWidget* shown = nullptr;
    if (args.value(1) == u"nbl") {
        windows = nbl::createConfigurator(args.value(2), nbl::Mode::Standalone);
        shown = windows->Form1;
    } else {
        bare = std::make_unique<QMainWindow>();
        bare->resize(658, 660);
        shown = bare.get();
    }
    // Quit once the window has painted its first frame.
    struct FirstPaint : QObject {
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
            return false;
        }
    } firstPaint;
    shown->installEventFilter(&firstPaint);
    shown->show();
    QApplication::exec();
    return 0;
}
