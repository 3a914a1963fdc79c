#include "app/Entry.h"

#include "core/bots/Beside.h"
#include "core/bots/Commands.h"
#include "core/check/LintRun.h"
#include "core/console/Folders.h"
#include "core/platform/Context.h"
#include "core/platform/MessageLog.h"
#include "core/platform/OsLayer.h"
#include "core/refdb/Importer.h"
#include "core/refdb/TableFolders.h"
#include "core/safety/Overwrite.h"
#include "core/text/PathResolver.h"
#include "gui/common/CopyProgressWindow.h"
#include "gui/common/Language.h"
#include "gui/common/Messages.h"
#include "gui/common/ProgramFont.h"
#include "gui/common/QtTexts.h"
#include "gui/configurator/Configurator.h"
#include "gui/configurator/SingleInstance.h"
#include "gui/manager/TFManager.h"
#ifdef Q_OS_WIN
#include "win32/Win32Layer.h"
#else
#include "x11/X11Layer.h"
#endif

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

namespace nbl {

namespace {

// "-import" needs no display: it runs before any window system is touched.
int runImport(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    installLanguage(QCoreApplication::applicationDirPath());
    ImportOptions options;
    QString error;
    if (!parseImportArguments(QCoreApplication::arguments().mid(2), QCoreApplication::applicationDirPath(),
                              &options, &error)) {
        err << error << Qt::endl;
        return 2;
    }
    installLanguage(options.root);
    const ImportResult result = importTables(options);
    if (!result.ok) {
        err << result.error << Qt::endl;
        if (result.needsServer) {
            const QStringList servers = serverNames(options.root);
            if (!servers.isEmpty())
                err << QCoreApplication::translate("Entry",
                                                   "Серверы tables/servers.txt (nbl -import --server ИМЯ):")
                    << Qt::endl
                    << "  " << servers.join(QStringLiteral("\n  ")) << Qt::endl;
        }
        return 1;
    }
    for (const QString& line : result.summary.lines())
        out << line << Qt::endl;
    return 0;
}

// "-check" and "-export" need no display either; the root is the program's folder.
int runBotsCommand(Mode mode, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString root = QCoreApplication::applicationDirPath();
    const QStringList rest = QCoreApplication::arguments().mid(2);
    if (mode == Mode::Check) return runCheckCommand(root, rest, out, err);
    return runExportCommand(root, rest, out, err);
}

// "-lint [ROOT]": no display either; exit 1 when the bot would meet an error.
int runLint(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = QCoreApplication::arguments().mid(2);
    if (args.size() > 1) {
        QTextStream(stderr) << QCoreApplication::translate("Check", "Запуск: nbl -lint [ПАПКА]") << Qt::endl;
        return 2;
    }
    const QString root = args.isEmpty() ? QCoreApplication::applicationDirPath() : args.first();
    const LintReport report = lintInstallation(root);
    for (const QString& line : formatReport(report))
        out << line << Qt::endl;
    return report.hasErrors() ? 1 : 0;
}

} // namespace

int runNbl(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const Mode mode = modeFromArguments(arguments);
    // The system's layer comes first: detaching and the log precede the application object, and the
    // import's file calls go through it too. Neither layer touches the display until a window call.
#ifdef Q_OS_WIN
    Win32Layer system;
#else
    X11Layer system;
#endif
    Context program;
    program.os = &system;
    const ContextScope scope(std::move(program));
    if (mode == Mode::Import) return runImport(argc, argv);
    if (mode == Mode::Check || mode == Mode::Export) return runBotsCommand(mode, argc, argv);
    if (mode == Mode::Lint) return runLint(argc, argv);
    // Called back by the bot: a configurator with unsaved edits must not die with the bot's terminal,
    // and its messages do not belong in the bot's console.
    const bool calledBack = mode == Mode::ConsoleBot || mode == Mode::WindowedBot;
    if (calledBack) {
        const bool detached = system.detachFromCaller();
        // Before the application object, so that its own start-up messages go there too.
#ifdef Q_OS_WIN
        const QString programFolder = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
#else
        const QString programFolder =
            QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
#endif
        sendMessagesTo(resolvePath(programFolder, QStringLiteral("logs/nbl.log")));
        if (!detached)
            qWarning("the caller's session was not left: the configurator ends with the bot's terminal");
    }

    QApplication app(argc, argv);
    const QString root = QCoreApplication::applicationDirPath();
    if (calledBack) qInfo("configurator started (%s) in %s", argv[1], qPrintable(root));
    QApplication::setApplicationName(QStringLiteral("NBL - Nimbrel"));
    QApplication::setApplicationVersion(QStringLiteral(NBL_VERSION));
    installQtTexts(&app);
    applyProgramFont();
    // The copy progress window; the message and question boxes are the context's defaults.
    context().copyProgress = copyProgressWindow();
    // The bot's files are kept in data/backups/ before any overwrite.
    safetyNet().root = root;
    safetyNet().mode =
        isConfigurator(mode) && !arguments.isEmpty() ? arguments.first() : QStringLiteral("manager");
    safetyNet().question = [](const QString& text, const QStringList& choices, int defaultChoice) {
        return askQuestion(QApplication::activeWindow(), text, choices, defaultChoice, defaultChoice);
    };

    int result = 1;
    if (isConfigurator(mode)) {
        SingleInstance instance;
        if (calledBack) {
            // A bot beside others has a configurator of its own, on its profile's folder.
            const QString beside = besideProfile(root, nullptr);
            const QString name = SingleInstance::serverName(
                root, beside.isEmpty() ? resolvePath(root, QStringLiteral("control"))
                                       : profileControlFolder(root, beside));
            if (SingleInstance::raiseRunning(name)) {
                qInfo("a configurator for this folder runs already: it was brought to the front");
                return 0;
            }
            if (!instance.listen(name)) qWarning("configurator socket %s not opened", qPrintable(name));
        }
        auto windows = createConfigurator(root, mode);
        QObject::connect(&instance, &SingleInstance::raiseRequested, windows->Form1, [form = windows->Form1] {
            form->show();
            form->raise();
            form->activateWindow();
        });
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
    return result;
}

} // namespace nbl
