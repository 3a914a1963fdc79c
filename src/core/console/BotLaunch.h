#pragma once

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
    };

    explicit BotLaunch(QString root, QObject* parent = nullptr);

    Result run(Kind kind, const QString& profile);
    QString root() const { return m_root; }

    // Limits, in milliseconds; tests shorten them.
    int waitLimit = 60000;
    int settlePause = 5000;
    int pollInterval = 100;

    // The console window's title until the bot retitles it: the full path of start.exe.
    QString consoleTitle() const;
    static bool isWindowedBotTitle(const QString& title);

private:
    Result fail(Result result, const QString& message);
    bool waitFor(const std::function<bool()>& condition, int limit);
    void pause(int ms);
    bool removeHooks(QString* error);

    QString m_root;
    QString m_hookedFile;
    QList<QList<QByteArray>> m_inserted;
};

} // namespace nbl
