#include "core/console/HandOver.h"

#include "core/console/Console.h"
#include "core/console/Folders.h"
#include "core/install/Settings.h"
#include "core/text/Numbers.h"
#include "core/text/PathResolver.h"

namespace nbl {

QString botGlitchMessage() { return QStringLiteral("Какой-то глюк в программе."); }

WindowId FindChildWindow(WindowId parent, const QString& fragment, QStringList* messages) {
    const QList<WindowId> found = findChildWindows(parent, fragment);
    if (found.size() == 1) return found.first();
    if (messages) messages->append(botGlitchMessage());
    return 0;
}

namespace {
QString notANumber(int line, const QString& text) {
    return QStringLiteral("Файл настроек data/nimset.cfg: \"%1\" в строке %2 не является целым числом.")
        .arg(text)
        .arg(line);
}
} // namespace

HandOverResult SyncProfileAndSignalBot(const QString& root, Mode mode) {
    HandOverResult result;
    SettingsFile settings(root);
    QString error;
    if (!settings.load(&error)) {
        result.messages.append(error);
        return result;
    }
    QStringList& lines = settings.lines();
    const std::optional<int> bot = strictInt(lines.at(SettingsFile::kBotWindowLine));
    if (!bot) {
        result.messages.append(notANumber(SettingsFile::kBotWindowLine, lines.at(SettingsFile::kBotWindowLine)));
        return result;
    }
    const QString profile = lines.at(SettingsFile::kProfileLine);
    if (mode != Mode::Standalone) {
        if (!isValidProfileName(profile)) {
            result.messages.append(invalidProfileNameMessage(profile));
            return result;
        }
        const QString target = resolvePath(root, QStringLiteral("accounts/%1/control").arg(profile));
        if (!ReplaceFolder(resolvePath(root, QStringLiteral("control")), target, &error))
            result.messages.append(error);
    }
    const WindowId botWindow = WindowId(quint32(*bot));
    if (*bot != 0) {
        if (mode == Mode::WindowedBot) {
            QString& buttonLine = lines[SettingsFile::kReloadButtonLine];
            if (buttonLine.isEmpty())
                buttonLine = QString::number(FindChildWindow(botWindow, QStringLiteral("RAll"), &result.messages));
            const std::optional<int> button = strictInt(buttonLine);
            if (!button) {
                result.messages.append(notANumber(SettingsFile::kReloadButtonLine, buttonLine));
                return result;
            }
            if (*button != 0) {
                const WindowId id = WindowId(quint32(*button));
                osLayer().postClick(id);
                osLayer().postClick(id);
            }
        } else if (mode == Mode::ConsoleBot) {
            // Keys go to whatever has the focus: type nothing unless the bot's window has it.
            if (osLayer().setForegroundWindow(botWindow))
                TypeText(QStringLiteral("reload all\r"));
            else
                result.messages.append(QStringLiteral("Окно бота не найдено, команда \"reload all\" не отправлена. "
                                                      "Перезагрузите настройки в боте вручную."));
        }
    }
    if (!settings.save(&error)) {
        result.messages.append(error);
        return result;
    }
    result.completed = true;
    return result;
}

} // namespace nbl
