/*
 * Runs a launch as one blocking sequence: the profile is copied over control, a source file of the
 * bot is edited on disk, the bot is started, its window is found and stored in the settings, and
 * the edit is taken out. Once the edit is recorded in m_hookedFile and m_inserted, every way out
 * of run has to pass through removeHooks; fail does this for the error paths. Waiting polls inside
 * nested event loops, so other events of the application are handled while run is still on the
 * stack.
 */
#include "core/console/BotLaunch.h"

#include "core/console/Folders.h"
#include "core/install/Hooks.h"
#include "core/install/Settings.h"
#include "core/platform/TerminationSignals.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace nbl {

BotLaunch::BotLaunch(QString root, QObject* parent) : QObject(parent), m_root(std::move(root)) {}

QString BotLaunch::consoleTitle() const {
    return botConsoleTitle(m_root);
}

// Accepts the bare name or any prefix before " - OpenKore", in any letter case; "OpenKore 2" does
// not match.
bool BotLaunch::isWindowedBotTitle(const QString& title) {
    return title.compare(u"OpenKore", Qt::CaseInsensitive) == 0 ||
           title.endsWith(u" - OpenKore", Qt::CaseInsensitive);
}

// A local event loop instead of a sleep keeps timers and windows served, which also means that
// slots can run during the wait.
void BotLaunch::pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Tests the condition before looking at the clock, so even a limit of 0 gets one test and a
// success during the last pause still counts. The wait can overrun the limit by about one poll
// interval.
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
    // An empty name means no edit is recorded, so fail can call this at any stage, and a second
    // call does nothing.
    if (m_hookedFile.isEmpty()) return true;
    QByteArray now;
    QString reason;
    if (!readFileBytes(m_hookedFile, &now, &reason)) {
        // The hook stays in the bot's source: the user has to know, and the next start takes it out.
        if (error)
            *error = reason + QCoreApplication::translate(
                                  "BotLaunch",
                                  " Вставка NBL осталась в нём; она будет удалена при следующем запуске.");
        m_hookedFile.clear();
        m_inserted.clear();
        return false;
    }
    // Works on the bytes just read, not on a copy from before the edit, which could overwrite
    // later changes. The nbl:: prefix is needed because the member of the same name hides the free
    // function.
    const QByteArray clean = nbl::removeHooks(now, m_inserted);
    // A file that no longer holds the hooks is not rewritten.
    const bool written = clean == now || writeBytesAtomically(m_hookedFile, clean, error);
    m_hookedFile.clear();
    m_inserted.clear();
    return written;
}

// Takes the result by value, so warnings gathered so far reach the caller; a failed removal is
// appended to the message, not put in its place.
BotLaunch::Result BotLaunch::fail(Result result, const QString& message) {
    QString error;
    result.ok = false;
    result.error = message;
    if (!removeHooks(&error)) result.error += u"\n\n"_qs + error;
    return result;
}

BotLaunch::Result BotLaunch::run(Kind kind, const QString& profile) {
    Result result;
    if (!isValidProfileName(profile)) {
        result.error = invalidProfileNameMessage(profile);
        return result;
    }

    QString error;
    const QString profileControl = profileControlFolder(m_root, profile);
    if (!QFileInfo(profileControl).isDir())
        return fail(
            result,
            QCoreApplication::translate("BotLaunch", "Нет папки учетной записи \"%1\".").arg(profileControl));
    // A failure in a later step does not undo this: control keeps the profile's content.
    if (!ReplaceFolder(profileControl, resolvePath(m_root, QStringLiteral("control")), &error))
        return fail(result, error);

    const bool console = kind == Kind::Console;
    const QString source = resolvePath(m_root, console ? QStringLiteral("src/Commands.pm")
                                                       : QStringLiteral("src/Interface/Wx.pm"));
    QByteArray original;
    if (!readFileBytes(source, &original, &error)) return fail(result, error);
    const HookEdit edit = console ? insertCommandHook(original) : insertWxHooks(original);
    // A manager ended by a signal while the hook is in still takes it out.
    TerminationSignals signalGuard([this] {
        QString ignored;
        removeHooks(&ignored);
    });
    // Without insertions the source stays untouched and nothing is recorded, so removeHooks has
    // nothing to do.
    if (!edit.inserted.isEmpty()) {
        if (!writeBytesAtomically(source, edit.bytes, &error)) return fail(result, error);
        m_hookedFile = source;
        m_inserted = edit.inserted;
    }
    // A hook that could not be placed is only a warning; the bot starts all the same.
    if (!edit.error.isEmpty()) result.warnings.append(edit.error);

    // Only a window that appears after the start is this bot's: another bot may be running already.
    const QList<WindowId> before = osLayer().topLevelWindows();
    if (!osLayer().startDetached(botStartCommand(console ? BotKind::Console : BotKind::Windowed, m_root),
                                 &error))
        return fail(result, QCoreApplication::translate("BotLaunch", "Бот не запущен: %1").arg(error));

    WindowId bot = 0;
    const QString title = consoleTitle();
    const bool appeared = waitFor(
        [&] {
            // The console's full title is known in advance, but a windowed bot may put a prefix
            // before its name, so there all top-level windows are examined.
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

    SettingsFile settings(m_root);
    settings.loadRepaired(nullptr);
    settings.lines()[SettingsFile::kBotWindowLine] = QString::number(bot);
    settings.lines()[SettingsFile::kReloadButtonLine] = QString();
    settings.lines()[SettingsFile::kProfileLine] = profile;
    if (!settings.save(&error)) return fail(result, error);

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
    // If this fails, the run counts as failed although the bot is running. The record is already
    // cleared, so the removal inside fail does nothing and the message is not doubled.
    if (!removeHooks(&error)) return fail(result, error);
    result.ok = true;
    return result;
}

} // namespace nbl
