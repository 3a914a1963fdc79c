/*
 * Picks the layer through which the program reaches windows and the shell, and supplies the parts
 * that need no windowing system: starting a process, copying a file and deleting a folder.
 * osLayer() asks the context at each call, so a replaced context takes effect at once.
 * botStartCommand() only describes a start; startDetached() carries out such a description. The
 * process and file operations return false on failure and fill the error text only if the caller
 * passed a pointer for it.
 */
#include "core/platform/OsLayer.h"

#include "core/platform/Context.h"
#include "core/platform/FileSystemPath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <filesystem>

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

std::optional<WindowId> windowHandle(const QString& line) {
    const QString text = line.trimmed();
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    // The limits join the signed and unsigned 32-bit ranges. The cast then wraps negative values
    // modulo 2^32: "-2" becomes 4294967294, while "4294967296" is turned away instead of wrapping
    // to 0. An empty line fails the parse.
    if (!ok || value < -2147483648LL || value > 4294967295LL) return std::nullopt;
    return WindowId(quint32(value));
}

QString botConsoleTitle(const QString& root) {
    return QDir::toNativeSeparators(QDir(root).absoluteFilePath(QStringLiteral("start.exe")));
}

StartCommand botStartCommand(BotKind kind, const QString& root) {
    StartCommand command;
    command.workingDirectory = root;
#ifdef Q_OS_WIN
    command.program = QDir::toNativeSeparators(QDir(root).absoluteFilePath(
        kind == BotKind::Console ? QStringLiteral("start.exe") : QStringLiteral("wxstart.exe")));
    return command;
#endif
    // A UTF-8 locale, or xterm shows the bot's Cyrillic as question marks.
    command.environment = {QStringLiteral("LC_ALL=C.UTF-8"), QStringLiteral("LANG=C.UTF-8")};
    if (kind == BotKind::Console) {
        command.program = QStringLiteral("xterm");
        // The title has to stay the text botConsoleTitle() returns, or a search by that title
        // misses this window. "-e" comes last because xterm takes everything after it as the
        // command to run.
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
    // Splits at the first "=" only, so "A=b=c" sets A to "b=c". An entry replaces an inherited
    // variable of the same name; the rest of the environment is kept.
    for (const QString& entry : command.environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    if (process.startDetached()) return true;
    if (error) *error = QStringLiteral("%1: %2").arg(command.program, process.errorString());
    return false;
}

bool OsLayer::copyFile(const QString& from, const QString& to, QString* error) {
    // One system copy (permissions with it), not QFile::copy's temporary file and rename per file: a
    // profile holds thousands of log files.
    const std::filesystem::path source = fileSystemPath(from);
    const std::filesystem::path target = fileSystemPath(to);
    std::error_code failed;
    // A link at the target is replaced, never followed.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(target, failed)))
        std::filesystem::remove(target, failed);
    // Looking at a target that does not exist yet may have set the code; the reason reported below
    // must come from the copy.
    failed.clear();
    if (std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, failed))
        return true;
    if (error) *error = QStringLiteral("%1: %2").arg(from, QString::fromLocal8Bit(failed.message().c_str()));
    return false;
}

bool OsLayer::removeTree(const QString& path, QString* error) {
    auto failed = [&](const QString& at, const QString& reason) {
        if (error) *error = QStringLiteral("%1: %2").arg(at, reason);
        return false;
    };
    // System makes the listing include broken links on Unix; one left behind would keep the folder
    // from being removed.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // isDir() follows links, so without the second test a link to a folder would have the
        // contents of its target deleted.
        if (entry.isDir() && !entry.isSymLink()) {
            if (!removeTree(entry.filePath(), error)) return false;
            continue;
        }
        QFile file(entry.filePath());
        if (file.remove()) continue;
        // As the shell deletes: a read-only file goes without a question.
        const QString reason = file.errorString();
        // The reason was taken from the first attempt, since these calls can overwrite the file's
        // error string.
        if (!file.setPermissions(file.permissions() | QFile::WriteOwner | QFile::WriteUser) || !file.remove())
            return failed(entry.filePath(), reason);
    }
    // Removes only an empty folder, hence after the loop. The -1 below asks for the last system
    // error, so no other call may come between.
    if (QDir().rmdir(path)) return true;
    return failed(path, qt_error_string(-1));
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
