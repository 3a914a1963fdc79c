#include "core/console/HandOver.h"

#include "core/console/Console.h"
#include "core/console/Folders.h"
#include "core/install/Settings.h"
#include "core/text/Numbers.h"
#include "core/text/PathResolver.h"

#include <QFileInfo>

namespace nbl {

QString botGlitchMessage() {
    return QStringLiteral("Какой-то глюк в программе.");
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
    const std::optional<int> bot = strictInt(lines.at(SettingsFile::kBotWindowLine));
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
    const WindowId botWindow = WindowId(quint32(bot.value_or(0)));
    const bool clickButton = botWindow != 0 && mode == Mode::WindowedBot && osLayer().buttonsHaveWindows();
    if (clickButton && lines.at(SettingsFile::kReloadButtonLine).isEmpty())
        lines[SettingsFile::kReloadButtonLine] =
            QString::number(FindChildWindow(botWindow, QStringLiteral("RAll"), &result.messages));
    // Stored before the bot is signalled: whoever watches the file sees the hand-over in place.
    const bool stored = settings.save(&error);
    if (!stored) result.messages.append(error);
    if (clickButton) {
        // Where the bot's buttons are windows of their own, its hidden "RAll" button reloads it.
        // The mended file holds a number or nothing there.
        const int button = strictInt(lines.at(SettingsFile::kReloadButtonLine)).value_or(0);
        if (button != 0) {
            const WindowId id = WindowId(quint32(button));
            osLayer().postClick(id);
            osLayer().postClick(id);
        }
    } else if (botWindow != 0 && (mode == Mode::ConsoleBot || mode == Mode::WindowedBot)) {
        // The console, or the windowed bot's command line, which holds its frame's keyboard focus.
        // Keys go to whatever has the focus: type nothing unless the bot's window has it.
        if (osLayer().setForegroundWindow(botWindow))
            TypeText(QStringLiteral("reload all\r"));
        else
            result.messages.append(
                QStringLiteral("Окно бота не найдено, команда \"reload all\" не отправлена. "
                               "Перезагрузите настройки в боте вручную."));
    }
    if (!stored) return result;
    result.completed = true;
    return result;
}

} // namespace nbl
