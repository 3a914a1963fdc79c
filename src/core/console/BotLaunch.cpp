#include "core/console/BotLaunch.h"

#include "core/console/Folders.h"
#include "core/install/Settings.h"
#include "core/platform/TerminationSignals.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLockFile>
#include <QTimer>

namespace nbl {

BotLaunch::BotLaunch(QString root, QObject* parent) : QObject(parent), m_root(std::move(root)) {}

QString BotLaunch::consoleTitle() const {
    return botConsoleTitle(m_root);
}

bool BotLaunch::isWindowedBotTitle(const QString& title) {
    return title.compare(u"OpenKore", Qt::CaseInsensitive) == 0 ||
           title.endsWith(u" - OpenKore", Qt::CaseInsensitive);
}

void BotLaunch::pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool BotLaunch::waitFor(const std::function<bool()>& condition, int limit) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() >= limit) return false;
        pause(pollInterval);
    }
    return true;
}

bool BotLaunch::removeHooks(QString* error) {
    bool allOut = true;
    for (const Hooked& h : std::as_const(m_hooked)) {
        QByteArray now;
        QString reason;
        if (!readFileBytes(h.file, &now, &reason)) {
            // The hook stays in the bot's source: the user has to know, and the next start takes it out.
            if (error && allOut)
                *error =
                    reason +
                    QCoreApplication::translate(
                        "BotLaunch", " Вставка NBL осталась в нём; она будет удалена при следующем запуске.");
            allOut = false;
            continue;
        }
        const QByteArray clean = nbl::removeHooks(now, h.inserted);
        if (clean != now && !writeBytesAtomically(h.file, clean, allOut ? error : nullptr)) allOut = false;
    }
    m_hooked.clear();
    return allOut;
}

bool BotLaunch::hook(const QString& file, const std::function<HookEdit(const QByteArray&)>& edit,
                     Result& result, QString* error) {
    QByteArray original;
    if (!readFileBytes(file, &original, error)) return false;
    const HookEdit made = edit(original);
    if (!made.inserted.isEmpty()) {
        if (!writeBytesAtomically(file, made.bytes, error)) return false;
        m_hooked.append({file, made.inserted});
    }
    if (!made.error.isEmpty()) result.warnings.append(made.error);
    return true;
}

BotLaunch::Result BotLaunch::fail(Result result, const QString& message) {
    QString error;
    result.ok = false;
    result.error = message;
    if (!removeHooks(&error)) result.error += u"\n\n"_qs + error;
    return result;
}

BotLaunch::Result BotLaunch::run(Kind kind, const QString& profile) {
    return start(kind, profile, nullptr);
}

BotLaunch::Result BotLaunch::runBeside(Kind kind, const QString& profile, const Beside& beside) {
    return start(kind, profile, &beside);
}

BotLaunch::Result BotLaunch::start(Kind kind, const QString& profile, const Beside* beside) {
    Result result;
    if (!isValidProfileName(profile)) {
        result.error = invalidProfileNameMessage(profile);
        return result;
    }
    // Starts never overlap: each waits until the one before has taken its hooks out again.
    QDir().mkpath(resolvePath(m_root, QStringLiteral("data")));
    QLockFile lock(resolvePath(m_root, QStringLiteral("data/start.lock")));
    lock.setStaleLockTime(0);
    if (!waitFor([&] { return lock.tryLock(0); }, waitLimit)) {
        result.error = QCoreApplication::translate("BotLaunch", "Другой запуск бота не закончился за %1 с.")
                           .arg(waitLimit / 1000);
        return result;
    }

    QString error;
    const QString profileControl = profileControlFolder(m_root, profile);
    if (!QFileInfo(profileControl).isDir())
        return fail(
            result,
            QCoreApplication::translate("BotLaunch", "Нет папки учетной записи \"%1\".").arg(profileControl));
    if (!beside && !ReplaceFolder(profileControl, resolvePath(m_root, QStringLiteral("control")), &error))
        return fail(result, error);

    const bool console = kind == Kind::Console;
    const QString commands = resolvePath(m_root, QStringLiteral("src/Commands.pm"));
    // A manager ended by a signal while the hook is in still takes it out.
    TerminationSignals signalGuard([this] {
        QString ignored;
        removeHooks(&ignored);
    });
    const auto commandHooks = [beside, console](const QByteArray& bytes) {
        HookEdit edit = console ? insertCommandHook(bytes) : HookEdit{true, {}, bytes, {}};
        if (!beside) return edit;
        const HookEdit title = insertTitleHook(edit.bytes);
        edit.bytes = title.bytes;
        edit.inserted += title.inserted;
        if (!title.error.isEmpty())
            edit.error = edit.error.isEmpty() ? title.error : edit.error + u'\n' + title.error;
        return edit;
    };
    if ((console || beside) && !hook(commands, commandHooks, result, &error)) return fail(result, error);
    if (!console && !hook(
                        resolvePath(m_root, QStringLiteral("src/Interface/Wx.pm")),
                        [](const QByteArray& b) { return insertWxHooks(b); }, result, &error))
        return fail(result, error);

    StartCommand command = botStartCommand(console ? BotKind::Console : BotKind::Windowed, m_root);
    if (beside) {
        command.arguments += beside->arguments;
        command.environment += beside->environment;
    }
    // Only a window that appears after the start is this bot's: another bot may be running already.
    const QList<WindowId> before = osLayer().topLevelWindows();
    if (!osLayer().startDetached(command, &error))
        return fail(result, QCoreApplication::translate("BotLaunch", "Бот не запущен: %1").arg(error));

    WindowId bot = 0;
    const QString title = consoleTitle();
    const bool appeared = waitFor(
        [&] {
            const QList<WindowId> candidates =
                console ? osLayer().findTopLevelWindows(title) : osLayer().topLevelWindows();
            for (WindowId w : candidates) {
                if (before.contains(w)) continue;
                if (console || isWindowedBotTitle(osLayer().windowText(w))) {
                    bot = w;
                    break;
                }
            }
            return bot != 0;
        },
        waitLimit);
    if (!appeared)
        return fail(result, QCoreApplication::translate("BotLaunch",
                                                        "Окно бота не появилось за %1 с. Запуск прерван.")
                                .arg(waitLimit / 1000));

    result.window = bot;
    if (!beside) {
        SettingsFile settings(m_root);
        settings.loadRepaired(nullptr);
        settings.lines()[SettingsFile::kBotWindowLine] = QString::number(bot);
        settings.lines()[SettingsFile::kReloadButtonLine] = QString();
        settings.lines()[SettingsFile::kProfileLine] = profile;
        if (!settings.save(&error)) return fail(result, error);
    }

    if (console) {
        // The bot names its console once it has read its sources; until then the hook must stay.
        const bool retitled = waitFor(
            [&] { return osLayer().windowText(bot) != title || !osLayer().windowExists(bot); }, waitLimit);
        if (!retitled || !osLayer().windowExists(bot))
            return fail(result,
                        QCoreApplication::translate(
                            "BotLaunch", "Бот не сменил заголовок своего окна за %1 с. Запуск прерван.")
                            .arg(waitLimit / 1000));
        pause(settlePause);
    }
    if (!removeHooks(&error)) return fail(result, error);
    result.ok = true;
    return result;
}

} // namespace nbl
