#include "core/console/HandOver.h"

#include "core/console/Console.h"
#include "core/console/Folders.h"
#include "core/install/Settings.h"
#include "core/text/PathResolver.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace nbl {

QString botGlitchMessage() {
    return QCoreApplication::translate("HandOver", "Какой-то глюк в программе.");
}

TypingLock::TypingLock(const QString& root) : m_file(resolvePath(root, QStringLiteral("data/typing.lock"))) {
    m_file.setStaleLockTime(0);
    // One that cannot be made at all (a read-only installation) does not stop the reload.
    m_held = m_file.tryLock(waitMs) || m_file.error() != QLockFile::LockFailedError;
}

QString TypingLock::busyMessage() {
    return QCoreApplication::translate(
        "HandOver", "Другой конфигуратор вводит команду в окно бота, команда \"reload all\" не "
                    "отправлена. Перезагрузите настройки в боте вручную.");
}

WindowId FindChildWindow(WindowId parent, const QString& fragment, QStringList* messages) {
    const QList<WindowId> found = findChildWindows(parent, fragment);
    if (found.size() == 1) return found.first();
    if (messages) messages->append(botGlitchMessage());
    return 0;
}

namespace {

bool isExistingProfile(const QString& root, const QString& name) {
    return isValidProfileName(name) && QFileInfo(profileControlFolder(root, name)).isDir();
}

} // namespace

QString profileOfControl(const QString& root) {
    SettingsFile settings(root);
    settings.loadRepaired(nullptr);
    const QString profile = settings.lines().at(SettingsFile::kProfileLine);
    return isExistingProfile(root, profile) ? profile : QString();
}

HandOverResult SyncProfileAndSignalBot(const QString& root, Mode mode) {
    HandOverResult result;
    SettingsFile settings(root);
    QString error;
    // What the file could not give was reported when the window opened; a mended file is written below.
    settings.loadRepaired(nullptr);
    QStringList& lines = settings.lines();
    const QString profile = lines.at(SettingsFile::kProfileLine);
    if (mode != Mode::Standalone && !isValidProfileName(profile)) {
        result.messages.append(invalidProfileNameMessage(profile));
        return result;
    }
    // "-cfg" has no bot that names the profile; without the copy the next start would put that
    // profile's old files back over the save.
    if ((mode != Mode::Standalone || isExistingProfile(root, profile)) &&
        !ReplaceFolder(resolvePath(root, QStringLiteral("control")), profileControlFolder(root, profile),
                       &error))
        result.messages.append(error);
    const WindowId botWindow = windowHandle(lines.at(SettingsFile::kBotWindowLine)).value_or(0);
    const bool signalBot = botWindow != 0 && (mode == Mode::ConsoleBot || mode == Mode::WindowedBot);
    OsLayer& os = osLayer();
    const bool clickButton = signalBot && mode == Mode::WindowedBot && os.buttonsHaveWindows();
    WindowId button = 0;
    if (clickButton) {
        // Handles are reused: a stored button counts only while it is still the bot's "RAll".
        const std::optional<WindowId> stored = windowHandle(lines.at(SettingsFile::kReloadButtonLine));
        if (stored && findChildWindows(botWindow, QStringLiteral("RAll")).contains(*stored)) {
            button = *stored;
        } else {
            button = FindChildWindow(botWindow, QStringLiteral("RAll"), &result.messages);
            lines[SettingsFile::kReloadButtonLine] = QString::number(button);
        }
    }
    // Stored before the bot is signalled: whoever watches the file sees the hand-over in place.
    const bool stored = settings.save(&error);
    if (!stored) result.messages.append(error);
    if (signalBot) {
        const QString notSent = QCoreApplication::translate(
            "HandOver", "Окно бота не найдено, команда \"reload all\" не отправлена. "
                        "Перезагрузите настройки в боте вручную.");
        const QString command = QStringLiteral("reload all\r");
        const TypingLock typing(root);
        if (!os.windowExists(botWindow)) {
            result.messages.append(notSent);
        } else if (!typing.held()) {
            result.messages.append(TypingLock::busyMessage());
        } else if (os.runsWithHigherRights(botWindow)) {
            result.messages.append(QCoreApplication::translate(
                "HandOver", "Бот запущен от имени администратора, а NBL — нет: Windows не пропускает к боту "
                            "нажатия клавиш и щелчки. Запустите бота и NBL с одинаковыми правами. Команда "
                            "\"reload all\" не отправлена."));
        } else if (clickButton) {
            // Where the bot's buttons are windows of their own, its hidden "RAll" button reloads it;
            // one click, one reload.
            if (button != 0) os.postClick(button);
        } else if (mode == Mode::ConsoleBot &&
                   os.writeConsoleInput(botWindow, command) == ConsoleWrite::Written) {
            // Written into the console's input: no focus taken, no keyboard layout involved.
        } else if (mode == Mode::ConsoleBot && !os.isConsoleWindow(botWindow)) {
            result.messages.append(notSent);
        } else if (os.setForegroundWindow(botWindow)) {
            // The console, or the windowed bot's command line, which holds its frame's keyboard focus.
            TypeText(command);
        } else {
            // Keys go to whatever has the focus: nothing is typed unless the bot's window has it.
            result.messages.append(
                os.windowExists(botWindow) && os.hasForegroundLock()
                    ? QCoreApplication::translate(
                          "HandOver",
                          "Windows не дала вывести окно бота на передний план, команда \"reload all\" не "
                          "отправлена. Перезагрузите настройки в боте вручную.")
                    : notSent);
        }
    }
    if (!stored) return result;
    result.completed = true;
    return result;
}

} // namespace nbl
