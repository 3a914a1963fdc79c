// The windowed bot's stand-in for the demo installation and the end-to-end tests (not OpenKore's code):
// `perl openkore.pl --interface=Wx` hands over to this program. It reads the hooks that NBL put into
// src/Interface/Wx.pm and honours them as the real bot would: the hook's menu, after the bot's own top
// menus, shows the hook's caption as
// Perl hands it to wx (a source without "use utf8": bytes beyond ASCII become Latin-1 characters, only
// \x{...} escapes give Cyrillic), gives the command line the focus when the hook says so, and runs the
// hook's command; every "RAll" button hook becomes a 1x1 button whose click runs "reload all".
// Like the real bot's wxWidgets on GTK 3, the window has no native child windows: X11 sees the frame
// only, and keys typed into it go to the focused command line.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cerrno>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct WxHooks {
    bool menu = false;
    QString menuTitle;
    QString menuCaption;
    QString menuCommand;
    bool focusesCommandLine = false;
    int reloadButtons = 0;
};

// A Perl string literal as the interpreter makes it without "use utf8".
QString perlLiteral(const QByteArray& literal) {
    if (literal.size() < 2) return {};
    const QByteArray body = literal.mid(1, literal.size() - 2);
    QString out;
    if (literal.startsWith('\'')) {
        for (char c : body)
            out += QChar(char16_t(static_cast<unsigned char>(c)));
        return out;
    }
    static const QRegularExpression hex(QStringLiteral("^\\\\x\\{([0-9A-Fa-f]+)\\}"));
    for (qsizetype i = 0; i < body.size(); ++i) {
        const char c = body.at(i);
        if (c == '\\' && i + 1 < body.size()) {
            const QRegularExpressionMatch m = hex.match(QString::fromLatin1(body.mid(i, 16)));
            if (m.hasMatch()) {
                const char32_t code = char32_t(m.captured(1).toUInt(nullptr, 16));
                out += QString::fromUcs4(&code, 1);
                i += m.capturedLength() - 1;
            } else {
                out += QChar(char16_t(static_cast<unsigned char>(body.at(++i))));
            }
            continue;
        }
        out += QChar(char16_t(static_cast<unsigned char>(c)));
    }
    return out;
}

WxHooks readWxHooks(const QString& path) {
    WxHooks hooks;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return hooks;
    // Bytes, as Perl reads a source without "use utf8".
    const QList<QByteArray> lines = file.readAll().replace("\r\n", "\n").replace('\r', '\n').split('\n');
    static const QRegularExpression system(QStringLiteral("system\\('([^']*)'\\)"));
    static const QRegularExpression addMenu(
        QStringLiteral("addMenu\\(\\$nbcMenu,\\s*('[^']*'|\"(?:[^\"\\\\]|\\\\.)*\")"));
    static const QRegularExpression append(QStringLiteral("\\$menu->Append\\(\\$nbcMenu,\\s*('[^']*')\\)"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        if (line == "\t# NBL menu" && !hooks.menu) {
            for (qsizetype j = i + 1; j < lines.size() && j <= i + 8; ++j) {
                const QString text = QString::fromLatin1(lines.at(j));
                if (const QRegularExpressionMatch title = append.match(text); title.hasMatch())
                    hooks.menuTitle = perlLiteral(title.captured(1).toLatin1());
                if (const QRegularExpressionMatch caption = addMenu.match(text); caption.hasMatch())
                    hooks.menuCaption = perlLiteral(caption.captured(1).toLatin1());
                if (text.contains(u"$self->{inputBox}->SetFocus")) hooks.focusesCommandLine = true;
                const QRegularExpressionMatch match = system.match(text);
                if (!match.hasMatch()) continue;
                hooks.menu = true;
                hooks.menuCommand = match.captured(1);
            }
        }
        const QString code = QString::fromLatin1(line.trimmed());
        if (code.startsWith(u"$label = new Wx::Button(") && code.contains(u"\"RAll\"")) ++hooks.reloadButtons;
    }
    return hooks;
}

class BotWindow : public QMainWindow {
public:
    BotWindow(const WxHooks& hooks, QString logPath, QString control)
        : m_logPath(std::move(logPath)), m_control(std::move(control)) {
        setWindowTitle(QStringLiteral("OpenKore"));

        // The real bot's top menus, in its order (createMenuBar in today's src/Interface/Wx.pm): a hook's
        // menu comes after them and must not take their Alt keys.
        QMenu* program = menuBar()->addMenu(QStringLiteral("P&rogram"));
        program->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
        QMenu* infoMenu = menuBar()->addMenu(QStringLiteral("I&nfo"));
        infoMenu->addAction(QStringLiteral("&Status"), this, [this] { run(QStringLiteral("s")); });
        menuBar()->addMenu(QStringLiteral("&View"))->addAction(QStringLiteral("&Map"));
        menuBar()->addMenu(QStringLiteral("&Merchant"))->addAction(QStringLiteral("Accept deal"));
        menuBar()->addMenu(QStringLiteral("&Command"))->addAction(QStringLiteral("Teleport"));
        menuBar()->addMenu(QStringLiteral("&Alias"));
        QMenu* settings = menuBar()->addMenu(QStringLiteral("&Settings"));
        settings->addAction(QStringLiteral("Reload All Configs"), this,
                            [this] { run(QStringLiteral("reload all")); });
        menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&Manual"));
        if (hooks.menu) {
            QMenu* nbl = menuBar()->addMenu(hooks.menuTitle);
            const QString command = hooks.menuCommand;
            const bool focus = hooks.focusesCommandLine;
            QAction* item = nbl->addAction(hooks.menuCaption, this, [this, command, focus] {
                if (focus) m_command->setFocus();
                startHook(command);
            });
            item->setObjectName(QStringLiteral("nblMenuItem"));
        }

        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        auto* infoPanel = new QWidget(central);
        auto* info = new QHBoxLayout(infoPanel);
        info->setContentsMargins(0, 0, 0, 0);
        m_status = new QLabel(infoPanel);
        info->addWidget(m_status, 1);
        for (int i = 0; i < hooks.reloadButtons; ++i) {
            auto* button = new QPushButton(QStringLiteral("RAll"), infoPanel);
            button->setFixedSize(1, 1);
            // A click must not take the focus from the command line.
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QPushButton::clicked, this, [this] { run(QStringLiteral("reload all")); });
            info->addWidget(button);
        }
        layout->addWidget(infoPanel);
        m_console = new QPlainTextEdit(central);
        m_console->setReadOnly(true);
        m_console->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(m_console, 1);
        m_command = new QLineEdit(central);
        m_command->setPlaceholderText(QStringLiteral("reload all"));
        connect(m_command, &QLineEdit::returnPressed, this, [this] {
            const QString line = m_command->text();
            m_command->clear();
            run(line);
        });
        layout->addWidget(m_command);
        setCentralWidget(central);
        m_command->setFocus();
        // What a user reads in the menu, for tests to compare.
        if (hooks.menu)
            log(QStringLiteral("menu ") + hooks.menuTitle + QStringLiteral(": ") + hooks.menuCaption);
        showReloads();
        resize(640, 400);
    }

private:
    void run(const QString& line) {
        log(QStringLiteral("> ") + line);
        const QString command = line.simplified();
        if (command == u"reload all") {
            ++m_reloads;
            // Like the bot's own reload: the files of the control folder it was given.
            if (QFileInfo::exists(m_control + QStringLiteral("/config.txt")))
                log(QStringLiteral("Loading %1/config.txt...").arg(m_control));
            log(QStringLiteral("All files were loaded"));
            showReloads();
        } else if (command == u"quit") {
            close();
        } else if (command == u"conf" || command.startsWith(u"conf ")) {
            runConsoleCommand(command);
        } else if (!command.isEmpty()) {
            log(QStringLiteral("Unknown command '%1'. This stand-in knows 'conf', 'reload all' and 'quit'.")
                    .arg(command.section(u' ', 0, 0)));
        }
    }

    // The console bot's command table (src/Commands.pm of the installation) runs the command, so that
    // both kinds of bot write config.txt alike.
    void runConsoleCommand(const QString& command) {
        QProcess perl;
        perl.setProcessChannelMode(QProcess::MergedChannels);
        perl.start(QStringLiteral("perl"),
                   {QStringLiteral("-e"),
                    QStringLiteral("use lib 'src'; require Commands; $Commands::controlFolder = shift; "
                                   "Commands::run(shift);"),
                    m_control, command});
        if (!perl.waitForFinished(30000)) {
            perl.kill();
            perl.waitForFinished();
        }
        const QString answer = QString::fromUtf8(perl.readAll()).trimmed();
        if (!answer.isEmpty()) log(answer);
    }

    // As Perl's system(): "/bin/sh -c" as a child in the bot's own session and process group, waited
    // for; a command ending in '&' leaves its program running there when the shell ends.
    void startHook(const QString& command) {
        log(QStringLiteral("NBL menu: ") + command);
        const QByteArray shellCommand = command.toLocal8Bit();
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl("/bin/sh", "sh", "-c", shellCommand.constData(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (child < 0) {
            log(QStringLiteral("Could not start /bin/sh."));
            return;
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }

    void log(const QString& line) {
        m_console->appendPlainText(line);
        if (m_logPath.isEmpty()) return;
        QFile file(m_logPath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            file.write(line.toUtf8() + '\n');
            file.flush();
        }
    }

    void showReloads() { m_status->setText(QStringLiteral("Перезагрузок: %1").arg(m_reloads)); }

    QString m_logPath;
    QString m_control;
    QLabel* m_status = nullptr;
    QPlainTextEdit* m_console = nullptr;
    QLineEdit* m_command = nullptr;
    int m_reloads = 0;
};

} // namespace

int main(int argc, char** argv) {
    // Read before QApplication, which takes Qt's own options such as "-title" out of argv.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in for the windowed OpenKore bot."));
    const QCommandLineOption wx(QStringLiteral("wx"), QStringLiteral("The bot's src/Interface/Wx.pm."),
                                QStringLiteral("file"));
    const QCommandLineOption logFile(QStringLiteral("log"),
                                     QStringLiteral("File that receives the commands run."),
                                     QStringLiteral("file"));
    const QCommandLineOption control(
        QStringLiteral("control"), QStringLiteral("The control folder the bot reads (--control of the bot)."),
        QStringLiteral("folder"), QStringLiteral("control"));
    const QCommandLineOption title(
        QStringLiteral("title"),
        QStringLiteral("The title the bot gives itself after start, its hooks applied."),
        QStringLiteral("text"), QStringLiteral("Not connected - OpenKore"));
    parser.addOptions({wx, logFile, control, title});
    parser.addHelpOption();
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }

    QApplication app(argc, argv);

    const QString logPath = parser.value(logFile);
    if (!logPath.isEmpty()) QDir().mkpath(QFileInfo(logPath).absolutePath());
    // The hooks are read before the window shows: NBL takes them out of Wx.pm as soon as it sees it.
    const WxHooks hooks = readWxHooks(parser.value(wx));
    if (parser.isSet(wx) && !QFileInfo::exists(parser.value(wx)))
        std::fprintf(stderr, "nbl-bot-standin: cannot read %s; no hooks\n", qPrintable(parser.value(wx)));

    BotWindow window(hooks, logPath, parser.value(control));
    window.show();
    std::printf("%llu\n", static_cast<unsigned long long>(window.winId()));
    std::fflush(stdout);
    // Like today's bot, which names its window after its state a moment after start.
    const QString named = parser.value(title);
    QTimer::singleShot(300, &window, [&window, named] { window.setWindowTitle(named); });
    return app.exec();
}
