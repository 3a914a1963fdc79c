#include "core/platform/OsLayer.h"

#include "core/platform/Context.h"

#include <QDir>
#include <QProcess>

namespace nbl {

namespace {

// Before the program installs its backend: no windows, no keys, nothing happens.
class NoWindowSystem : public OsLayer {
public:
    QList<WindowId> findTopLevelWindows(const QString&) override { return {}; }
    QList<WindowId> topLevelWindows() override { return {}; }
    bool windowExists(WindowId) override { return false; }
    QString windowText(WindowId) override { return {}; }
    QList<WindowId> childWindows(WindowId) override { return {}; }
    bool setForegroundWindow(WindowId) override { return false; }
    std::optional<KeyStroke> keyForCharacter(QChar) override { return std::nullopt; }
    quint32 shiftKey() override { return 0; }
    void sendKey(quint32, bool) override {}
    bool postClick(WindowId) override { return false; }
};

} // namespace

OsLayer& osLayer() {
    if (OsLayer* layer = context().os) return *layer;
    static NoWindowSystem none;
    return none;
}

void setOsLayer(OsLayer* layer) {
    context().os = layer;
}

StartCommand botStartCommand(BotKind kind, const QString& root) {
    StartCommand command;
    command.workingDirectory = root;
    // A UTF-8 locale, or xterm shows the bot's Cyrillic as question marks.
    command.environment = {QStringLiteral("LC_ALL=C.UTF-8"), QStringLiteral("LANG=C.UTF-8")};
    if (kind == BotKind::Console) {
        command.program = QStringLiteral("xterm");
        command.arguments = {QStringLiteral("-u8"),
                             QStringLiteral("-T"),
                             QDir(root).absoluteFilePath(QStringLiteral("start.exe")),
                             QStringLiteral("-e"),
                             QStringLiteral("perl"),
                             QStringLiteral("openkore.pl")};
    } else {
        command.program = QStringLiteral("perl");
        command.arguments = {QStringLiteral("openkore.pl"), QStringLiteral("--interface=Wx")};
    }
    return command;
}

bool OsLayer::startDetached(const StartCommand& command, QString* error) {
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setWorkingDirectory(command.workingDirectory);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : command.environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    if (process.startDetached()) return true;
    if (error) *error = QStringLiteral("%1: %2").arg(command.program, process.errorString());
    return false;
}

bool OsLayer::openUrl(const QString&, QString* error) {
    if (error) *error = QStringLiteral("no desktop to open it with");
    return false;
}

WindowId findWindow(const QString& title) {
    const QList<WindowId> found = osLayer().findTopLevelWindows(title);
    return found.isEmpty() ? 0 : found.first();
}

} // namespace nbl
