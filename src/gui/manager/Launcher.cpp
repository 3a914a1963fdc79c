#include "gui/manager/Launcher.h"

#include "core/install/Hooks.h"
#include "core/install/Settings.h"
#include "core/console/Folders.h"
#include "gui/common/Messages.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>

namespace nbl {

namespace {
QByteArray readAll(const QString& path, bool* ok) {
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? f.readAll() : QByteArray();
}
} // namespace

Launcher::Launcher(QString root, QWidget* manager) : QObject(manager), m_root(std::move(root)), m_manager(manager) {}

QString Launcher::consoleTitle() const { return QDir(m_root).absoluteFilePath(QStringLiteral("start.exe")); }

bool Launcher::isWindowedBotTitle(const QString& title) {
    return title.compare(u"OpenKore", Qt::CaseInsensitive) == 0 ||
           title.endsWith(u" - OpenKore", Qt::CaseInsensitive);
}

void Launcher::pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Launcher::waitFor(const std::function<bool()>& condition, int limit) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() >= limit) return false;
        pause(pollInterval);
    }
    return true;
}

bool Launcher::removeHooks(QString* error) {
    if (m_hookedFile.isEmpty()) return true;
    bool ok = false;
    const QByteArray now = readAll(m_hookedFile, &ok);
    const QByteArray clean = nbl::removeHooks(now, m_inserted);
    const bool written = !ok || clean == now || writeBytesAtomically(m_hookedFile, clean, error);
    m_hookedFile.clear();
    m_inserted.clear();
    return written;
}

bool Launcher::fail(const QString& message) {
    QString error;
    QString text = message;
    if (!removeHooks(&error)) text += u"\n\n"_qs + error;
    m_manager->show();
    showMessage(m_manager, MessageKind::Error, text);
    return false;
}

bool Launcher::start(Kind kind, const QString& profile) {
    if (!isValidProfileName(profile)) {
        showMessage(m_manager, MessageKind::Error, invalidProfileNameMessage(profile));
        return false;
    }
    m_manager->hide();

    QString error;
    const QString profileControl = resolvePath(m_root, QStringLiteral("accounts/%1/control").arg(profile));
    if (!QFileInfo(profileControl).isDir())
        return fail(QStringLiteral("Нет папки учетной записи \"%1\".").arg(profileControl));
    if (!ReplaceFolder(profileControl, resolvePath(m_root, QStringLiteral("control")), &error)) return fail(error);

    const bool console = kind == Kind::Console;
    const QString source =
        resolvePath(m_root, console ? QStringLiteral("src/Commands.pm") : QStringLiteral("src/Interface/Wx.pm"));
    bool readable = false;
    const QByteArray original = readAll(source, &readable);
    if (!readable) return fail(QStringLiteral("Не удаётся открыть файл \"%1\".").arg(source));
    const HookEdit edit = console ? insertCommandHook(original) : insertWxHooks(original);
    if (!edit.inserted.isEmpty()) {
        if (!writeBytesAtomically(source, edit.bytes, &error)) return fail(error);
        m_hookedFile = source;
        m_inserted = edit.inserted;
    }
    if (!edit.error.isEmpty()) showMessage(m_manager, MessageKind::Warning, edit.error);

    if (!osLayer().startDetached(botStartCommand(console ? BotKind::Console : BotKind::Windowed, m_root), &error))
        return fail(QStringLiteral("Бот не запущен: %1").arg(error));

    WindowId bot = 0;
    const QString title = consoleTitle();
    const bool appeared = waitFor(
        [&] {
            if (console) {
                const QList<WindowId> found = osLayer().findTopLevelWindows(title);
                bot = found.isEmpty() ? 0 : found.first();
            } else {
                for (WindowId w : osLayer().topLevelWindows())
                    if (isWindowedBotTitle(osLayer().windowText(w))) {
                        bot = w;
                        break;
                    }
            }
            return bot != 0;
        },
        waitLimit);
    if (!appeared)
        return fail(QStringLiteral("Окно бота не появилось за %1 с. Запуск прерван.").arg(waitLimit / 1000));

    SettingsFile settings(m_root);
    if (!settings.load(&error)) return fail(error);
    settings.lines()[SettingsFile::kBotWindowLine] = QString::number(bot);
    settings.lines()[SettingsFile::kReloadButtonLine] = QString();
    settings.lines()[SettingsFile::kProfileLine] = profile;
    if (!settings.save(&error)) return fail(error);

    if (console) {
        // The bot names its console once it has read its sources; until then the hook must stay.
        const bool retitled = waitFor([&] { return osLayer().windowText(bot) != title || !osLayer().windowExists(bot); },
                                      waitLimit);
        if (!retitled || !osLayer().windowExists(bot))
            return fail(QStringLiteral("Бот не сменил заголовок своего окна за %1 с. Запуск прерван.")
                            .arg(waitLimit / 1000));
        pause(settlePause);
    }
    if (!removeHooks(&error)) return fail(error);
    return true;
}

} // namespace nbl
