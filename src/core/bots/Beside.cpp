/*
 * Starts a bot next to others already running, tells later which bots still run, and has one of
 * them reload its configuration. startBeside checks the names, launches with NBL_PROFILE set and
 * then writes a record under data/bots. The running checks and the reload read that record back
 * and ask the system whether its window still exists. A configurator the bot starts inherits
 * NBL_PROFILE, and besideProfile turns it back into a profile once a record confirms it.
 */
#include "core/bots/Beside.h"

#include "core/bots/BotRecord.h"
#include "core/console/Console.h"
#include "core/console/Folders.h"
#include "core/install/Settings.h"
#include "core/platform/OsLayer.h"
#include "core/text/PathResolver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <stdlib.h>

#include <string>
#endif

namespace nbl {

namespace {

// On Windows an assignment with nothing after the equals sign removes the variable, so `set` false
// needs no other call there. Elsewhere such a variable would still count as set, hence qunsetenv.
void setProfileVariable(const QString& value, bool set) {
#ifdef Q_OS_WIN
    // Windows keeps the environment in UTF-16: qputenv's bytes would be read in the ANSI code page, and
    // a Cyrillic profile's bot would hand its configurator a name no record has.
    _wputenv((L"NBL_PROFILE=" + (set ? value.toStdWString() : std::wstring())).c_str());
#else
    if (set)
        qputenv("NBL_PROFILE", value.toUtf8());
    else
        qunsetenv("NBL_PROFILE");
#endif
}

} // namespace

// The checks run in order and the first problem is returned before a folder is made or a bot
// launched. The record is written last because its window comes from the launch result.
BotLaunch::Result startBeside(BotLaunch& launch, BotLaunch::Kind kind, const QString& profile,
                              const QString& logsFolder) {
    BotLaunch::Result result;
    const QString root = launch.root();
    QString problem =
        isValidProfileName(profile) ? sideBySideNameProblem(profile) : invalidProfileNameMessage(profile);
    if (problem.isEmpty()) problem = logsFolderProblem(logsFolder);
    // Asked only once the name has passed, because the name becomes part of the record's path.
    if (problem.isEmpty() && isBotRunning(root, profile))
        problem = QCoreApplication::translate("BotBeside", "бот этой учетной записи уже работает");
    if (!problem.isEmpty()) {
        result.error = problem;
        return result;
    }
    BotLaunch::Beside beside;
    beside.arguments = {QStringLiteral("--control=accounts/%1/control").arg(profile),
                        QStringLiteral("--logs=%1").arg(logsFolder)};
    beside.environment = {QStringLiteral("NBL_PROFILE=%1").arg(profile)};
    QDir().mkpath(resolvePath(root, logsFolder));
    // Systems whose start passes no environment of its own still hand ours down to the bot.
    const bool had = qEnvironmentVariableIsSet("NBL_PROFILE");
    // Taken before the change so that this process gets its own value back whether or not the
    // launch succeeds. `had` tells an unset variable from an empty one, since both read as an
    // empty string.
    const QString before = qEnvironmentVariable("NBL_PROFILE");
    setProfileVariable(profile, true);
    result = launch.runBeside(kind, profile, beside);
    setProfileVariable(before, had);
    // After a failed launch nothing is recorded, so an earlier record of this profile stays as it
    // was.
    if (!result.ok) return result;
    BotRecord record;
    record.kind = kind == BotLaunch::Kind::Console ? QStringLiteral("console") : QStringLiteral("windowed");
    record.window = result.window;
    record.start = QDateTime::currentDateTime();
    record.logs = logsFolder;
    QString error;
    // The bot already runs at this point, so a failed write is a warning and the result stays ok.
    if (!writeBotRecord(root, profile, record, &error)) result.warnings.append(error);
    return result;
}

QString usualBotProfile(const QString& root) {
    if (!QFileInfo::exists(resolvePath(root, QStringLiteral("data/nimset.cfg")))) return {};
    SettingsFile settings(root);
    settings.loadRepaired(nullptr);
    // A line that gives no handle becomes 0 and is treated like a window that is gone: there is no
    // usual bot.
    const WindowId window = windowHandle(settings.lines().at(SettingsFile::kBotWindowLine)).value_or(0);
    if (window == 0 || !osLayer().windowExists(window)) return {};
    return profileOfControl(root);
}

bool isBesideBotRunning(const QString& root, const QString& profile) {
    BotRecord record;
    // A record stays on disk after its bot has closed, so the window decides, not the file. Window
    // 0 means unknown and counts as not running.
    return readBotRecord(root, profile, &record) && record.window != 0 &&
           osLayer().windowExists(record.window);
}

bool isBotRunning(const QString& root, const QString& profile) {
    if (isBesideBotRunning(root, profile)) return true;
    const QString usual = usualBotProfile(root);
    // Case is ignored: with "Main" as the usual profile, "main" counts as running too.
    return !usual.isEmpty() && usual.compare(profile, Qt::CaseInsensitive) == 0;
}

QString besideProfile(const QString& root, QString* problem) {
    if (!qEnvironmentVariableIsSet("NBL_PROFILE")) return {};
    const QString profile = qEnvironmentVariable("NBL_PROFILE");
    BotRecord record;
    QString error;
    // An invalid name is stopped before it gets into a path. `error` then stays empty, and that is
    // how the message below knows to explain the name instead of the record.
    const bool recorded = isValidProfileName(profile) && readBotRecord(root, profile, &record, &error);
    // A record that outlived its profile names no folder to open.
    if (recorded && !QFileInfo(profileControlFolder(root, profile)).isDir())
        error = QCoreApplication::translate("BotLaunch", "Нет папки учетной записи \"%1\".")
                    .arg(QDir::toNativeSeparators(profileControlFolder(root, profile)));
    // Both tests are needed: a readable record whose profile folder is gone leaves `recorded` true
    // and only sets `error`.
    if (!recorded || !error.isEmpty()) {
        if (problem)
            *problem = QCoreApplication::translate("BotBeside", "NBL_PROFILE=%1 без записи бота (%2)")
                           .arg(profile, error.isEmpty() ? invalidProfileNameMessage(profile) : error);
        return {};
    }
    return profile;
}

HandOverResult signalBesideBot(const QString& root, const QString& profile, Mode mode) {
    HandOverResult result;
    BotRecord record;
    QString error;
    if (!readBotRecord(root, profile, &record, &error)) {
        result.messages.append(error);
        return result;
    }
    OsLayer& os = osLayer();
    const QString notSent =
        QCoreApplication::translate("BotBeside",
                                    "Окно бота «%1» не найдено, команда \"reload all\" не отправлена.")
            .arg(profile);
    // In other modes there is nothing to type, so the call is complete without touching the window
    // or the reload time.
    if (mode != Mode::ConsoleBot && mode != Mode::WindowedBot) {
        result.completed = true;
        return result;
    }
    if (record.window == 0 || !os.windowExists(record.window)) {
        result.messages.append(notSent);
        return result;
    }
    // Held until the function returns, so the reload time is also written under the lock.
    const TypingLock typing(root);
    if (!typing.held()) {
        result.messages.append(TypingLock::busyMessage());
        return result;
    }
    const QString command = QStringLiteral("reload all\r");
    // A console bot whose input could not be written falls through to the way a windowed bot is
    // served: bring the window to the front, then type. Typing follows only a successful switch,
    // since keystrokes go to whichever window has the focus.
    if (mode == Mode::ConsoleBot && os.writeConsoleInput(record.window, command) == ConsoleWrite::Written) {
        // Written into that console's input: no focus involved.
    } else if (os.setForegroundWindow(record.window)) {
        TypeText(command);
    } else {
        result.messages.append(notSent);
        return result;
    }
    record.lastReload = QDateTime::currentDateTime();
    // The command has been sent by now, so failing to store the time adds a message but the
    // hand-over still counts as completed.
    if (!writeBotRecord(root, profile, record, &error)) result.messages.append(error);
    result.completed = true;
    return result;
}

} // namespace nbl
