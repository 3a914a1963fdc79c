#include "app/Entry.h"

#include "gui/common/CopyProgressWindow.h"
#include "gui/configurator/Configurator.h"
#include "gui/manager/TFManager.h"
#include "x11/X11Layer.h"

#include <QApplication>
#include <QFont>

namespace nbl {

int runNbl(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("NBL - Nimbrel"));
    QApplication::setApplicationVersion(QStringLiteral(NBL_VERSION));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    QApplication::setFont(font);
    installCopyProgressWindow();
    X11Layer x11;
    setOsLayer(&x11);

    const QString root = QCoreApplication::applicationDirPath();
    const Mode mode = modeFromArguments(QCoreApplication::arguments().mid(1));
    int result = 1;
    if (isConfigurator(mode)) {
        auto windows = createConfigurator(root, mode);
        windows->Form1->show();
        result = QApplication::exec();
    } else {
        TFManager manager(root);
        if (manager.started()) {
            QObject::connect(&manager, &TFManager::botStarted, qApp, &QCoreApplication::quit);
            manager.show();
            result = QApplication::exec();
        }
    }
    setOsLayer(nullptr);
    return result;
}

} // namespace nbl
