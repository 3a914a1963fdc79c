#pragma once

#include "core/install/Hooks.h"
#include "core/platform/OsLayer.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace nbl {

// Starts the bot for a profile: puts the profile in place as control/, adds the hooks through which
// the running bot calls the configurator back, starts the bot, hands its window over in
// data/nimset.cfg and takes the hooks out again. It shows nothing: the window that calls it does.
class BotLaunch : public QObject {
    Q_OBJECT
public:
    enum class Kind { Console, Windowed };

    struct Result {
        bool ok = false;
        QString error;        // why the bot does not run (the hooks are out again)
        QStringList warnings; // what the user should know although the bot runs
        WindowId window = 0;  // the bot's window, once it appeared
    };

    // A bot beside others: control/ and data/nimset.cfg stay as they are; the bot gets these arguments
    // and environment, and its window title the profile's name.
    struct Beside {
        QStringList arguments;
        QStringList environment; // "NAME=value"
    };

    explicit BotLaunch(QString root, QObject* parent = nullptr);

    Result run(Kind kind, const QString& profile);
    Result runBeside(Kind kind, const QString& profile, const Beside& beside);
    QString root() const { return m_root; }

    // Limits, in milliseconds; tests shorten them.
    int waitLimit = 60000;
    int settlePause = 5000;
    int pollInterval = 100;

    // The console window's title until the bot retitles it: the full path of start.exe.
    QString consoleTitle() const;
    static bool isWindowedBotTitle(const QString& title);

private:
    Result start(Kind kind, const QString& profile, const Beside* beside);
    Result fail(Result result, const QString& message);
    // Puts the hooks `edit` makes into the file; its warning goes into the result.
    bool hook(const QString& file, const std::function<HookEdit(const QByteArray&)>& edit, Result& result,
              QString* error);
    bool waitFor(const std::function<bool()>& condition, int limit);
    void pause(int ms);
    bool removeHooks(QString* error);

    QString m_root;
    struct Hooked {
        QString file;
        QList<QList<QByteArray>> inserted;
    };
    QList<Hooked> m_hooked;
};

} // namespace nbl
