#include "app/Entry.h"

#include "core/refdb/Importer.h"
#include "gui/common/CopyProgressWindow.h"
#include "gui/configurator/Configurator.h"
#include "gui/manager/TFManager.h"
#include "x11/X11Layer.h"

#include <QApplication>
#include <QFont>
#include <QTextStream>

namespace nbl {

namespace {

// "-import" needs no display: it runs before any window system is touched.
int runImport(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    ImportOptions options;
    QString error;
    if (!parseImportArguments(QCoreApplication::arguments().mid(2), QCoreApplication::applicationDirPath(), &options,
                              &error)) {
        err << error << Qt::endl;
        return 2;
    }
    const ImportResult result = importTables(options);
    if (!result.ok) {
        err << result.error << Qt::endl;
        return 1;
    }
    for (const QString& line : result.summary.lines()) out << line << Qt::endl;
    return 0;
}

} // namespace

int runNbl(int argc, char** argv) {
    if (argc > 1 && modeFromArguments({QString::fromLocal8Bit(argv[1])}) == Mode::Import) return runImport(argc, argv);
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
